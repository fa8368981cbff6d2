// What the between command takes from an accepted pick.

#include <utility>

#include "InputTypeRules.h"
#include "TemporaryElements.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORSiLaMeasureBetwCmd.h"

using Type = ZORMeasInputType;

// The old selection is emptied before the one-shot reading is stored, since ReplaceSelection would
// otherwise wipe the reading. The element is taken last, into a fresh selection.
void ZORSiLaMeasureBetwCmd::FirstElementSelected(Side& side) {
  UpdatePrompt(side);
  ReplaceSelection(side, {});
  const Type type = AwaitedInputType(side);
  if (side.oneShotInputType) {
    // A type whose rule names no mode is stored with AnyGeometry.
    side.selection.reading = {type, RuleOf(type).mode.value_or(ZORMeasSelectionMode::AnyGeometry)};
  }
  TakeFirstElement(side, type);
  if (IsReference(side)) {
    DescribeReference();
  } else if (IsApproximateLeaf(side.selection.path) || type == Type::Intersection) {
    // An approximate target, or an intersection, cannot be measured against a reference point that
    // the engine would have to find by itself, so the reference gets an explicit point.
    ReduceReferenceToPoint();
  }
}

// A new reference also ends the measure before; a new target only replaces the old one.
void ZORSiLaMeasureBetwCmd::ReplaceSelection(Side& side, BetweenSelection selection) {
  ClearHover();
  // Read before the loop below, which empties the target and with it the answer.
  const bool followsMeasure = target_.selection.IsHeld();
  if (IsReference(side) || followsMeasure) EmptyHighlight();
  // For a new target both entries are the same side, and the second pass finds it already empty.
  // For a new reference the target goes too.
  for (Side* replaced : {&side, &target_}) {
    replaced->selection = {};
    RemoveTempRepFromViewer(replaced->pointMark);
    RemoveTempRepFromViewer(replaced->preview);
  }
  // Emptying the highlight also took out the reference, which still counts for the new target, so
  // it is shown again.
  if (!IsReference(side) && followsMeasure) ShowElement(reference_);
  side.selection = std::move(selection);
}

// Tries three outcomes in turn: an axis, a point, and otherwise the element itself. The pick point
// and the picture flag are read from the picked path, before an axis line can replace it.
void ZORSiLaMeasureBetwCmd::TakeFirstElement(Side& side, Type type) {
  BetweenSelection& selection = side.selection;
  selection.path = TakeElement(*side.firstAgent, type, &side.preview);
  GetSelectionPoint(selection.path, Type::PointOnGeometry, selection.pickPoint);
  selection.inGraphicRep = ZORKelPathUtilsIn::CheckForXTVInPathElement(selection.path);
  if (const auto axis = CaptureSurfaceAxis(selection.path, type)) {
    // There is no return here: the steps below go on with the axis line as the path.
    TakeAxis(side, axis->GetOrigin(), axis->GetDirection());
  }
  if (const auto point = FindSelectionPoint(selection.path, type, panel_->GetModeOfCalc())) {
    return TakeSelectionPoint(side, type, *point);
  }
  ShowElement(side);
  if (ShowsInfiniteForm(type)) {
    ZOR3DBagRep_var marks;
    // Kept for an intersection, whose second pick needs the first element's axis to draw the
    // extension lines. An element without one leaves an empty ElementAxis.
    selection.firstElement =
        BuildElementAxisReps(selection.path, marks, PlaneArrows::Without).value_or(ElementAxis());
    ShowDashed(elementMarks_, marks);
  }
}

void ZORSiLaMeasureBetwCmd::TakeSelectionPoint(Side& side, Type type, const ZORMathPoint& point) {
  if (type == Type::PickingAxis) {
    return TakeAxis(side, point, ZORMeasureVisuUtils::MEAS_GetSightDirection());
  }
  BetweenSelection& selection = side.selection;
  // The engine finds the point of an exact element by itself, but only against another exact one.
  if (type == Type::PointOnGeometry || IsApproximateLeaf(selection.path) ||
      IsApproximateLeaf(reference_.selection.path)) {
    selection.standIn = CreateTempSelectionPointElement(selection.path, type);
  }
  ShowPointMark(side, point);
  // The centre lies away from its arc, so the arc is highlighted as well to show what the point
  // belongs to.
  if (!restricted_ && (type == Type::ArcCenter || type == Type::AnyGeometry)) {
    highlightSet_->AddElement(selection.path);
  }
}

