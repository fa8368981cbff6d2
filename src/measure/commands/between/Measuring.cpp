// From the two selections of the between command to a stored measure.

#include "DisplayOptionsSwitch.h"
#include "MeasureExactness.h"
#include "MeasureTrace.h"
#include "TemporaryElements.h"
#include "ZORApplicationFrame.h"
#include "ZORISiMeasureOperations.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelMeasureExt.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasureComputation.h"
#include "ZORMeasureCreation.h"
#include "ZORMeasureLabelServices.h"
#include "ZORMeasurePathUtils.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORScope.h"
#include "ZORSettingRepository.h"
#include "ZORSiLaMeasureBetwCmd.h"

namespace {

using Pair = std::array<BetweenSelection, 2>;

// Whatever led to the computation, a pick, an edition or a recompute, its result is as exact as the
// engine found it.
constexpr bool kReportCalculationTypes = true;

bool IsPointOnSection(const BetweenSelection& selection) {
  return IsASectionResult(selection.standIn) &&
         selection.reading->mode == ZORMeasSelectionMode::PickedPoint;
}

// A reference may have been given under another type than the panel now shows, as in a chain. The
// engine takes the picture of a picked point for exact, so that mode must come with a real point.
void ReduceToPickedPoint(BetweenSelection& selection) {
  if (selection.reading->mode != ZORMeasSelectionMode::PickedPoint) return;
  if (selection.standIn || selection.stored) return;
  if (selection.reading->type == ZORMeasInputType::PointOnGeometry &&
      PointFromPathElement(selection.path)) {
    selection.standIn =
        CreateTempSelectionPointElement(selection.path, ZORMeasInputType::PointOnGeometry);
  } else {
    selection.reading->mode = ZORMeasSelectionMode::AnyGeometry;
  }
}

// Only two points on sections are measured along the section's curve.
void ReduceLoneSectionPoint(Pair& pair) {
  if (IsPointOnSection(pair[0]) && IsPointOnSection(pair[1])) return;
  for (BetweenSelection& selection : pair) {
    if (IsPointOnSection(selection))
      selection.standIn = CreateTempPointElement(selection.pickPoint);
  }
}

// While the user selects surfaces only, a cylinder is not taken for its axis.
void ApplySurfaceSelectionHeader(Pair& pair) {
  if (!IsSurfaceSelectionHeaderOn()) return;
  for (BetweenSelection& selection : pair) {
    const ZORISiMeasureOperations_var leaf = GetLeafElement(selection.Measured());
    if (leaf && leaf->IsACylinder()) selection.reading->mode = ZORMeasSelectionMode::SurfaceOnly;
  }
}

bool SkipsPartCheck(const Pair& pair) {
  return IsPartUIActivated() && (pair[0].inGraphicRep || pair[1].inGraphicRep);
}

// The record reports success also where it found nothing: its zeros or its marker would pass for
// a distance, drawn between points that were never measured. An element against itself, or against
// what holds it, is not measured at all.
void TellWhyNothingWasMeasured(const Pair& pair) {
  const bool oneElement = ComparePathElements(pair[0].Measured(), pair[1].Measured()) != 0;
  Inform(kBetweenCatalog, oneElement ? "MeasureSameElement" : "MeasureNotComputed");
}

std::vector<ZORMathVector> DisplayVectors(const Pair& pair) {
  std::vector<ZORMathVector> vectors;
  for (const BetweenSelection& selection : pair) {
    for (const ElementAxis& element : {selection.firstElement, selection.secondElement}) {
      vectors.insert(vectors.end(), {element.vector1, element.vector2});
    }
  }
  return vectors;
}

}  // namespace

// The reading of a side, its input type and selection mode, is the stored one or that of the panel
// and its last prompt. The steps from here to `measured_` may change the mode; the computation and
// the stored measure take it from there.
BetweenSelection ZORSiLaMeasureBetwCmd::PrepareSelection(Side& side) {
  BetweenSelection::Reading reading = ReadingOf(side);
  // The measure stores this mode too, or its rebuild would measure something else.
  if (IsReference(side) && reading.type == ZORMeasInputType::ProductOnly) {
    reading.mode = ZORMeasSelectionMode::WholeElement;
  }
  if (reading.type == ZORMeasInputType::AnyGeometryInfinite ||
      reading.type == ZORMeasInputType::PickingAxis) {
    side.selection.extent = ZORExtent::Infinite;
  }
  BetweenSelection prepared = side.selection;
  prepared.reading = reading;
  ReduceToPickedPoint(prepared);
  return prepared;
}

void ZORSiLaMeasureBetwCmd::PerformMeasure() {
  measured_ = {PrepareSelection(reference_), PrepareSelection(target_)};
  ReduceLoneSectionPoint(*measured_);
  ApplySurfaceSelectionHeader(*measured_);
  ReleaseMeasure(ReplacesCurrentMeasure(), false);
  if (!MeasurePair()) DropRefusedMeasure();
}

