/*
 * Holds what both customisation dialogs of the between panel need: helpers for groups of buttons
 * or flags, and the distance kind at opening. Buttons and flags are two separate states. Uncheck
 * reaches the flags only through the notification it causes, while ClearFlags writes the flags and
 * leaves the buttons as they are.
 */
#include "ZORDlgMeasureBtwnCustomBase.h"

#include <algorithm>

#include "ZORMeasureDocumentUtils.h"

// The opening kind is read from the flags of the base class, which are ready because a base is
// constructed before the members.
ZORDlgMeasureBtwnCustomBase::ZORDlgMeasureBtwnCustomBase(ZORDialog* parent,
                                                         ZORDlgMeasureBtwnDialog* panel,
                                                         bool editMode,
                                                         const ZORResultCustomization* flags)
    : ZORDlgMeasureCustomDialog(parent, "MeasBtwnCustomise", panel, editMode, kBetweenFlagsKey,
                                flags),
      openingKind_(ShownDistanceKind(flags_)) {
  ZORMeasureDocumentUtils::DeActivateUndoRedo();
}

ZORDlgMeasureBtwnCustomBase::~ZORDlgMeasureBtwnCustomBase() {
  ZORMeasureDocumentUtils::ActivateUndoRedo();
}

bool ZORDlgMeasureBtwnCustomBase::AnyChecked(FlagList flags) const {
  return std::ranges::any_of(flags,
                             [this](BetweenFlag flag) { return ButtonOf(flag).IsChecked(); });
}

void ZORDlgMeasureBtwnCustomBase::Uncheck(FlagList flags) {
  for (const BetweenFlag flag : flags) ButtonOf(flag).SetChecked(false, ZORDlgNotify::Yes);
}

void ZORDlgMeasureBtwnCustomBase::Enable(FlagList flags, bool sensitive) {
  for (const BetweenFlag flag : flags) ButtonOf(flag).SetSensitivity(sensitive);
}

void ZORDlgMeasureBtwnCustomBase::ClearFlags(FlagList flags) {
  for (const BetweenFlag flag : flags) flags_[flag] = 0;
}

// At least one flag stays set.
void ZORDlgMeasureBtwnCustomBase::CompleteFlags() {
  if (flags_ == ZORResultCustomization{}) flags_[BetweenFlag::Selection1] = 1;
}
