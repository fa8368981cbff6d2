// The start, the graph and the end of the item command.

#include <string>

#include "MeasureTrace.h"
#include "ZORApplicationFrame.h"
#include "ZORFrmEditor.h"
#include "ZORSiLaMeasureEdgeCmd.h"
#include "ZORSystem.h"

// Starts the item command, builds the states in which it takes picks, and links each pick to its
// measuring and undo. The start checks come before `Begin`, so a refused command has neither start
// data nor a panel. `Begin` must precede `CreatePanel`, which hands the measure to edit to the
// panel, and the panel must exist before `BuildGraph`, which asks it for the input type. The first
// pick state serves single items as well as the first point of an angle; the two others take the
// second and third points. Conditions read and accept a pick, and the actions behind them use it.
ZORSiLaMeasureEdgeCmd::ZORSiLaMeasureEdgeCmd(const ZORMeasureDataForCmd* data)
    : ZORSwitchingMeasureCommand("MeasEdge", ItemCmdCount) {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), ClassName());
  const bool inAnalysis = IsProductActiveInAnalysis();
  const bool wysiwyg = HasDocument() && ZORGetWysiwygMode();
  if (inAnalysis || wysiwyg) {
    // When both reasons hold, the analysis message is the one shown.
    Inform(kItemCatalog, inAnalysis ? "MeasureEdgeInZORAnalysis" : "NoMeasureWysiwyg");
  }
  if (inAnalysis || wysiwyg || !HasDocument() || !CanShowMeasures()) {
    Refuse();
    return;
  }
  Begin(data);
  kMeasureTrace.TraPutLN("   Number preselected = " +
                         std::to_string(GetEditor()->GetCSO()->GetSize()));
  // A preselection of one element is kept for the command to use; two or more are emptied, since
  // the start takes a single item.
  KeepSelectionOnlyOfSize(0, 1);
  CreatePanel();
  // An edited measure brings its own results, so the panel is cleared only for a new one.
  if (measureToEdit_) {
    PerformEdition();
  } else {
    panel_->ResetResults();
  }
}

ZORSiLaMeasureEdgeCmd::~ZORSiLaMeasureEdgeCmd() {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "~ZORSiLaMeasureEdgeCmd");
}

void ZORSiLaMeasureEdgeCmd::CreatePanel() {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "BuildDialog");
  const auto panel =
      MakeRef<ZORDlgMeasureEdgeDialog>(ZORApplicationFrame::GetFrame()->GetMainWindow(), this,
                                       measureToEdit_, measureToEdit_ != nullptr);
  // Set before `AdoptPanel`, so that whatever this calls back in the command finds the panel.
  panel_ = panel;
  AdoptPanel(panel);
}

void ZORSiLaMeasureEdgeCmd::RemoveFeedback() {
  ClearHover();
  RemoveTempRepFromViewer(selectionPreview_);
  ResetCursor();
}

ZORCommandGlobalUndo ZORSiLaMeasureEdgeCmd::GetGlobalUndo() {
  // The function captures nothing and so does not depend on the command still existing when an
  // undo or redo runs it. Both directions do the same clean-up.
  const auto removeEmptyContainer = [] { RemoveEmptyContainer(ClassName()); };
  return {removeEmptyContainer, removeEmptyContainer};
}