// The panel still shows the measure let go of, a kept one maybe, whose flags are no longer its own.
void ZORSiLaMeasureBetwCmd::DropRefusedMeasure() {
  DropCurrentMeasure();
  panel_->LetGoOfMeasure();
}

// A refused result leaves the measure as it was: it may be a kept one, and the user has asked for
// no deletion.
void ZORSiLaMeasureBetwCmd::RecomputeMeasure() {
  if (!currentMeasure_ || editing_ || !measured_) return;
  const ScopedValue editing(editing_, true);
  const ScopedValue edited(measureToEdit_, currentMeasure_);
  ReleaseDimensions();
  if (!MeasurePair()) KeepEarlierResult();
}

void ZORSiLaMeasureBetwCmd::AxisSystemChanged(AxisChange change) {
  const ZORDialogState* resting =
      change == AxisChange::SwitchedOff ? GetCurrentState() : reference_.firstState;
  if (stateBeforeAxis_ != resting || !axis_.path || !MeasureInHand() || !measured_) return;
  if (!(*measured_)[0].IsHeld() || !(*measured_)[1].IsHeld()) return;
  // A kept measure is measured again in place, so that a refused result leaves it as it was.
  if (!editing_ && !ReplacesCurrentMeasure()) return RecomputeMeasure();
  ReleaseMeasure(true, false);
  if (MeasurePair()) return;
  if (editing_) return KeepEarlierResult();
  DropRefusedMeasure();
}

bool ZORSiLaMeasureBetwCmd::MeasurePair() {
  const ZORTraceScope trace(kMeasureTrace, ClassName(), "PerformMeasure");
  ZORApplicationFrame::GetFrame()->SetBusyCursor();
  SelectionPair pair = *measured_;
  if (!editing_) {
    currentMeasure_ = CreateMeasureFeature(kMeasureBetweenKeyword, pair[0].Measured(), axis_.path,
                                           pair[1].Measured(), nullptr, 0, SkipsPartCheck(pair));
  }
  const ZORSoftwareConfiguration_var configuration = ConfigureMeasure();
  // Also after a failure, or the stored selections would be measured again without end.
  updateState_ = ZORMeasUpdateState::UpToDate;
  ZORMeasureComputation record;
  const std::optional<ZORBetweenResults> computed = Compute(record, pair, configuration);
  if (!computed) return false;

  // What is measured now is given where the axis system stands now.
  axis_.asMeasured.reset();
  TakeResults(*computed, pair);
  StoreSelections(pair, configuration);
  if (MeasureInHand()) BuildMeasure(record, pair);
  ExpressResultsInAxisSystem();
  UpdatePanelResults(MeasureInHand());
  if (!measureToEdit_) ZORMeasureVisuUtils::SetPropertiesOnMeasure(currentMeasure_);
  return true;
}

// The panel has already given the measure the flags that asked for the refused result.
void ZORSiLaMeasureBetwCmd::KeepEarlierResult() {
  const ZORISiMeasure_var measure = MeasureInHand();
  measure->SetResultCustomization(flagsOfResult_);
  TakeDimensions(measure);
  ShowOnDimensions(flagsOfResult_);
  UpdatePanelResults(measure);
}

std::optional<ZORBetweenResults> ZORSiLaMeasureBetwCmd::Compute(
    ZORMeasureComputation& record, const SelectionPair& pair,
    ZORSoftwareConfiguration* configuration) const {
  const auto& [reference, target] = pair;
  record.InitBetween(reference.Measured(), target.Measured(), reference.extent, target.extent,
                     reference.reading->mode, target.reading->mode, reference.pickPoint,
                     target.pickPoint, {}, panel_->GetModeOfCalc(), kReportCalculationTypes,
                     configuration, onlyShown_);
  record.SetMeasureWithGeometryType(
      ZORKelMeasFeatServices::IsMeasureOnGeometryTypeSet(MeasureInHand()));
  const int kind = DistanceKind();
  const bool computed = SUCCEEDED(record.Compute(kind));
  if (!computed && kind != kMinimumDistance) Inform(kItemCatalog, "MaxDistanceNotPossible");
  const ZORBetweenResults results = record.GetBetweenResults();
  if (results.distanceType == ZORSiCalculationType::NotComputed) {
    if (computed) TellWhyNothingWasMeasured(pair);
    return std::nullopt;
  }
  if (!IsExactEnough(pair, results.distanceType)) {
    Inform(kItemCatalog, "MeasureNotExact");
    return std::nullopt;
  }
  if (!computed) return std::nullopt;
  return results;
}

bool ZORSiLaMeasureBetwCmd::IsExactEnough(const SelectionPair& pair,
                                          ZORSiCalculationType type) const {
  return ::IsExactEnough(panel_->GetModeOfCalc(), type, pair[0].Measured(), pair[1].Measured());
}

