#pragma once

#include <TopoDS_Shape.hxx>
#include <array>
#include <limits>
#include <optional>

#include "ShapeIndex.h"

namespace search {

// One end of a gap.
struct Foot {
  gp_XYZ point;
  Params params{};
  TopoDS_Shape cell;  // The cell of lowest dimension that holds the point.
};

struct Gap {
  double distance = 0.0;
  std::array<Foot, 2> feet;
};

// The shortest gap between the vertices, edges and faces of two shapes; none when one has none.
//
// The kernel's own extrema keep one solution for each pair of untrimmed surfaces and lose the
// true one when that falls outside a face. Here boxes and then facets rule out what is too far,
// and a descent on the exact geometry starts from every pair of facets that is left. Throws a
// `ZORError` when a descent that might have won does not come to rest.
//
// Among equal gaps the cells of lowest dimension win, then those that come first in their shapes,
// so the choice depends neither on the frame nor on which shape is the first.
//
// Where no gap is shorter than `reach`, the search may end early with none.
std::optional<Gap> NearestGap(ShapeIndex& first, ShapeIndex& second,
                              double reach = std::numeric_limits<double>::infinity());

// The point of `shape` that is nearest to `point`, as the first foot.
std::optional<Gap> NearestGap(ShapeIndex& shape, const gp_XYZ& point);

}  // namespace search
