#include "ElementBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace facetted {

ElementBounds::ElementBounds(const Simplex& element) : element_(element) {
  const ZORMathPoint& first = element.corner[0];
  low_ = high_ = {first.x, first.y, first.z};
  double size = 0;
  for (const ZORMathPoint& corner : element.Corners()) {
    const std::array<double, 3> at{corner.x, corner.y, corner.z};
    for (int axis = 0; axis < 3; ++axis) {
      low_[axis] = std::min(low_[axis], at[axis]);
      high_[axis] = std::max(high_[axis], at[axis]);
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
  if (!element.IsTriangle()) return;
  const ZORMathVector area = element.AreaVector();
  const double twiceArea = area.Norm();
  if (!(twiceArea > 0)) return;
  normal_ = area / twiceArea;
}

double ElementBounds::SquareLowerBound(const ElementBounds& other) const {
  const double planeGap = std::max({PlaneGap(other), other.PlaneGap(*this), 0.0});
  return std::max(SquareBoxGap(other), planeGap * planeGap);
}

bool ElementBounds::KeepFartherThan(const ElementBounds& other, double limit) const {
  const ElementBounds& small = radius_ <= other.radius_ ? *this : other;
  const ElementBounds& large = radius_ <= other.radius_ ? other : *this;
  const double gap = ClosestPoint(large.element_, small.centre_).DistanceTo(small.centre_);
  return gap - small.radius_ - small.rounding_ - large.rounding_ > limit;
}

double ElementBounds::SquareBoxGap(const ElementBounds& other) const {
  double square = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const double gap =
        std::max({low_[axis] - other.high_[axis], other.low_[axis] - high_[axis], 0.0});
    square += gap * gap;
  }
  return square;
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
