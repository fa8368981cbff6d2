/*
 * Runs the definition half of a panel that measures one item: it picks the starting input type,
 * restricts the choices and reacts to them. The settings come from the stored records or, if there
 * is a measure, partly from that measure, and they must be read before the definition is built
 * from them. The mode radios and the input type combo box are kept in step through callbacks, and
 * each change is written back to the stored record. Choosing a between mode stores that mode for
 * the other panel and switches the command.
 */
#include "ZORDlgMeasureEdgeDialog.h"

#include <memory>

#include "MeasureTrace.h"
#include "PanelSupport.h"
#include "ZORDlgMeasureInputTypeCombo.h"
#include "ZORDlgMeasureItemCustomDialog.h"
#include "ZORHwqServices.h"
#include "ZORSystem.h"

namespace {

using InputType = ZORMeasItemInputType;

// The input type that accepts nothing but what an edited measure already is.
InputType InputTypeFor(ZORSiMeasureItemType itemType) {
  switch (itemType) {
    case ZORSiMeasureItemType::Point:
      return InputType::PointOnly;
    case ZORSiMeasureItemType::Edge:
      return InputType::EdgeOnly;
    case ZORSiMeasureItemType::Surface:
      return InputType::SurfaceOnly;
    case ZORSiMeasureItemType::Thickness:
      return InputType::Thickness;
    case ZORSiMeasureItemType::AngleThreePoints:
      return InputType::AngleThreePoints;
    // Other types, a volume among them, and a type that could not be read end up here, and
    // RestrictDefinition then leaves both item modes open.
    default:
      return InputType::AnyGeometry;
  }
}

}  // namespace

ZORDlgMeasureEdgeDialog::ZORDlgMeasureEdgeDialog(ZORDialog* parent,
                                                 ZORISwitchingPanelOwner* command,
                                                 const ZORISiMeasure_var& measure, bool editMode)
    : ZORDlgMeasurePanel(parent, "MeasEdge", command, measure, editMode) {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "ZORDlgMeasureEdgeDialog");
  const InputType inputType = InitSettings();
  const ZORDlgMeasureInputTypeCombo::ItemList list{HasRestrictedStyle()};
  BuildDefinition(IsThicknessChosen() ? Mode::Thickness : Mode::Item,
                  record_[ItemPanelEntry::CalculationMode],
                  [list](ZORDialog* frame, const std::string& name) {
                    return std::make_unique<ZORDlgMeasureInputTypeCombo>(frame, name, list);
                  });
  refSelector_->SetItemInputType(inputType);
  refSelector_->SelectFirstLineIfBlank();
  RestrictDefinition(inputType);
  // The callbacks are attached after the initial input type is set, so that setting up the panel
  // doesn't count as a choice by the user and get stored.
  ListenToDefinition();
  Build();
  SetVisibility(true);
}

ZORDlgMeasureEdgeDialog::~ZORDlgMeasureEdgeDialog() {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "~ZORDlgMeasureEdgeDialog");
}

ZORMeasItemInputType ZORDlgMeasureEdgeDialog::InitSettings() {
  flags_ = StoredPanelSetting(kItemFlagsKey, kItemDefaults);
  ReadPanelSetting(kItemPanelKey, record_);
  chosenKeep_ = record_[ItemPanelEntry::Keep] == 1;
  // The parameter editor forces keep_ on. chosenKeep_ holds the user's own choice, and
  // SavePanelSettings writes that one, so the forced value never reaches the stored record.
  keep_ = ZORHwqServices::RHUMeasureCmdFromParamEditor() || chosenKeep_;
  if (measure_) return InitFromMeasure();

  // The between panel stores the definition alone, so that decides over the stored input type.
  if (IsThicknessChosen()) return InputType::Thickness;
  // Here the definition is not thickness, so a stored Thickness input type would contradict it and
  // is widened to AnyGeometry. A stored EdgeOnly is kept.
  const auto stored = static_cast<InputType>(record_[ItemPanelEntry::InputType]);
  return stored == InputType::Thickness ? InputType::AnyGeometry : stored;
}

ZORMeasItemInputType ZORDlgMeasureEdgeDialog::InitFromMeasure() {
  measure_->GetResultCustomization(flags_);
  // If the measure leaves this value untouched, the panel falls back to the item definition and
  // AnyGeometry.
  auto itemType = ZORSiMeasureItemType::NotAcceptable;
  measure_->GetItemType(1, itemType);
  record_[ItemPanelEntry::Definition] =
      itemType == ZORSiMeasureItemType::Thickness ? kThicknessDefinition : kItemDefinition;
  return InputTypeFor(itemType);
}

