#pragma once

#include "ZORDlgMeasureBtwnCustomBase.h"

// The customisation of the new scheme: the kind of distance, and a grid of what is shown in 3D and
// on the panel. Its rules keep the flags of the old scheme in step.
class ZORDlgMeasureBtwnCustomDialog2 : public ZORDlgMeasureBtwnCustomBase {
  ZOR_CLASS(ZORDlgMeasureBtwnCustomDialog2, ZORDlgDialog)
  ZORDlgMeasureBtwnCustomDialog2(ZORDialog* parent, ZORDlgMeasureBtwnDialog* panel, bool editMode,
                                 const ZORResultCustomization* flags);

  // Who measures again when another kind of distance is applied; may be null.
  void SetCommand(ZORIBetweenPanelOwner* command) { command_ = command; }

 private:
  void BuildSpecifications();
  void BuildDisplayOptions();

  bool IsDistanceShown() const;
  void KindUnchecked(BetweenFlag kind);
  void MinimumChecked();
  void MaximumChecked(BetweenFlag kind);
  void DistanceChecked();
  void UpdateDisplayOptions();
  void UpdateApplyAndOK();
  // Also unchecks the buttons.
  void Forbid(FlagList flags);

  void FlagChanged(BetweenFlag flag, bool checked) override;
  void HandOver(ZORDlgMeasureBtwnDialog& panel) override;

  ZORWeak<ZORIBetweenPanelOwner> command_;
  // Both since the last Apply.
  bool changed_ = false;
  bool kindChanged_ = false;
};
