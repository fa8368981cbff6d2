#include "Simplex.h"

#include <algorithm>
#include <limits>
#include <optional>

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

ZORMathPoint ClosestOnTriangle(const Simplex& triangle, const ZORMathPoint& point) {
  const ZORMathVector normal = triangle.AreaVector();
  if (LiesOver(triangle, normal, point))
    return point - normal * ((point - triangle.corner[0]).Dot(normal) / normal.SquareNorm());
  ClosestPair closest;
  for (int i = 0; i < 3; ++i) closest.Offer({ClosestOnSegment(SideOf(triangle, i), point), point});
  return closest.Pair().first;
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

}  // namespace

ZORMathPoint ClosestPoint(const Simplex& simplex, const ZORMathPoint& point) {
  if (simplex.IsTriangle()) return ClosestOnTriangle(simplex, point);
  if (simplex.IsSegment()) return ClosestOnSegment(simplex, point);
  return simplex.corner[0];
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
