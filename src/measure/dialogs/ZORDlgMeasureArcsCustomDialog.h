/*
 * Binds the shared customisation dialog to the arcs panel and its flags, and hands the edited
 * flags to that panel, which rebuilds its rows at once.
 */
#pragma once

#include "ZORDlgMeasureArcsDialog.h"
#include "ZORDlgMeasureCustomDialog.h"

class ZORDlgMeasureArcsCustomDialog
    : public ZORDlgMeasureCustomDialog<ZORDlgMeasureArcsDialog, ZORArcsCustomization, ArcsFlag> {
  ZOR_CLASS(ZORDlgMeasureArcsCustomDialog, ZORDlgDialog)
  ZORDlgMeasureArcsCustomDialog(ZORDialog* parent, ZORDlgMeasureArcsDialog* panel, bool editMode,
                                const ZORArcsCustomization* flags);

 private:
  void HandOver(ZORDlgMeasureArcsDialog& panel) override { panel.ApplyCustomisation(flags_); }
};
