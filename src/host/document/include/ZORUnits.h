// Magnitudes, their units and the way numbers are shown. Base values are in SI units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORBaseUnknown.h"

// The type of a parameter.
class ZORIRhuType : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIRhuType)
  virtual std::string Name() const = 0;
  bool IsaSortOf(const ZORVar<ZORIRhuType>& other) const;
};
using ZORIRhuType_var = ZORVar<ZORIRhuType>;

class ZORIRhuUnit : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIRhuUnit)
  // Such as "mm" or "deg".
  virtual std::string Symbol() const = 0;
  virtual double ConvertToMKS(double value) const = 0;
  virtual double ConvertFromMKS(double baseValue) const = 0;
  // The number with a decimal point in any locale, then the symbol: "25mm". A `decimals` of 0
  // means the magnitude's own count, with trailing zeros dropped.
  virtual std::string Show(double baseValue, int decimals) const = 0;
};
using ZORIRhuUnit_var = ZORVar<ZORIRhuUnit>;

class ZORIRhuMagnitude : public ZORIRhuType {
  ZOR_INTERFACE(ZORIRhuMagnitude)
  // The unit that the user chose.
  virtual ZORIRhuUnit_var DisplayUnit() const = 0;
  // The unit in which measures hold values: mm, degrees, square metres, cubic metres, seconds.
  virtual ZORIRhuUnit_var StorageUnit() const = 0;
  virtual std::vector<ZORIRhuUnit_var> Units() const = 0;
  // The event that "TIME" raises whenever unit settings are applied.
  virtual std::string_view GetNotificationEvent() const = 0;
};
using ZORIRhuMagnitude_var = ZORVar<ZORIRhuMagnitude>;

class ZORParmDictionary {
 public:
  // "LENGTH", "ANGLE", "AREA", "VOLUME" or "TIME"; empty for any other name.
  static ZORIRhuMagnitude_var FindMagnitude(std::string_view name);
  static ZORIRhuType_var StringType();
};

// The user's choice of units and decimals, kept in the settings repository "Units". Each setter
// applies the choice at once; saving the repository makes it last.
class ZORRhuNumbersDisplay {
 public:
  static bool GetShowTrailingZerosProperty();
  static int GetRWDecimalsNbProperty(const ZORIRhuMagnitude_var& magnitude);
  // At most `decimals` decimals, trailing zeros dropped.
  static std::string DoubleToString(double value, int decimals);
  // A base value in the magnitude's display unit, as the user's settings ask.
  static std::string Show(const ZORIRhuMagnitude_var& magnitude, double baseValue);

  static void SetShowTrailingZerosProperty(bool shown);
  static void SetRWDecimalsNbProperty(const ZORIRhuMagnitude_var& magnitude, int decimals);
  // False when the magnitude has no unit with that symbol.
  static bool SetDisplayUnit(const ZORIRhuMagnitude_var& magnitude, std::string_view symbol);
};
