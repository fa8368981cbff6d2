#pragma once

#include <vector>

#include "ShapeIndex.h"

namespace search {

// The points in which a vertex of one shape lies on the other, or an edge of one passes through an
// edge or a face of the other. Points nearer to each other than `resolution` count once.
std::vector<gp_XYZ> Crossings(ShapeIndex& first, ShapeIndex& second, double resolution);

}  // namespace search
