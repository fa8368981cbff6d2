// The life cycle of the arcs command, and its three picks.

#include <array>

#include "PickAcceptance.h"
#include "TemporaryElements.h"
#include "TemporaryReps.h"
#include "ZORApplicationFrame.h"
#include "ZORFrmEditor.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasureDataForCmd.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSiLaMeasureArcsCmd.h"

namespace {

// The step numbers index both arrays, so prompts and cursors must stay in the order start, middle,
// end. `BuildGraph` also makes one state for each prompt and then looks it up by step.
constexpr std::array kPrompts{"IndicateStartPtMsg", "IndicateMidPtMsg", "IndicateEndPtMsg"};
constexpr std::array kCursors{ZORMeasCursorType::FirstPoint, ZORMeasCursorType::SecondPoint,
                              ZORMeasCursorType::ThirdPoint};

TempRep ShowMark(const ZORMathPoint& point) {
  TempRep mark = BuildPointRep(point);
  AddTempRepToViewer(mark);
  return mark;
}

}  // namespace

ZORSiLaMeasureArcsCmd::ZORSiLaMeasureArcsCmd(const ZORMeasureDataForCmd* data)
    : ZORMeasureCommand("MeasArcSection") {
  // A refused command stops before it has a panel or is counted in `ArcsCmdCount`. `Cancel`
  // therefore has to return early for it too, or it would use a missing panel and leave a count
  // that was not entered.
  if (!HasDocument() || !Has3DViewer() || !IsVisibleSpaceShown()) {
    Refuse();
    return;
  }
  PrepareDocument();
  // The remembered Keep choice is overruled in this one workbench, where the command starts with
  // Keep off.
  keep_ = ZORDlgMeasureArcsDialog::GetKeepState() && GetWorkbenchContextCode() != "Qy";
  ArcsCmdCount.Enter(this);
  if (data) measureToEdit_ = data->GetMeasure();
  ZORCSO* selection = GetEditor()->GetCSO();
  // A selection made beforehand may fill the steps through the agents, which `BuildGraph`
  // registers as clients of the selection. One with more elements than there are steps is dropped
  // as a whole, not cut short.
  if (selection->GetSize() > static_cast<int>(kStepCount)) selection->Empty();

  panel_ = MakeRef<ZORDlgMeasureArcsDialog>(ZORApplicationFrame::GetFrame()->GetMainWindow(), this,
                                            measureToEdit_ != nullptr);
  panel_->ShowKeep(keep_);
  if (measureToEdit_) LoadMeasure(measureToEdit_);
}

void ZORSiLaMeasureArcsCmd::SetDialog(ZORDlgDialog* panel) {
  // A null panel means that the dialog is gone, and the command must not outlive it. Another value
  // needs no action, because the constructor already holds the panel.
  if (!panel) RequestDelayedDestruction();
}

void ZORSiLaMeasureArcsCmd::Cancel() {
  if (IsRefused()) return;
  highlightSet_->Empty();
  ClearPreselection();
  pointMarks_.clear();
  // The measure is released with true only when Keep is off. Undo and redo pass false, as there
  // the host deals with the measure itself.
  ReleaseMeasure(!keep_);
  panel_->RequestDelayedDestruction();
  ResetCursor();
  ArcsCmdCount.Leave();
}

void ZORSiLaMeasureArcsCmd::BuildGraph() {
  // Editing an existing measure takes no picks, so the command then has no states at all.
  if (measureToEdit_) return;
  indicationAgent_ = AddAgent<ZORIndicationAgent>("Indication");
  std::vector<ZORDialogState*> states;
  states.reserve(std::size(kPrompts));
  for (const char* prompt : kPrompts) {
    states.push_back(AddDialogState(CatalogText(kArcsCatalog, prompt)));
  }
  // The states form a ring: the end step leads to (2 + 1) % 3 = 0, so the next pick starts a new
  // arc. Each state has its own path agent, while the indication agent is shared.
  for (const Step step : {kStart, kMiddle, kEnd}) {
    auto* agent = AddAgent<ZORPathElementAgent>("FirstElement");
    AddCSOClient(agent);
    states[step]->AddDialogAgent(agent);
    states[step]->AddDialogAgent(indicationAgent_);
    AddTransitions(states[step], states[(step + 1) % kStepCount], *agent);
  }
  ShowCursor();
}

void ZORSiLaMeasureArcsCmd::AddTransitions(ZORDialogState* from, ZORDialogState* to,
                                           ZORPathElementAgent& agent) {
  const auto isValid = [&agent] {
    if (IsPathAcceptable(agent.GetValue())) return true;
    // A refused path must be cleared from the agent, otherwise its output would stay set and the
    // state could not take a fresh pick.
    agent.InitializeAcquisition();
    return false;
  };
  AddTransition(from, to, AndCondition(IsOutputSetCondition(&agent), isValid),
                Action([this, &agent] { PointSelected(agent); }, [this] { UndoPick(); },
                       [this] { RedoPick(); }));
  AddFeedback(from, &agent, [this, &agent] { Preselect(agent); });
  // A move over empty space also has to clear the preview, because no path agent reports it.
  AddFeedback(from, indicationAgent_, [this] {
    ClearPreselection();
    ShowCursor();
    indicationAgent_->InitializeAcquisition();
  });
}

