/*
 * Edits the flags that have a button here and, along with them, the three old distance flags that
 * have none. Each change of a button enters FlagChanged, which records the flag, runs the rule for
 * that button and then brings the other buttons, Apply and OK into line. A rule may check or
 * uncheck further buttons, whose notifications enter FlagChanged again before the outer call goes
 * on. Two markers gather the changes until HandOver, which passes the flags to the panel and asks
 * the command for a new measure if the kind has changed.
 */
#include "ZORDlgMeasureBtwnCustomDialog2.h"

#include <utility>

#include "ZORDlgFrame.h"

namespace {

using enum BetweenFlag;

// The columns of the grid.
enum Column { kCaptionColumn, k3DColumn, kSeparatorColumn, kPanelColumn };

// A row without button3D gets no 3D button, and its flag3D is then a mere zero value that must not
// be used.
struct GridRow {
  const char* label;
  const char* panelButton;
  BetweenFlag panelFlag;
  // The points are not drawn in 3D.
  const char* button3D = nullptr;
  BetweenFlag flag3D{};
};

constexpr GridRow kGridRows[] = {
    {"SelectionNameLabel", "SelectionNamePanel", SelectionNamePanel, "SelectionName3D",
     SelectionName3D},
    {"DistanceLabel", "DistancePanel", DistancePanel, "Distance3D", Distance3D},
    {"AngleLabel", "AnglePanel", Angle, "Angle3D", Angle3D},
    {"ComponentsLabel", "ComponentsPanel", Components, "Components3D", Components3D},
    {"Point1Label", "ReferencePointPanel", ReferencePoint},
    {"Point2Label", "TargetPointPanel", TargetPoint},
};

ZORDlgCell Centred(int row, Column column) {
  return {.row = row, .column = column, .alignment = ZORDlgAlignment::Center};
}

// The flag of the old scheme which says that the distance of this kind is shown.
BetweenFlag ShownFlagOf(BetweenFlag kind) {
  // Pass one of the three Kind flags: anything else ends up as MaximumDistance1To2.
  if (kind == KindMinimum) return MinimumDistance;
  return kind == KindMaximum ? MaximumDistance : MaximumDistance1To2;
}

}  // namespace

ZORDlgMeasureBtwnCustomDialog2::ZORDlgMeasureBtwnCustomDialog2(ZORDialog* parent,
                                                               ZORDlgMeasureBtwnDialog* panel,
                                                               bool editMode,
                                                               const ZORResultCustomization* flags)
    : ZORDlgMeasureBtwnCustomBase(parent, panel, editMode, flags) {
  BuildSpecifications();
  BuildDisplayOptions();
  if (!editMode) return;
  Enable({KindMinimum, SmallestAngle}, OpeningKind() == ZORDistanceKind::Minimum);
  Enable({KindMaximum}, OpeningKind() == ZORDistanceKind::Maximum);
  Enable({KindMaximum1To2}, OpeningKind() == ZORDistanceKind::Maximum1To2);
}

void ZORDlgMeasureBtwnCustomDialog2::BuildSpecifications() {
  auto* frame =
      Add<ZORDlgFrame>("Specifications", ZORDlgOrientation::Vertical, ZORDlgFrameStyle::Titled);
  AddFlagButton(frame, "MinimumDistanceCurveLengthAngle", KindMinimum);
  AddFlagButton(frame, "SmallestAngle", SmallestAngle);
  frame->Add<ZORDlgSeparator>("Separator1");
  AddFlagButton(frame, "MaximumDistance", KindMaximum);
  frame->Add<ZORDlgSeparator>("Separator2");
  AddFlagButton(frame, "MaximumDistancefrom1to2", KindMaximum1To2);
}

void ZORDlgMeasureBtwnCustomDialog2::BuildDisplayOptions() {
  auto* grid =
      Add<ZORDlgFrame>("DisplayOptions", ZORDlgOrientation::Vertical, ZORDlgFrameStyle::Titled);
  grid->Add<ZORDlgLabel>("3DLabel")->SetCell(Centred(0, k3DColumn));
  grid->Add<ZORDlgLabel>("PanelLabel")->SetCell(Centred(0, kPanelColumn));
  grid->Add<ZORDlgSeparator>("Separator4")->SetCell({.row = 1, .columnSpan = kPanelColumn + 1});
  // Row 0 holds the headings and row 1 the separator. The six lines of the table leave row at 8,
  // so the vertical separator spans 8 - 2 = 6 rows.
  constexpr int kFirstRow = 2;
  int row = kFirstRow;
  for (const GridRow& line : kGridRows) {
    grid->Add<ZORDlgLabel>(line.label)->SetCell({row, kCaptionColumn});
    if (line.button3D != nullptr) {
      AddFlagButton(grid, line.button3D, line.flag3D)->SetCell(Centred(row, k3DColumn));
    }
    AddFlagButton(grid, line.panelButton, line.panelFlag)->SetCell(Centred(row, kPanelColumn));
    ++row;
  }
  grid->Add<ZORDlgSeparator>("Separator3", ZORDlgOrientation::Vertical)
      ->SetCell({.row = kFirstRow, .column = kSeparatorColumn, .rowSpan = row - kFirstRow});
}

bool ZORDlgMeasureBtwnCustomDialog2::IsDistanceShown() const {
  return AnyChecked({DistancePanel, Distance3D});
}

