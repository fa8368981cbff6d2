#include "Simplex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace facetted {
namespace {

// Keeps the closest of the pairs offered, the earliest among equals.
class ClosestPair {
 public:
  void Offer(const PointPair& pair) {
    const double squareDistance = pair.SquareDistance();
    if (squareDistance < squareDistance_) {
      squareDistance_ = squareDistance;
      pair_ = pair;
    }
  }

  const PointPair& Pair() const { return pair_; }
  double SquareDistance() const { return squareDistance_; }

 private:
  double squareDistance_ = std::numeric_limits<double>::infinity();
  PointPair pair_;
};

int SideCount(const Simplex& simplex) { return simplex.IsTriangle() ? 3 : simplex.count - 1; }

Simplex SideOf(const Simplex& simplex, int index) {
  return Simplex::Segment(simplex.corner[index], simplex.corner[(index + 1) % simplex.count]);
}

ZORMathPoint ClosestOnSegment(const Simplex& segment, const ZORMathPoint& point) {
  const ZORMathVector along = segment.corner[1] - segment.corner[0];
  const double reach = (point - segment.corner[0]).Dot(along);
  if (reach <= 0) return segment.corner[0];
  if (reach >= along.SquareNorm()) return segment.corner[1];
  return segment.corner[0] + along * (reach / along.SquareNorm());
}

// Whether the point lies over the triangle, seen along its normal. The sides are left out: every
// caller measures them as segments, and so a degenerate triangle holds nothing.
bool LiesOver(const Simplex& triangle, const ZORMathVector& normal, const ZORMathPoint& point) {
  for (int i = 0; i < 3; ++i) {
    const auto [from, to, unused] = SideOf(triangle, i).corner;
    if ((to - from).Cross(point - from).Dot(normal) <= 0) return false;
  }
  return true;
}

// As `LiesOver` and then `ClosestOnSegment` on each side tell it, to the last digit: each side, and
// the way from each corner to the point, worked out once for both.
ZORMathPoint ClosestOnTriangle(const Simplex& triangle, const ZORMathPoint& point) {
  const std::array<ZORMathPoint, 3>& corner = triangle.corner;
  const ZORMathVector normal = triangle.AreaVector();
  const std::array<ZORMathVector, 3> sides{corner[1] - corner[0], corner[2] - corner[1],
                                           corner[0] - corner[2]};
  const std::array<ZORMathVector, 3> ways{point - corner[0], point - corner[1], point - corner[2]};
  bool over = true;
  for (std::size_t i = 0; i < 3 && over; ++i) over = !(sides[i].Cross(ways[i]).Dot(normal) <= 0);
  if (over) return point - normal * (ways[0].Dot(normal) / normal.SquareNorm());
  // The earliest of the nearest, as `ClosestPair` keeps it; the way from a corner is already told.
  ZORMathPoint nearest;
  double least = std::numeric_limits<double>::infinity();
  const auto offer = [&](const ZORMathPoint& at, double square) {
    if (square < least) {
      least = square;
      nearest = at;
    }
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const double reach = ways[i].Dot(sides[i]);
    const std::size_t next = (i + 1) % 3;
    if (reach <= 0) {
      offer(corner[i], ways[i].SquareNorm());
    } else if (reach >= sides[i].SquareNorm()) {
      offer(corner[next], ways[next].SquareNorm());
    } else {
      const ZORMathPoint foot = corner[i] + sides[i] * (reach / sides[i].SquareNorm());
      offer(foot, (point - foot).SquareNorm());
    }
  }
  return nearest;
}

// The common perpendicular of two segments, when its foot on the first lies between the ends.
std::optional<PointPair> CommonPerpendicular(const Simplex& first, const Simplex& second) {
  const ZORMathVector along = first.corner[1] - first.corner[0];
  const ZORMathVector other = second.corner[1] - second.corner[0];
  const ZORMathVector normal = along.Cross(other);
  const double reach = (second.corner[0] - first.corner[0]).Cross(other).Dot(normal);
  if (reach <= 0 || reach >= normal.SquareNorm()) return std::nullopt;
  const ZORMathPoint foot = first.corner[0] + along * (reach / normal.SquareNorm());
  return PointPair{foot, ClosestOnSegment(second, foot)};
}

// Where a side of `simplex` passes through the inside of `triangle`.
std::optional<ZORMathPoint> Piercing(const Simplex& simplex, const Simplex& triangle) {
  if (!triangle.IsTriangle()) return std::nullopt;
  const ZORMathVector normal = triangle.AreaVector();
  for (int i = 0; i < SideCount(simplex); ++i) {
    const auto [from, to, unused] = SideOf(simplex, i).corner;
    const double fromHeight = (from - triangle.corner[0]).Dot(normal);
    const double toHeight = (to - triangle.corner[0]).Dot(normal);
    if ((fromHeight > 0) == (toHeight > 0)) continue;
    const ZORMathPoint crossing = from + (to - from) * (fromHeight / (fromHeight - toHeight));
    if (LiesOver(triangle, normal, crossing)) return crossing;
  }
  return std::nullopt;
}

// The axis-aligned box around some points.
struct Box {
  ZORMathPoint low;
  ZORMathPoint high;

