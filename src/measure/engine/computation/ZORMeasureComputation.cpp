/*
 * Carries out a measure that one of two calls has set up, either between two selections or on a
 * list of items, and keeps its inputs and results together. An Init call comes first and decides
 * the kind, Compute then fills the results, and the getters hand out copies of them with the
 * configuration added. The annotation calls build on computed results, so they come last. Every
 * measure on an engine gets a fresh one with the same settings, so nothing carries over in it from
 * one measure to the next.
 */
#include "ZORMeasureComputation.h"

#include <cmath>

#include "BetweenPlacement.h"
#include "ItemPlacement.h"
#include "ItemSurvey.h"
#include "ZORIPrtPart.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureBuildScope.h"
#include "ZORMeasureCalculations.h"

namespace {

// A part that is being updated may hold back the events that bring its reps up to date.
void FlushEventsOfUpdatedPart(const ZORPathElement* selection) {
  // Nothing is flushed outside a running build, nor for a selection that has a product in its
  // path.
  if (!ZORMeasureBuildScope::IsRunning() || ZORKelPathUtilsIn::IsProductInPathElement(selection)) {
    return;
  }
  const ZORIMuiPartModelEventManagement_var events =
      ZORKelPathUtilsIn::IsPartInPathElement(selection);
  // The conversion gives null when there is no part or when it does not offer this interface.
  if (events) events->FlushModelEvents();
}

}  // namespace

ZORMeasureComputation::ZORMeasureComputation(const ZORMeasureComputation& other)
    : kind_(other.kind_),
      calculationMode_(other.calculationMode_),
      configuration_(other.configuration_),
      geometryTypeStatus_(other.geometryTypeStatus_),
      between_(other.between_),
      item_(other.item_) {}

HRESULT ZORMeasureComputation::InitBetween(
    ZORPathElement* selection1, ZORPathElement* selection2, ZORExtent extent1, ZORExtent extent2,
    ZORMeasSelectionMode mode1, ZORMeasSelectionMode mode2, const ZORMathPoint& pick1,
    const ZORMathPoint& pick2, const ZORMathPoint& point3, ZORMeasModeOfCalc calculationMode,
    bool reportCalculationTypes, ZORSoftwareConfiguration* configuration, bool onlyShown) {
  kind_ = Kind::Between;
  // The empty last member clears the leg direction that an earlier angle may have left;
  // ComputeMinimum fills it in again.
  between_.first = {selection1, extent1, mode1, {}};
  between_.second = {selection2, extent2, mode2, {}};
  // The picks are inputs, yet they are stored with the results because the angle computation works
  // on them there.
  between_.results.pick1 = pick1;
  between_.results.pick2 = pick2;
  between_.anglePoint = point3;
  between_.reportCalculationTypes = reportCalculationTypes;
  calculationMode_ = calculationMode;
  configuration_ = configuration;
  onlyShown_ = onlyShown;
  return S_OK;
}

HRESULT ZORMeasureComputation::InitItem(const std::vector<ZORPathElement*>& selections,
                                        ZORMeasModeOfCalc calculationMode,
                                        ZORMeasureItemMode itemMode, const ZORMathPoint& point,
                                        const ZORMathVector& direction,
                                        ZORSoftwareConfiguration* configuration, bool onlyShown) {
  // From here on Compute takes the way for items and ignores the kind of distance passed to it.
  kind_ = Kind::Item;
  item_.selections = selections;
  item_.mode = itemMode;
  item_.point = point;
  item_.direction = direction;
  calculationMode_ = calculationMode;
  configuration_ = configuration;
  onlyShown_ = onlyShown;
  return S_OK;
}

void ZORMeasureComputation::SetMeasureWithGeometryType(int status) { geometryTypeStatus_ = status; }

HRESULT ZORMeasureComputation::Compute(int betweenKind) {
  if (kind_ == Kind::Item) return ComputeItem();
  // Reached when neither Init call has set a kind.
  if (kind_ != Kind::Between) return E_FAIL;
  // Has to come before the measurement, which would otherwise work on reps that are not up to
  // date.
  FlushEventsOfUpdatedPart(between_.first.selection);
  return betweenKind == kMinimumDistance ? ComputeMinimum() : ComputeMaximum(betweenKind);
}

ZORBetweenResults ZORMeasureComputation::GetBetweenResults() const {
  ZORBetweenResults results = between_.results;
  results.configuration = configuration_;
  if (!between_.reportCalculationTypes) {
    // Changes the copy alone: a caller who did not ask for calculation types sees Exact, while the
    // stored types stay as computed.
    results.distanceType = results.angleType = ZORSiCalculationType::Exact;
  }
  return results;
}

ZORItemResults ZORMeasureComputation::GetItemResults() const {
  ZORItemResults results = item_.results;
  results.configuration = configuration_;
  return results;
}

ZORBetweenAnnotation ZORMeasureComputation::ComputeBetweenAnnotation(bool measureAgain) {
  ZORMeasureCalculations engine = MakeEngine();
  const ZORBetweenAnnotation annotation =
      PlaceBetweenAnnotation(engine, {between_.first.selection, between_.first.angleVector},
                             {between_.second.selection, between_.second.angleVector},
                             between_.results, calculationMode_, measureAgain);
  // The fit may have exchanged the angle, say 120 degrees for 60. Stored here, it makes the
  // results read afterwards agree with what is drawn.
  between_.results.angle = annotation.angle;
  return annotation;
}

ZORItemAnnotation ZORMeasureComputation::ComputeItemAnnotation() const {
  ZORMeasureCalculations engine = MakeEngine();
  // An item list can hold several selections, but the annotation is attached to the first.
  return PlaceItemAnnotation(engine, FirstItem(), item_.mode, item_.results);
}

