#pragma once

#include "ZORISiMeasureOperations.h"

// The unit vector from the end of a line to its start, at the position that `line` holds.
ZORMathVector LineDirection(ZORISiMeasureOperations& line);

// The angle between two straight lines, which need not meet.
class LineAngle {
 public:
  LineAngle(const ZORMathVector& first, const ZORMathVector& second);

  // Between the two directions; 0 for opposite ones.
  double Degrees() const { return degrees_; }
  // At 0 and at 90 degrees both sides give the same.
  bool DependsOnSide() const;
  // `Degrees` or its supplement: the one that lies between the two rays, which run along the lines
  // from where these are nearest.
  double DegreesBetween(const ZORMathVector& firstRay, const ZORMathVector& secondRay) const;

 private:
  double radians_;
  double degrees_;
};
