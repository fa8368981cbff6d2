#pragma once

#include "ZORDlgMeasureCustomDialog.h"
#include "ZORDlgMeasureEdgeDialog.h"

// One frame for each kind of element. In edit mode only that of the measure's kind is sensitive.
class ZORDlgMeasureItemCustomDialog
    : public ZORDlgMeasureCustomDialog<ZORDlgMeasureEdgeDialog, ZORResultCustomization, ItemFlag> {
  ZOR_CLASS(ZORDlgMeasureItemCustomDialog, ZORDlgDialog)
  ZORDlgMeasureItemCustomDialog(ZORDialog* parent, ZORDlgMeasureEdgeDialog* panel, bool editMode,
                                ZORSiMeasureItemType itemType, ZORSiMeasureEdgeType edgeType,
                                const ZORResultCustomization* flags);

 private:
  static ZORResultCustomization AllButInertia();
  void Build();
  void AddFrame(const char* name, std::initializer_list<FlagButton> buttons);
  void HandOver(ZORDlgMeasureEdgeDialog& panel) override { panel.ApplyCustomisation(flags_); }
};
