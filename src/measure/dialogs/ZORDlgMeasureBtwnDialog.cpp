/*
 * Runs the panel for measures between two selections: the choice of mode and input types, the
 * result rows and their customisation. At opening the flags come from the edited measure or,
 * without one, from the stored settings, and are fitted to the scheme in use before the widgets
 * are built. A new mode or input type is passed to the command and stored at once. New flags
 * arrive through ApplyCustomisation, which takes care not to show a value under the label of
 * another kind. For this, rowsKind_ tells what the rows were built for and resultsKind_ what the
 * held results are, if there are any.
 */
#include "ZORDlgMeasureBtwnDialog.h"

#include <memory>
#include <utility>

#include "DisplayOptionsSwitch.h"
#include "PanelSupport.h"
#include "ZORDlgMeasureBtwnCustomDialog.h"
#include "ZORDlgMeasureBtwnCustomDialog2.h"
#include "ZORDlgMeasureInputTypeCombo.h"
#include "ZORHwqServices.h"

namespace {

// The old scheme knew only which distance is shown, on the panel and in 3D alike; the new one also
// wants its kind chosen.
void MigrateOldFlags(ZORResultCustomization& flags) {
  constexpr std::pair<BetweenFlag, BetweenFlag> kKinds[] = {
      {BetweenFlag::MinimumDistance, BetweenFlag::KindMinimum},
      {BetweenFlag::MaximumDistance, BetweenFlag::KindMaximum},
      {BetweenFlag::MaximumDistance1To2, BetweenFlag::KindMaximum1To2},
  };
  // A MaximumDistance of 1 turns on KindMaximum, Distance3D and DistancePanel. The flags of kinds
  // that are not shown stay as they were.
  for (const auto& [shown, kind] : kKinds) {
    if (flags[shown] != 1) continue;
    flags[kind] = 1;
    flags[BetweenFlag::Distance3D] = 1;
    flags[BetweenFlag::DistancePanel] = 1;
  }
}

// The old scheme's dialog changes the stored distance and leaves the kind as it was.
void ChooseKindOfShownDistance(ZORResultCustomization& flags) {
  const ZORDistanceKind shown = ShownDistanceKind(flags);
  // All three are written, so a kind left over from before is switched off too.
  flags[BetweenFlag::KindMinimum] = shown == ZORDistanceKind::Minimum;
  flags[BetweenFlag::KindMaximum] = shown == ZORDistanceKind::Maximum;
  flags[BetweenFlag::KindMaximum1To2] = shown == ZORDistanceKind::Maximum1To2;
}

// Whatever the stored number is, anything but Chain or Fan becomes Between.
ZORMeasureBetweenMode StoredMode(int stored) {
  const auto mode = static_cast<ZORMeasureBetweenMode>(stored);
  const bool known = mode == ZORMeasureBetweenMode::Chain || mode == ZORMeasureBetweenMode::Fan;
  return known ? mode : ZORMeasureBetweenMode::Between;
}

}  // namespace

// The order matters: InitSettings supplies the mode and the record from which the definition is
// built. The listeners are added after SetUpDefinition has put in the stored values, so that
// setting these neither saves them again nor calls the command.
ZORDlgMeasureBtwnDialog::ZORDlgMeasureBtwnDialog(ZORDialog* parent, ZORIBetweenPanelOwner* command,
                                                 const ZORISiMeasure_var& measure, bool editMode)
    : ZORDlgMeasurePanel(parent, "MeasBtwn", command, measure, editMode), betweenCommand_(command) {
  const bool wysiwyg = command != nullptr && command->GetWysiwygMode();
  restricted_ = restricted_ || wysiwyg;
  const ZORPanelRecord record = InitSettings();
  const ZORDlgMeasureInputTypeCombo::BetweenList list{HasRestrictedStyle(), wysiwyg};
  BuildDefinition(static_cast<Mode>(measureMode_), record[BetweenPanelEntry::CalculationMode],
                  [list](ZORDialog* frame, const std::string& name) {
                    return std::make_unique<ZORDlgMeasureInputTypeCombo>(frame, name, list);
                  });
  SetUpDefinition(record);
  ListenToDefinition();
  Build();
  SetVisibility(true);
}

ZORPanelRecord ZORDlgMeasureBtwnDialog::InitSettings() {
  ReadFlags();
  rowsKind_ = ShownDistanceKind(flags_);
  const ZORPanelRecord record = StoredPanelSetting(kBetweenPanelKey, kBetweenPanelDefaults);
  measureMode_ = StoredMode(record[BetweenPanelEntry::MeasureMode]);
  // A restricted panel keeps nothing, but it keeps the user's choice for the next panel.
  chosenKeep_ = record[BetweenPanelEntry::Keep] == 1;
  // The parameter editor forces keeping on for this panel, while chosenKeep_ stays as stored and
  // is what SavePanelSettings writes.
  keep_ = ZORHwqServices::RHUMeasureCmdFromParamEditor() || chosenKeep_;
  return record;
}

