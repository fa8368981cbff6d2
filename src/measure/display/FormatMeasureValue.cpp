#include "FormatMeasureValue.h"

#include <cmath>

#include "ZORMeasureSettings.h"
#include "ZORUnits.h"

ZORUnicodeString FormatMeasureValue(double value, const ZORUnicodeString& magnitudeName,
                                    ZORSiCalculationType calculationType) {
  if (std::abs(value) > kUndefinedValue) return {};
  const ZORIRhuMagnitude_var magnitude = ZORParmDictionary::FindMagnitude(magnitudeName);
  if (!magnitude) return {};
  const ZORIRhuUnit_var displayUnit = magnitude->DisplayUnit();
  const ZORIRhuUnit_var storageUnit = magnitude->StorageUnit();
  if (!displayUnit || !storageUnit) return {};

  const int decimals = ZORRhuNumbersDisplay::GetShowTrailingZerosProperty()
                           ? ZORRhuNumbersDisplay::GetRWDecimalsNbProperty(magnitude)
                           : 0;
  const bool marked = calculationType == ZORSiCalculationType::Approximate &&
                      ReadMeasureSetting("CheckTilde", 1) != 0;
  return (marked ? "~" : "") + displayUnit->Show(storageUnit->ConvertToMKS(value), decimals);
}
