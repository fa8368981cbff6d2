// What the item command shows under the cursor, what it makes of a pick, and how that is undone.

#include <cmath>
#include <utility>

#include "MeasureTrace.h"
#include "TemporaryReps.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORSiLaMeasureEdgeCmd.h"

namespace {

using Cursor = ZORMeasCursorType;

// Indexed by the number of the pick, 0 to 2, like the trace names below; both must keep one entry
// per pick state.
constexpr Cursor kAngleCursors[] = {Cursor::FirstPoint, Cursor::SecondPoint, Cursor::ThirdPoint};
constexpr const char* kAngleTraceNames[] = {"Element1Selected", "Element2Selected",
                                            "Element3Selected"};

void ShowPreview(TempRep& holder, const ZORRep_var& preview, MarkLine line) {
  SetBagRepLineType(preview, line);
  // The holder keeps the representation, and through it `ClearHover` or `RemoveFeedback` later
  // takes it out of the viewer.
  holder = preview;
  AddTempRepToViewer(holder);
}

}  // namespace

void ZORSiLaMeasureEdgeCmd::EdgePreselected() {
  if (IsAngleByThreePoints()) return AnglePointPreselected(0);
  ClearHover();
  // Once the output is set, the transition's condition deals with the pick, and no hover mark is
  // wanted.
  if (edgeAgent_->IsOutputSet()) return;
  const std::optional<Pick> pick = ReadItemPick();
  if (!pick) {
    SetCursor(Cursor::Item);
    return;
  }
  // Must follow `ReadItemPick`, which sets the cursor for the kind of element. This one replaces
  // it only when the pick would add or remove.
  ShowMultiCursor(pick->action);
  if (pick->preview) {
    ShowPreview(preselectionPreview_, pick->preview, MarkLine::Dashed);
  } else if (ItemMode() == ZORMeasureItemMode::Thickness) {
    ShowThicknessPreview(*pick);
  } else {
    preselectionSet_->AddElement(pick->element);
  }
}

void ZORSiLaMeasureEdgeCmd::AnglePointPreselected(std::size_t index) {
  ClearHover();
  SetCursor(kAngleCursors[index]);
  if (edgeAgent_->IsOutputSet()) return;
  if (const auto pick = ReadAnglePick(index)) preselectionSet_->AddElement(pick->element);
}

void ZORSiLaMeasureEdgeCmd::ShowMultiCursor(MultiAction action) {
  if (action == MultiAction::Replace) return;
  SetCursor(action == MultiAction::Add ? Cursor::AddItem : Cursor::RemoveItem);
}

void ZORSiLaMeasureEdgeCmd::ShowThicknessPreview(const Pick& pick) {
  double along = 0.0;
  if (FAILED(
          ZORMeasureCalculations::MeasureThickness(pick.element, pick.point, pick.normal, along)))
    return;
  // The sign gives the side on which the material lies. For example, -2.5 is drawn as a length of
  // 2.5 against the normal. When the computation fails, nothing is drawn.
  thicknessPreview_ = BuildLengthAnnotationReps(std::abs(along), pick.point,
                                                along < 0.0 ? -pick.normal : pick.normal);
  AddTempRepToViewer(thicknessPreview_, viewer_);
}

void ZORSiLaMeasureEdgeCmd::ClearHover() {
  // Only the marks of hovering go; the highlight and the preview of the selection stay.
  preselectionSet_->Empty();
  RemoveTempRepFromViewer(preselectionPreview_);
  RemoveTempRepFromViewer(thicknessPreview_);
}

bool ZORSiLaMeasureEdgeCmd::Accept(std::optional<Pick> pick) {
  // Done for a refused pick too, so that the agent can take the next one. The caller has already
  // read the agent's value, and `pick_` keeps its old content on a refusal.
  edgeAgent_->InitializeAcquisition();
  if (!pick) return false;
  pick_ = std::move(*pick);
  panel_->DisableShownElements();
  return true;
}

bool ZORSiLaMeasureEdgeCmd::CheckItemPick() {
  std::optional<Pick> pick = ReadItemPick();
  // With the modifier, a lone element that adds up to nothing only loses its highlight.
  if (pick && edgeAgent_->GetModifier() == ZORModifier::Control &&
      selection_.elements.size() == 1 && highlightSet_->IsMember(pick->element)) {
    highlightSet_->RemoveElement(pick->element);
    pick.reset();
  }
  return Accept(std::move(pick));
}

