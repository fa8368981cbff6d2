#pragma once

#include "ZORDlgMeasureBtwnCustomBase.h"

// The customisation of the old scheme: one column with a button for each result.
class ZORDlgMeasureBtwnCustomDialog : public ZORDlgMeasureBtwnCustomBase {
  ZOR_CLASS(ZORDlgMeasureBtwnCustomDialog, ZORDlgDialog)
  ZORDlgMeasureBtwnCustomDialog(ZORDialog* parent, ZORDlgMeasureBtwnDialog* panel, bool editMode,
                                const ZORResultCustomization* flags);

 private:
  void Build();
  bool HasKindChanged() const;
  void FlagChanged(BetweenFlag flag, bool checked) override;
  void HandOver(ZORDlgMeasureBtwnDialog& panel) override;
};
