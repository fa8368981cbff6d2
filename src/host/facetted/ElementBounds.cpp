#include "ElementBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace facetted {
namespace {

// Far more than the rounding of a distance between points of this size.
constexpr double kRelativeRounding = 1e-9;

double SquareDistanceToSegment(const ZORMathPoint& point, const ZORMathPoint& from,
                               const ZORMathPoint& to) {
  const ZORMathVector along = to - from;
  const double length = along.SquareNorm();
  const double reach = (point - from).Dot(along);
  if (!(length > 0) || reach <= 0) return (point - from).SquareNorm();
  if (reach >= length) return (point - to).SquareNorm();
  return (point - (from + along * (reach / length))).SquareNorm();
}

// How far all of `near` lies beyond all of `far` along a unit direction.
double ProjectionGap(const Simplex& near, const Simplex& far, const ZORMathVector& direction) {
  double nearest = std::numeric_limits<double>::infinity();
  for (const ZORMathPoint& corner : near.Corners())
    nearest = std::min(nearest, corner.AsVector().Dot(direction));
  double farthest = -std::numeric_limits<double>::infinity();
  for (const ZORMathPoint& corner : far.Corners())
    farthest = std::max(farthest, corner.AsVector().Dot(direction));
  return nearest - farthest;
}

}  // namespace

double SquareDistanceToSegment(const ZORMathPoint& point, const std::array<ZORMathPoint, 2>& ends) {
  return SquareDistanceToSegment(point, ends[0], ends[1]);
}

// Where the nearest points of their lines may lie inside both, it is the distance of the lines,
// which is no more; else one of the ends is nearest. Lines nearly parallel are kept apart by how
// far the second's ends lie off the first's line, along the one direction that turns the first's
// line into a point.
double SegmentGap(const std::array<ZORMathPoint, 2>& first,
                  const std::array<ZORMathPoint, 2>& second) {
  const double ends = std::min({SquareDistanceToSegment(first[0], second[0], second[1]),
                                SquareDistanceToSegment(first[1], second[0], second[1]),
                                SquareDistanceToSegment(second[0], first[0], first[1]),
                                SquareDistanceToSegment(second[1], first[0], first[1])});
  const ZORMathVector along = first[1] - first[0];
  const ZORMathVector other = second[1] - second[0];
  const double alongLength = along.SquareNorm();
  const double otherLength = other.SquareNorm();
  if (!(alongLength > 0) || !(otherLength > 0)) return std::sqrt(ends);
  const ZORMathVector normal = along.Cross(other);
  const double normalLength = normal.SquareNorm();
  const ZORMathVector between = second[0] - first[0];
  // Short of this sine squared, the feet on the lines are too ill-defined to tell.
  constexpr double kNearlyParallel = 1e-8;
  if (!(normalLength > kNearlyParallel * alongLength * otherLength)) {
    const ZORMathVector off = between - along * (between.Dot(along) / alongLength);
    const double offLength = off.Norm();
    if (!(offLength > 0)) return 0;
    const ZORMathVector away = off / offLength;
    const double apart = std::min(between.Dot(away), (between + other).Dot(away));
    return std::min(std::sqrt(ends), std::max(apart, 0.0));
  }
  // How far outside an end a foot may be found and still be taken for inside.
  constexpr double kFootSlack = 0.01;
  const auto inside = [](double at) { return at >= -kFootSlack && at <= 1 + kFootSlack; };
  const double onFirst = between.Cross(other).Dot(normal) / normalLength;
  const double onSecond = between.Cross(along).Dot(normal) / normalLength;
  if (!inside(onFirst) || !inside(onSecond)) return std::sqrt(ends);
  const double height = between.Dot(normal);
  return std::sqrt(std::min(ends, height * height / normalLength));
}

void AxisBox::Add(const AxisBox& other) {
  for (std::size_t axis = 0; axis < 3; ++axis) {
    low[axis] = std::min(low[axis], other.low[axis]);
    high[axis] = std::max(high[axis], other.high[axis]);
  }
}

double AxisBox::SquareGapTo(const AxisBox& other) const {
  double square = 0;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double gap = std::max({low[axis] - other.high[axis], other.low[axis] - high[axis], 0.0});
    square += gap * gap;
  }
  return square;
}

ElementBounds::ElementBounds(const Simplex& element) : element_(element) {
  const ZORMathPoint& first = element.corner[0];
  box_.low = box_.high = {first.x, first.y, first.z};
  double size = 0;
  for (const ZORMathPoint& corner : element.Corners()) {
    const std::array<double, 3> at{corner.x, corner.y, corner.z};
    for (std::size_t axis = 0; axis < 3; ++axis) {
      box_.low[axis] = std::min(box_.low[axis], at[axis]);
      box_.high[axis] = std::max(box_.high[axis], at[axis]);
      size = std::max(size, std::abs(at[axis]));
    }
  }
  // A signed distance to the plane is rounded by about this much; the bound gives it up.
  constexpr double kOperations = 16;
  rounding_ = kOperations * std::numeric_limits<double>::epsilon() * (size + 1);
  ZORMathVector sum;
  for (const ZORMathPoint& corner : element.Corners()) sum += corner.AsVector();
  centre_ = ZORMathPoint(sum / static_cast<double>(element.Corners().size()));
  for (const ZORMathPoint& corner : element.Corners())
    radius_ = std::max(radius_, corner.DistanceTo(centre_));
  size_ = size;
  axis_ = {element.corner[0], element.corner[std::min(element.count, 2) - 1]};
  if (!element.IsTriangle()) return;
  const std::array<double, 3> lengths{(element.corner[1] - element.corner[0]).SquareNorm(),
                                      (element.corner[2] - element.corner[1]).SquareNorm(),
                                      (element.corner[0] - element.corner[2]).SquareNorm()};
  const auto longest = static_cast<std::size_t>(
      std::distance(lengths.begin(), std::max_element(lengths.begin(), lengths.end())));
  axis_ = {element.corner[longest], element.corner[(longest + 1) % 3]};
  const ZORMathVector area = element.AreaVector();
  const double twiceArea = area.Norm();
  // The opposite corner stands off the longest side by twice the area over its length.
  constexpr double kThinAt = 0.2;  // width to length
  if (lengths[longest] > 0) {
    width_ = twiceArea / std::sqrt(lengths[longest]);
    thin_ = twiceArea < kThinAt * lengths[longest];
  }
  if (!(twiceArea > 0)) return;
  normal_ = area / twiceArea;
}