void ZORSiLaMeasureBetwCmd::TakeAxis(Side& side, const ZORMathPoint& point,
                                     const ZORMathVector& direction) {
  side.selection.BecomeAxis(point, direction);
  // The line takes the place of the point mark, so that replacing or undoing the pick treats it in
  // the same way.
  side.pointMark = BuildLineRep(point, direction);
  AddTempRepToViewer(side.pointMark);
}

void ZORSiLaMeasureBetwCmd::DescribeReference() {
  const BetweenSelection& selection = reference_.selection;
  panel_->ResetResults();
  std::optional<ZORMathPoint> point;
  // Only a selection that is measured as a point has coordinates to show. When no particular point
  // is found, the place of the pick serves; for other items the panel gets none.
  if (GetPathItemType(selection.Measured()).itemType == ZORSiMeasureItemType::Point) {
    point = FindSelectionPoint(selection.path, ReadingOf(reference_).type, panel_->GetModeOfCalc())
                .value_or(selection.pickPoint);
  }
  ShowPanelPoint(reference_, point);
}

void ZORSiLaMeasureBetwCmd::ReduceReferenceToPoint() {
  BetweenSelection& selection = reference_.selection;
  if (selection.standIn || IsApproximateLeaf(selection.path)) return;
  const Type type = ReadingOf(reference_).type;
  if (FindSelectionPoint(selection.path, type, panel_->GetModeOfCalc())) {
    selection.standIn = CreateTempSelectionPointElement(selection.path, type);
  }
}

bool ZORSiLaMeasureBetwCmd::AwaitsSecondElement(const Side& side) const {
  // A stored selection is already complete, even when the awaited type is an intersection.
  return !side.selection.stored && AwaitedInputType(side) == Type::Intersection;
}

void ZORSiLaMeasureBetwCmd::SecondElementSelected(Side& side) {
  if (AwaitsSecondElement(side)) TakeIntersection(side);
  // Reset only after TakeIntersection, because a one-shot choice has to last for both picks of an
  // intersection.
  side.oneShotInputType.reset();
  if (IsReference(side)) {
    UpdatePrompt(target_);
    Await(target_);
  } else {
    CompleteTarget();
  }
}

void ZORSiLaMeasureBetwCmd::TakeIntersection(Side& side) {
  BetweenSelection& selection = side.selection;
  const ZORPathElement_var second = TakeElement(*side.secondAgent, Type::Intersection);
  const auto point = FindIntersection(side, second);
  // Without an intersection point the first element's selection stays unchanged.
  if (!point) return;
  ClearHover();
  selection.pickPoint = *point;
  selection.standIn = CreateTempPointElement(*point);
  EmptyHighlight();
  // Detached and not removed, since an undo shows this same preview again through ShowElement.
  DetachTempRepFromViewer(side.preview);
  side.pointMark = BuildPointRep(*point);
  AddTempRepToViewer(side.pointMark);
  if (IsReference(side)) {
    selection.path = nullptr;
    ShowPanelPoint(side, point);
  }

  ZOR3DBagRep_var unused;
  selection.secondElement =
      BuildElementAxisReps(second, unused, PlaneArrows::Without).value_or(ElementAxis());
  ZOR3DBagRep_var lines;
  BuildExtensionLineReps(selection.firstElement, selection.secondElement, *point, lines);
  RemoveTempRepFromViewer(elementMarks_);
  ShowDashed(constructionLines_, lines);
}

void ZORSiLaMeasureBetwCmd::CompleteTarget() {
  ResetAgents();
  PerformMeasure();
  // In chain mode the target becomes the next reference, but only once the measure has been made
  // from both sides.
  if (panel_->GetMeasureMode() == ZORMeasureBetweenMode::Chain) SwapTargetToReference();
  UpdatePrompt(reference_);
  Await(reference_);
  UpdateMarkerValues();
}

void ZORSiLaMeasureBetwCmd::ShowElement(Side& side) {
  // An element without a preview rep is shown through the highlight set.
  if (!side.preview) return highlightSet_->AddElement(side.selection.path);
  SetBagRepLineType(side.preview.Get(), MarkLine::Solid);
  AddTempRepToViewer(side.preview);
}

void ZORSiLaMeasureBetwCmd::HideElement(Side& side) {
  DetachTempRepFromViewer(side.preview);
  // A worked-out point has no path, hence the test.
  if (side.selection.path) highlightSet_->RemoveElement(side.selection.path);
}

void ZORSiLaMeasureBetwCmd::ShowPointMark(Side& side, const ZORMathPoint& point) const {
  if (restricted_) return;
  side.pointMark = BuildPointRep(point);
  AddTempRepToViewer(side.pointMark);
}
