/*
 * Converts values between base units and the units the user chose, and formats them as text. A
 * constant table describes the magnitudes, and one set of shared objects is built from it in the
 * same order, so a position in the table also finds the object. Choices are read from the settings
 * at each use and not cached, so a change shows in the next text. The setters write a choice and
 * then raise one event for listeners.
 */
#include "ZORUnits.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <span>

#include "ZOREvents.h"
#include "ZORSettingRepository.h"
#include "ZORUnicodeString.h"

namespace {

constexpr std::string_view kRepository = "Units";
constexpr std::string_view kTrailingZerosKey = "TrailingZeros";
constexpr std::string_view kUnitKeySuffix = ".Unit";
constexpr std::string_view kDecimalsKeySuffix = ".Decimals";
constexpr int kDefaultDecimals = 3;
constexpr int kMostDecimals = 12;

struct UnitRow {
  std::string_view symbol;
  // One of the unit in base units.
  double size;
};

struct MagnitudeRow {
  std::string_view name;
  // The first is shown until the user chooses. Settings store positions: add new ones at the end.
  std::span<const UnitRow> units;
  // Has to equal a symbol in `units`; otherwise the magnitude is left without a storage unit.
  std::string_view storageUnit;
};

constexpr double kInch = 0.0254;
constexpr double kFoot = 0.3048;
constexpr std::array<UnitRow, 5> kLengths{
    {{"mm", 1e-3}, {"cm", 1e-2}, {"m", 1.0}, {"in", kInch}, {"ft", kFoot}}};
constexpr std::array<UnitRow, 2> kAngles{{{"deg", std::numbers::pi / 180}, {"rad", 1.0}}};
constexpr std::array<UnitRow, 4> kAreas{
    {{"mm2", 1e-6}, {"cm2", 1e-4}, {"m2", 1.0}, {"in2", (kInch * kInch)}}};
constexpr std::array<UnitRow, 4> kVolumes{
    {{"mm3", 1e-9}, {"cm3", 1e-6}, {"m3", 1.0}, {"in3", (kInch * kInch * kInch)}}};
constexpr std::array<UnitRow, 1> kTimes{{{"s", 1.0}}};
constexpr std::array<MagnitudeRow, 5> kMagnitudes{{{"LENGTH", kLengths, "mm"},
                                                   {"ANGLE", kAngles, "deg"},
                                                   {"AREA", kAreas, "m2"},
                                                   {"VOLUME", kVolumes, "m3"},
                                                   {"TIME", kTimes, "s"}}};

// Gives keys such as "LENGTH.Unit" and "LENGTH.Decimals". They name stored settings, so renaming a
// magnitude or a suffix loses the user's choices.
std::string KeyOf(std::string_view magnitude, std::string_view suffix) {
  return std::string(magnitude).append(suffix);
}

int ReadChoice(std::string_view key, int fallback) {
  if (const auto* settings = ZORSettingRepository::GetRepository(kRepository)) {
    settings->ReadSetting(key, fallback);
  }
  return fallback;
}

void ApplyChoice(std::string_view key, int value) {
  if (auto* settings = ZORSettingRepository::GetRepository(kRepository)) {
    settings->WriteSetting(key, value);
  }
  // Every change is announced on the TIME magnitude, whichever one it concerns, so that is the
  // object to listen to.
  const ZORIRhuMagnitude_var time = ZORParmDictionary::FindMagnitude("TIME");
  Dispatch(time, time->GetNotificationEvent());
}

// The setter stores the number as given and the range is applied here: a stored 20 reads as 12,
// and -1 as 0.
int DecimalsOf(std::string_view magnitude) {
  return std::clamp(ReadChoice(KeyOf(magnitude, kDecimalsKeySuffix), kDefaultDecimals), 0,
                    kMostDecimals);
}

// A value that rounds to zero gets no sign.
std::string Rounded(double value, int decimals) {
  std::string text = FormatFixed(value, std::clamp(decimals, 0, kMostDecimals));
  // With 3 decimals, -0.0004 formats as "-0.000" and becomes "0.000", while "-0.001" holds another
  // digit and keeps its sign.
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

class ZORRhuUnit : public ZORIRhuUnit {
  ZOR_CLASS(ZORRhuUnit, ZORBaseUnknown)
  ZORRhuUnit(std::string_view magnitude, const UnitRow& row) : magnitude_(magnitude), row_(row) {}

  std::string Symbol() const override { return std::string(row_.symbol); }
  // `size` is base units per unit, so this multiplies and the inverse divides: 2 in give 0.0508 m,
  // and 0.0508 m give 2 in again.
  double ConvertToMKS(double value) const override { return value * row_.size; }
  double ConvertFromMKS(double baseValue) const override { return baseValue / row_.size; }
  std::string Show(double baseValue, int decimals) const override {
    const double value = ConvertFromMKS(baseValue);
    // A positive count keeps trailing zeros; 0 or less means the user's count with the zeros
    // trimmed. For 0.0125 m in mm, 3 gives "12.500mm", and 0 gives "12.5mm" under the default of 3
    // decimals.
    if (decimals > 0) return Rounded(value, decimals) + Symbol();
    return ZORRhuNumbersDisplay::DoubleToString(value, DecimalsOf(magnitude_)) + Symbol();
  }

 private:
  // A view that owns no text: the name passed in must outlive the unit, as the literals of the
  // table do.
  std::string_view magnitude_;
  UnitRow row_;
};

class ZORRhuMagnitude : public ZORIRhuMagnitude {
  ZOR_CLASS(ZORRhuMagnitude, ZORBaseUnknown)
  explicit ZORRhuMagnitude(const MagnitudeRow& row) : name_(row.name) {
    for (const UnitRow& unit : row.units) {
      units_.emplace_back(MakeRef<ZORRhuUnit>(row.name, unit));
      // Shares the object already in the list, so the storage unit is one of Units() and not a
      // copy of it.
      if (unit.symbol == row.storageUnit) storageUnit_ = units_.back();
    }
  }

  std::string Name() const override { return std::string(name_); }
  ZORIRhuUnit_var DisplayUnit() const override {
    // A negative position turns into a huge unsigned one, so the single bound check below covers
    // both ends: for LENGTH, -1 and 7 both fall back to the first unit, "mm".
    const auto chosen = static_cast<std::size_t>(ReadChoice(KeyOf(name_, kUnitKeySuffix), 0));
    return units_[chosen < units_.size() ? chosen : 0];
  }
  ZORIRhuUnit_var StorageUnit() const override { return storageUnit_; }
  std::vector<ZORIRhuUnit_var> Units() const override { return units_; }
  std::string_view GetNotificationEvent() const override { return "ZORUnitsChangedNotification"; }

 private:
  std::string_view name_;
  std::vector<ZORIRhuUnit_var> units_;
  ZORIRhuUnit_var storageUnit_;
};

class ZORRhuStringType : public ZORIRhuType {
  ZOR_CLASS(ZORRhuStringType, ZORBaseUnknown)
  std::string Name() const override { return "String"; }
};

struct Dictionary {
  Dictionary() {
    for (const MagnitudeRow& row : kMagnitudes) {
      magnitudes.emplace_back(MakeRef<ZORRhuMagnitude>(row));
    }
  }
  std::vector<ZORIRhuMagnitude_var> magnitudes;
  ZORIRhuType_var stringType = MakeRef<ZORRhuStringType>();
};

// Made at load, so that its objects never count as left over by an operation.
const Dictionary kDictionary;

}  // namespace

// Types are the same only when they are the same object, which is why StringType hands out one
// shared instance.
bool ZORIRhuType::IsaSortOf(const ZORIRhuType_var& other) const {
  return IsSameObject(this, other);
}

ZORIRhuMagnitude_var ZORParmDictionary::FindMagnitude(std::string_view name) {
  // The name must match exactly, capitals included; an unknown one gives null.
  const auto row = std::ranges::find(kMagnitudes, name, &MagnitudeRow::name);
  if (row == kMagnitudes.end()) return nullptr;
  return kDictionary.magnitudes[row - kMagnitudes.begin()];
}

ZORIRhuType_var ZORParmDictionary::StringType() { return kDictionary.stringType; }

bool ZORRhuNumbersDisplay::GetShowTrailingZerosProperty() {
  return ReadChoice(kTrailingZerosKey, 0) != 0;
}

int ZORRhuNumbersDisplay::GetRWDecimalsNbProperty(const ZORIRhuMagnitude_var& magnitude) {
  return magnitude ? DecimalsOf(magnitude->Name()) : kDefaultDecimals;
}

std::string ZORRhuNumbersDisplay::DoubleToString(double value, int decimals) {
  std::string text = Rounded(value, decimals);
  // Without a point the zeros are significant: "100" would otherwise be cut to "1". With one,
  // "12.500" becomes "12.5", and "3.000" becomes "3." and then "3".
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string ZORRhuNumbersDisplay::Show(const ZORIRhuMagnitude_var& magnitude, double baseValue) {
  if (!magnitude) return {};
  // 0 asks the unit to trim zeros. If the user chose 0 decimals, the unit reads that same 0 and
  // rounds to a whole number, so the two meanings do not clash.
  const int decimals = GetShowTrailingZerosProperty() ? GetRWDecimalsNbProperty(magnitude) : 0;
  return magnitude->DisplayUnit()->Show(baseValue, decimals);
}

void ZORRhuNumbersDisplay::SetShowTrailingZerosProperty(bool shown) {
  ApplyChoice(kTrailingZerosKey, shown);
}

void ZORRhuNumbersDisplay::SetRWDecimalsNbProperty(const ZORIRhuMagnitude_var& magnitude,
                                                   int decimals) {
  if (magnitude) ApplyChoice(KeyOf(magnitude->Name(), kDecimalsKeySuffix), decimals);
}

bool ZORRhuNumbersDisplay::SetDisplayUnit(const ZORIRhuMagnitude_var& magnitude,
                                          std::string_view symbol) {
  if (!magnitude) return false;
  const std::vector<ZORIRhuUnit_var> units = magnitude->Units();
  const auto unit = std::ranges::find_if(
      units, [&](const ZORIRhuUnit_var& each) { return each->Symbol() == symbol; });
  // An unknown symbol leaves the setting alone and raises no event.
  if (unit == units.end()) return false;
  // Stores the position and not the symbol: "in" is saved as 3 for LENGTH, and DisplayUnit reads
  // it back as an index into the same list.
  ApplyChoice(KeyOf(magnitude->Name(), kUnitKeySuffix), static_cast<int>(unit - units.begin()));
  return true;
}