int ZORSiLaMeasureBetwCmd::DistanceKind() const {
  ZORResultCustomization flags{};
  if (measureToEdit_) {
    measureToEdit_->GetResultCustomization(flags);
  } else if (const auto* settings = ZORSettingRepository::GetRepository(kPanelSettingsRepository)) {
    settings->ReadSetting(kBetweenFlagsKey, flags);
  }
  // The label and the rebuild go by the distance shown. The new scheme's kind agrees with it,
  // unless the flags were last changed under the old scheme.
  const ZORDistanceKind kind = ShownDistanceKind(flags);
  if (kind == ZORDistanceKind::Minimum) return kMinimumDistance;
  return kind == ZORDistanceKind::Maximum ? kMaximumBothWays : kMaximumFromFirst;
}

// The calculation type of the distance goes on from here to the stored measure and the panel.
void ZORSiLaMeasureBetwCmd::TakeResults(const ZORBetweenResults& computed, SelectionPair& pair) {
  pair[0].pickPoint = computed.pick1;
  pair[1].pickPoint = computed.pick2;
  results_ = {};
  results_.minPoint1 = computed.point1;
  results_.minPoint2 = computed.point2;
  results_.maxPoint1 = computed.maximumPoint1;
  results_.maxPoint2 = computed.maximumPoint2;
  results_.distance = computed.distance;
  results_.maxDistance = computed.maximumDistance;
  results_.components = computed.components;
  results_.angle = computed.angle;
  results_.curveLength = computed.sectionCurveValue;
  results_.calculationType = computed.distanceType;
  results_.angleType = computed.angleType;

  const auto describe = [&](ZORBetweenPanelResults::Selection& shown,
                            const BetweenSelection& side) {
    shown.name = GetElementDisplayName(side.path);
    shown.itemType =
        side.standIn ? ZORSiMeasureItemType::Point : GetPathItemType(side.path).itemType;
  };
  describe(results_.reference, pair[0]);
  describe(results_.target, pair[1]);
}

void ZORSiLaMeasureBetwCmd::StoreSelections(const SelectionPair& pair,
                                            ZORSoftwareConfiguration* configuration) {
  const ZORUnicodeString& referenceName = results_.reference.name;
  const ZORUnicodeString& targetName = results_.target.name;
  if (editing_) {
    ZORKelMeasFeatServices::UpdateDataForMeasureFeature(
        measureToEdit_, pair[0].Measured(), pair[1].Measured(), nullptr, referenceName, targetName,
        axis_.path, axis_.GlobalAxisMode(), results_.calculationType);
  } else if (currentMeasure_) {
    ReinitMeasureFeature(currentMeasure_, kMeasureBetweenKeyword, referenceName, pair[0].Measured(),
                         targetName, pair[1].Measured(), nullptr, axis_.path,
                         axis_.GlobalAxisMode(), results_.calculationType, configuration, 0,
                         SkipsPartCheck(pair));
    measureList_.emplace_back(currentMeasure_);
  }
}

void ZORSiLaMeasureBetwCmd::BuildMeasure(const ZORMeasureComputation& record,
                                         const SelectionPair& pair) {
  const ZORISiMeasure_var measure = MeasureInHand();
  const auto& [reference, target] = pair;
  if (!UseOldDisplayOptions()) ZORMeasureLabelServices::SetCurrentMeasure(measure);
  measure->SetMeasureType(ZORKelMeasureType::Between);
  measure->SetItemType(reference_.number, results_.reference.itemType);
  measure->SetItemType(target_.number, results_.target.itemType);
  ZORKelMeasureExt().BuildFromBetweenCommand(
      measure, reference.axisDirection.has_value(), target.axisDirection.has_value(),
      reference.axisDirection.value_or(ZORMathVector()),
      target.axisDirection.value_or(ZORMathVector()), reference.pickPoint, target.pickPoint,
      reference.extent, target.extent, reference.reading->mode, target.reading->mode, record,
      DisplayVectors(pair), reference.firstElement.point1, reference.secondElement.point1,
      target.firstElement.point1, target.secondElement.point1);

  measure->GetResultCustomization(flagsOfResult_);
  TakeDimensions(measure);
}

void ZORSiLaMeasureBetwCmd::TakeDimensions(const ZORISiMeasure_var& measure) {
  distanceDimension_ = measure->GetDimension(0);
  if (measure->GetNbDimensions() == 2) angleDimension_ = measure->GetDimension(1);
  Own(distanceDimension_);
  Own(angleDimension_);
  if (styleRestricted_) return;
  ApplyCustomisation();
  AttachManipulators();
}

// The points of a maximum distance stay absolute.
void ZORSiLaMeasureBetwCmd::ExpressResultsInAxisSystem() {
  if (!axis_.inForce) return;
  const ZORMathTransformation toAxis = axis_.FromAbsolute();
  results_.minPoint1 = toAxis * results_.minPoint1;
  results_.minPoint2 = toAxis * results_.minPoint2;
  results_.components = toAxis * results_.components;
  results_.minPointsInOtherAxis = true;
}
