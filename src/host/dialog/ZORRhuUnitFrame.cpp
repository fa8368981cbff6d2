/*
 * Lets a magnitude be typed in any of its units while the value is kept in MKS. The editor's
 * filter and its listener both use Read, and each new value passes through SetBaseValue, which
 * rewrites the text in the display unit.
 */
#include "ZORRhuUnitFrame.h"

#include <string_view>
#include <utility>

#include "ZORDlgEditor.h"
#include "ZORUnits.h"

namespace {

// Enough to show a typed number again without the noise of two conversions.
constexpr int kShownDigits = 12;

}  // namespace

ZORRhuUnitFrame::ZORRhuUnitFrame(ZORDialog* parent, const std::string& name,
                                 ZORVar<ZORIRhuMagnitude> magnitude, double value)
    : ZORDlgFrame(parent, name),
      magnitude_(std::move(magnitude)),
      editor_(Add<ZORDlgEditor>(name)) {
  editor_->SetFilter([this](const ZORUnicodeString& text) { return Read(text).has_value(); });
  AddAnalyseNotificationCB(editor_, ZORDlgEditor::GetModifyNotification(), [this](const ZOREvent&) {
    SetBaseValue(Read(editor_->GetText()).value_or(baseValue_));
  });
  Set(value);
}

double ZORRhuUnitFrame::GetValue() const {
  return magnitude_->DisplayUnit()->ConvertFromMKS(baseValue_);
}

void ZORRhuUnitFrame::Set(double value) {
  SetBaseValue(magnitude_->DisplayUnit()->ConvertToMKS(value));
}

std::optional<double> ZORRhuUnitFrame::Read(const ZORUnicodeString& text) const {
  // A bare number is taken in the display unit.
  if (const auto number = ParseReal(text)) return magnitude_->DisplayUnit()->ConvertToMKS(*number);
  const std::string_view entry = Trimmed(text);
  for (const ZORIRhuUnit_var& unit : magnitude_->Units()) {
    const std::string symbol = unit->Symbol();
    if (!entry.ends_with(symbol)) continue;
    const auto number = ParseReal(entry.substr(0, entry.size() - symbol.size()));
    // When the rest is no number, as "25m" is once "m" is cut from "25mm", the next unit is tried.
    if (number) return unit->ConvertToMKS(*number);
  }
  return std::nullopt;
}

void ZORRhuUnitFrame::SetBaseValue(double baseValue) {
  baseValue_ = baseValue;
  // SetText does not notify, so the listener that led here is not called again. Only the text is
  // rounded; `baseValue_` keeps full precision.
  editor_->SetText(FormatGeneral(GetValue(), kShownDigits) + magnitude_->DisplayUnit()->Symbol());
}
