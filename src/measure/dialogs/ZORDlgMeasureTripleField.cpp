/*
 * Creates three value editors in a frame that belongs to the parent, not to the field object, and
 * passes values and sensitivity on to them.
 */
#include "ZORDlgMeasureTripleField.h"

#include "ZORDlgFrame.h"
#include "ZORDlgMeasureValueField.h"

ZORDlgMeasureTripleField::ZORDlgMeasureTripleField(ZORDialog* parent, const std::string& name,
                                                   const std::string& magnitude,
                                                   const std::array<std::string, 3>& editorNames)
    : ZORDlgDialog(parent, {}),
      frame_(parent->Add<ZORDlgFrame>(name, ZORDlgOrientation::Horizontal)) {
  for (int i = 0; i < std::ssize(fields_); ++i) {
    fields_[i] = frame_->Add<ZORDlgMeasureValueField>(magnitude, editorNames[i],
                                                      editorNames[i] + "Label", true);
  }
}

void ZORDlgMeasureTripleField::SetValues(const std::optional<ZORMathVector>& values) {
  for (int i = 0; i < std::ssize(fields_); ++i) {
    if (values) {
      // Component 0 goes to the first editor name, so a coordinates field shows it under X.
      fields_[i]->SetValue((*values)[i]);
    } else {
      fields_[i]->Clear();
    }
  }
}

void ZORDlgMeasureTripleField::SetSensitivity(bool sensitive) {
  ZORDlgDialog::SetSensitivity(sensitive);
  // The frame is the parent's child, so it is switched separately from the dialog.
  frame_->SetSensitivity(sensitive);
}
