/*
 * Normalizes vectors and compares their directions, with angles in radians and tolerances relative
 * to the lengths.
 */
#include "ZORMathVector.h"

#include "ZORMath2D.h"

namespace {

double IntoFullTurn(double angle) {
  const double turned = angle < 0.0 ? angle + 2.0 * ZORPI : angle;
  // A tiny negative angle plus 2π can round to 2π itself, which has to become 0.
  return turned < 2.0 * ZORPI ? turned : 0.0;
}

}  // namespace

ZORMathVector ZORMathVector::Normalized() const {
  const double norm = Norm();
  // A zero vector yields ZORMathI instead of a division by zero, so callers that need a real
  // direction test the length themselves.
  return norm > 0.0 ? *this / norm : ZORMathI;
}

ZORMathVector ZORMathVector::AnyPerpendicular() const {
  const ZORMathVector unit = Normalized();
  // A seed close to the vector would leave almost nothing after the subtraction; this choice
  // leaves a length of at least about 0.7.
  const ZORMathVector seed = std::abs(unit.x) < std::sqrt(0.5) ? ZORMathI : ZORMathJ;
  return (seed - unit * unit.Dot(seed)).Normalized();
}

// The arc tangent stays accurate near 0 and π, where the arc cosine loses half its digits.
double ZORMathVector::GetAngleTo(const ZORMathVector& other) const {
  if (IsZero() || other.IsZero()) return 0.0;
  return std::atan2(Cross(other).Norm(), Dot(other));
}

double ZORMathVector::AngleTo(const ZORMathVector& other, const ZORMathVector& reference) const {
  const double angle = GetAngleTo(other);
  // The reference tells the two senses apart: a quarter turn against it gives 3π/2.
  return IntoFullTurn(Cross(other).Dot(reference) < 0.0 ? -angle : angle);
}

bool ZORMathVector::IsParallel(const ZORMathVector& other, double tolerance) const {
  // Scaled by both lengths, the tolerance bounds the sine of the angle.
  return Cross(other).Norm() <= tolerance * Norm() * other.Norm();
}

bool ZORMathVector::IsOrthogonal(const ZORMathVector& other, double tolerance) const {
  return std::abs(Dot(other)) <= tolerance * Norm() * other.Norm();
}

double ZORMathVector2D::AngleTo(const ZORMathVector2D& other) const {
  return IntoFullTurn(std::atan2(Cross(other), Dot(other)));
}
