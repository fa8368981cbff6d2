// The build of an item measure: one main dimension, and for an arc its radius and its angle.

#include "FeatureSupport.h"
#include "MeasureBuild.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMathDegrees.h"

namespace {

using ItemType = ZORSiMeasureItemType;
using Type = ZORKelDimensionType;

// The main dimension is at 0, so an arc has its length at 0, its radius at 1 and its angle at 2,
// which makes three in all.
constexpr int kRadiusIndex = 1;
constexpr int kAngleIndex = 2;
constexpr int kArcDimensionCount = 3;

constexpr DimensionKind Kind(const char* name, Type type, ZORNotify notify) {
  return {name, type, ZORKelMeasureCmdType::Item, notify};
}

constexpr DimensionKind kRadius = Kind("Radius", Type::Radius, ZORNotify::Yes);
// Serves twice: as the third dimension of an arc and as the main one of a three-point angle.
constexpr DimensionKind kAngle = Kind("Angle", Type::Angle, ZORNotify::Yes);

// None for an item type that has no results.
std::optional<DimensionKind> MainDimensionKind(const ZORItemResults& results) {
  // Volume and Complex share Type::Volume, so a measure that changes from one to the other keeps
  // its dimension in DimensionWriter::Write.
  switch (results.itemType) {
    case ItemType::Point:
      return Kind("Point", Type::Point, ZORNotify::Yes);
    case ItemType::Edge:
      return Kind("Length", Type::Length, ZORNotify::Yes);
    case ItemType::Surface:
      return Kind(SurfaceName(results.surfaceType), Type::Surface, ZORNotify::No);
    case ItemType::Volume:
      return Kind("Volume", Type::Volume, ZORNotify::No);
    case ItemType::Complex:
      return Kind("Complex", Type::Volume, ZORNotify::No);
    case ItemType::Thickness:
      return Kind("Thickness", Type::Distance, ZORNotify::No);
    case ItemType::AngleThreePoints:
      return kAngle;
    default:
      return std::nullopt;
  }
}

// Measures again from the stored inputs when BuildItem was given no record. The record is put into
// the build before it is computed, so it is there even after a failure.
HRESULT Compute(MeasureBuild& build, const StoredInputs& inputs) {
  const std::vector<ZORPathElement*> selections(build.selections.begin(), build.selections.end());
  ZORMeasureComputation& record = build.record.emplace();
  record.InitItem(selections, inputs.calculationMode,
                  static_cast<ZORMeasureItemMode>(inputs.sides[0].mode), {}, {},
                  inputs.configuration, inputs.onlyShown);
  record.SetMeasureWithGeometryType(inputs.geometryTypeStatus);
  if (const HRESULT status = record.Compute(); FAILED(status)) return status;
  // The record reports success also when it could measure nothing; its zeros are no result.
  const ZORItemResults results = record.GetItemResults();
  // One number that is not finite is enough to fail, and BuildItem then stops before it touches
  // the measure.
  return ResultOf(results.calculationType != ZORSiCalculationType::NotComputed &&
                  IsFinite(results));
}

// Writes the results, which are absolute, into the dimensions.
class DimensionWriter {
 public:
  // `motions` is null for elements that have just been picked.
  DimensionWriter(ZORISiMeasure& measure, ZORItemResults& results,
                  const ZORItemAnnotation& placement, const SelectionMotions* motions)
      : measure_(measure), results_(results), placement_(placement), motions_(motions) {}

  // An angle that is drawn as its reflex one is changed in the results too.
  void Write(const DimensionKind& mainKind) {
    // A dimension of another type would show, say, an area as a volume.
    const ZORISiDimension_var earlier = measure_.GetDimension(0);
    // The radius and angle of an earlier arc have to go with its length: when an arc edge becomes
    // a surface, all three are removed and Take appends a new main dimension.
    if (earlier && earlier->GetType() != mainKind.type) RemoveAllDimensions(measure_);

    // Asked for again rather than taken from `earlier`, which may just have been removed.
    const ZORISiDimension_var main = Take(measure_.GetDimension(0), mainKind);
    // Publishing does not depend on a dimension: without one this returns, and BuildItem still
    // fills the outcome.
    if (!main) return;
    switch (mainKind.type) {
      case Type::Point:
        return WritePoint(*main);
      case Type::Length:
        return WriteEdge(*main);
      case Type::Surface:
        return WriteSurface(*main);
      case Type::Volume:
        return WriteVolume(*main);
      case Type::Distance:
        return WriteThickness(*main);
      // Of the types that MainDimensionKind can give, only Angle is left for this branch.
      default:
        return WriteThreePointAngle(*main);
    }
  }

