/*
 * Sums the triangles' area vectors into one normal, so large triangles weigh more, then measures
 * every element's corners along it to get a slab. A box is later compared with that slab along the
 * same normal.
 */
#include "Layer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace facetted {
namespace {

// Far more than the rounding of a distance between points of this size.
constexpr double kRelativeRounding = 1e-9;

}  // namespace

std::optional<Layer> Layer::Around(std::span<const ElementBounds> elements) {
  ZORMathVector sum;
  for (const ElementBounds& element : elements) {
    if (element.Element().IsTriangle()) sum += element.Element().AreaVector();
  }
  const double length = sum.Norm();
  // Also refuses NaN. Past this point there is at least one triangle, so its corners replace both
  // infinities below.
  if (!(length > 0)) return std::nullopt;
  Layer layer;
  layer.normal_ = sum / length;
  layer.low_ = std::numeric_limits<double>::infinity();
  layer.high_ = -std::numeric_limits<double>::infinity();
  for (const ElementBounds& element : elements) {
    for (const ZORMathPoint& corner : element.Element().Corners()) {
      const double height = corner.AsVector().Dot(layer.normal_);
      layer.low_ = std::min(layer.low_, height);
      layer.high_ = std::max(layer.high_, height);
    }
  }
  layer.size_ = std::max(std::abs(layer.low_), std::abs(layer.high_));
  return layer;
}

bool Layer::KeepsFartherThan(const OrientedBox& box, double limit) const {
  const double middle = box.Centre().AsVector().Dot(normal_);
  const double reach = box.Reach(normal_);
  const double rounding = kRelativeRounding * (1 + std::max(size_, std::abs(middle) + reach));
  const double gap = std::max(low_ - (middle + reach), (middle - reach) - high_);
  // For a layer from 0 to 2 and a box at 10 that reaches 3, the gap is 7 - 2 = 5. Taking off the
  // rounding makes a close call answer false.
  return gap - rounding > limit;
}

}  // namespace facetted
