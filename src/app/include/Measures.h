// The measures of the command line. Each throws a `Refusal` when the module gives no result, or
// only an approximate one where an exact one was asked for.
#pragma once

#include "Report.h"
#include "Selection.h"

enum class DistanceKind { Minimum, Maximum };

Report MeasureBetween(ZORDocument& document, const Selection& first, const Selection& second,
                      DistanceKind kind, ZORMeasModeOfCalc calculationMode);

// An item is measured as it is: throws a `Refusal` for a HOW that would put its centre, its end or
// its unbounded form in its place, since the item's measures take none.
void RequireItemAsItIs(const Selection& selection);

Report MeasureItem(ZORDocument& document, const Selection& selection,
                   ZORMeasModeOfCalc calculationMode);
