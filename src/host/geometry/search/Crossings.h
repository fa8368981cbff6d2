#pragma once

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

}  // namespace search