 private:
  // The existing dimension or a new one, owned by no command until one takes it again.
  ZORISiDimension_var Take(ZORISiDimension_var dimension, const DimensionKind& kind) {
    if (!dimension) dimension = AppendDimension(measure_, kind, results_.calculationType);
    if (dimension) dimension->SetOwnerCommand(nullptr);
    return dimension;
  }

  void WritePoint(ZORISiDimension& point) const {
    point.SetShowValue(false, ZORNotify::No);
    point.SetPoints(results_.centreOfGravity, ZORMathPoint(), ZORMathPoint());
    // Of the setters here that take a ZORNotify, only the last passes Yes, as in WriteEdge,
    // WriteSurface and WriteThickness. Keep it last, so that the notification follows the other
    // values.
    point.SetShowValue2(false, ZORNotify::Yes);
  }

  void WriteEdge(ZORISiDimension& length) {
    length.SetValue(results_.value);
    length.SetValue2(0.0);
    length.SetShowValue2(false, ZORNotify::No);
    // The middle of the edge takes the first place and is hidden below; the two ends follow as the
    // second and third points.
    length.SetPoints(results_.meanMiddle, results_.point1, results_.point2);
    PlaceLabelOnce(length, placement_.labelOffset);
    length.SetShowPoint1(false, ZORNotify::Yes);
    // Called for straight edges too, because an earlier arc may have left a radius and an angle to
    // remove.
    WriteOrRemoveArcDimensions();
  }

  void WriteOrRemoveArcDimensions() {
    const int count = measure_.GetNbDimensions();
    ZORISiDimension_var radius = measure_.GetDimension(kRadiusIndex);
    ZORISiDimension_var angle = measure_.GetDimension(kAngleIndex);
    // An imported circle has its radius but no angle.
    const bool radiusAlone = radius && !angle && radius->GetType() == Type::Radius;
    // Clears the local handles only. Dimensions at these places that are neither part of a full
    // set of three nor a lone radius are thus not removed or overwritten. An imported circle, with
    // a count of 2, keeps its radius and gets an angle appended at 2.
    if (count != kArcDimensionCount && !radiusAlone) radius = angle = nullptr;

    if (results_.edgeType != ZORSiMeasureEdgeType::Arc) {
      // Both handles were fetched before the first removal, so a shift of the remaining dimensions
      // cannot misdirect the second.
      RemoveDimension(radius);
      RemoveDimension(angle);
      return;
    }
    // The radius comes before the angle because new dimensions are appended, and the next build
    // looks for them at 1 and 2.
    radius = Take(radius, kRadius);
    angle = Take(angle, kAngle);
    if (radius) WriteRadius(*radius);
    if (angle) WriteAngle(*angle, KeepOrientation(*angle));
  }

  void WriteRadius(ZORISiDimension& radius) const {
    radius.SetValue(results_.radius);
    // Stored but not displayed. As the radius is written before the angle, this is the computed
    // angle, even where WriteAngle then changes to the reflex one.
    radius.SetValue2(results_.angle);
    radius.SetShowValue2(false, ZORNotify::No);
    radius.SetPoints(results_.point1, results_.point2, results_.meanCentre);
    radius.SetOffset1(results_.axis, ZORNotify::Yes);
    radius.SetOffset10(placement_.arcTextOffset, ZORNotify::Yes);
    radius.SetEntityPoints(results_.meanMiddle, {}, {}, {});
  }

  // Reads results_.angle, which WriteAngle overwrites, so it gives the computed angle only until
  // that call.
  OrientedAngle AngleAsComputed() const {
    return {results_.angle, results_.axis, placement_.angleDirection};
  }

  // The side from which the angle of other elements was drawn says nothing about newly picked ones.
  double OppositionTo(ZORISiDimension& dimension) const {
    // For newly picked elements the answer is 0.0, which counts as no opposition, and the
    // dimension is not consulted.
    return motions_ ? AngleAsComputed().OppositionTo(dimension, *motions_) : 0.0;
  }

