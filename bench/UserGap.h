#pragma once

#include <cmath>

#include "ZORMeasureCalculations.h"

// The exact distance between two selections, measured as a user does, with its two ends.
struct Gap {
  double distance = 0.0;  // mm; NaN when only an approximate value could be given
  ZORMathPoint point1;
  ZORMathPoint point2;
};

inline Gap MeasureAsAUser(ZORPathElement* first, ZORPathElement* second) {
  Gap gap;
  ZORMathVector components;
  auto type = ZORSiCalculationType::NotComputed;
  ZORMeasureCalculations().DistanceBetween(first, ZORExtent::Finite, second, ZORExtent::Finite,
                                           gap.distance, components.x, components.y, components.z,
                                           gap.point1, gap.point2, type);
  if (type != ZORSiCalculationType::Exact) gap.distance = std::nan("");
  return gap;
}