void ZORSiLaMeasureEdgeCmd::AllElementsSelected() {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "AllElementsSelected");
  std::vector<ZORPathElement_var>& elements = selection_.elements;
  if (pick_.action == MultiAction::Replace) elements.clear();
  const bool removes = pick_.action == MultiAction::Remove;
  if (removes) {
    // With A, B and C listed and `removeIndex` 1, A and C remain. The list cannot run empty, as
    // `DecideMultiAction` refuses to remove the last element.
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(pick_.removeIndex));
  } else {
    elements.push_back(pick_.element);
  }
  // After a removal the pick's preview would show the very element taken out.
  selection_.preview = removes ? nullptr : pick_.preview;
  selection_.polygon = pick_.polygon;

  // The type of the picked element stands for the whole list, because `DecideMultiAction` lets
  // only elements of the listed type join or leave.
  selection_.itemType = ItemMode() == ZORMeasureItemMode::Thickness
                            ? ZORSiMeasureItemType::Thickness
                            : GetPathItemType(pick_.element).itemType;
  ShowMultiCursor(pick_.action);
  ShowSelection();
  PerformMeasure(pick_.point, pick_.normal);
}

void ZORSiLaMeasureEdgeCmd::AnglePointSelected(std::size_t index) {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), kAngleTraceNames[index]);
  // The first point replaces the old selection entirely, with its preview and polygon, so that
  // three elements are listed when the third pick measures.
  if (index == 0) selection_ = {.itemType = ZORSiMeasureItemType::AngleThreePoints};
  selection_.elements.push_back(pick_.element);
  ShowSelection();
  if (index == kLastAnglePick) PerformMeasure({}, ZORMeasureVisuUtils::MEAS_GetSightDirection());
}

void ZORSiLaMeasureEdgeCmd::ShowSelection() {
  EmptyHighlight();
  ShowPreview(selectionPreview_, selection_.preview, MarkLine::Solid);
  // A single element with a preview is shown by that alone. With several, the preview covers just
  // the last pick, so the elements are highlighted too.
  if (selection_.preview && selection_.elements.size() == 1) return;
  if (selection_.polygon) return highlightSet_->AddElement(selection_.polygon);
  for (const ZORPathElement_var& element : selection_.elements) highlightSet_->AddElement(element);
}

// The host restores the features; the command puts back its selection.
ZORDiaAction ZORSiLaMeasureEdgeCmd::PickAction(std::function<void()> take, PickEffect effect) {
  const auto run = [this, take = std::move(take)] {
    // Saved before `take` runs: `RejectResult` goes back to this entry when a measure could not be
    // changed in place. The new pick also ends any redo.
    undoSelections_.push_back(selection_);
    redoSelections_.clear();
    take();
  };
  const auto undo = [this, effect] {
    RestoreSelection(undoSelections_, redoSelections_);
    if (effect == PickEffect::Measures) ForgetMeasure();
  };
  // Redo does not run `take` again, so nothing is measured anew.
  const auto redo = [this, effect] {
    RestoreSelection(redoSelections_, undoSelections_);
    if (effect == PickEffect::Measures) ForgetMeasure();
  };
  return Action(run, undo, redo);
}

void ZORSiLaMeasureEdgeCmd::RestoreSelection(std::vector<Selection>& from,
                                             std::vector<Selection>& to) {
  // `from` must not be empty. With S0 and S1 on the undo stack and S2 current, an undo makes S1
  // current, moves S2 to the redo stack and leaves S0.
  to.push_back(std::exchange(selection_, std::move(from.back())));
  from.pop_back();
  edgeAgent_->InitializeAcquisition();
  ClearHover();
  ShowSelection();
}

// The dimensions keep their owner, through which the visualisation hands the measure back.
void ZORSiLaMeasureEdgeCmd::ForgetMeasure() {
  panel_->ResetResults();
  // `RecoverMeasure` takes a measure only while the command holds none, so without this the one
  // that the host restores would not be loaded.
  currentMeasure_ = nullptr;
  itemDimension_ = nullptr;
  arcDimension_ = nullptr;
  angleDimension_ = nullptr;
}
