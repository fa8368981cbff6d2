// The upper block of the between and item panels: what is to be measured, and how.

#include "PanelSupport.h"
#include "ZORDlgFrame.h"
#include "ZORDlgMeasureInputTypeCombo.h"
#include "ZORDlgMeasurePanel.h"

namespace {

constexpr int kAxisNameWidth = 9;
constexpr int kCalculationWidth = 12;

// The radio's name and icon, and the larger block's picture that ShowModeIcon displays while the
// mode is active.
struct ModeLook {
  const char* radio;
  const char* radioIcon;
  const char* picture;
};

// Indexed by the mode.
constexpr ModeLook kModeLooks[] = {
    {"MeasBtwnPushButton", "F_MeasureBtwnButton", "F_MeasureBetweenLabel"},
    {"MeasBtwnChainPushButton", "F_MeasureBtwnChainButton", "F_MeasureBtwnChainLabel"},
    {"MeasBtwnFanPushButton", "F_MeasureBtwnFanButton", "F_MeasureBtwnFanLabel"},
    {"MeasItemPushButton", "F_MeasureItemButton", "F_MeasureItemLabel"},
    {"MeasItemThickPushButton", "F_MeasureItemThickButton", "F_MeasureItemThickLabel"},
};

// Indexed by `ZORMeasModeOfCalc`.
constexpr const char* kCalculationKeys[] = {"MeasModeOfCalcExactThenApprox", "MeasModeOfCalcExact",
                                            "MeasModeOfCalcApprox"};

ZORDlgRadioButton* AddRadio(ZORDialog* frame, const char* name, const char* icon) {
  auto* radio = frame->Add<ZORDlgRadioButton>(name);
  radio->SetIconName(icon);
  return radio;
}

}  // namespace

// Stacks two frames with a separator between them: modes and selectors above, axis and calculation
// below. It has to run before the other methods here, which use the widget pointers that it sets.
void ZORDlgMeasurePanel::BuildDefinition(Mode mode, int calculationLine,
                                         const SelectorMaker& makeSelector) {
  SetTitle(GetResourceValue("CommandModeDialogTitle"));
  auto* definition =
      Add<ZORDlgFrame>("DefinitionFrame", ZORDlgOrientation::Vertical, ZORDlgFrameStyle::Titled);
  auto* upper = definition->Add<ZORDlgFrame>("SubDefinitionFrame1");
  definition->Add<ZORDlgSeparator>("Separator");
  auto* lower = definition->Add<ZORDlgFrame>("SubDefinitionFrame2");

  BuildRadios(upper, mode);
  BuildSelectors(upper, makeSelector);
  iconLabel_ = upper->Add<ZORDlgLabel>("MeasureItemIconLabel");
  // Row 1, column 1 lies to the right of the selector grid, which takes column 0; the radios span
  // both columns above.
  iconLabel_->SetCell({.row = 1, .column = 1, .alignment = ZORDlgAlignment::Center});
  // Needs iconLabel_, so it comes after the label has been created.
  ShowModeIcon(mode);
  BuildAxisAndCalculation(lower, calculationLine);
}

void ZORDlgMeasurePanel::BuildRadios(ZORDialog* frame, Mode mode) {
  auto* row = frame->Add<ZORDlgFrame>("ButtonFrame", ZORDlgOrientation::Horizontal);
  row->SetCell({.columnSpan = 2, .alignment = ZORDlgAlignment::Left});
  for (int i = 0; i < kModeCount; ++i) {
    const ModeLook& look = kModeLooks[i];
    if (static_cast<Mode>(i) == Mode::Thickness) {
      // This hidden radio sits just before the Thickness one and is not stored in radios_, so
      // Radio() never returns it.
      AddRadio(row, "pTmpMeasItemThickPushButton", look.radioIcon)->SetVisibility(false);
    }
    radios_[i] = AddRadio(row, look.radio, look.radioIcon);
  }
  // Works only after the loop, which fills radios_.
  Radio(mode)->SetChecked(true);
}

