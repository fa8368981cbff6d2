#pragma once

#include <initializer_list>

#include "ZORDlgMeasureBtwnDialog.h"
#include "ZORDlgMeasureCustomDialog.h"

// What the two customisation dialogs of the between panel share. Undo and redo are off for as long
// as one exists.
class ZORDlgMeasureBtwnCustomBase
    : public ZORDlgMeasureCustomDialog<ZORDlgMeasureBtwnDialog, ZORResultCustomization,
                                       BetweenFlag> {
 public:
  ~ZORDlgMeasureBtwnCustomBase() override;

 protected:
  using FlagList = std::initializer_list<BetweenFlag>;

  ZORDlgMeasureBtwnCustomBase(ZORDialog* parent, ZORDlgMeasureBtwnDialog* panel, bool editMode,
                              const ZORResultCustomization* flags);

  // The kind that the flags showed when the dialog opened.
  ZORDistanceKind OpeningKind() const { return openingKind_; }

  // These act on the buttons. Unchecking notifies as the user's click does, so the rules of each
  // button that changes run in turn.
  bool AnyChecked(FlagList flags) const;
  void Uncheck(FlagList flags);
  void Enable(FlagList flags, bool sensitive);

  void ClearFlags(FlagList flags);

 private:
  void CompleteFlags() override;

  ZORDistanceKind openingKind_;
};