bool ZORDlgMeasureEdgeDialog::IsThicknessChosen() const {
  return record_[ItemPanelEntry::Definition] == kThicknessDefinition;
}

void ZORDlgMeasureEdgeDialog::SavePanelSettings() {
  record_[ItemPanelEntry::InputType] = static_cast<int>(GetInputType());
  record_[ItemPanelEntry::CalculationMode] = static_cast<int>(GetModeOfCalc());
  record_[ItemPanelEntry::Keep] = chosenKeep_;
  WritePanelSetting(kItemPanelKey, record_);
}

void ZORDlgMeasureEdgeDialog::RestrictDefinition(ZORMeasItemInputType inputType) {
  DisableTargetRow();
  if (editMode_ || ZORHwqServices::RHUMeasureCmdFromParamEditor()) {
    DisableRadios({Mode::Between, Mode::Chain, Mode::Fan});
  }
  if (!editMode_) return;
  if (inputType != InputType::AnyGeometry) {
    // An edited measure can't change between item and thickness, so the radio of the other mode is
    // disabled: for Thickness that is Item, for EdgeOnly it is Thickness.
    DisableRadios({inputType == InputType::Thickness ? Mode::Item : Mode::Thickness});
    DisableInputTypeCombo();
  }
  if (ZORGetEnv("DISABLE_COORDINATE_SELECTION") != nullptr) DisableInputTypeCombo();
}

void ZORDlgMeasureEdgeDialog::ListenToDefinition() {
  for (const Mode mode : {Mode::Between, Mode::Chain, Mode::Fan}) {
    OnModify(this, Radio(mode), [this, mode](bool) { BetweenModeSelected(mode); });
  }
  for (const Mode mode : {Mode::Item, Mode::Thickness}) {
    OnModify(this, Radio(mode), [this, mode](bool checked) {
      // The radio that loses its mark may report a change too. Without this test it could set the
      // definition back to the mode just left.
      if (checked) ItemModeSelected(mode);
    });
  }
  OnSelect(this, refSelector_->GetCombo(), [this] { InputTypeSelected(); });
}

void ZORDlgMeasureEdgeDialog::ItemModeSelected(Mode mode) {
  const bool thickness = mode == Mode::Thickness;
  record_[ItemPanelEntry::Definition] = thickness ? kThicknessDefinition : kItemDefinition;
  ShowModeIcon(mode);
  if (thickness) {
    refSelector_->SetItemInputType(InputType::Thickness);
  } else if (GetInputType() == InputType::Thickness) {
    // Thickness doesn't fit the item mode, so it is replaced. A narrower choice such as EdgeOnly
    // stays.
    refSelector_->SetItemInputType(InputType::AnyGeometry);
  }
  SavePanelSettings();
}

void ZORDlgMeasureEdgeDialog::InputTypeSelected() {
  const Mode mode = GetInputType() == InputType::Thickness ? Mode::Thickness : Mode::Item;
  // The notification lets ItemModeSelected update the definition and the icon. The input type is
  // already set by then, so that method finds nothing to change in it.
  Radio(mode)->SetChecked(true, ZORDlgNotify::Yes);
  SavePanelSettings();
}

void ZORDlgMeasureEdgeDialog::BetweenModeSelected(Mode mode) {
  // Just the mode is replaced in the other panel's record; its other entries are read and written
  // back. This has to be stored before the command switches.
  ZORPanelRecord record = StoredPanelSetting(kBetweenPanelKey, kBetweenPanelDefaults);
  record[BetweenPanelEntry::MeasureMode] = static_cast<int>(mode);
  WritePanelSetting(kBetweenPanelKey, record);
  SwitchCommand("ZORSiLaMeasureBetwCmd");
}

ZORMeasItemInputType ZORDlgMeasureEdgeDialog::GetInputType() const {
  return refSelector_->GetItemInputType();
}

void ZORDlgMeasureEdgeDialog::DisableInputTypeCombo() {
  refSelector_->GetCombo()->SetSensitivity(false);
}

ZORVar<ZORDlgDialog> ZORDlgMeasureEdgeDialog::MakeCustomDialog() {
  return MakeRef<ZORDlgMeasureItemCustomDialog>(GetParent(), this, editMode_, results_.kind,
                                                results_.edgeType, &flags_);
}

void ZORDlgMeasureEdgeDialog::ApplyCustomisation(const ZORResultCustomization& flags) {
  flags_ = flags;
  Build();
  DisplayResults();
  if (measure_) {
    DisableShownElements();
    // InitFromMeasure reads the flags back from the measure, so they have to be stored there as
    // well as in the panel.
    measure_->SetResultCustomization(flags_);
  }
  if (command_) command_->ApplyCustomisation();
}