  // A positive opposition means that the dimension was drawn from the other side, so 60 degrees is
  // then written as its reflex angle of 300. Zero or a negative value keeps the computed angle.
  OrientedAngle KeepOrientation(ZORISiDimension& dimension) const {
    const OrientedAngle angle = AngleAsComputed();
    return OppositionTo(dimension) > 0.0 ? angle.Reflex() : angle;
  }

  void WriteThreePointAngle(ZORISiDimension& dimension) {
    OrientedAngle angle = KeepOrientation(dimension);
    // The direction bisects the two legs, and a reflex angle's arc lies opposite.
    if (results_.angle > kHalfTurn && OppositionTo(dimension) == 0.0) {
      // With 200 degrees on newly picked elements the opposition is 0.0, so the direction is
      // turned round. Any other opposition leaves the direction that KeepOrientation chose.
      angle.direction = -angle.direction;
    }
    dimension.SetProjectedAngle(results_.angleXY, results_.angleYZ, results_.angleXZ);
    WriteAngle(dimension, angle);
  }

  void WriteAngle(ZORISiDimension& dimension, const OrientedAngle& angle) {
    const ZORMathPoint& vertex = results_.meanCentre;
    // FillTable publishes this number later, so the table agrees with the drawing. The record
    // keeps the computed angle, since results_ refers to the copy made in BuildItem.
    results_.angle = angle.degrees;
    dimension.SetValue(angle.degrees);
    dimension.SetValue2(results_.value);
    dimension.SetPoints(results_.point1, results_.point2, vertex);
    dimension.SetOffset1(angle.normal, ZORNotify::Yes);
    dimension.SetOffset3(angle.direction, ZORNotify::Yes);
    // The entity points form two pairs, one for each leg, and both start at the vertex.
    dimension.SetEntityPoints(vertex, results_.point1, vertex, results_.point2);
    dimension.SetLeaderLineOverlays(1, 1);
    dimension.SetInitialDirection(angle.direction);
    dimension.SetShowValue2(false, ZORNotify::Yes);
  }

  void WriteSurface(ZORISiDimension& surface) const {
    surface.SetValue(results_.area);
    surface.SetValue2(results_.radius);
    surface.SetPoints(results_.centreOfGravity, placement_.anchor, ZORMathPoint());
    PlaceLabelOnce(surface, placement_.labelOffset);
    surface.SetShowPoint2(false, ZORNotify::No);
    surface.SetShowPoint3(false, ZORNotify::Yes);
  }

  void WriteVolume(ZORISiDimension& volume) const {
    volume.SetValue(results_.volume);
    volume.SetValue2(results_.area);
    volume.SetPoints(results_.centreOfGravity, placement_.anchor, ZORMathPoint());
    volume.SetShowPoint3(false, ZORNotify::Yes);
  }

  void WriteThickness(ZORISiDimension& thickness) const {
    thickness.SetValue(results_.value);
    // A thickness has no second value, and kNoResult says so where 0 could pass for a result.
    thickness.SetValue2(kNoResult);
    // The third place holds the components of the thickness, not a position.
    thickness.SetPoints(results_.point1, results_.point2, results_.components);
    thickness.SetShowPoint2(false, ZORNotify::No);
    PlaceLabelOnce(thickness, placement_.labelOffset);
    thickness.SetOffset1({}, ZORNotify::Yes);
  }

