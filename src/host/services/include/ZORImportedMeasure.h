#pragma once

#include "ZORBaseUnknown.h"

// An imported measure holds the values of its file and depends on nothing in the document, so it is
// up to date; any other measure without selections is locked, and its update fails. The mark is
// saved and undone with the measure, and goes when the measure is taken anew.
void SetMeasureImported(const ZORBaseUnknown_var& measure, bool imported);
bool IsMeasureImported(const ZORBaseUnknown_var& measure);
