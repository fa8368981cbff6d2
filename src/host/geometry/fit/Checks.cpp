/*
 * Chooses where a candidate shape is compared with the geometry it is to replace, and how closely
 * the two must agree.
 */
#include "Checks.h"

#include <Precision.hxx>
#include <algorithm>
#include <cmath>

namespace fit {

std::vector<double> CheckParams(const search::Carrier& carrier, int direction, int minCount) {
  constexpr int kMinPerSpan = 4;
  const std::vector<double> knots = carrier.Breaks(direction, GeomAbs_CN);
  const int spanCount = static_cast<int>(knots.size()) - 1;
  // A `minCount` of 64 over 3 spans gives 22 steps each, so 67 parameters with the first knot.
  const int perSpan = std::max(kMinPerSpan, minCount / spanCount + 1);
  std::vector<double> params{knots.front()};
  for (int span = 0; span < spanCount; ++span) {
    for (int i = 1; i <= perSpan; ++i) {
      params.push_back(std::lerp(knots[span], knots[span + 1], static_cast<double>(i) / perSpan));
    }
  }
  return params;
}

std::array<double, 2> Tolerances(double tolerance, double size) {
  constexpr double kMaxShareOfSize = 1e-3;
  return {std::min(tolerance, Precision::Confusion()), std::min(tolerance, kMaxShareOfSize * size)};
}

}  // namespace fit