  static Box Of(std::span<const ZORMathPoint> points) {
    Box box{points.front(), points.front()};
    for (const ZORMathPoint& point : points.subspan(1)) {
      box.low = {std::min(box.low.x, point.x), std::min(box.low.y, point.y),
                 std::min(box.low.z, point.z)};
      box.high = {std::max(box.high.x, point.x), std::max(box.high.y, point.y),
                  std::max(box.high.z, point.z)};
    }
    return box;
  }

  double Size() const {
    return std::max({std::abs(low.x), std::abs(low.y), std::abs(low.z), std::abs(high.x),
                     std::abs(high.y), std::abs(high.z)});
  }

  double SquareDistanceTo(const Box& other) const {
    const auto gap = [](double low, double high, double otherLow, double otherHigh) {
      const double apart = std::max({low - otherHigh, otherLow - high, 0.0});
      return apart * apart;
    };
    return gap(low.x, high.x, other.low.x, other.high.x) +
           gap(low.y, high.y, other.low.y, other.high.y) +
           gap(low.z, high.z, other.low.z, other.high.z);
  }
};

Box BoxOfSide(const Simplex& simplex, int index) {
  const Simplex side = SideOf(simplex, index);
  return Box::Of(side.Corners());
}

}  // namespace

ZORMathPoint ClosestPoint(const Simplex& simplex, const ZORMathPoint& point) {
  if (simplex.IsTriangle()) return ClosestOnTriangle(simplex, point);
  if (simplex.IsSegment()) return ClosestOnSegment(simplex, point);
  return simplex.corner[0];
}

// Offers the pairs in the order of `ClosestPoints`, leaving out those that the boxes keep beyond
// `reach`, which cannot be the closest when it lies within `limit`.
std::optional<PointPair> ClosestPointsWithin(const Simplex& first, const Simplex& second,
                                             double limit) {
  if (const auto crossing = Piercing(first, second)) return PointPair{*crossing, *crossing};
  if (const auto crossing = Piercing(second, first)) return PointPair{*crossing, *crossing};

  const Box firstBox = Box::Of(first.Corners());
  const Box secondBox = Box::Of(second.Corners());
  // Far more than the rounding of a distance between points of this size.
  constexpr double kRelativeRounding = 1e-9;
  const double reach =
      limit + kRelativeRounding * (1 + std::max(firstBox.Size(), secondBox.Size()));
  if (!(reach > 0)) return std::nullopt;
  const double squareReach = reach * reach;
  const auto mayReach = [&](const Box& one, const Box& other) {
    return one.SquareDistanceTo(other) < squareReach;
  };
  ClosestPair closest;
  for (const ZORMathPoint& corner : first.Corners()) {
    if (mayReach(Box{corner, corner}, secondBox))
      closest.Offer({corner, ClosestPoint(second, corner)});
  }
  for (const ZORMathPoint& corner : second.Corners()) {
    if (mayReach(firstBox, Box{corner, corner}))
      closest.Offer({ClosestPoint(first, corner), corner});
  }
  for (int i = 0; i < SideCount(first); ++i) {
    const Box side = BoxOfSide(first, i);
    if (!mayReach(side, secondBox)) continue;
    for (int j = 0; j < SideCount(second); ++j) {
      if (!mayReach(side, BoxOfSide(second, j))) continue;
      if (const auto pair = CommonPerpendicular(SideOf(first, i), SideOf(second, j)))
        closest.Offer(*pair);
    }
  }
  // The caller tells whether the closest of those offered lies within the limit.
  if (closest.SquareDistance() == std::numeric_limits<double>::infinity()) return std::nullopt;
  return closest.Pair();
}

PointPair ClosestPoints(const Simplex& first, const Simplex& second) {
  if (const auto crossing = Piercing(first, second)) return {*crossing, *crossing};
  if (const auto crossing = Piercing(second, first)) return {*crossing, *crossing};

  // Apart, the minimum lies at a corner of one of them or between the insides of two sides.
  ClosestPair closest;
  for (const ZORMathPoint& corner : first.Corners())
    closest.Offer({corner, ClosestPoint(second, corner)});
  for (const ZORMathPoint& corner : second.Corners())
    closest.Offer({ClosestPoint(first, corner), corner});
  for (int i = 0; i < SideCount(first); ++i)
    for (int j = 0; j < SideCount(second); ++j)
      if (const auto pair = CommonPerpendicular(SideOf(first, i), SideOf(second, j)))
        closest.Offer(*pair);
  return closest.Pair();
}

}  // namespace facetted
