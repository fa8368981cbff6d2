#pragma once

#include <string>

#include "ZORISiMeasure.h"

// Measures the stored selections of a between or item measure again, through the engine alone, and
// says in what the measure differs from that. Empty when it does not.
std::string DifferenceFromFreshMeasure(const ZORISiMeasure_var& measure);
