// Undo and redo of the between command's picks. The host restores the features; the command puts
// back its selections and their marks.

#include <utility>

#include "ZORSiLaMeasureBetwCmd.h"

namespace {

// Detaching takes the mark out of the viewer but leaves it in its holder, so a later call can show
// the same mark again.
void ShowMark(TempRep& mark, bool shown) {
  if (shown) {
    AddTempRepToViewer(mark);
  } else {
    DetachTempRepFromViewer(mark);
  }
}

}  // namespace

ZORDiaAction ZORSiLaMeasureBetwCmd::FirstPickAction(Side& side) {
  const auto run = [this, &side] {
    RecordPicks();
    FirstElementSelected(side);
  };
  const auto undo = [this, &side] {
    // The pick's display goes first, because HideElement needs the path that RestorePicks is about
    // to swap out.
    ShowFirstPick(side, false);
    RestorePicks(undoPicks_, redoPicks_);
    if (IsReference(side)) ShowPanelPoint(side, std::nullopt);
    Await(side);
  };
  const auto redo = [this, &side] {
    // The reverse order of the undo: the selection has to be back before ShowFirstPick can show
    // its element.
    RestorePicks(redoPicks_, undoPicks_);
    ShowFirstPick(side, true);
  };
  return Action(run, undo, redo);
}

ZORDiaAction ZORSiLaMeasureBetwCmd::SecondPickAction(Side& side) {
  const auto run = [this, &side] {
    RecordPicks();
    SecondElementSelected(side);
  };
  const auto undo = [this, &side] {
    // An intersection on the reference side drops its path when it is completed. The selection
    // from before it must be back before ShowCompletion can show the first element again.
    RestorePicks(undoPicks_, redoPicks_);
    ShowCompletion(side, false);
    if (!IsReference(side)) ForgetMeasure();
    Await(side);
  };
  const auto redo = [this, &side] {
    // The display changes while the selection still holds the first element's path, which the
    // completed selection may lack.
    ShowCompletion(side, true);
    RestorePicks(redoPicks_, undoPicks_);
    if (!IsReference(side)) ForgetMeasure();
    Await(OtherSide(side));
  };
  return Action(run, undo, redo);
}

// Called before a pick changes anything, so that the state before it is what gets stored. A new
// pick ends the chance to redo older ones.
void ZORSiLaMeasureBetwCmd::RecordPicks() {
  undoPicks_.push_back({reference_.selection, target_.selection, measured_});
  redoPicks_.clear();
}

// `from` must not be empty. After the swaps `picks` holds the state that was current, and it goes
// to `to`, which makes undo and redo exact opposites.
void ZORSiLaMeasureBetwCmd::RestorePicks(std::vector<Picks>& from, std::vector<Picks>& to) {
  Picks picks = std::move(from.back());
  from.pop_back();
  std::swap(picks.reference, reference_.selection);
  std::swap(picks.target, target_.selection);
  std::swap(picks.measured, measured_);
  to.push_back(std::move(picks));
  ResetAgents();
  ClearHover();
}

void ZORSiLaMeasureBetwCmd::ShowFirstPick(Side& side, bool shown) {
  if (!shown) HideElement(side);
  // A pick that is complete with its point shows that mark alone; one that waits for a second
  // element also needs its element and dashed marks.
  if (side.pointMark && !AwaitsSecondElement(side)) return ShowMark(side.pointMark, shown);
  if (shown) ShowElement(side);
  ShowMark(elementMarks_, shown);
}

void ZORSiLaMeasureBetwCmd::ShowCompletion(Side& side, bool shown) {
  ShowMark(side.pointMark, shown);
  if (!AwaitsSecondElement(side)) return;
  ShowMark(constructionLines_, shown);
  if (shown) {
    HideElement(side);
  } else {
    ShowElement(side);
  }
}

// After a redo the visualisation hands the measure back, through the dimensions' owner.
void ZORSiLaMeasureBetwCmd::ForgetMeasure() {
  panel_->ResetResults();
  currentMeasure_ = nullptr;
  distanceDimension_ = nullptr;
  angleDimension_ = nullptr;
}
