#pragma once

#include "ZORTrace.h"

// The trace that every unit of the module writes to.
inline constexpr ZORTrace kMeasureTrace("KELNTrace", "Torrimex framework traces", "STDERR", 1024);
