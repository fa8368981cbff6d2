#pragma once

#include <string>

#include "ZORDlgDialog.h"
#include "ZORDlgEditor.h"

class ZORDlgLabel;
class ZORIRhuMagnitude;

// One number in the user's unit and decimals. The field itself is never shown: its label and its
// editor are children of the frame, which also holds the field.
class ZORDlgMeasureValueField : public ZORDlgDialog {
 public:
  // What `GetValue` gives for a text that does not start with a number.
  static constexpr double kUnreadable = -1.0;

  // `magnitudeName` is "LENGTH", "ANGLE", "AREA", "VOLUME" or, for a bare number, "SCALAR". An
  // empty `labelName` makes no label.
  ZORDlgMeasureValueField(ZORDialog* frame, std::string magnitudeName,
                          const std::string& editorName, const std::string& labelName,
                          bool readOnly);

  // Both in the engine's units: millimetres, degrees, square metres and cubic metres. Rounding
  // noise is shown as 0, and an undefined value as nothing.
  void SetValue(double value);
  double GetValue() const;
  void Clear();
  void SetSensitivity(bool sensitive) override;

  // Null when it has none.
  ZORDlgLabel* GetLabel() const { return label_; }
  ZORDlgEditor* GetEditor() const { return editor_; }

 private:
  std::string magnitudeName_;
  ZORVar<ZORIRhuMagnitude> magnitude_;
  ZORDlgLabel* label_;
  ZORDlgEditor* editor_;
};
