#pragma once

#include <array>
#include <optional>
#include <string>

#include "ZORDlgDialog.h"
#include "ZORMathVector.h"

class ZORDlgFrame;
class ZORDlgMeasureValueField;

// Three read-only values of one magnitude, side by side in a frame of the given name. The field
// itself is never shown.
class ZORDlgMeasureTripleField : public ZORDlgDialog {
 public:
  // Without values the three editors are emptied.
  void SetValues(const std::optional<ZORMathVector>& values);
  void SetSensitivity(bool sensitive) override;

 protected:
  // Each editor's label has the editor's name followed by "Label".
  ZORDlgMeasureTripleField(ZORDialog* parent, const std::string& name, const std::string& magnitude,
                           const std::array<std::string, 3>& editorNames);

 private:
  ZORDlgFrame* frame_;
  std::array<ZORDlgMeasureValueField*, 3> fields_{};
};

class ZORDlgMeasureCoordinatesField : public ZORDlgMeasureTripleField {
 public:
  ZORDlgMeasureCoordinatesField(ZORDialog* parent, const std::string& name,
                                const std::string& magnitude)
      : ZORDlgMeasureTripleField(parent, name, magnitude, {"X", "Y", "Z"}) {}
};

class ZORDlgMeasureProjectedAnglesField : public ZORDlgMeasureTripleField {
 public:
  ZORDlgMeasureProjectedAnglesField(ZORDialog* parent, const std::string& name,
                                    const std::string& magnitude)
      : ZORDlgMeasureTripleField(parent, name, magnitude, {"XY", "YZ", "ZX"}) {}
};
