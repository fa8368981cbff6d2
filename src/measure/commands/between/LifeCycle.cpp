// The start and the end of the between command.

#include "MeasureTrace.h"
#include "ZORApplicationFrame.h"
#include "ZORCommandHeader.h"
#include "ZORDocument.h"
#include "ZORFrmEditor.h"
#include "ZORKelMeasureMarkerRep.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSiLaMeasureBetwCmd.h"
#include "ZORSystem.h"

namespace {

// UndoRemoveEmptyContainer recognises a running between command by this same name.
constexpr char kCommandName[] = "MeasBtwn";
// A selection of that size is taken as the reference and the target.
constexpr int kSideCount = 2;

}  // namespace

// A refused command returns before Begin, so it has no panel, markers or viewer callback. Only an
// active analysis product is explained to the user here.
ZORSiLaMeasureBetwCmd::ZORSiLaMeasureBetwCmd(const ZORMeasureDataForCmd* data)
    : ZORSwitchingMeasureCommand(kCommandName, BetweenCmdCount) {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), ClassName());
  const bool inAnalysis = IsProductActiveInAnalysis();
  if (inAnalysis) Inform(kBetweenCatalog, "MeasureBetweenInZORAnalysis");
  if (inAnalysis || !HasDocument() || !CanShowMeasures()) {
    Refuse();
    return;
  }
  Begin(data);
  // SetCursor hands back the cursor it replaces, which RemoveFeedback restores at the end.
  previousCursor_ = SetCursor(cursorType_);
  wysiwyg_ = ZORGetWysiwygMode();
  restricted_ = styleRestricted_ || IsDocumentA(kDrawingDocumentType);
  highlightSet_->Empty();
  KeepSelectionOnlyOfSize(kSideCount, kSideCount);
  // The markers come before the panel because this call settles markerMode_, which CreatePanel
  // reads to decide on keep_.
  CreateMarkerReps();
  CreatePanel();
  if (measureToEdit_) BeginEdition();
  if (ZORGetEnv("KEL_MEASURE_CONTEXTUAL_MENU")) {
    // The callback captures this, so it must not outlive the command; RemoveFeedback takes it off
    // the viewer.
    AddCallback(this, viewer_, ZORContext, [this](const ZOREvent&) { ContextMenuRequested(); });
  }
}

void ZORSiLaMeasureBetwCmd::CreateMarkerReps() {
  const std::string_view argument = ZORCommandHeader::GetCurrentArgument();
  if (argument == "Qj_POINTPOINT") markerMode_ = MarkerMode::PointToPoint;
  if (argument == "Qj_GEOMGEOM") markerMode_ = MarkerMode::GeometryToGeometry;
  // With any other argument the mode stays as it was. If that is Off, the sides get no marker, and
  // SetPickingRep leaves the viewer's picking alone.
  if (markerMode_ == MarkerMode::Off) return;
  const char* icon = markerMode_ == MarkerMode::PointToPoint ? "I_VRMeasPt.bmp" : "I_VRMeasure.bmp";
  for (Side* side : {&reference_, &target_}) {
    side->marker = MakeRef<ZORKelMeasureMarkerRep>(icon, std::to_string(side->number));
  }
}

void ZORSiLaMeasureBetwCmd::CreatePanel() {
  const auto panel =
      MakeRef<ZORDlgMeasureBtwnDialog>(ZORApplicationFrame::GetFrame()->GetMainWindow(), this,
                                       measureToEdit_, measureToEdit_ != nullptr);
  panel_ = panel;
  AdoptPanel(panel);
  panel_->ResetResults();
  // The order of these two tests matters: in workbench "Qy" with the argument "Qj_POINTPOINT",
  // keep_ first becomes false and then true, so the marker mode wins.
  if (GetWorkbenchContextCode() == "Qy") keep_ = false;
  if (markerMode_ != MarkerMode::Off) keep_ = true;
  panel_->ShowKeep(keep_);
}

void ZORSiLaMeasureBetwCmd::Activate() {
  ZORSwitchingMeasureCommand::Activate();
  if (markerMode_ == MarkerMode::Off) return;
  const auto type = markerMode_ == MarkerMode::PointToPoint ? ZORMeasInputType::PointOnGeometry
                                                            : ZORMeasInputType::AnyGeometry;
  // Though hidden, the panel remains the source of the measure mode and input types for the whole
  // command, so the values are set there and not in the sides.
  panel_->SetMeasureMode(ZORMeasureBetweenMode::Between);
  panel_->SetRefInputType(type);
  panel_->SetTargetInputType(type);
  panel_->SetVisibility(false);
  // The prompt is derived from the panel's reference type, so it can only be shown after that type
  // is set.
  ShowPrompt(reference_);
}

void ZORSiLaMeasureBetwCmd::Cancel() {
  // With its panel hidden, the command has no OK to press.
  if (markerMode_ != MarkerMode::Off) undoAtEnd_ = false;
  ZORSwitchingMeasureCommand::Cancel();
}

void ZORSiLaMeasureBetwCmd::RemoveFeedback() {
  RemoveSubscriberCallbacks(this, viewer_);
  ClearHover();
  ForgetArcPoints();
  // In a chain, the element before the current reference belongs to neither side any more, so the
  // loop below would miss its preview and point mark.
  ReleaseChainLink();
  RemoveTempRepFromViewer(elementMarks_);
  RemoveTempRepFromViewer(constructionLines_);
  for (Side* side : {&reference_, &target_}) {
    RemoveTempRepFromViewer(side->preview);
    RemoveTempRepFromViewer(side->pointMark);
  }
  ResetCursor(previousCursor_);
  // The viewer was given a side's marker for picking; passing null takes it back before the
  // command ends.
  SetPickingRep(nullptr);
}

ZORCommandGlobalUndo ZORSiLaMeasureBetwCmd::GetGlobalUndo() {
  // The function is passed without an object, so it is static and cannot use the state of any
  // command. The same function fills both places.
  return {UndoRemoveEmptyContainer, UndoRemoveEmptyContainer};
}

void ZORSiLaMeasureBetwCmd::UndoRemoveEmptyContainer() {
  const ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  // Without a current editor there is no active command, and the last argument below is then
  // false.
  const ZORStateCommand* active = editor ? editor->GetRunningCommand() : nullptr;
  RemoveEmptyContainer(ClassName(), active && active->GetName() == kCommandName);
}
