// The measures of the command line. Each throws a `Refusal` when the module gives no result, or
// only an approximate one where an exact one was asked for.
#pragma once

#include "Report.h"
#include "Selection.h"

enum class DistanceKind { Minimum, Maximum };

Report MeasureBetween(ZORDocument& document, const Selection& first, const Selection& second,
                      DistanceKind kind, ZORMeasModeOfCalc calculationMode);

Report MeasureItem(ZORDocument& document, const Selection& selection,
                   ZORMeasModeOfCalc calculationMode);
