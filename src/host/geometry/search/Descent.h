#pragma once

#include <array>

#include "Carrier.h"

namespace search {

// A point that may slide on a carrier within a range of parameters.
struct Slider {
  const Carrier* carrier = nullptr;
  ParamBox range;
  Params at{};

  gp_XYZ Point() const { return carrier->Value(at); }
};

// Slides both points downhill to a local minimum of their distance, by damped Newton steps.
// Where the minimum is a whole curve or area (parallel or crossing carriers), they stop at a
// point of it near their start. Answers how much shorter the gap might still get: 0 once they
// have come to rest.
double Descend(std::array<Slider, 2>& sliders);

}  // namespace search
