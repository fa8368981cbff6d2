#pragma once

#include "ZORMeasureEnums.h"
#include "ZORUnicodeString.h"

// Whether a value stands for none: the marker of an undefined value, or a number that is not
// finite. Any other value, however far away, is one to show.
bool IsUndefinedValue(double value);

// The text of a value, given in the storage unit of the named magnitude, in the unit and with the
// decimals that the user chose. An approximate value gets a leading "~" unless the user switched
// that off. Empty for an unknown magnitude and for an undefined value.
ZORUnicodeString FormatMeasureValue(double value, const ZORUnicodeString& magnitudeName,
                                    ZORSiCalculationType calculationType);
