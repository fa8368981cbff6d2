#pragma once

#include <algorithm>
#include <limits>

#include "ZORMathPoint.h"

class ZORMathTransformation;

// A box along the axes. By default empty.
struct ZORMathBox {
  static constexpr double kFar = std::numeric_limits<double>::infinity();

  ZORMathPoint low{kFar, kFar, kFar};
  ZORMathPoint high{-kFar, -kFar, -kFar};

  bool IsEmpty() const { return low.x > high.x; }
  ZORMathPoint Centre() const { return IsEmpty() ? ZORMathPoint() : Midpoint(low, high); }
  double Diagonal() const { return IsEmpty() ? 0.0 : low.DistanceTo(high); }

  void Add(const ZORMathBox& box) {
    low = {std::min(low.x, box.low.x), std::min(low.y, box.low.y), std::min(low.z, box.low.z)};
    high = {std::max(high.x, box.high.x), std::max(high.y, box.high.y),
            std::max(high.z, box.high.z)};
  }
  void Add(const ZORMathPoint& point) { Add(ZORMathBox{point, point}); }

  // 0 for boxes that meet; infinite with an empty one.
  double SquareDistanceTo(const ZORMathBox& box) const {
    const auto gap = [&](int axis) {
      return std::max({0.0, box.low[axis] - high[axis], low[axis] - box.high[axis]});
    };
    return ZORMathVector(gap(0), gap(1), gap(2)).SquareNorm();
  }

  // The smallest box along the axes that holds this one once it is moved.
  ZORMathBox Transformed(const ZORMathTransformation& move) const;
};
