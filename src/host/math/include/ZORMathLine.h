#pragma once

#include "ZORMathPoint.h"

// An unbounded line; its parameter is the signed distance from its origin. By default the X axis.
class ZORMathLine {
 public:
  ZORMathLine() = default;
  // Throws a `ZORError` for a zero direction or for coincident points.
  ZORMathLine(const ZORMathPoint& origin, const ZORMathVector& direction);
  ZORMathLine(const ZORMathPoint& origin, const ZORMathPoint& second);

  // For coincident points: false, and the line stays as it is.
  bool Set(const ZORMathPoint& origin, const ZORMathPoint& second);

  const ZORMathPoint& GetOrigin() const { return origin_; }
  // A unit vector.
  const ZORMathVector& GetDirection() const { return direction_; }

  ZORMathPoint EvalPoint(double parameter) const { return origin_ + direction_ * parameter; }
  // The parameter of the point's foot.
  double Projection(const ZORMathPoint& point) const { return direction_.Dot(point - origin_); }
  ZORMathPoint Project(const ZORMathPoint& point) const { return EvalPoint(Projection(point)); }
  double DistanceTo(const ZORMathPoint& point) const { return point.DistanceTo(Project(point)); }

 private:
  ZORMathPoint origin_;
  ZORMathVector direction_ = ZORMathI;
};
