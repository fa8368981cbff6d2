#pragma once

#include <optional>

#include "ZORMathLine.h"

// An unbounded plane with two orthonormal directions; its normal is first × second. By default XY.
class ZORMathPlane {
 public:
  ZORMathPlane() = default;
  // Each throws a `ZORError` when its arguments span no plane.
  ZORMathPlane(const ZORMathPoint& origin, const ZORMathVector& normal);
  ZORMathPlane(const ZORMathPoint& origin, const ZORMathVector& first, const ZORMathVector& second);
  ZORMathPlane(const ZORMathPoint& origin, const ZORMathPoint& second, const ZORMathPoint& third);

  // The normal becomes (second - origin) × (third - origin). For aligned points: false, and the
  // plane stays as it is.
  bool Set(const ZORMathPoint& origin, const ZORMathPoint& second, const ZORMathPoint& third);
  // Takes vectors of any length and at any angle. For parallel ones: false, and no change.
  bool SetVectors(const ZORMathVector& first, const ZORMathVector& second);
  void SetOrigin(const ZORMathPoint& origin) { origin_ = origin; }

  const ZORMathPoint& GetOrigin() const { return origin_; }
  const ZORMathVector& GetFirstDirection() const { return first_; }
  const ZORMathVector& GetSecondDirection() const { return second_; }
  ZORMathVector GetNormal() const { return first_.Cross(second_); }

  ZORMathPoint EvalPoint(double u, double v) const { return origin_ + first_ * u + second_ * v; }
  // Positive on the side of the normal.
  double SignedDistanceTo(const ZORMathPoint& point) const {
    return GetNormal().Dot(point - origin_);
  }
  ZORMathPoint Project(const ZORMathPoint& point) const {
    return point - GetNormal() * SignedDistanceTo(point);
  }
  // None for a line parallel to the plane.
  std::optional<ZORMathPoint> Intersect(const ZORMathLine& line) const;

 private:
  ZORMathPoint origin_;
  ZORMathVector first_ = ZORMathI;
  ZORMathVector second_ = ZORMathJ;
};
