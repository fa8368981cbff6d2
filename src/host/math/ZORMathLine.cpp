/*
 * Builds lines from an origin and a unit direction, and refuses input that gives no direction.
 */
#include "ZORMathLine.h"

#include "ZORError.h"

ZORMathLine::ZORMathLine(const ZORMathPoint& origin, const ZORMathVector& direction)
    : origin_(origin), direction_(direction.Normalized()) {
  // Normalized hides a zero direction behind ZORMathI, so the length given is tested; the negated
  // comparison also catches NaN.
  if (!(direction.Norm() > 0.0)) throw ZORError("a line needs a direction");
}

ZORMathLine::ZORMathLine(const ZORMathPoint& origin, const ZORMathPoint& second) {
  if (!Set(origin, second)) throw ZORError("a line needs two distinct points");
}

bool ZORMathLine::Set(const ZORMathPoint& origin, const ZORMathPoint& second) {
  // Tested before any member changes, so a refused call leaves the line as it was.
  if (!(origin.DistanceTo(second) > kCoincidenceTolerance)) return false;
  origin_ = origin;
  direction_ = (second - origin).Normalized();
  return true;
}