bool ZORSiLaMeasureArcsCmd::IsPathAcceptable(ZORPathElement* path) {
  if (ZORKelPathUtilsIn::IsApplicativeDataInPathElement(path)) return false;
  // The path is judged in the form in which it would be selected, so hovering and picking agree on
  // what is acceptable.
  const ZORPathElement_var element = BuildSelectionPreview(path, false);
  return ZORMeasureCalculations().IsAnAcceptableType(element, nullptr, nullptr,
                                                     ZORMeasModeOfCalc::ExactElseApproximate) !=
         ZORSiMeasureItemType::NotAcceptable;
}

void ZORSiLaMeasureArcsCmd::Preselect(const ZORPathElementAgent& agent) {
  ClearPreselection();
  ShowCursor();
  ZORPathElement* path = agent.GetValue();
  // The old preview is already gone here, so an unsuitable element leaves nothing highlighted.
  // Only a hover is previewed; a click is handled by `PointSelected`.
  if (agent.GetValuationState() != ZORValuationState::PreValuated || !IsPathAcceptable(path))
    return;
  preselectionSet_->AddElement(path);
  const ZORBaseUnknown* leaf = GetLeafElement(path);
  // A vertex is highlighted but gets no extra mark.
  if (!leaf || leaf->IsAKindOf("ZORVisuSolVertex")) return;
  if (const auto point = FindSelectionPoint(path, ZORMeasInputType::PointOnGeometry)) {
    previewMark_ = ShowMark(*point);
  }
}

void ZORSiLaMeasureArcsCmd::ClearPreselection() {
  preselectionSet_->Empty();
  RemoveTempRepFromViewer(previewMark_);
}

// The command keeps the point and not the agent, so that it is still there after an undo.
void ZORSiLaMeasureArcsCmd::PointSelected(ZORPathElementAgent& agent) {
  // The path is read before the agent is reset, since the reset discards the agent's value.
  const ZORPathElement_var path = agent.GetValue();
  agent.InitializeAcquisition();
  ClearPreselection();
  highlightSet_->Empty();

  const Step step = AwaitedStep();
  const std::optional<ZORMathPoint> point = PointFromPathElement(path);
  // Picks that were undone are still stored for redo, and a new pick makes them void. With five
  // stored and `pickCount_` at 3, the last two go and the new pick becomes the fourth.
  picks_.resize(pickCount_);
  picks_.push_back({point});
  if (step == kStart) {
    // The results of the previous arc stay on the panel until the first pick of the next one.
    panel_->ResetResults();
    if (point) panel_->ShowStartPoint(*point);
  } else if (step == kEnd) {
    PerformMeasure(path);
  }
  // The count moves only after the measuring, so until then `AwaitedStep` still names the step of
  // this pick, and `picks_.back()` is the pick that the measure belongs to.
  ++pickCount_;
  ShowProgress();
}

// The host's undo removes the measure that the pick made, and brings back the one that it removed.
void ZORSiLaMeasureArcsCmd::UndoPick() {
  // Once the count is lowered, `AwaitedStep` is the step that the undone pick had filled. The
  // entry stays in `picks_` for `RedoPick`.
  const Pick& pick = picks_[--pickCount_];
  if (AwaitedStep() == kEnd) panel_->ResetResults();
  // Only a pick that completed an arc has a measure to exchange; for the others the marks and the
  // cursor are enough.
  if (pick.arc) {
    ReleaseMeasure(false);
    measure_ = pick.removed;
  }
  ShowProgress();
}

// The redraw of an owned dimension hands its measure back through `RecoverMeasure`.
void ZORSiLaMeasureArcsCmd::RedoPick() {
  const Pick& pick = picks_[pickCount_++];
  if (pick.arc) {
    ReleaseMeasure(false);
    ShowResults(*pick.arc);
    Own(pick.made.radius);
    Own(pick.made.angle);
  }
  ShowProgress();
}

void ZORSiLaMeasureArcsCmd::ShowCursor() const { SetCursor(kCursors[AwaitedStep()]); }

void ZORSiLaMeasureArcsCmd::ShowProgress() {
  pointMarks_.clear();
  // Marks are shown for the unfinished arc only. After five picks two belong to it, so the loop
  // covers indices 3 and 4; after three picks it does not run and the marks vanish.
  for (std::size_t i = pickCount_ - AwaitedStep(); i < pickCount_; ++i) {
    // A pick without a point still counts as a step but has no mark.
    if (picks_[i].point) pointMarks_.push_back(ShowMark(*picks_[i].point));
  }
  ShowCursor();
}
