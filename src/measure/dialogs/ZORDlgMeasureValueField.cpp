/*
 * Shows a number held in the engine's unit as text in the user's unit, and turns typed text back
 * into the engine's unit. Both directions pass through MKS; where the name finds no magnitude, the
 * bare number goes through unconverted.
 */
#include "ZORDlgMeasureValueField.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "FormatMeasureValue.h"
#include "ZORDlgFrame.h"
#include "ZORMeasureEnums.h"
#include "ZORUnits.h"

namespace {

constexpr int kEditorWidth = 7;
constexpr int kScalarDecimals = 6;

// What is smaller, in the engine's unit, is rounding noise.
double ZeroThreshold(std::string_view magnitude) {
  // Areas and volumes are held in square and cubic metres, so 1e-12 and 1e-18 are a square and a
  // cube with sides of 1e-6 m, or 0.001 mm.
  if (magnitude == "LENGTH" || magnitude == "SCALAR") return 1e-6;
  if (magnitude == "AREA") return 1e-12;
  if (magnitude == "VOLUME") return 1e-18;
  return 0.0;
}

}  // namespace

// The lookup reads the member because the parameter has been moved from by then, so
// `magnitudeName_` must stay declared before `magnitude_`.
ZORDlgMeasureValueField::ZORDlgMeasureValueField(ZORDialog* frame, std::string magnitudeName,
                                                 const std::string& editorName,
                                                 const std::string& labelName, bool readOnly)
    : ZORDlgDialog(frame, {}),
      magnitudeName_(std::move(magnitudeName)),
      magnitude_(ZORParmDictionary::FindMagnitude(magnitudeName_)),
      label_(labelName.empty() ? nullptr : frame->Add<ZORDlgLabel>(labelName)),
      editor_(frame->Add<ZORDlgEditor>(editorName, readOnly)) {
  editor_->SetVisibleTextWidth(kEditorWidth);
}

void ZORDlgMeasureValueField::SetValue(double value) {
  if (IsUndefinedValue(value)) {
    Clear();
    return;
  }
  if (std::abs(value) < ZeroThreshold(magnitudeName_)) value = 0.0;
  editor_->SetText(magnitude_ ? ZORRhuNumbersDisplay::Show(
                                    magnitude_, magnitude_->StorageUnit()->ConvertToMKS(value))
                              : ZORRhuNumbersDisplay::DoubleToString(value, kScalarDecimals));
}

double ZORDlgMeasureValueField::GetValue() const {
  const auto number = ParseLeadingReal(editor_->GetText());
  if (!number) return kUnreadable;
  if (!magnitude_) return *number;
  // With inches displayed and millimetres stored, a typed 2 becomes 0.0508 m and then 50.8.
  return magnitude_->StorageUnit()->ConvertFromMKS(
      magnitude_->DisplayUnit()->ConvertToMKS(*number));
}

void ZORDlgMeasureValueField::Clear() { editor_->SetText({}); }

void ZORDlgMeasureValueField::SetSensitivity(bool sensitive) {
  ZORDlgDialog::SetSensitivity(sensitive);
  if (label_ != nullptr) label_->SetSensitivity(sensitive);
  editor_->SetSensitivity(sensitive);
}
