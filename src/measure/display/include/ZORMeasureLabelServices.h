#pragma once

#include "ZORISiMeasure.h"
#include "ZORMeasureEnums.h"

// What the result customisation of the current measure adds to the labels of a between measure.
// Without a current measure every flag is 0 and every text empty.
class ZORMeasureLabelServices {
 public:
  // The measure is held until the next call; null clears it.
  static void SetCurrentMeasure(ZORISiMeasure_var measure);

  static void GetDistanceAndAngleDisplayFlags(int& distance, int& angle);
  static void GetComponentsDisplayFlag(int& components);
  static void GetSelectionNameDisplayFlag(int& names);

  // Texts such as "Line on Plate.1"; empty unless the names are to be shown.
  static void BuildSelectionNames(ZORUnicodeString& first, ZORUnicodeString& second);
  // The components of the distance along X, Y and Z; empty unless they are to be shown.
  static void BuildComponentsText(ZORUnicodeString& text, ZORSiCalculationType calculationType);
};
