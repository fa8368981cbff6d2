#pragma once

#include <array>
#include <optional>
#include <span>

#include "ZORMathPoint.h"

namespace facetted {

// A point, a segment or a triangle; the last two may be degenerate.
struct Simplex {
  std::array<ZORMathPoint, 3> corner;
  int count = 0;

  static Simplex Point(const ZORMathPoint& a) { return {{a, {}, {}}, 1}; }
  static Simplex Segment(const ZORMathPoint& a, const ZORMathPoint& b) { return {{a, b, {}}, 2}; }
  static Simplex Triangle(const ZORMathPoint& a, const ZORMathPoint& b, const ZORMathPoint& c) {
    return {{a, b, c}, 3};
  }

  bool IsSegment() const { return count == 2; }
  bool IsTriangle() const { return count == 3; }
  std::span<const ZORMathPoint> Corners() const {
    return {corner.data(), static_cast<std::size_t>(count)};
  }

  // Of a triangle: its normal, as long as twice its area.
  ZORMathVector AreaVector() const { return (corner[1] - corner[0]).Cross(corner[2] - corner[0]); }
};

struct PointPair {
  ZORMathPoint first;
  ZORMathPoint second;

  double SquareDistance() const { return (second - first).SquareNorm(); }
};

ZORMathPoint ClosestPoint(const Simplex& simplex, const ZORMathPoint& point);

// One point twice when the two touch or cross.
PointPair ClosestPoints(const Simplex& first, const Simplex& second);

// The same pair as `ClosestPoints` when that lies nearer than `limit`; else nothing, or a pair no
// nearer than `limit`. Far cheaper where most corners and sides keep that far from the other, as
// the boxes around them tell.
std::optional<PointPair> ClosestPointsWithin(const Simplex& first, const Simplex& second,
                                             double limit);

}  // namespace facetted
