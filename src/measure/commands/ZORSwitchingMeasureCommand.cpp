#include "ZORSwitchingMeasureCommand.h"

#include <utility>

#include "DisplayOptionsSwitch.h"
#include "PickAcceptance.h"
#include "ZORCommandHeader.h"
#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZORFrmEditor.h"
#include "ZORHwqServices.h"
#include "ZORIMeasurable.h"
#include "ZORIVisProperties.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureDataForCmd.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasureLabelServices.h"
#include "ZORMeasureVersionning.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORSystem.h"

namespace {

bool UndoesListedMeasuresWithKeepOff() {
  const char* value = ZORGetEnv("MEASURE_WITH_KEEP_FLAG_OFF");
  return value && std::string_view(value) == "1";
}

}  // namespace

ZORSwitchingMeasureCommand::ZORSwitchingMeasureCommand(std::string name, CommandTally& tally)
    : ZORMeasureCommand(std::move(name)), tally_(tally) {}

void ZORSwitchingMeasureCommand::SetDialog(ZORDlgDialog* panel) {
  if (!panel) RequestDelayedDestruction();
}

void ZORSwitchingMeasureCommand::SetOnlyShown(bool onlyShown) {
  onlyShown_ = onlyShown;
  ZORKelPathUtilsIn::SetOnlyShownStatus(onlyShown);
}

int ZORSwitchingMeasureCommand::GetStyle() const {
  return styleRestricted_ ? ZORMeasureDataForCmd::kRestrictedStyle
                          : ZORMeasureDataForCmd::kNormalStyle;
}

void ZORSwitchingMeasureCommand::RecoverMeasure(const ZORISpecObject_var& measure) {
  if (MeasureInHand()) return;
  currentMeasure_ = measure;
  if (currentMeasure_) LoadMeasure(currentMeasure_);
}

bool ZORSwitchingMeasureCommand::CanShowMeasures() const {
  return (Has3DViewer() || IsDocumentA(kDrawingDocumentType)) && IsVisibleSpaceShown();
}

void ZORSwitchingMeasureCommand::Begin(const ZORMeasureDataForCmd* data) {
  instanceNumber_ = MeasureCmdCount.Enter(this);
  tally_.Enter(this);
  SetOnlyShown(ZORKelPathUtilsIn::IsMeasureOnlyShownElementsChecked());
  savedCrossDetectionMode_ = ZORMeasurableModes::GetCrossDetectionMode();
  ZORMeasurableModes::SetCrossDetectionMode(0);
  ZORMeasurableModes::_CrossDetectionOrv = 1;
  PrepareDocument();

  if (data) {
    styleRestricted_ = data->GetStyle() == ZORMeasureDataForCmd::kRestrictedStyle;
    measureList_ = carriedOver_ = data->GetMeasures();
    measureToEdit_ = data->GetMeasure();
  } else if (ZORHwqServices::RHUMeasureCmdFromParamEditor()) {
    measureToEdit_ = ZORHwqServices::GetMeasureToEdit();
  }
}

void ZORSwitchingMeasureCommand::AdoptPanel(ZORDlgMeasurePanel* panel) {
  panel_ = panel;
  keep_ = panel->GetKeep();
  if (!measureToEdit_) UseAxisOfMovedActivePart();
}

// An edited measure is measured again as it was made: with its own choice of shown elements, the
// one its panel shows and does not let change, not with the user's lasting option.
void ZORSwitchingMeasureCommand::BeginEdition() {
  editing_ = true;
  SetOnlyShown(ZORKelMeasFeatServices::GetMeasShownElemsStatus(measureToEdit_) == 1);
  updateState_ = ZORKelMeasFeatServices::CheckMeasureUpdateState(measureToEdit_);
  editedMeasureWasHidden_ = GetShowAttribute(measureToEdit_) == ZORShowAttribute::Hidden;
  if (editedMeasureWasHidden_)
    ZORMeasureVisuUtils::SetShowNoShowMode(measureToEdit_, ZORShowAttribute::Shown);
  LoadMeasure(measureToEdit_);
  if (!UseOldDisplayOptions()) ZORMeasureLabelServices::SetCurrentMeasure(measureToEdit_);
}

void ZORSwitchingMeasureCommand::KeepSelectionOnlyOfSize(int least, int most) const {
  ZORCSO* selection = GetEditor()->GetCSO();
  if (selection->GetSize() < least || selection->GetSize() > most) selection->Empty();
}

void ZORSwitchingMeasureCommand::Activate() { GeometryCreationOpen = false; }

void ZORSwitchingMeasureCommand::Desactivate() {
  if (GeometryCreationOpen) return;
  const int count = MeasureCmdCount.count;
  if (instanceNumber_ < count || (instanceNumber_ == 2 && count == 2)) RequestDelayedDestruction();
}

// The host's options are restored here and not at the destruction, which comes after the start of
// the command that the user switched to.
void ZORSwitchingMeasureCommand::Cancel() {
  if (IsRefused()) return;
  const ZORISiMeasure_var endMeasure = currentMeasure_ ? currentMeasure_ : measureToEdit_;
  if (editedMeasureWasHidden_)
    ZORMeasureVisuUtils::SetShowNoShowMode(measureToEdit_, ZORShowAttribute::Hidden);
  if (!IsWorkKept(endMeasure)) ExecuteUndoAtEnd();

  highlightSet_->Empty();
  preselectionSet_->Empty();
  RemoveFeedback();
  ValuateParameters(endMeasure);
  ReleaseMeasure(!keep_ && !editing_, undoAtEnd_);
  DisownAll();
  panel_->RequestDelayedDestruction();
  RestoreHostOptions();
  MeasureCmdCount.Leave();
  tally_.Leave();
}

