#pragma once

#include <TopoDS_Shape.hxx>

#include "ZORBodyMesh.h"

// How many threads the mesher may take. The kernel's pool of threads does not survive a fork, so
// only a process that forks no more, such as the reader's child, may take many.
enum class MeshThreads { One, Many };

// The mesh's lists follow the order of `kernel::MapCells`. The shape is left without triangles.
ZORBodyMesh MeshShape(const TopoDS_Shape& shape, MeshThreads threads);