void ZORDlgMeasureBtwnCustomDialog2::FlagChanged(BetweenFlag flag, bool checked) {
  // Compared before the next line overwrites the flag. Once true it stays so until HandOver, even
  // if the user returns to the earlier choice.
  changed_ = changed_ || flags_[flag] != static_cast<int>(checked);
  flags_[flag] = checked;

  const bool isKind = flag == KindMinimum || flag == KindMaximum || flag == KindMaximum1To2;
  if (isKind && checked) {
    flag == KindMinimum ? MinimumChecked() : MaximumChecked(flag);
    kindChanged_ = kindChanged_ || changed_;
  } else if (isKind) {
    KindUnchecked(flag);
  } else if (checked && (flag == DistancePanel || flag == Distance3D)) {
    DistanceChecked();
  } else if (flag == DistancePanel && !IsDistanceShown()) {
    ClearFlags({MinimumDistance, MaximumDistance, MaximumDistance1To2});
  } else if (flag == SelectionNamePanel) {
    flags_[Selection1] = checked;
    flags_[Selection2] = checked;
  }
  UpdateDisplayOptions();
  UpdateApplyAndOK();
  // A rule may have changed this very button.
  flags_[flag] = ButtonOf(flag).IsChecked();
}

// One kind must stay chosen. If the user unchecks the last one, it is checked again with a
// notification, which runs the rule for a checked kind and so restores the flags cleared just
// above. When another kind was checked instead, its button is already on and nothing is restored.
void ZORDlgMeasureBtwnCustomDialog2::KindUnchecked(BetweenFlag kind) {
  ClearFlags({ShownFlagOf(kind)});
  if (kind == KindMinimum) ClearFlags({Angle});
  if (!AnyChecked({KindMinimum, KindMaximum, KindMaximum1To2})) {
    ButtonOf(kind).SetChecked(true, ZORDlgNotify::Yes);
  }
}

void ZORDlgMeasureBtwnCustomDialog2::MinimumChecked() {
  if (IsDistanceShown()) {
    flags_[MinimumDistance] = 1;
    ClearFlags({MaximumDistance, MaximumDistance1To2});
  }
  // The panel's row follows its own button alone; the 3D annotation has its own flag.
  flags_[Angle] = AnyChecked({Angle});
  Enable({Angle, Angle3D}, true);
  Uncheck({KindMaximum, KindMaximum1To2});
}

// The flag of this kind is set last because the steps before it clear flags, its own included. For
// KindMaximum1To2 with Distance3D checked, MaximumDistance1To2 is the only distance flag left on.
void ZORDlgMeasureBtwnCustomDialog2::MaximumChecked(BetweenFlag kind) {
  Uncheck({KindMinimum, SmallestAngle, kind == KindMaximum ? KindMaximum1To2 : KindMaximum});
  if (!IsDistanceShown()) return;
  ClearFlags({MinimumDistance, Angle, MaximumDistance, MaximumDistance1To2});
  flags_[ShownFlagOf(kind)] = 1;
}

void ZORDlgMeasureBtwnCustomDialog2::DistanceChecked() {
  for (const BetweenFlag kind : {KindMinimum, KindMaximum, KindMaximum1To2}) {
    if (!AnyChecked({kind})) continue;
    flags_[ShownFlagOf(kind)] = 1;
    return;
  }
}

void ZORDlgMeasureBtwnCustomDialog2::Forbid(FlagList flags) {
  Uncheck(flags);
  Enable(flags, false);
}

// Runs from the widest rule to the narrowest, as the broad enabling would undo the later bans if
// it came after them. The 3D names come last because they depend on buttons that the earlier steps
// may uncheck: with KindMaximum and only Angle3D on, the angle goes first and the names follow.
void ZORDlgMeasureBtwnCustomDialog2::UpdateDisplayOptions() {
  const FlagList ofAnyKind = {DistancePanel,  Distance3D,  Components3D,    Components,
                              ReferencePoint, TargetPoint, SelectionName3D, SelectionNamePanel};
  if (AnyChecked({KindMinimum, KindMaximum, KindMaximum1To2})) {
    Enable(ofAnyKind, true);
  } else {
    Forbid(ofAnyKind);
  }
  // Angle and Angle3D are only barred here; MinimumChecked enables them again.
  if (!AnyChecked({KindMinimum})) Forbid({SmallestAngle, Angle, Angle3D});
  Enable({SmallestAngle}, AnyChecked({KindMinimum}));
  if (!IsDistanceShown()) Forbid({Components3D, Components});
  // The names are written on the label of another result.
  if (!AnyChecked({Components3D, Distance3D, Angle3D})) Forbid({SelectionName3D});
}

void ZORDlgMeasureBtwnCustomDialog2::UpdateApplyAndOK() {
  // A minimum measure may show its angle alone, whereas a maximum must show its distance. Names,
  // points and components do not count by themselves.
  const bool showsSomething =
      AnyChecked({KindMaximum, KindMaximum1To2})
          ? IsDistanceShown()
          : AnyChecked({KindMinimum}) && AnyChecked({DistancePanel, Distance3D, Angle, Angle3D});
  SetButtonSensitivity(ZORDlgButton::Apply, showsSomething);
  SetButtonSensitivity(ZORDlgButton::OK, showsSomething);
}

void ZORDlgMeasureBtwnCustomDialog2::HandOver(ZORDlgMeasureBtwnDialog& panel) {
  // Resetting the marker means that a second Apply without a change passes false.
  const bool changed = std::exchange(changed_, false);
  panel.ApplyCustomisation(flags_, changed);
  // Must follow ApplyCustomisation, since HoldsAnotherKind compares the results with the flags
  // that the panel has just received. The marker is read and reset first, whatever the second test
  // would give.
  const bool stale = std::exchange(kindChanged_, false) || (changed && panel.HoldsAnotherKind());
  if (stale && command_) command_->RecomputeMeasure();
}
