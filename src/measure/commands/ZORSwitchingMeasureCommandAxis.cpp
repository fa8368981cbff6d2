// The choice of an other axis system.

#include "ResultAxis.h"
#include "ZORCursor.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSwitchingMeasureCommand.h"

std::optional<ZORMathTransformation> ZORSwitchingMeasureCommand::GetAxisTransformation() const {
  return axis_.inForce ? axis_.Placement() : std::nullopt;
}

void ZORSwitchingMeasureCommand::CreateAxisState() {
  axisButtonAgent_ = AddAgent<ZORDialogAgent>("OtherAxis");
  axisButtonAgent_->AcceptOnNotify(panel_->GetOtherAxisCheckButton(),
                                   ZORDlgCheckButton::GetModifyNotification());
  axisNameAgent_ = AddAgent<ZORDialogAgent>("OtherAxisName");
  axisNameAgent_->AcceptOnNotify(panel_->GetOtherAxisEditor(), ZORDlgList::GetSelectNotification());
  axisSelectionAgent_ = AddAgent<ZORPathElementAgent>("AxisSystemSelection");
  axisSelectionAgent_->SetElementType(ZORIMeasurableAxisSystem::ClassName());
  AddCSOClient(axisSelectionAgent_);

  axisState_ = AddDialogState(CatalogText(kItemCatalog, "AxisSystemMsg"));
  axisState_->AddDialogAgent(axisButtonAgent_);
  axisState_->AddDialogAgent(axisNameAgent_);
  axisState_->AddDialogAgent(axisSelectionAgent_);
}

void ZORSwitchingMeasureCommand::AddTransitionsToAxisState(ZORDialogState* state) {
  state->AddDialogAgent(axisButtonAgent_);
  state->AddDialogAgent(axisNameAgent_);
  AddTransition(state, axisState_, IsOutputSetCondition(axisNameAgent_),
                {[this] { return AxisNameChosen(); }});
  AddTransition(state, axisState_,
                AndCondition(IsLastModifiedAgentCondition(axisButtonAgent_),
                             [this] { return OtherAxisChecked(); }));
}

void ZORSwitchingMeasureCommand::AddTransitionsFromAxisState(ZORDialogState* state) {
  AddTransition(axisState_, state, IsLastModifiedAgentCondition(axisButtonAgent_),
                {[this] { return OtherAxisToggled(); }});
  AddTransition(axisState_, state, IsOutputSetCondition(axisSelectionAgent_),
                {[this] { return AxisSystemSelected(); }});
  AddTransition(axisState_, state, IsOutputSetCondition(axisNameAgent_),
                {[this] { return AxisNameChosen(); }});
  AddTransition(axisState_, axisState_,
                AndCondition(IsLastModifiedAgentCondition(axisSelectionAgent_),
                             [this] { return PreselectAxisSystem(); }));
}

void ZORSwitchingMeasureCommand::LoadAxisSystem(const ZORISiMeasure_var& measure) {
  int mode = kAbsoluteAxisMode;
  measure->GetGlobalAxisMode(mode);
  const OtherAxisSystem stored{MakeRef<ZORPathElement>(), mode == kOwnAxisMode};
  if (stored.inForce) measure->GetAxisSystemPathElem(stored.path);
  const bool usable = stored.Placement().has_value();
  PutAxisInForce(false);
  if (usable) {
    axis_.path = stored.path;
    axis_.asMeasured = result_axis::PlacementAsMeasured(measure);
    PutAxisInForce(true);
    ShowAxisName();
  }
  if (panel_->IsOtherAxisOn() != usable) panel_->ToggleOtherAxis();
}

// Whoever works in a part reads and types points in its coordinates. Picks and measures belong to
// the assembly all the same, so the part's coordinates are had as an other axis system.
void ZORSwitchingMeasureCommand::UseAxisOfMovedActivePart() {
  const OtherAxisSystem origin{ZORMeasureDocumentUtils::GetOriginOfUIActivePart()};
  const auto placement = origin.Placement();
  if (!placement || placement->IsIdentity()) return;
  axis_.path = origin.path;
  axis_.asMeasured.reset();
  PutAxisInForce(true);
  ShowAxisName();
  panel_->ToggleOtherAxis();
}

