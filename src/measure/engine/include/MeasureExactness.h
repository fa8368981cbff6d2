#pragma once

// The one rule by which every road, a pick, an edition or a rebuild, keeps a measure that is
// limited to exact values from taking any other.

#include "ZORMeasureEnums.h"
#include "ZORPathElement.h"

// Whether a result obtained as `type` may stand for a measure of `first` and `second` taken in
// `mode`. Exact only takes exact results; between two products, approximate ones too while the
// switch that measures products exactly is set, as the switch promises.
bool IsExactEnough(ZORMeasModeOfCalc mode, ZORSiCalculationType type, const ZORPathElement* first,
                   const ZORPathElement* second);
