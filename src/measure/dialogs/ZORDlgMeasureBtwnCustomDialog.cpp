/*
 * Edits the flags of the old scheme, where one flag gives both the kind of a distance and the fact
 * that it is shown. The kinds exclude one another: checking a button of one kind unchecks those of
 * the others, and their notifications come back into FlagChanged to clear their flags. On handing
 * over, the kind now checked is compared with the opening one to tell the panel whether it may
 * change its rows at once.
 */
#include "ZORDlgMeasureBtwnCustomDialog.h"

#include "ZORDlgFrame.h"

using enum BetweenFlag;

ZORDlgMeasureBtwnCustomDialog::ZORDlgMeasureBtwnCustomDialog(ZORDialog* parent,
                                                             ZORDlgMeasureBtwnDialog* panel,
                                                             bool editMode,
                                                             const ZORResultCustomization* flags)
    : ZORDlgMeasureBtwnCustomBase(parent, panel, editMode, flags) {
  Build();
  // An edited measure keeps its kind, so only the buttons of that kind stay usable. This follows
  // Build because Enable needs the buttons to exist.
  if (!editMode) return;
  Enable({MinimumDistance, Angle}, OpeningKind() == ZORDistanceKind::Minimum);
  Enable({MaximumDistance}, OpeningKind() == ZORDistanceKind::Maximum);
  Enable({MaximumDistance1To2}, OpeningKind() == ZORDistanceKind::Maximum1To2);
}

void ZORDlgMeasureBtwnCustomDialog::Build() {
  auto* kinds =
      Add<ZORDlgFrame>("CustomiseFrame", ZORDlgOrientation::Vertical, ZORDlgFrameStyle::Titled);
  AddFlagButtons(kinds, {{"MinimumDistance", MinimumDistance}, {"AngleBetween", Angle}});
  kinds->Add<ZORDlgSeparator>("Separator1");
  AddFlagButton(kinds, "MaximumDistance", MaximumDistance);
  kinds->Add<ZORDlgSeparator>("Separator2");
  AddFlagButton(kinds, "MaximumDistanceAB", MaximumDistance1To2);
  AddFlagButtons(this, {{"Components", Components},
                        {"ReferencePoint", ReferencePoint},
                        {"TargetPoint", TargetPoint}});
}

void ZORDlgMeasureBtwnCustomDialog::FlagChanged(BetweenFlag flag, bool checked) {
  flags_[flag] = checked;
  // Unchecking ends here, so the notifications that Uncheck causes set off no further ones.
  if (!checked) return;
  if (flag == MinimumDistance || flag == Angle) Uncheck({MaximumDistance, MaximumDistance1To2});
  if (flag == MaximumDistance) Uncheck({MinimumDistance, Angle, MaximumDistance1To2});
  if (flag == MaximumDistance1To2) Uncheck({MinimumDistance, Angle, MaximumDistance});
}

// Opened on Minimum, a check of MaximumDistance makes this true, while switching Angle leaves it
// false.
bool ZORDlgMeasureBtwnCustomDialog::HasKindChanged() const {
  const ZORDistanceKind opening = OpeningKind();
  return (opening != ZORDistanceKind::Minimum && AnyChecked({MinimumDistance, Angle})) ||
         (opening != ZORDistanceKind::Maximum && AnyChecked({MaximumDistance})) ||
         (opening != ZORDistanceKind::Maximum1To2 && AnyChecked({MaximumDistance1To2}));
}

// Nothing is measured again, so the rows of another kind must wait for the next measure.
void ZORDlgMeasureBtwnCustomDialog::HandOver(ZORDlgMeasureBtwnDialog& panel) {
  panel.ApplyCustomisation(flags_, !HasKindChanged());
}
