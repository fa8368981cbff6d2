// Reading a stored measure into the between command, and showing it in the panel.

#include "InputTypeRules.h"
#include "SelectionMotions.h"
#include "ZORError.h"
#include "ZORISiMeasureOperations.h"
#include "ZORMeasurePathUtils.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORSiLaMeasureBetwCmd.h"

namespace {

// Falls back to Other when the path has no measurable leaf or the query fails. The leaf gets the
// measure's configuration before it is asked for its type.
ZORSiMeasureSurfaceType SurfaceTypeOf(ZORPathElement* path, const ZORISiMeasure_var& measure) {
  const ZORISiMeasureOperations_var leaf = GetLeafElement(path);
  if (!leaf) return ZORSiMeasureSurfaceType::Other;
  const ZORSoftwareConfiguration_var configuration =
      ZORMfAlgoConfigServices::GetConfiguration(measure);
  leaf->SetConfiguration(configuration);
  return Attempt([&] { return leaf->GetSurfaceType(); }).value_or(ZORSiMeasureSurfaceType::Other);
}

// The item type in `shown` must be filled in already, as it decides whether a surface type is
// looked up. Without a path the name comes from the measure, and without a measure the name stays
// as it was.
void Describe(ZORBetweenPanelResults::Selection& shown, ZORPathElement* path,
              const ZORISiMeasure_var& measure, int side) {
  if (measure) measure->GetEdgeType(side, shown.edgeType);
  if (path) {
    shown.name = GetElementDisplayName(path);
  } else if (measure) {
    measure->GetProduct(side, shown.name);
  }
  if (shown.itemType == ZORSiMeasureItemType::Surface)
    shown.surfaceType = SurfaceTypeOf(path, measure);
}

// The type of a distance dimension does not tell what its second value is: it stays when an edition
// gives the measure an angle.
bool MayHaveCurveLength(const ZORISiMeasure_var& measure) {
  // One side that was not selected as a picked point is enough to rule out a curve length; the
  // second value is then read as an angle.
  for (const int side : {1, 2}) {
    auto mode = ZORMeasSelectionMode::AnyGeometry;
    measure->GetSelectionMode(side, mode);
    if (mode != ZORMeasSelectionMode::PickedPoint) return false;
  }
  return true;
}

void ReadInfiniteDisplay(ZORISiDimension& dimension, int side, BetweenSelection& selection) {
  // The number is raised before each read. Side 1 starts from 0 and reads vectors 1 and 2 for its
  // first element, then 3 and 4 for its second; side 2 starts one block further on.
  int number = (side - 1) * kInfiniteDisplayVectorsPerSide;
  for (ElementAxis* element : {&selection.firstElement, &selection.secondElement}) {
    dimension.GetInfiniteDisplayVector(++number, element->vector1);
    dimension.GetInfiniteDisplayVector(++number, element->vector2);
  }
  const bool first = side == 1;
  selection.firstElement.point1 = first ? dimension.GetEntityPoint1() : dimension.GetEntityPoint3();
  selection.secondElement.point1 =
      first ? dimension.GetEntityPoint2() : dimension.GetEntityPoint4();
}

}  // namespace

// A measure that comes back with a redo keeps the selections that came back with it.
void ZORSiLaMeasureBetwCmd::LoadMeasure(const ZORISiMeasure_var& measure) {
  LoadAxisSystem(measure);
  measure->GetResultCustomization(flagsOfResult_);
  results_ = {};
  measure->GetCalculationType(results_.calculationType);
  measure->GetItemType(reference_.number, results_.reference.itemType);
  measure->GetItemType(target_.number, results_.target.itemType);
  // Cleared first, so that a measure without one of these dimensions does not leave the pointer of
  // an earlier measure behind.
  distanceDimension_ = nullptr;
  angleDimension_ = nullptr;
  for (int i = 0; i < measure->GetNbDimensions(); ++i) {
    if (const ZORISiDimension_var dimension = measure->GetDimension(i))
      LoadDimension(measure, dimension);
  }
  if (measure == measureToEdit_) {
    reference_.selection = StoredSelection(reference_);
    target_.selection = StoredSelection(target_);
    // Set before UpdatePanelResults, which takes the elements' names from this pair.
    measured_ = {reference_.selection, target_.selection};
    ShowStoredInputTypes();
  }
  UpdatePanelResults(measure);
  // Manipulators that are already attached are left alone.
  const bool attached = distanceManipulators_.IsAttached() || angleManipulators_.IsAttached();
  if (!attached && !styleRestricted_) AttachManipulators();
}

