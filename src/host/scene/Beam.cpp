/*
 * Meets a beam with boxes, segments and triangles, and gives each depth as a multiple of
 * `direction`. `Into` leaves the carried direction unnormalized, so depths found in a child's
 * frame compare directly with those of the scene. `direction` must not be zero, since its length
 * is a divisor.
 */
#include "Beam.h"

#include <algorithm>
#include <cmath>

namespace {

// Lets no line of sight slip between two triangles, or between a triangle and its box.
constexpr double kSeam = 1e-9;

}  // namespace

double Beam::DepthOf(const ZORMathPoint& point) const {
  return (point - origin).Dot(direction) / direction.Dot(direction);
}

Beam Beam::Into(const ZORMathTransformation& matrix) const {
  const ZORMathTransformation inverse = matrix.Inverse();
  const ZORMathVector local = inverse * direction;
  // Under a matrix that doubles sizes, `local` is half as long and the radius halves with it.
  const double scale = local.Norm() / direction.Norm();
  return {inverse * origin, local, radius * scale};
}

double Beam::Enter(const ZORMathBox& box) const {
  if (box.IsEmpty()) return kNever;
  const double margin = radius + kSeam;
  double entry = -kNever;
  double exit = kNever;
  for (int axis = 0; axis < 3; ++axis) {
    const double low = box.low[axis] - margin - origin[axis];
    const double high = box.high[axis] + margin - origin[axis];
    // Parallel to these two planes: a miss unless the origin lies between them.
    if (direction[axis] == 0) {
      if (low > 0 || high < 0) return kNever;
      continue;
    }
    const double first = low / direction[axis];
    const double second = high / direction[axis];
    entry = std::max(entry, std::min(first, second));
    exit = std::min(exit, std::max(first, second));
  }
  // Negative when the box begins behind the origin, which is not a miss.
  return entry <= exit ? entry : kNever;
}

std::optional<Beam::Approach> Beam::Pass(const ZORMathPoint& a, const ZORMathPoint& b) const {
  const double square = direction.Dot(direction);
  const auto across = [&](const ZORMathVector& vector) {
    return vector - direction * (vector.Dot(direction) / square);
  };
  const ZORMathVector offset = across(a - origin);
  const ZORMathVector run = across(b - a);
  const double runSquare = run.Dot(run);
  // With offset (-1, 0) and run (4, 0) the share is 4 / 16 = 0.25. A point, or a segment along the
  // beam, takes `a`.
  const double share = runSquare > 0 ? std::clamp(-offset.Dot(run) / runSquare, 0.0, 1.0) : 0;

  const ZORMathPoint point = a + (b - a) * share;
  const double distance = (offset + run * share).Norm();
  // Strict, so a beam of radius 0 meets nothing and the division below is never by zero.
  if (!(distance < radius)) return std::nullopt;
  return Approach{point, DepthOf(point), distance / radius};
}

std::optional<Beam::Crossing> Beam::Pierce(const ZORMathPoint& a, const ZORMathPoint& b,
                                           const ZORMathPoint& c) const {
  const ZORMathVector normal = (b - a).Cross(c - a);
  const double slant = direction.Dot(normal);
  // Scaled by both lengths, so only the angle counts; a triangle without area gives 0 <= 0 and is
  // dropped too.
  if (std::abs(slant) <= kSeam * normal.Norm() * direction.Norm()) return std::nullopt;
  const ZORMathVector swept = direction.Cross(a - origin);
  const Crossing crossing{(a - origin).Dot(normal) / slant, swept.Dot(c - a) / -slant,
                          swept.Dot(b - a) / slant};
  const bool inside =
      crossing.u >= -kSeam && crossing.v >= -kSeam && crossing.u + crossing.v <= 1 + kSeam;
  if (!inside) return std::nullopt;
  return crossing;
}
