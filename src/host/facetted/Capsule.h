#pragma once

#include <array>
#include <optional>
#include <span>

#include "ElementBounds.h"

namespace facetted {

// The points within a radius of a segment that hold some elements, along the longest side among
// them: thin around a few long strips side by side, as along a finely meshed cylinder or fillet,
// where neither their box nor their layer keeps two such bundles apart.
class Capsule {
 public:
  // Nothing unless all of the elements are thin and some side has a length.
  static std::optional<Capsule> Around(std::span<const ElementBounds> elements);

  // Whether capsules around elements as wide as these may tell anything at `limit`: no capsule is
  // thinner than half of the widest element in it.
  static bool MayTell(double width, double otherWidth, double limit);

  // Whether all of the two lie farther apart than `limit`.
  bool KeepsFartherThan(const Capsule& other, double limit) const;

 private:
  std::array<ZORMathPoint, 2> ends_;
  double radius_ = 0;
  double size_ = 0;  // The largest coordinate, for the rounding of what is worked out from it.
};

}  // namespace facetted
