#pragma once

#include <TopoDS_Shape.hxx>

#include "ZORBodyMesh.h"

// How many threads the mesher may take. The kernel's pool of threads does not survive a fork, so a
// process forked from one that has taken many takes one.
enum class MeshThreads { One, Many };

// `wanted`, or one where the pool belongs to a process that this one was forked from. Every call of
// the kernel that may take its pool of threads asks this first.
MeshThreads AllowedThreads(MeshThreads wanted);

// The mesh's lists follow the order of `kernel::MapCells`. The shape is left without triangles.
ZORBodyMesh MeshShape(const TopoDS_Shape& shape, MeshThreads threads);

// A mesh with how far it was found to stray from its faces, at least by `sag`: the share of its
// diagonal that the measures on it take it to keep to. Finer aims do not bring it back where a
// face's edges lie off its surface by their tolerance.
struct CheckedMesh {
  ZORBodyMesh mesh;
  double sag = 0;
  double stray = 0;
  bool KeepsToSag() const { return stray <= sag; }
};
CheckedMesh MeshAndCheckShape(const TopoDS_Shape& shape, MeshThreads threads);

// A mesh that is only drawn, far coarser than the measures' and unchecked: its faces share their
// edges' points as the measures' mesh does, in the same order of cells.
ZORBodyMesh MeshShapeToShow(const TopoDS_Shape& shape, MeshThreads threads);