double ElementBounds::SquareLowerBound(const ElementBounds& other) const {
  const double planeGap = std::max({PlaneGap(other), other.PlaneGap(*this), 0.0});
  return std::max(box_.SquareGapTo(other.box_), planeGap * planeGap);
}

// Squaring keeps the order of gaps that are not negative, so the square of the larger gap passes
// just where one of the two squares does.
bool ElementBounds::SquareLowerBoundPasses(const ElementBounds& other, double squareLimit) const {
  if (box_.SquareGapTo(other.box_) > squareLimit) return true;
  const auto passes = [&](double planeGap) {
    return planeGap > 0 && planeGap * planeGap > squareLimit;
  };
  return passes(PlaneGap(other)) || passes(other.PlaneGap(*this));
}

// The plane through the larger one's point nearest the smaller one's centre, square to the way
// between them, parts the two by no less than the ball does, and by far more where the smaller
// one lies flat along that plane, as facing facets do.
bool ElementBounds::KeepFartherThan(const ElementBounds& other, double limit) const {
  const ElementBounds& small = radius_ <= other.radius_ ? *this : other;
  const ElementBounds& large = radius_ <= other.radius_ ? other : *this;
  const ZORMathPoint foot = ClosestPoint(large.element_, small.centre_);
  const double gap = foot.DistanceTo(small.centre_);
  if (gap - small.radius_ - small.rounding_ - large.rounding_ > limit) return true;
  if (!(gap > 0)) return false;
  const double rounding = kRelativeRounding * (1 + std::max(small.size_, large.size_));
  const auto parts = [&](const ZORMathVector& away, double length) {
    return ProjectionGap(small.element_, large.element_, away / length) - rounding > limit;
  };
  if (parts(small.centre_ - foot, gap)) return true;
  // The smaller one's point nearest that foot gives the way between their nearest points more
  // closely, where the foot is a corner of the larger one and the smaller one lies off aside.
  const ZORMathVector across = ClosestPoint(small.element_, foot) - foot;
  const double length = across.Norm();
  return length > 0 && parts(across, length);
}

// The ball around the smaller one is tight unless it is thin; the segments, when either is.
bool ElementBounds::KeepApart(const ElementBounds& other, double limit) const {
  const bool smallIsThin = radius_ <= other.radius_ ? thin_ : other.thin_;
  if (smallIsThin) return AxesKeepFartherThan(other, limit) || KeepFartherThan(other, limit);
  if (KeepFartherThan(other, limit)) return true;
  return (thin_ || other.thin_) && AxesKeepFartherThan(other, limit);
}

bool ElementBounds::AxesKeepFartherThan(const ElementBounds& other, double limit) const {
  const double rounding = kRelativeRounding * (1 + std::max(size_, other.size_));
  return SegmentGap(axis_, other.axis_) - width_ - other.width_ - rounding > limit;
}

// Any direction parts the two by how far their projections on it keep apart; the one from the
// element's nearest point to the centre parts them the most for a small box.
bool ElementBounds::KeepsFartherThan(const OrientedBox& box, double limit) const {
  // A corner within the limit of the box, as where the two touch, leaves nothing to tell.
  if (!(box.DistanceTo(element_.corner[0]) > limit)) return false;
  const ZORMathVector away = box.Centre() - ClosestPoint(element_, box.Centre());
  const double length = away.Norm();
  if (!(length > 0)) return false;
  const ZORMathVector direction = away / length;
  double farthest = -std::numeric_limits<double>::infinity();
  for (const ZORMathPoint& corner : element_.Corners())
    farthest = std::max(farthest, corner.AsVector().Dot(direction));
  const double middle = box.Centre().AsVector().Dot(direction);
  const double reach = box.Reach(direction);
  const double size = std::max(std::abs(farthest), std::abs(middle) + reach);
  return middle - reach - farthest - kRelativeRounding * (1 + size) > limit;
}

double ElementBounds::PlaneGap(const ElementBounds& other) const {
  if (!normal_) return 0;
  const ZORMathPoint& origin = element_.corner[0];
  double nearest = std::numeric_limits<double>::infinity();
  double farthest = -std::numeric_limits<double>::infinity();
  for (const ZORMathPoint& corner : other.element_.Corners()) {
    const double height = (corner - origin).Dot(*normal_);
    nearest = std::min(nearest, height);
    farthest = std::max(farthest, height);
  }
  const double gap = nearest > 0 ? nearest : -farthest;
  return gap - rounding_ - other.rounding_;
}

}  // namespace facetted