// An edition starts from the measure's own way of selecting, not from the panel's last choice. The
// panel is not told to keep them for the next command.
void ZORSiLaMeasureBetwCmd::ShowStoredInputTypes() {
  for (Side* side : {&reference_, &target_}) {
    // Needs a reading on both sides. StoredSelection has just set one, whatever the measure
    // returned.
    side->selectionMode = side->selection.reading->mode;
    const ZORMeasInputType type = InputTypeOf(side->selectionMode, side->selection.extent);
    // The panel's type is worked out from mode and extent together, because the stored reading
    // only carries AnyGeometry as its type.
    IsReference(*side) ? panel_->SetRefInputType(type) : panel_->SetTargetInputType(type);
  }
}

void ZORSiLaMeasureBetwCmd::LoadDimension(const ZORISiMeasure_var& measure,
                                          const ZORISiDimension_var& dimension) {
  // Every dimension found is owned, including those of a type that is not read below.
  Own(dimension);
  const ZORKelDimensionType type = dimension->GetType();
  if (type == ZORKelDimensionType::Angle) {
    angleDimension_ = dimension;
    results_.angle = dimension->GetValue();
    results_.angleType = dimension->GetCalcType();
  } else if (type == ZORKelDimensionType::Distance ||
             type == ZORKelDimensionType::DistanceWithAngle) {
    distanceDimension_ = dimension;
    results_.distance = dimension->GetValue();
    (MayHaveCurveLength(measure) ? results_.curveLength : results_.angle) = dimension->GetValue2();
    results_.minPoint1 = dimension->GetPoint1();
    results_.minPoint2 = dimension->GetPoint2();
    // The third point is not a place but the components of the distance, hence the change to a
    // vector.
    results_.components = dimension->GetPoint3().AsVector();
    results_.maxDistance = dimension->GetDistancesMax();
    dimension->GetPointsDistMax(results_.maxPoint1, results_.maxPoint2);
  }
}

// Nothing is held where the measure stores no element, or one that is gone.
BetweenSelection ZORSiLaMeasureBetwCmd::StoredSelection(const Side& side) const {
  BetweenSelection selection;
  selection.stored = true;
  selection.path = MakeRef<ZORPathElement>();
  if (FAILED(measureToEdit_->GetSelection(side.number, selection.path))) selection.path = nullptr;
  // The starting value applies if the measure does not supply a mode.
  auto mode = ZORMeasSelectionMode::AnyGeometry;
  measureToEdit_->GetSelectionMode(side.number, mode);
  selection.reading = {ZORMeasInputType::AnyGeometry, mode};
  measureToEdit_->GetExtentMode(side.number, selection.extent);
  measureToEdit_->GetSelectionPoints(side.number, selection.pickPoint);
  if (selection.path) {
    // The measure may be edited before it was updated for a move.
    const SelectionMotions motions(measureToEdit_, {selection.path});
    // The point follows the element's movement since the measure was made, so that the two still
    // fit together. Index 0 is the one path handed over above; without a path there is nothing to
    // follow.
    selection.pickPoint = motions.Carry(0, selection.pickPoint);
  }
  // The vectors for infinite elements are read from the measure's first dimension. A measure
  // without one leaves both axes empty.
  if (const ZORISiDimension_var distance = measureToEdit_->GetDimension(0)) {
    ReadInfiniteDisplay(*distance, side.number, selection);
  }
  return selection;
}

void ZORSiLaMeasureBetwCmd::UpdatePanelResults(const ZORISiMeasure_var& measure) {
  // Before anything was measured the pair is empty, and Describe then falls back on the names
  // stored in the measure. Index 0 is the reference, index 1 the target.
  const SelectionPair pair = measured_.value_or(SelectionPair());
  Describe(results_.reference, pair[0].path, measure, reference_.number);
  Describe(results_.target, pair[1].path, measure, target_.number);
  panel_->SetResults(measure, results_);
  panel_->DisableShownElements();
}
