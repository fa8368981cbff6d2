/*
 * Keeps a plane as an origin and two perpendicular unit directions, whose cross product is the
 * normal. The constructors throw on input that spans no plane, where Set and SetVectors return
 * false and leave the plane unchanged.
 */
#include "ZORMathPlane.h"

#include "ZORError.h"

// second_ is computed from first_, so first_ has to be initialised before it.
ZORMathPlane::ZORMathPlane(const ZORMathPoint& origin, const ZORMathVector& normal)
    : origin_(origin),
      first_(normal.AnyPerpendicular()),
      second_(normal.Normalized().Cross(first_)) {
  if (!(normal.Norm() > 0.0)) throw ZORError("a plane needs a normal");
}

ZORMathPlane::ZORMathPlane(const ZORMathPoint& origin, const ZORMathVector& first,
                           const ZORMathVector& second)
    : origin_(origin) {
  if (!SetVectors(first, second)) throw ZORError("a plane needs two distinct directions");
}

ZORMathPlane::ZORMathPlane(const ZORMathPoint& origin, const ZORMathPoint& second,
                           const ZORMathPoint& third) {
  if (!Set(origin, second, third))
    throw ZORError("a plane needs three points that are not aligned");
}

bool ZORMathPlane::Set(const ZORMathPoint& origin, const ZORMathPoint& second,
                       const ZORMathPoint& third) {
  const bool distinct = origin.DistanceTo(second) > kCoincidenceTolerance &&
                        origin.DistanceTo(third) > kCoincidenceTolerance;
  // SetVectors writes only when it succeeds, and origin_ follows it, so the three members change
  // together or not at all.
  if (!distinct || !SetVectors(second - origin, third - origin)) return false;
  origin_ = origin;
  return true;
}

bool ZORMathPlane::SetVectors(const ZORMathVector& first, const ZORMathVector& second) {
  // A zero vector counts as parallel to everything, so it is refused here too.
  if (first.IsParallel(second)) return false;
  const ZORMathVector normal = first.Cross(second).Normalized();
  first_ = first.Normalized();
  // The second direction given only settles the side: (2, 0, 0) and (1, 1, 0) give (1, 0, 0) and
  // (0, 1, 0).
  second_ = normal.Cross(first_);
  return true;
}

std::optional<ZORMathPoint> ZORMathPlane::Intersect(const ZORMathLine& line) const {
  // A line lying in the plane gets no point either.
  if (GetNormal().IsOrthogonal(line.GetDirection())) return std::nullopt;
  return line.EvalPoint(-SignedDistanceTo(line.GetOrigin()) / GetNormal().Dot(line.GetDirection()));
}