// The stored flags are read in either case, and a measure is then asked for its own. Only the new
// scheme adapts them: stored flags get the kind of their shown distance, and those of an old
// measure are migrated.
void ZORDlgMeasureBtwnDialog::ReadFlags() {
  const bool oldScheme = UseOldDisplayOptions();
  flags_ = StoredPanelSetting(kBetweenFlagsKey, oldScheme ? kOldBetweenDefaults : kBetweenDefaults);
  if (!measure_) {
    if (oldScheme) return;
    ChooseKindOfShownDistance(flags_);
    DropSmallestAngle();
    return;
  }
  measure_->GetResultCustomization(flags_);
  // A measure without the attribute counts as old.
  int type = kOldCustomizationType;
  measure_->GetCustomizationType(type);
  if (!oldScheme && type == kOldCustomizationType) MigrateOldFlags(flags_);
}

// Writes the whole of flags_ to the user's settings, so it may run only while flags_ holds those
// and not a measure's.
void ZORDlgMeasureBtwnDialog::DropSmallestAngle() {
  if (flags_[BetweenFlag::SmallestAngle] != 1) return;
  flags_[BetweenFlag::SmallestAngle] = 0;
  WritePanelSetting(kBetweenFlagsKey, flags_);
}

void ZORDlgMeasureBtwnDialog::SavePanelSettings() {
  // The record replaces the stored one as a whole, so an entry not set here would lose its value.
  // While editing, the input types come from the last choice, because SetRefInputType and
  // SetTargetInputType can change the combos without one.
  ZORPanelRecord record{};
  record[BetweenPanelEntry::MeasureMode] = static_cast<int>(measureMode_);
  record[BetweenPanelEntry::ReferenceInputType] =
      static_cast<int>(editMode_ ? chosenRefType_ : GetRefInputType());
  record[BetweenPanelEntry::TargetInputType] =
      static_cast<int>(editMode_ ? chosenTargetType_ : GetTargetInputType());
  record[BetweenPanelEntry::CalculationMode] = static_cast<int>(GetModeOfCalc());
  record[BetweenPanelEntry::Keep] = chosenKeep_;
  WritePanelSetting(kBetweenPanelKey, record);
}

void ZORDlgMeasureBtwnDialog::SetUpDefinition(const ZORPanelRecord& record) {
  if (ZORHwqServices::RHUMeasureCmdFromParamEditor()) {
    DisableRadios({Mode::Chain, Mode::Fan, Mode::Item, Mode::Thickness});
  }
  SetRefInputType(static_cast<ZORMeasInputType>(record[BetweenPanelEntry::ReferenceInputType]));
  SetTargetInputType(static_cast<ZORMeasInputType>(record[BetweenPanelEntry::TargetInputType]));
  // The stored type may leave a combo blank. Reading the types back after this fallback makes the
  // chosen types match what the combos show.
  refSelector_->SelectFirstLineIfBlank();
  targetSelector_->SelectFirstLineIfBlank();
  chosenRefType_ = GetRefInputType();
  chosenTargetType_ = GetTargetInputType();
  refSelector_->GetCombo()->SetSensitivity(measureMode_ == ZORMeasureBetweenMode::Between);
}

void ZORDlgMeasureBtwnDialog::ListenToDefinition() {
  for (const Mode mode : {Mode::Between, Mode::Chain, Mode::Fan}) {
    OnModify(this, Radio(mode), [this, mode](bool) { MeasureModeSelected(mode); });
  }
  OnModify(this, Radio(Mode::Item), [this](bool) { ItemModeSelected(kItemDefinition); });
  OnModify(this, Radio(Mode::Thickness), [this](bool) { ItemModeSelected(kThicknessDefinition); });
  OnSelect(this, refSelector_->GetCombo(), [this] {
    if (betweenCommand_) betweenCommand_->RefInputTypeChanged();
    // Set before saving, since SavePanelSettings writes this member while editing.
    chosenRefType_ = GetRefInputType();
    SavePanelSettings();
  });
  OnSelect(this, targetSelector_->GetCombo(), [this] {
    if (betweenCommand_) betweenCommand_->TargetInputTypeChanged();
    chosenTargetType_ = GetTargetInputType();
    SavePanelSettings();
  });
}

