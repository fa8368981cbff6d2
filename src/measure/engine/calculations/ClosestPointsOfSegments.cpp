/*
 * Finds the nearest points of two segments and accepts them when their squared distance is within
 * a threshold. The cross product of the two spans chooses the path: a vector clearly off zero
 * leads to the solution for crossing directions, a vanishing one to a comparison of projections on
 * the second segment. The limit comes in and the squared distance found goes out through the same
 * variable.
 */
#include "ClosestPointsOfSegments.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Squares and dot products below this count as zero.
constexpr double kVanishing = 1e-10;

struct Segment {
  ZORMathPoint start;
  ZORMathPoint end;

  ZORMathVector Span() const { return end - start; }
  // 0 at the start, the square of the length at the end.
  double Reach(const ZORMathPoint& point) const { return (point - start).Dot(Span()); }
  // Clamps to the segment: 1.3 gives `end` itself, without rounding, and -0.2 gives `start`.
  ZORMathPoint At(double ratio) const {
    return ratio >= 1 ? end : start + Span() * std::max(ratio, 0.0);
  }
  // Divides by the squared length, so the segment must have one.
  ZORMathPoint Nearest(const ZORMathPoint& point) const {
    return At(Reach(point) / Span().SquareNorm());
  }
};

struct Pair {
  ZORMathPoint onFirst;
  ZORMathPoint onSecond;

  double SquareDistance() const { return onFirst.SquareDistanceTo(onSecond); }
};

bool IsInterior(double ratio) { return ratio > 0 && ratio < 1; }

// The ratios place the common perpendicular of the two lines, and `normal` must not vanish, as
// they are divided by its square. For (0,0,0)-(2,0,0) and (1,-1,3)-(1,1,3) both come to 0.5.
Pair ClosestOfCrossing(const Segment& first, const Segment& second, const ZORMathVector& normal) {
  const ZORMathVector across = normal.Cross(first.start - second.start) / normal.SquareNorm();
  const double ratio1 = across.Dot(second.Span());
  const double ratio2 = across.Dot(first.Span());
  const Pair feet{first.At(ratio1), second.At(ratio2)};
  if (IsInterior(ratio1) && IsInterior(ratio2)) return feet;

  // A foot outside its segment was clamped to an end, so the nearest point to that end is sought
  // afresh on the other segment.
  const Pair fromFirstEnd{feet.onFirst, second.Nearest(feet.onFirst)};
  const Pair fromSecondEnd{first.Nearest(feet.onSecond), feet.onSecond};
  if (IsInterior(ratio2)) return fromFirstEnd;
  if (IsInterior(ratio1)) return fromSecondEnd;
  return fromFirstEnd.SquareDistance() < fromSecondEnd.SquareDistance() ? fromFirstEnd
                                                                        : fromSecondEnd;
}

std::optional<Pair> ClosestOfParallel(const Segment& first, const Segment& second) {
  const double full = second.Span().SquareNorm();
  const double atStart = second.Reach(first.start);
  const double atEnd = second.Reach(first.end);
  // Both values serve as divisors below.
  if (full < kVanishing || std::abs(atStart - atEnd) < kVanishing) return std::nullopt;

  if (atStart > full && atEnd > full) {
    return Pair{atEnd < atStart ? first.end : first.start, second.end};
  }
  if (atStart < 0 && atEnd < 0) {
    return Pair{atStart <= atEnd ? first.end : first.start, second.start};
  }
  if (atStart >= 0 && atStart <= full) return Pair{first.start, second.At(atStart / full)};
  if (atEnd >= 0 && atEnd <= full) return Pair{first.end, second.At(atEnd / full)};
  // Here the first segment reaches past both ends of the second. With reaches of -2 and 6 the
  // ratio is -2 / -8 = 0.25, where the reach is 0, level with second.start.
  return Pair{first.At(atStart / (atStart - atEnd)), second.start};
}

}  // namespace

bool ClosestPointsOfSegments(bool testOnly, const ZORMathPoint& a0, const ZORMathPoint& a1,
                             const ZORMathPoint& b0, const ZORMathPoint& b1, ZORMathPointf& onFirst,
                             ZORMathPointf& onSecond, double& threshold) {
  const Segment first{a0, a1};
  const Segment second{b0, b1};
  const ZORMathVector normal = second.Span().Cross(first.Span());
  const std::optional<Pair> pair = normal.SquareNorm() > kVanishing
                                       ? ClosestOfCrossing(first, second, normal)
                                       : ClosestOfParallel(first, second);
  // A distance equal to the threshold passes. After a no, the points and the threshold keep their
  // values.
  if (!pair || pair->SquareDistance() > threshold) return false;
  if (testOnly) return true;
  onFirst = ZORMathPointf(pair->onFirst);
  onSecond = ZORMathPointf(pair->onSecond);
  threshold = pair->SquareDistance();
  return true;
}
