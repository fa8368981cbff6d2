#pragma once

#include "ZORMeasureEnums.h"
#include "ZORUnicodeString.h"

// The text of a value, given in the storage unit of the named magnitude, in the unit and with the
// decimals that the user chose. An approximate value gets a leading "~" unless the user switched
// that off. Empty for an unknown magnitude and for a value beyond 1e37.
ZORUnicodeString FormatMeasureValue(double value, const ZORUnicodeString& magnitudeName,
                                    ZORSiCalculationType calculationType);
