#include "FormatMeasureValue.h"

#include <cmath>

#include "ZORMeasureSettings.h"
#include "ZORUnits.h"

bool IsUndefinedValue(double value) {
  return !std::isfinite(value) || std::abs(value) == kUndefinedValue;
}

ZORUnicodeString FormatMeasureValue(double value, const ZORUnicodeString& magnitudeName,
                                    ZORSiCalculationType calculationType) {
  if (IsUndefinedValue(value)) return {};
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