// Measurements that need the configuration, the geometry type status or the shown-only setting get
// their engine here, so a new setting has to be passed on in this one place.
ZORMeasureCalculations ZORMeasureComputation::MakeEngine() const {
  ZORMeasureCalculations engine;
  engine.SetConfiguration(configuration_);
  engine.SetMeasureWithGeometryTypeStatus(geometryTypeStatus_);
  engine.SetMeasureOnlyShownElementsStatus(onlyShown_);
  return engine;
}

ZORPathElement* ZORMeasureComputation::FirstItem() const {
  // An empty list gives null, which is handed on to the measurement as it is.
  return item_.selections.empty() ? nullptr : item_.selections.front();
}

// The angle comes first: it may move the picks, and the distance is to see that.
HRESULT ZORMeasureComputation::ComputeMinimum() {
  ZORMeasureCalculations engine = MakeEngine();
  Side& first = between_.first;
  Side& second = between_.second;
  ZORBetweenResults& out = between_.results;
  // Besides the angle this yields the directions of the two legs, which the annotation later uses
  // to place the ends of the arc.
  engine.AngleBetween(first.selection, first.mode, first.extent, out.pick1, second.selection,
                      second.mode, second.extent, out.pick2, between_.anglePoint, out.angle,
                      out.angleType, first.angleVector, second.angleVector);
  // The distance call demands these two types, but nothing here reads them.
  auto type1 = ZORRealisedItemType::VolumeOrNone;
  auto type2 = ZORRealisedItemType::VolumeOrNone;
  engine.DistanceBetween(first.selection, first.mode, first.extent, out.pick1, second.selection,
                         second.mode, second.extent, out.pick2, calculationMode_, out.distance,
                         out.components.x, out.components.y, out.components.z,
                         out.sectionCurveValue, out.point1, out.point2, type1, nullptr, nullptr,
                         type2, nullptr, nullptr, out.distanceType);
  return S_OK;
}

HRESULT ZORMeasureComputation::ComputeMaximum(int kind) {
  const Side& first = between_.first;
  const Side& second = between_.second;
  ZORBetweenResults& out = between_.results;
  const HRESULT result = MakeEngine().DistanceMaximum(
      first.selection, second.selection, first.extent, second.extent, first.mode, second.mode,
      calculationMode_, kind, out.maximumDistance, out.maximumPoint1, out.maximumPoint2,
      out.distanceType);
  // Runs from the first point to the second. A maximum distance other than 0 also makes the
  // annotation take its short way, without edges or an arc.
  out.components = out.maximumPoint2 - out.maximumPoint1;
  return result;
}

HRESULT ZORMeasureComputation::ComputeItem() {
  if (item_.mode == ZORMeasureItemMode::Thickness) return ComputeThickness();
  if (item_.mode == ZORMeasureItemMode::AngleThreePoints) return ComputeAngle3Points();
  // The survey keeps a reference to the engine that may modify it, which cannot bind to a returned
  // temporary, so the engine needs a name.
  ZORMeasureCalculations engine = MakeEngine();
  return ItemSurvey(engine, calculationMode_, onlyShown_, item_.results).Run(item_.selections);
}

HRESULT ZORMeasureComputation::ComputeThickness() {
  ZORItemResults& out = item_.results;
  // Called on the class and not on an engine, so the settings that MakeEngine applies are not
  // passed on.
  const HRESULT result = ZORMeasureCalculations::MeasureThickness(FirstItem(), item_.point,
                                                                  item_.direction, out.value);
  // Uses the signed value, so it has to come before the sign is dropped below. A value of -3 along
  // (0,0,1) from the origin gives components and a second point of (0,0,-3), and then a value of
  // 3.
  out.components = item_.direction * out.value;
  out.point1 = item_.point;
  out.point2 = out.point1 + out.components;
  out.value = std::abs(out.value);
  out.itemType = ZORSiMeasureItemType::Thickness;
  // Set whatever the outcome, as the measurement itself reports no type.
  out.calculationType = ZORSiCalculationType::Approximate;
  return result;
}

HRESULT ZORMeasureComputation::ComputeAngle3Points() {
  ZORItemResults& out = item_.results;
  out.itemType = ZORSiMeasureItemType::AngleThreePoints;
  // Any other number of selections is measured from the first one alone, with null for the other
  // two.
  const bool hasThree = item_.selections.size() == 3;
  const HRESULT result = MakeEngine().MeasureAngle3Points(
      FirstItem(), hasThree ? item_.selections[1] : nullptr,
      hasThree ? item_.selections[2] : nullptr, calculationMode_, out.angle, out.angleXY,
      out.angleYZ, out.angleXZ, out.point1, out.meanCentre, out.point2, out.calculationType);

  const ZORMathVector firstLeg = out.point1 - out.meanCentre;
  const ZORMathVector secondLeg = out.point2 - out.meanCentre;
  // Parallel legs span no plane: their cross product gives no axis to turn about, so angle and
  // axis stay as they are.
  if (FAILED(result) || firstLeg.IsParallel(secondLeg)) return result;
  out.axis = firstLeg.Cross(secondLeg);
  // The axis must not point along the given direction. With legs along X and Y and a direction of
  // (0,0,1), the axis (0,0,1) is reversed and 90 degrees become 270; with (0,0,-1), or a direction
  // square to the axis, the angle stays 90.
  if (out.axis.Dot(item_.direction) > 0) {
    out.angle = 360 - out.angle;
    // Angle and axis change together, so that turning the first leg by the angle about the axis
    // still leads to the second.
    out.axis = -out.axis;
  }
  return result;
}