void ZORDlgMeasureBtwnDialog::MeasureModeSelected(Mode mode) {
  // The cast needs Between, Chain and Fan to have equal values in both enums, so no other mode may
  // be passed.
  measureMode_ = static_cast<ZORMeasureBetweenMode>(mode);
  // In a chain or a fan the reference follows from the last measure.
  refSelector_->GetCombo()->SetSensitivity(mode == Mode::Between);
  ShowModeIcon(mode);
  if (betweenCommand_) betweenCommand_->MeasureModeChanged();
  SavePanelSettings();
}

void ZORDlgMeasureBtwnDialog::ItemModeSelected(int definition) {
  // Read first so that the other entries of the item panel survive, and written before the switch
  // so that the definition is already stored when the other command starts.
  ZORPanelRecord record = StoredPanelSetting(kItemPanelKey, ZORPanelRecord{});
  record[ItemPanelEntry::Definition] = definition;
  WritePanelSetting(kItemPanelKey, record);
  SwitchCommand("ZORSiLaMeasureEdgeCmd");
}

void ZORDlgMeasureBtwnDialog::OKPressed() {
  // While editing, the flags are the measure's and must not replace the user's.
  if (!editMode_) DropSmallestAngle();
  ZORDlgMeasurePanel::OKPressed();
}

ZORMeasInputType ZORDlgMeasureBtwnDialog::GetRefInputType() const {
  return refSelector_->GetInputType();
}

ZORMeasInputType ZORDlgMeasureBtwnDialog::GetTargetInputType() const {
  return targetSelector_->GetInputType();
}

void ZORDlgMeasureBtwnDialog::SetRefInputType(ZORMeasInputType type) {
  refSelector_->SetInputType(type);
}

void ZORDlgMeasureBtwnDialog::SetTargetInputType(ZORMeasInputType type) {
  targetSelector_->SetInputType(type);
}

ZORUnicodeString ZORDlgMeasureBtwnDialog::GetRefInputTypeLine() const {
  return refSelector_->GetSelectedLine();
}

bool ZORDlgMeasureBtwnDialog::IsRefInputTypeComboSensitive() const {
  return refSelector_->GetCombo()->IsSensitive();
}

bool ZORDlgMeasureBtwnDialog::IsTargetInputTypeComboSensitive() const {
  return targetSelector_->GetCombo()->IsSensitive();
}

void ZORDlgMeasureBtwnDialog::DisableRefInputTypeCombo() {
  refSelector_->GetCombo()->SetSensitivity(false);
}

void ZORDlgMeasureBtwnDialog::DisableTargetInputTypeCombo() {
  targetSelector_->GetCombo()->SetSensitivity(false);
}

ZORVar<ZORDlgDialog> ZORDlgMeasureBtwnDialog::MakeCustomDialog() {
  if (UseOldDisplayOptions()) {
    return MakeRef<ZORDlgMeasureBtwnCustomDialog>(GetParent(), this, editMode_, &flags_);
  }
  const auto dialog =
      MakeRef<ZORDlgMeasureBtwnCustomDialog2>(GetParent(), this, editMode_, &flags_);
  dialog->SetCommand(betweenCommand_.Get());
  return dialog;
}

bool ZORDlgMeasureBtwnDialog::HoldsAnotherKind() const {
  // Without results this is false, as there is nothing that could be of another kind.
  return resultsKind_ && resultsKind_ != ShownDistanceKind(flags_);
}

// The flags are stored even when a return follows, so they are there for the next measure. The old
// dialog passes applyNow as false when the kind has changed, the new one when nothing has; in both
// cases rows with results stay as they are. Without results the rows may be rebuilt even then.
void ZORDlgMeasureBtwnDialog::ApplyCustomisation(const ZORResultCustomization& flags,
                                                 bool applyNow) {
  flags_ = flags;
  if (!applyNow && resultsKind_) return;
  // The old scheme measures nothing again, so the label would show a value never computed.
  if (UseOldDisplayOptions() && HoldsAnotherKind()) return;
  rowsKind_ = ShownDistanceKind(flags_);
  Build();
  // Without results the optional is empty and equals no kind, so the new rows stay blank. Results
  // of Minimum do not fit rows for Maximum either, and those rows wait for the next measure.
  const bool resultsFit = resultsKind_ == rowsKind_;
  if (resultsFit) DisplayResults();
  if (measure_) {
    if (resultsFit) EnableGeometryCreation();
    if (!UseOldDisplayOptions()) DisableShownElements();
  }
  if (measure_ && !measureLetGo_) {
    // Marks the flags as new, so that ReadFlags does not migrate them when this measure is edited
    // again.
    if (!UseOldDisplayOptions()) measure_->SetCustomizationType(kNewCustomizationType);
    measure_->SetResultCustomization(flags_);
  }
  // Comes last, so that the measure already carries the flags when the command is told.
  if (command_) command_->ApplyCustomisation();
}
