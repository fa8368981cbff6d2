#pragma once

#include <optional>
#include <span>

#include "ElementBounds.h"
#include "OrientedBox.h"

namespace facetted {

// The room between two parallel planes that holds some elements, across the mean of their normals:
// thin around a flat or gently curved patch, whose box may be far wider along a slanting face.
class Layer {
 public:
  // Nothing for elements without triangles, or whose normals cancel out.
  static std::optional<Layer> Around(std::span<const ElementBounds> elements);

  // Whether all of the box lies farther than `limit` on one side of the layer.
  bool KeepsFartherThan(const OrientedBox& box, double limit) const;

 private:
  ZORMathVector normal_;  // unit
  double low_ = 0;        // of the elements' corners along the normal
  double high_ = 0;
  double size_ = 0;  // The largest of the two, for the rounding of what is worked out from them.
};

}  // namespace facetted
