#pragma once

#include <array>
#include <optional>
#include <vector>

#include "ShapeIndex.h"

namespace search {

// The points in which a vertex of one shape lies on the other, or an edge of one passes through an
// edge or a face of the other. Points nearer to each other than `resolution` count once.
std::vector<gp_XYZ> Crossings(ShapeIndex& first, ShapeIndex& second, double resolution);

// The crossings, when they are all the corners of the intersection of the two shapes. None where
// two curved faces meet, whose curves of intersection the kernel may split anywhere; where a curved
// face meets a plane and no crossing lies on both; or where a curved edge or face touches the other
// without crossing it: there the two may meet along closed curves, or at points of contact,
// through which no edge passes.
std::optional<std::vector<gp_XYZ>> AllCorners(ShapeIndex& first, ShapeIndex& second,
                                              double resolution);

// What it takes to find every corner of the intersection of two shapes.
enum class CornerWork {
  kNone,  // The crossings are all the corners.
  // The corners are those that the kernel finds where an edge or a vertex of one meets the other,
  // without cutting the faces with each other: two curved faces meet, and all faces that meet do so
  // in arcs that the crossings bound and that run out of the rectangle of parameters of each face
  // that is not a closed form, no two of them closed forms, none with a pole. The kernel splits a
  // curve that closes on itself, a curve of two closed forms where its branches join, and a curve
  // through a pole there, at points through which no edge passes.
  kEdges,
  kFaces,  // The faces must be cut with each other.
};

struct Corners {
  // All of them, but where the faces must be cut with each other: then some may be missing.
  std::vector<gp_XYZ> crossings;
  CornerWork work = CornerWork::kFaces;
};

// The crossings, and what it takes to find every corner beyond them.
Corners FindCorners(ShapeIndex& first, ShapeIndex& second, double resolution);

// The pairs of a cell of the first shape and a cell of the second that may come within `reach` of
// each other, as their facets tell: no pair that comes so near is missing, some that do not may be
// given. Pairs of two vertices or of two faces are left out.
std::vector<std::array<TopoDS_Shape, 2>> CellsNear(ShapeIndex& first, ShapeIndex& second,
                                                   double reach);

}  // namespace search
