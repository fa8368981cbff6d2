#pragma once

#include <array>
#include <vector>

#include "search/Carrier.h"

namespace fit {

// The parameters in `direction` at which a fit is checked: at least `minCount`, and several between
// any two knots, so that no small feature slips through.
std::vector<double> CheckParams(const search::Carrier& carrier, int direction, int minCount);

// The tolerances at which all shapes are tried in turn. The tight one comes first, or a shallow arc
// would pass for a line. The other shrinks for geometry that is itself little larger than it.
std::array<double, 2> Tolerances(double tolerance, double size);

}  // namespace fit