  ZORISiMeasure& measure_;
  ZORItemResults& results_;
  const ZORItemAnnotation& placement_;
  const SelectionMotions* motions_;
};

// Must run once, after the dimensions have been written from absolute coordinates. Lengths, angles
// and areas stay as they are. The axis and the mean middle are not converted, because nothing that
// follows reads them; a new reader in FillTable would need them added here.
void ExpressIn(const ZORMathTransformation& frame, ZORItemResults& results) {
  results.point1 = frame * results.point1;
  results.point2 = frame * results.point2;
  results.meanCentre = frame * results.meanCentre;
  results.centreOfGravity = frame * results.centreOfGravity;
  results.components = frame * results.components;
  results.plane = frame * results.plane;
}

void FillSpan(const ZORItemResults& results, BuildOutcome& outcome) {
  outcome.Fill(ZORMeasParamRhu::Length, results.value);
  outcome.Fill(ZORMeasParamRhu::Point1, results.point1);
  outcome.Fill(ZORMeasParamRhu::Point2, results.point2);
}

void FillEdge(const ZORItemResults& results, BuildOutcome& outcome) {
  FillSpan(results, outcome);
  if (results.edgeType == ZORSiMeasureEdgeType::Arc) {
    outcome.Fill(ZORMeasParamRhu::Radius, results.radius);
    outcome.Fill(ZORMeasParamRhu::Angle, results.angle);
    outcome.Fill(ZORMeasParamRhu::Center, results.meanCentre);
  } else if (results.edgeType == ZORSiMeasureEdgeType::Line) {
    // The points are already in the result frame here, so the direction is too: from (0, 0, 0) to
    // (0, 0, 5) it is (0, 0, 1).
    outcome.Fill(ZORMeasParamRhu::Direction, (results.point2 - results.point1).Normalized());
  }
}

void FillThreePointAngle(const ZORItemResults& results, BuildOutcome& outcome) {
  outcome.Fill(ZORMeasParamRhu::Angle, results.angle);
  outcome.Fill(ZORMeasParamRhu::ProjAngleXY, results.angleXY);
  outcome.Fill(ZORMeasParamRhu::ProjAngleYZ, results.angleYZ);
  outcome.Fill(ZORMeasParamRhu::ProjAngleZX, results.angleXZ);
  outcome.Fill(ZORMeasParamRhu::Point1, results.point1);
  // Point2 is the vertex here and the second end moves to Point3, whereas FillSpan puts the second
  // end in Point2.
  outcome.Fill(ZORMeasParamRhu::Point2, results.meanCentre);
  outcome.Fill(ZORMeasParamRhu::Point3, results.point2);
}

// The cases that return publish no centre of gravity, while those that break reach the Gx entry at
// the end. A Point takes the default branch, so Gx is all that it publishes.
void FillTable(const ZORItemResults& results, BuildOutcome& outcome) {
  switch (results.itemType) {
    case ItemType::Edge:
      return FillEdge(results, outcome);
    case ItemType::AngleThreePoints:
      return FillThreePointAngle(results, outcome);
    case ItemType::Thickness:
      FillSpan(results, outcome);
      return outcome.Fill(ZORMeasParamRhu::Direction, results.components);
    case ItemType::Surface:
      outcome.Fill(ZORMeasParamRhu::Area, results.area);
      // A radius or perimeter of 0 is left out of the table rather than published as a measured
      // value.
      if (results.radius != 0.0) outcome.Fill(ZORMeasParamRhu::Radius, results.radius);
      if (results.perimeter != 0.0) outcome.Fill(ZORMeasParamRhu::Perimeter, results.perimeter);
      break;
    case ItemType::Volume:
    case ItemType::Complex:
      outcome.Fill(ZORMeasParamRhu::Volume, results.volume);
      outcome.Fill(ZORMeasParamRhu::Area, results.area);
      break;
    default:
      break;
  }
  outcome.Fill(ZORMeasParamRhu::Gx, results.centreOfGravity);
}

}  // namespace

HRESULT BuildItem(MeasureBuild& build, const StoredInputs& inputs, BuildOutcome& outcome) {
  // Has to be read before Compute, which creates a record and would make every build look like one
  // of newly picked elements.
  const bool picked = build.record.has_value();
  if (const HRESULT status = picked ? S_OK : Compute(build, inputs); FAILED(status)) {
    return status;
  }
  ZORItemResults results = build.record->GetItemResults();
  const auto mainKind = MainDimensionKind(results);
  // An item type without results fails here, before the measure has been changed.
  if (!mainKind) return E_FAIL;

  ZORISiMeasure& measure = *build.measure;
  const ZORItemAnnotation placement = build.record->ComputeItemAnnotation();
  measure.SetItemType(1, results.itemType);
  if (results.points.size() > 1) {
    ZORKelMeasFeatServices::SetSelectionCOGPoints(&measure, results.points);
  }
  // A null for the motions tells the writer not to compare the angle with the one drawn before.
  DimensionWriter(measure, results, placement, picked ? nullptr : &inputs.motions).Write(*mainKind);

  // The order is fixed: writing the dimensions may replace the angle and needs absolute places,
  // and the table needs both that angle and the converted places.
  ExpressIn(inputs.toResultFrame, results);
  FillTable(results, outcome);
  outcome.calculationType = results.calculationType;
  outcome.edgeTypes[0] = results.edgeType;
  outcome.surfaceType = results.surfaceType;
  outcome.perimeter = results.perimeter;
  outcome.plane = results.plane;
  return S_OK;
}
