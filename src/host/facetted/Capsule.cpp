#include "Capsule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace facetted {
namespace {

// Far more than the rounding of a distance between points of this size.
constexpr double kRelativeRounding = 1e-9;

// The two radii together, to the limit, short of which the segments may tell something that the
// bounds of the elements do not: as thin as the strips of a fine mesh over a wide gap.
constexpr double kThinBeside = 0.25;

}  // namespace

std::optional<Capsule> Capsule::Around(std::span<const ElementBounds> elements) {
  const auto isThin = [](const ElementBounds& element) { return element.IsThin(); };
  if (elements.empty() || !std::all_of(elements.begin(), elements.end(), isThin)) return {};
  std::array<ZORMathPoint, 2> longest = elements.front().Axis();
  for (const ElementBounds& element : elements) {
    const std::array<ZORMathPoint, 2>& side = element.Axis();
    if ((side[1] - side[0]).SquareNorm() > (longest[1] - longest[0]).SquareNorm()) longest = side;
  }
  const double length = (longest[1] - longest[0]).Norm();
  if (!(length > 0)) return std::nullopt;
  const ZORMathPoint& origin = longest[0];
  const ZORMathVector along = (longest[1] - origin) / length;
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  Capsule capsule;
  double squareRadius = 0;
  for (const ElementBounds& element : elements) {
    for (const ZORMathPoint& corner : element.Element().Corners()) {
      const ZORMathVector away = corner - origin;
      const double at = away.Dot(along);
      low = std::min(low, at);
      high = std::max(high, at);
      squareRadius = std::max(squareRadius, (away - along * at).SquareNorm());
      capsule.size_ =
          std::max({capsule.size_, std::abs(corner.x), std::abs(corner.y), std::abs(corner.z)});
    }
  }
  capsule.ends_ = {origin + along * low, origin + along * high};
  capsule.radius_ = std::sqrt(squareRadius);
  return capsule;
}

bool Capsule::MayTell(double width, double otherWidth, double limit) {
  return (width + otherWidth) / 2 < kThinBeside * limit;
}

// The middle of either segment lies no nearer to the other than the segments do, which tells at
// far less cost where the segments cannot keep the two apart, as along facing strips.
bool Capsule::KeepsFartherThan(const Capsule& other, double limit) const {
  if (!(radius_ + other.radius_ < kThinBeside * limit)) return false;
  const double rounding = kRelativeRounding * (1 + std::max(size_, other.size_));
  const double reach = limit + radius_ + other.radius_ + rounding;
  const double squareReach = reach * reach;
  const auto middleOf = [](const std::array<ZORMathPoint, 2>& ends) {
    return Midpoint(ends[0], ends[1]);
  };
  if (!(SquareDistanceToSegment(middleOf(ends_), other.ends_) > squareReach)) return false;
  if (!(SquareDistanceToSegment(middleOf(other.ends_), ends_) > squareReach)) return false;
  return SegmentGap(ends_, other.ends_) > reach;
}

}  // namespace facetted