bool ZORSwitchingMeasureCommand::IsWorkKept(const ZORISiMeasure_var& endMeasure) {
  if (undoAtEnd_) return false;
  if (!keep_ && measureList_.empty() && !editing_) return false;
  if (!keep_ && !measureList_.empty() && UndoesListedMeasuresWithKeepOff()) return false;
  if (!keep_ && !editing_) return true;
  if (SUCCEEDED(ZORKelMeasFeatServices::UpdateMeasureOnOKCommand(endMeasure))) return true;
  if (editing_ &&
      ZORKelMeasFeatServices::CheckMeasureUpdateState(endMeasure) == ZORMeasUpdateState::Failed) {
    failedOnOk_ = endMeasure;
  }
  return false;
}

// Where the user asked for the undo, the rollback has brought back the measures of a switch, which
// Cancel removes too.
void ZORSwitchingMeasureCommand::AfterUndoAtEnd() {
  MarkFailedAgain();
  if (!undoAtEnd_) return;
  for (const ZORISpecObject_var& measure : carriedOver_) RemoveMeasureFromResult(measure);
}

// The rollback also takes back the failure that the update on OK found. Nothing that the command
// did is left to change the outcome: a measure that it had measured again would have been up to
// date. So the measure fails again as it stands, as on any other update, and is not shown as merely
// out of date.
void ZORSwitchingMeasureCommand::MarkFailedAgain() {
  const ZORISiMeasure_var measure = std::exchange(failedOnOk_, nullptr);
  if (!measure ||
      ZORKelMeasFeatServices::CheckMeasureUpdateState(measure) != ZORMeasUpdateState::ToRebuild) {
    return;
  }
  ZORKelMeasFeatServices::SetMeasureBuildFailed(measure);
  ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(measure, ZORMeasUpdateState::Failed);
}

void ZORSwitchingMeasureCommand::ValuateParameters(const ZORISiMeasure_var& endMeasure) const {
  if (undoAtEnd_ || !ZORHwqServices::RHUMeasureCmdFromParamEditor()) return;
  ZORKelMeasFeatServices::ValuateExternalRHUParam(endMeasure, invert_, keep_);
  if (keep_ || editing_) return;
  ZORHwqServices::SetAngleMeasureParm(nullptr);
  ZORHwqServices::SetLengthMeasureParm(nullptr);
}

void ZORSwitchingMeasureCommand::RestoreHostOptions() const {
  ZORMeasurableModes::SetCrossDetectionMode(savedCrossDetectionMode_);
  ZORMeasurableModes::_CrossDetectionOrv = 0;
  ZORKelPathUtilsIn::ResetOnlyShownStatus();
}

void ZORSwitchingMeasureCommand::RemoveEmptyContainer(std::string_view commandClass, bool anyway) {
  const ZORCommandHeader* header = KEL_GetHeader(commandClass);
  const ZORDocument* document = GetDocumentOf(ZORMeasureDocumentUtils::GetUIActivatedObject());
  if (anyway || (header && header->GetCmdState() == ZORCommandHeaderState::Available) ||
      (document && document->GetType() == kAnalysisDocumentType)) {
    RemoveContainerIfEmpty(kMeasureContainerType,
                           {"ZORKelMeasure", "ZORKelDimension", "ZORMeasureInertia_Impl"});
  }
}

bool ZORSwitchingMeasureCommand::ReplacesCurrentMeasure() const {
  return !keep_ || ZORHwqServices::RHUMeasureCmdFromParamEditor();
}

ZORSoftwareConfiguration_var ZORSwitchingMeasureCommand::ConfigureMeasure() {
  if (editing_) return ZORMfAlgoConfigServices::GetConfiguration(measureToEdit_);
  if (currentMeasure_) panel_->ApplyShownElemsStatus(currentMeasure_);
  ZORKelMeasFeatServices::UpdateMeasureOnGeometryTypeStatus(currentMeasure_);
  auto configuration = ZORMfAlgoConfigServices::GetConfiguration(currentMeasure_);
  ZORMeasureVersionning::AddMeasureVersionningLevel(configuration);
  return configuration;
}

void ZORSwitchingMeasureCommand::ReleaseMeasure(bool drop, bool undo) {
  ReleaseDimensions();
  if (drop || undo) {
    DropCurrentAndReplacedMeasures();
  } else {
    KeepReplacedMeasuresThatCameBack();
  }
  if (undo) DropListedMeasures();
  // While editing, the measure in hand stays the edited one.
  if (!editing_) currentMeasure_ = nullptr;
}

void ZORSwitchingMeasureCommand::DropCurrentAndReplacedMeasures() {
  if (currentMeasure_) replaced_.push_back(currentMeasure_);
  DropCurrentMeasure();
  for (const ZORISiMeasure_var& measure : replaced_) RemoveMeasureFromResult(measure);
}

// One that an undo has brought back is kept now, like the measure in hand.
void ZORSwitchingMeasureCommand::KeepReplacedMeasuresThatCameBack() {
  std::erase_if(replaced_,
                [](const auto& one) { return !Query<ZORDocumentObject>(one)->IsRemoved(); });
}

// The last first.
void ZORSwitchingMeasureCommand::DropListedMeasures() {
  while (!measureList_.empty()) {
    currentMeasure_ = measureList_.back();
    measureList_.pop_back();
    DropCurrentMeasure();
  }
}

void ZORSwitchingMeasureCommand::DropCurrentMeasure() {
  if (!currentMeasure_) return;
  // It stays the current one meanwhile, or a redraw would have it recovered.
  RemoveMeasureFromResult(currentMeasure_);
  std::erase(measureList_, ZORISpecObject_var(currentMeasure_));
  currentMeasure_ = nullptr;
}
