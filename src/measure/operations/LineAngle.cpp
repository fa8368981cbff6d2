/*
 * Computes the angle between two lines and chooses between it and its supplement from the side on
 * which the rays lie.
 */
#include "LineAngle.h"

#include <cmath>

#include "ZORMathDegrees.h"

namespace {

// In degrees.
constexpr double kOppositeWithin = 0.001;
// In degrees. Rounding in a turned frame must not make parallel lines 180 degrees apart.
constexpr double kExactWithin = kAngularTolerance * ZORRadianToDegree;
// In radians.
constexpr double kSameSideWithin = 0.001;

}  // namespace

ZORMathVector LineDirection(ZORISiMeasureOperations& line) {
  const ZORMathPoint start = line.GetStartPoint();
  return (start - line.GetEndPoint()).Normalized();
}

LineAngle::LineAngle(const ZORMathVector& first, const ZORMathVector& second)
    : radians_(first.GetAngleTo(second)), degrees_(radians_ * ZORRadianToDegree) {
  if (std::abs(degrees_ - kHalfTurn) < kOppositeWithin) degrees_ = 0.0;
}

bool LineAngle::DependsOnSide() const {
  return degrees_ > kExactWithin && std::abs(degrees_ - kRightAngle) > kExactWithin;
}

// Lines at 60 degrees with rays at 60 give 60; with rays at 120 they give 180 - 60 = 120.
double LineAngle::DegreesBetween(const ZORMathVector& firstRay,
                                 const ZORMathVector& secondRay) const {
  const double between = firstRay.Normalized().GetAngleTo(secondRay.Normalized());
  return std::abs(between - radians_) < kSameSideWithin ? degrees_ : kHalfTurn - degrees_;
}