void ZORSwitchingMeasureCommand::EmptyHighlight() {
  const bool showsAxis = axis_.path && highlightSet_->IsMember(axis_.path);
  highlightSet_->Empty();
  if (showsAxis) highlightSet_->AddElement(axis_.path);
}

bool ZORSwitchingMeasureCommand::OtherAxisChecked() {
  axisButtonAgent_->InitializeAcquisition();
  panel_->ToggleOtherAxis();
  const bool checked = panel_->GetOtherAxisCheckButton()->IsChecked();
  PutAxisInForce(checked);
  if (checked && !axis_.path) {
    stateBeforeAxis_ = GetCurrentState();
    SetCursor(ZORMeasCursorType::AxisSystem);
    return true;
  }
  AxisSystemChanged(checked ? AxisChange::SwitchedOn : AxisChange::SwitchedOff);
  return false;
}

bool ZORSwitchingMeasureCommand::OtherAxisToggled() {
  axisButtonAgent_->InitializeAcquisition();
  preselectionSet_->Empty();
  panel_->ToggleOtherAxis();
  PutAxisInForce(panel_->GetOtherAxisCheckButton()->IsChecked());
  panel_->GetOtherAxisEditor()->SetSelect(ZORDlgList::kNoLine);
  AxisSystemChanged(AxisChange::ToggledWhileChoosing);
  return true;
}

bool ZORSwitchingMeasureCommand::AxisSystemSelected() {
  const ZORPathElement_var picked = axisSelectionAgent_->GetValue();
  axisSelectionAgent_->InitializeAcquisition();
  preselectionSet_->Empty();
  const ZORPathElement* element = ElementForAxisCheck();
  if (currentMeasure_ && ZORKelPathUtilsIn::CheckPathElementInPart(element) &&
      !ZORKelPathUtilsIn::CheckPathElementInPart(element, picked)) {
    Inform("ZORDlgMeasureInertiaDialog", "AxisSystemNotValidSelection");
    panel_->GetOtherAxisCheckButton()->SetChecked(false, ZORDlgNotify::Yes);
    return false;
  }
  PutAxisInForce(false);
  axis_.path = picked;
  axis_.asMeasured.reset();
  PutAxisInForce(true);
  ShowAxisName();
  AxisSystemChanged(AxisChange::Chosen);
  return true;
}

bool ZORSwitchingMeasureCommand::AxisNameChosen() {
  axisNameAgent_->InitializeAcquisition();
  if (GetCurrentState() == axisState_) {
    panel_->GetOtherAxisEditor()->SetSelect(ZORDlgList::kNoLine);
  } else {
    stateBeforeAxis_ = GetCurrentState();
  }
  return true;
}

bool ZORSwitchingMeasureCommand::PreselectAxisSystem() {
  preselectionSet_->Empty();
  preselectionSet_->AddElement(axisSelectionAgent_->GetValue());
  axisSelectionAgent_->InitializeAcquisition();
  return false;
}

void ZORSwitchingMeasureCommand::PutAxisInForce(bool inForce) {
  axis_.inForce = inForce && axis_.path;
  if (axis_.inForce) {
    highlightSet_->AddElement(axis_.path);
  } else if (axis_.path) {
    highlightSet_->RemoveElement(axis_.path);
  }
}

void ZORSwitchingMeasureCommand::ShowAxisName() const {
  const ZORIAlias_var named = GetLeafElement(axis_.path);
  ZORDlgSelectorList* editor = panel_->GetOtherAxisEditor();
  editor->SetLine(0, named ? named->GetAlias() : CatalogText(kItemCatalog, "AxisUnknown"));
  editor->SetSelect(ZORDlgList::kNoLine);
}