// makeSelector decides which kind of list both combos get, so the same layout serves the between
// and the item panels. Labels take column 0 and combos column 1; the reference is in row 0, the
// target in row 1.
void ZORDlgMeasurePanel::BuildSelectors(ZORDialog* frame, const SelectorMaker& makeSelector) {
  auto* grid = frame->Add<ZORDlgFrame>("ComboFrame");
  grid->SetCell({1, 0});
  grid->Add<ZORDlgLabel>("ReferenceLabel")->SetCell({0, 0});
  refSelector_ = makeSelector(grid, "_RefMeasInputCombo");
  refSelector_->GetCombo()->SetCell({0, 1});
  targetLabel_ = grid->Add<ZORDlgLabel>("TargetLabel");
  targetLabel_->SetCell({1, 0});
  targetSelector_ = makeSelector(grid, "_TargetMeasInputCombo");
  targetSelector_->GetCombo()->SetCell({1, 1});
}

void ZORDlgMeasurePanel::BuildAxisAndCalculation(ZORDialog* frame, int calculationLine) {
  otherAxisButton_ = frame->Add<ZORDlgCheckButton>("OtherAxisCheckBut");
  otherAxisButton_->SetCell({0, 0});
  otherAxisEditor_ = frame->Add<ZORDlgSelectorList>("OtherAxisEditor");
  otherAxisEditor_->SetCell({0, 1});
  otherAxisEditor_->SetVisibleTextWidth(kAxisNameWidth);
  // The list starts with this one line, which stands for no axis system, and stays insensitive
  // until ToggleOtherAxis switches it on.
  otherAxisEditor_->AppendLine(ItemText("AxisNoSelection"));
  otherAxisEditor_->SetSensitivity(false);

  frame->Add<ZORDlgLabel>("ModeOfCalcLabel")->SetCell({1, 0});
  calculationCombo_ = frame->Add<ZORDlgCombo>("ModeOfCalcCombo");
  calculationCombo_->SetCell({1, 1});
  calculationCombo_->SetVisibleTextWidth(kCalculationWidth);
  for (const char* key : kCalculationKeys) calculationCombo_->AppendLine(ItemText(key));
  calculationCombo_->SetSelect(calculationLine);
  // If the line passed in leaves nothing selected, the first one is taken, so that GetModeOfCalc
  // has a real line to cast.
  if (calculationCombo_->GetSelect() == ZORDlgList::kNoLine) calculationCombo_->SetSelect(0);
  // Connected after the initial selection, which therefore cannot trigger a save.
  OnSelect(this, calculationCombo_, [this] { SavePanelSettings(); });
}

// Changes sensitivity only; a radio that is already checked stays checked.
void ZORDlgMeasurePanel::DisableRadios(std::initializer_list<Mode> modes) {
  for (const Mode mode : modes) Radio(mode)->SetSensitivity(false);
}

// Disables the label along with the combo. The selector keeps its line, so its type can still be
// read.
void ZORDlgMeasurePanel::DisableTargetRow() {
  targetLabel_->SetSensitivity(false);
  targetSelector_->GetCombo()->SetSensitivity(false);
}

void ZORDlgMeasurePanel::ShowModeIcon(Mode mode) {
  iconLabel_->SetIconName(kModeLooks[static_cast<int>(mode)].picture);
}

ZORMeasModeOfCalc ZORDlgMeasurePanel::GetModeOfCalc() const {
  return static_cast<ZORMeasModeOfCalc>(calculationCombo_->GetSelect());
}

// otherAxis_ holds the state, and the button and editor are set from it, so the three agree after
// each call. CreateGeometryPressed reads the same flag to decide whether to show its notice.
void ZORDlgMeasurePanel::ToggleOtherAxis() {
  otherAxis_ = !otherAxis_;
  otherAxisButton_->SetChecked(otherAxis_);
  otherAxisEditor_->SetSensitivity(otherAxis_);
}