void ZORSiLaMeasureEdgeCmd::BuildGraph() {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "BuildGraph");
  edgeAgent_ = ZORGetEnv("KEL_MEASURE_IMPORT_GEOMETRY") ? AddAgent<ZORFeatureImportAgent>("Edge")
                                                        : AddAgent<ZORPathElementAgent>("Edge");
  AddCSOClient(edgeAgent_);
  indicationAgent_ = AddAgent<ZORIndicationAgent>("Indication");
  emptyAgent_ = AddAgent<ZORDialogAgent>("Empty");
  emptyAgent_->AcceptOnNotify(this, ZORActivate);

  ZORDialogState* const states[] = {AddPickState("IndicateEdgeMsg"),
                                    AddPickState("IndicatePoint2Message"),
                                    AddPickState("IndicatePoint3Message")};
  CreateAxisState();
  // Added before the angle transition from the same state, which does not check the input type.
  // With another input type, `CheckItemPick` resets the edge agent even when it refuses, so the
  // angle condition then finds no output.
  AddItemTransitions(states[0]);
  for (std::size_t index = 1; index < std::size(states); ++index) {
    // Another input type ends an unfinished angle, whose picks it could not measure.
    AddTransition(
        states[index], states[0], [this] { return !IsAngleByThreePoints(); },
        Action([this] { EmptyHighlight(); }));
    AddFeedback(states[index], edgeAgent_, [this, index] { AnglePointPreselected(index); });
  }
  for (std::size_t index = 0; index < std::size(states); ++index) {
    // The states form a ring: the picks lead from 0 to 1, from 1 to 2 and from 2 back to 0, where
    // the next angle or item starts.
    AddAngleTransition(states[index], states[(index + 1) % std::size(states)], index);
    AddTransitionsToAxisState(states[index]);
  }
  AddTransitionsFromAxisState(states[0]);
  SetCursor(IsAngleByThreePoints() ? ZORMeasCursorType::FirstPoint : ZORMeasCursorType::Item);
}

ZORDialogState* ZORSiLaMeasureEdgeCmd::AddPickState(const char* promptKey) {
  // The pick states share the same three agents and differ in their prompt, so resetting an agent
  // acts on all of them.
  ZORDialogState* state = AddDialogState(CatalogText(kItemCatalog, promptKey));
  state->AddDialogAgent(edgeAgent_);
  state->AddDialogAgent(emptyAgent_);
  state->AddDialogAgent(indicationAgent_);
  AddFeedback(state, indicationAgent_, [this] { IndicationMoved(); });
  return state;
}

// A pick is accepted in the condition, so that a refused one is no step of undo.
void ZORSiLaMeasureEdgeCmd::AddItemTransitions(ZORDialogState* state) {
  AddFeedback(state, edgeAgent_, [this] { EdgePreselected(); });
  AddTransition(state, state, IsOutputSetCondition(emptyAgent_),
                Action([this] { MeasureEmptySelection(); }));
  // `CheckItemPick` fills `pick_` and resets the agent, so it must stand last. For an angle, the
  // `&&` stops before it and leaves the pick to the angle transition.
  AddTransition(state, state,
                AndCondition(IsOutputSetCondition(edgeAgent_),
                             [this] { return !IsAngleByThreePoints() && CheckItemPick(); }),
                PickAction([this] { AllElementsSelected(); }, PickEffect::Measures));
}

void ZORSiLaMeasureEdgeCmd::AddAngleTransition(ZORDialogState* from, ZORDialogState* to,
                                               std::size_t index) {
  // Only the third pick creates a measure. Undoing the first or second therefore puts back the
  // selection and leaves the measure and the panel's results alone.
  AddTransition(from, to,
                AndCondition(IsOutputSetCondition(edgeAgent_),
                             [this, index] { return Accept(ReadAnglePick(index)); }),
                PickAction([this, index] { AnglePointSelected(index); },
                           index == kLastAnglePick ? PickEffect::Measures : PickEffect::Selects));
}

bool ZORSiLaMeasureEdgeCmd::IsAngleByThreePoints() const {
  return panel_->GetInputType() == ZORMeasItemInputType::AngleThreePoints;
}

void ZORSiLaMeasureEdgeCmd::IndicationMoved() {
  ClearHover();
  // During an angle the cursor keeps telling which point comes next.
  if (!IsAngleByThreePoints()) SetCursor(ZORMeasCursorType::Item);
  indicationAgent_->InitializeAcquisition();
}

void ZORSiLaMeasureEdgeCmd::MeasureEmptySelection() {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "MeasureEmptySelection");
  SetCursor(ZORMeasCursorType::Item);
  EmptyHighlight();
  // Without the reset the agent's output would stay set, and the transition, which leads back to
  // the same state, could fire again.
  emptyAgent_->InitializeAcquisition();
}
