// The input types, prompts and measure modes of the between command.

#include <utility>

#include "InputTypeRules.h"
#include "TemporaryElements.h"
#include "ZORDlgCoordinateEntryDialog.h"
#include "ZORKelMeasureMarkerRep.h"
#include "ZORSiLaMeasureBetwCmd.h"

ZORMeasInputType ZORSiLaMeasureBetwCmd::PanelInputType(const Side& side) const {
  return IsReference(side) ? panel_->GetRefInputType() : panel_->GetTargetInputType();
}

// A one-shot type goes before the panel's: with AnyGeometry in the panel and a one-shot
// Coordinate, the side awaits a coordinate until InputTypeChanged clears the one-shot type.
ZORMeasInputType ZORSiLaMeasureBetwCmd::AwaitedInputType(const Side& side) const {
  return side.oneShotInputType.value_or(PanelInputType(side));
}

// A selection that carries its own reading keeps it, whatever the panel shows now. Otherwise the
// panel gives the type, and the mode is the one that UpdatePrompt last left in the side.
BetweenSelection::Reading ZORSiLaMeasureBetwCmd::ReadingOf(const Side& side) const {
  return side.selection.reading.value_or(
      BetweenSelection::Reading{PanelInputType(side), side.selectionMode});
}

void ZORSiLaMeasureBetwCmd::UpdatePrompt(Side& side) {
  // PointOnly has no mode in its rule, so a change from EdgeOnly to PointOnly leaves selectionMode
  // at EdgeOnly.
  side.selectionMode = RuleOf(PanelInputType(side)).mode.value_or(side.selectionMode);
  ShowPrompt(side);
}

void ZORSiLaMeasureBetwCmd::ShowPrompt(const Side& side) const {
  const ZORMeasInputType type = PanelInputType(side);
  const InputTypeRule rule = RuleOf(type);
  if (type == ZORMeasInputType::Coordinate) SetCursor(ZORMeasCursorType::Coordinates);
  // A type without a rule, such as ProductOnly, clears the message. For EdgeOnly on a side with
  // the key "Ref", the text is looked up under "RefEdgeOnlyMsg".
  side.firstState->SetMessage(
      rule.prompt.empty() ? "" : CatalogText(kBetweenCatalog, side.key + std::string(rule.prompt)));
}

void ZORSiLaMeasureBetwCmd::InputTypeChanged(Side& side) {
  // This comes first because AwaitedInputType below would otherwise still answer with the one-shot
  // type instead of the panel's new one.
  side.oneShotInputType.reset();
  UpdatePrompt(side);
  ResetAgents();
  // The dialog stays with the side whose point is being typed.
  if (GetCurrentState() == OtherSide(side).coordinateState) return;
  // IsAlreadyGiven can overwrite the side's selection, so it is not a mere query; testing
  // IsReference first keeps it from running for the target.
  const bool given = IsReference(side) && IsAlreadyGiven(side);
  if (!given && AwaitedInputType(side) == ZORMeasInputType::Coordinate) {
    ShowCoordinateDialog(side);
  } else if (coordinateDialog_) {
    coordinateDialog_->Hide();
  }
}

void ZORSiLaMeasureBetwCmd::Await(const Side& side) {
  cursorType_ = side.cursor;
  SetCursor(cursorType_);
  SetPickingRep(side.marker);
}

void ZORSiLaMeasureBetwCmd::SetPickingRep(ZORRep* marker) const {
  auto* viewer = Query<ZORNavigation3DViewer>(viewer_);
  if (viewer && markerMode_ != MarkerMode::Off) viewer->Get3DPicking().SetRep(marker);
}

// A measure whose update has failed is taken again on those of its selections that still exist.
bool ZORSiLaMeasureBetwCmd::IsAlreadyGiven(Side& side) {
  // This branch ends itself: MeasurePair sets updateState_ to UpToDate even when the computation
  // fails, so the stored selections are not offered again and again.
  if (measureToEdit_ && updateState_ == ZORMeasUpdateState::Failed) {
    BetweenSelection stored = StoredSelection(side);
    if (stored.IsHeld()) {
      side.selection = std::move(stored);
      return true;
    }
  }
  // In Chain and Fan a held reference serves the next measure too, so only a new target has to be
  // picked.
  return IsReference(side) && panel_->GetMeasureMode() != ZORMeasureBetweenMode::Between &&
         side.selection.IsHeld();
}

void ZORSiLaMeasureBetwCmd::MeasureModeChanged() {
  const ZORMeasureBetweenMode mode = panel_->GetMeasureMode();
  const ZORMeasureBetweenMode earlier = std::exchange(measureMode_, mode);
  // The agents are reset even if the mode turns out to be the same, so this stays above the early
  // return.
  ResetAgents();
  if (mode == earlier) return;
  // The first element of an intersection belongs to the measure to come, not to the last one.
  const bool targetIsPast = GetCurrentState() != target_.secondState;
  if (targetIsPast && mode == ZORMeasureBetweenMode::Between &&
      earlier == ZORMeasureBetweenMode::Fan) {
    HideElement(target_);
    ReplaceSelection(target_, {});
  }
  if (earlier == ZORMeasureBetweenMode::Chain) ReleaseChainLink();
  if (targetIsPast && mode == ZORMeasureBetweenMode::Chain) SwapTargetToReference();
  if (mode == ZORMeasureBetweenMode::Between &&
      AwaitedInputType(reference_) == ZORMeasInputType::Coordinate) {
    // Outside Between a held reference kept the coordinate dialog away. Now the reference is to be
    // entered anew, so the dialog is brought up here.
    InputTypeChanged(reference_);
  }
  UpdatePrompt(reference_);
}

// Without a target the reference stays: the command may already be waiting for the target.
void ZORSiLaMeasureBetwCmd::SwapTargetToReference() {
  if (!target_.selection.IsHeld()) return;
  // The old link has to go before its element is overwritten on the next line, or that element
  // would never be released.
  ReleaseChainLink();
  chainLink_.element = reference_.selection.path;
  // After a measure from A to B, the link holds A, the reference becomes B and the target is
  // empty, so a pick of C measures B to C. A second call in a row stops at the test above.
  reference_.selection = std::exchange(target_.selection, {});
  chainLink_.pointMark = std::exchange(reference_.pointMark, std::move(target_.pointMark));
  chainLink_.preview = std::exchange(reference_.preview, std::move(target_.preview));
}

void ZORSiLaMeasureBetwCmd::ReleaseChainLink() {
  ReleaseTempElement(chainLink_.element, highlightSet_);
  chainLink_ = {};
}
