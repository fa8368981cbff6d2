#pragma once

#include <array>
#include <cmath>

#include "ZORMathPoint.h"

namespace facetted {

// Equal for the copies of one point that neighbouring meshes hold, whatever their rounding.
using PointKey = std::array<double, 3>;

inline PointKey KeyOf(const ZORMathPoint& point) {
  constexpr double kStepsPerMillimetre = 1e6;
  // Adding zero turns -0 into 0.
  const auto step = [](double value) { return std::rint(value * kStepsPerMillimetre) + 0.0; };
  return {step(point.x), step(point.y), step(point.z)};
}

}  // namespace facetted
