#pragma once

#include <optional>
#include <string>

#include "ZORDlgFrame.h"

class ZORDlgEditor;
class ZORIRhuMagnitude;

// An editor for a value of a magnitude. It takes a number, alone or followed by the symbol of one
// of the magnitude's units, and refuses anything else. The editor has the frame's name.
class ZORRhuUnitFrame : public ZORDlgFrame {
  ZOR_CLASS(ZORRhuUnitFrame, ZORDlgFrame)
  ZORRhuUnitFrame(ZORDialog* parent, const std::string& name, ZORVar<ZORIRhuMagnitude> magnitude,
                  double value);

  // Both in the unit that the user has chosen for the magnitude.
  double GetValue() const;
  void Set(double value);

  ZORDlgEditor* GetEditor() const { return editor_; }

 private:
  // In the base unit.
  std::optional<double> Read(const ZORUnicodeString& text) const;
  void SetBaseValue(double baseValue);

  ZORVar<ZORIRhuMagnitude> magnitude_;
  ZORDlgEditor* editor_;
  double baseValue_ = 0.0;
};
