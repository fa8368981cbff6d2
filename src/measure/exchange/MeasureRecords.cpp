/*
 * Turns a record that has been read into a stored measure under a target. Both CreateMeasureFrom
 * overloads share CreateEmptyMeasure, then set the measure type and the fields of the sides or the
 * item, append dimensions and connect them, publish results and apply the graphics. A between
 * measure gets one distance dimension, while an item gets the dimensions that ItemDimensions picks
 * by item type. The slots used for values and points are those from which MeasureXmlWriter.cpp
 * takes them back, so the two must change together. Whether a measure was made is told by the
 * measure pointer, not by the HRESULT alone.
 */
#include "MeasureRecords.h"

#include "MeasureXmlVocabulary.h"
#include "ZORContainer.h"
#include "ZORISiMeasureFactory.h"
#include "ZORImportedMeasure.h"
#include "ZORKelMORVEXServicesUnstream.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORQEPMorvexServices.h"

namespace {

using Type = ZORKelDimensionType;

// Fills the point arguments of dimension setters for which a record has nothing to give.
constexpr ZORMathPoint kOrigin;

// Can return a success code and still leave `measure` null: when the container was found but has
// no factory interface, `found` is passed on as it is. Callers therefore test `measure` before
// using it.
HRESULT CreateEmptyMeasure(const MeasureRecord& record, ZORBaseUnknown* target,
                           ZORISiMeasure_var& measure) {
  ZORIContainer_var container;
  const HRESULT found =
      ZORSiMuFindElseCreateContainer(container, target, kMeasureContainerType, true);
  const ZORISiMeasureFactory_var factory = container;
  if (FAILED(found) || !factory) return found;

  // Under the root a measure is numbered; a name that needs no correction is to stay as it is.
  ZORUnicodeString name = ZORKelMORVEXServicesUnstream::GetCorrectMeasureName(record.name);
  // Compared before CheckNameForUnstream is handed the name, so that only the correction made by
  // GetCorrectMeasureName decides this flag.
  const bool noRoot = name == record.name;
  ZORQEPMorvexServices::CheckNameForUnstream(target, name);
  measure = factory->CreateMeasure(name, {}, nullptr, {}, nullptr, nullptr, nullptr, kOwnAxisMode,
                                   record.calculationType, noRoot);
  SetMeasureImported(measure, true);
  // Here a factory did exist, so a null measure counts as a failure, unlike the case without a
  // factory above.
  return measure ? found : E_FAIL;
}

// The measure numbers its sides from 1 while the array starts at 0: sides[0] is stored as side 1
// and sides[1] as side 2.
void SetSides(ZORISiMeasure& measure, const BetweenRecord& record) {
  int number = 0;
  for (const BetweenRecord::Side& side : record.sides) {
    ++number;
    measure.SetSelectionMode(number, side.mode);
    measure.SetExtentMode(number, side.extent);
    measure.SetSelectionPoints(number, side.selectionPoint);
    measure.SetEdgeType(number, side.edgeType);
  }
}

void AddDistance(ZORISiMeasure& measure, const BetweenRecord& record) {
  // The measure is kept even if no dimension could be appended; it then merely lacks the stored
  // distance.
  const auto distance = AppendDimension(measure, kDistanceDimension, record.calculationType);
  if (!distance) return;
  const auto& [first, second] = record.sides;
  distance->SetValue(record.distance);
  distance->SetValue2(kNoResult);
  distance->SetPoints(first.point, second.point, kOrigin);
  // An empty flag tests as false, so the maximum is stored only for the two maximum modes. With a
  // maximum of 12, both SetValue and SetDistancesMax receive 12; the XML writer takes a maximum
  // from GetDistancesMax and a minimum from GetValue.
  if (record.distanceFlag && record.distanceFlag != BetweenFlag::MinimumDistance) {
    distance->SetDistancesMax(record.distance);
    distance->SetPointsDistMax(first.point, second.point);
  }
  // The normal has no field of its own and travels in the first offset, from which BetweenResult
  // in the writer fetches it.
  distance->SetOffset1(record.normal, ZORNotify::No);
  // Entity points 1 and 2 belong to the first side, 3 and 4 to the second. The writer relies on
  // this order for its two edge infos.
  distance->SetEntityPoints(first.edgeStart, first.edgeEnd, second.edgeStart, second.edgeEnd);
}

// The ends of a maximum go where a measured maximum puts them; the components of either kind are
// those of its two ends, as a measured distance publishes them.
void PublishDistance(ZORISiMeasure& measure, const BetweenRecord& record) {
  using enum ZORMeasParamRhu;
  const ZORMathPoint& first = record.sides[0].point;
  const ZORMathPoint& second = record.sides[1].point;
  ResultsToPublish results;
  // Runs from the first end to the second and is not normalized here: ends (1, 0, 0) and (4, 0, 0)
  // give (3, 0, 0).
  results.Add(Direction, second - first);
  if (record.distanceFlag == BetweenFlag::MinimumDistance) {
    results.Add(Length, record.distance);
    results.Add(Point1, first);
    results.Add(Point2, second);
  } else {
    results.Add(DistanceMax, record.distance);
    results.Add(PointMax1, first);
    results.Add(PointMax2, second);
  }
  results.PublishOn(measure);
}

// Starts from the flags that the measure already has, so flags outside kDistanceModes survive. A
// chosen flag sets its own entry to 1 and the other two modes to 0; without one, the flags go back
// unchanged.
void SetDistanceFlags(ZORISiMeasure& measure, std::optional<BetweenFlag> chosen) {
  measure.SetCustomizationType(kOldCustomizationType);
  ZORResultCustomization flags{};
  measure.GetResultCustomization(flags);
  if (chosen) {
    for (const auto& [flag, keyword] : msr::kDistanceModes) flags[flag] = flag == chosen ? 1 : 0;
  }
  measure.SetResultCustomization(flags);
}

// Appends the dimensions of one item record. It keeps references to the measure and to the
// record's values, so both must outlive it; CreateMeasureFrom uses it as a temporary within one
// expression.
class ItemDimensions {
 public:
  ItemDimensions(ZORISiMeasure& measure, const ItemRecord& record)
      : measure_(measure), values_(record.values), calculationType_(record.calculationType) {
    // Read once, before any dimension is appended; the surface and volume dimensions take their
    // visibility from this copy.
    measure.GetResultCustomization(flags_);
  }

  // False for a record without a result.
  bool Add() const {
    switch (values_.itemType) {
      case ZORSiMeasureItemType::Point:
        AddPoint();
        return true;
      case ZORSiMeasureItemType::Edge:
        AddLength();
        // An arc ends up with two dimensions, Length first and Radius second. The Radius one
        // carries the angle and the centre, for which Length has no place.
        if (values_.edgeType == ZORSiMeasureEdgeType::Arc) AddRadius();
        return true;
      case ZORSiMeasureItemType::Surface:
        AddSurface();
        return true;
      case ZORSiMeasureItemType::Volume:
        AddVolume();
        return true;
      default:
        return false;
    }
  }

 private:
  // May give null, when no dimension was appended; the Add functions test for that and then leave
  // the dimension out.
  ZORISiDimension_var Append(const char* name, Type type, ZORNotify notify) const {
    auto dimension = AppendDimension(measure_, ItemDimension(name, type, notify), calculationType_);
    if (dimension) dimension->SetOwnerCommand(nullptr);
    return dimension;
  }

  bool Shows(ItemFlag flag) const { return flags_[flag] != 0; }

  void AddPoint() const {
    const auto point = Append("Point", Type::Point, ZORNotify::Yes);
    if (!point) return;
    point->SetShowValue(false, ZORNotify::No);
    point->SetPoints(values_.point, kOrigin, kOrigin);
    point->SetShowValue2(false, ZORNotify::Yes);
  }

  // Point 1 is the middle of the edge, points 2 and 3 are its start and end. EdgeValues in the
  // writer reads them in the same order.
  void AddLength() const {
    const auto length = Append("Length", Type::Length, ZORNotify::Yes);
    if (!length) return;
    length->SetValue2(0.0);
    length->SetValue(values_.length);
    length->SetShowValue2(false, ZORNotify::No);
    length->SetPoints(values_.middle, values_.start, values_.end);
    length->SetShowPoint1(false, ZORNotify::Yes);
  }

  // The first value is the radius and the second the angle. The three points are start, end and
  // centre, so the middle goes into the first entity point instead.
  void AddRadius() const {
    const auto radius = Append("Radius", Type::Radius, ZORNotify::Yes);
    if (!radius) return;
    radius->SetValue(values_.radius);
    radius->SetValue2(values_.angle);
    radius->SetShowValue2(false, ZORNotify::No);
    radius->SetPoints(values_.start, values_.end, values_.centre);
    radius->SetEntityPoints(values_.middle, kOrigin, kOrigin, kOrigin);
  }

  void AddSurface() const {
    const auto surface = Append(SurfaceName(values_.surfaceType), Type::Surface, ZORNotify::No);
    if (!surface) return;
    surface->SetValue(values_.area);
    // The second value of a surface is its radius, which the reader fills only for the radial
    // result type.
    surface->SetValue2(values_.radius);
    surface->SetPoints(values_.point, values_.point, kOrigin);
    surface->SetShowPoint2(false, ZORNotify::No);
    surface->SetShowPoint3(false, ZORNotify::Yes);
    surface->SetShowValue(Shows(ItemFlag::SurfaceArea), ZORNotify::No);
    surface->SetShowPoint1(Shows(ItemFlag::SurfaceCOfG), ZORNotify::Yes);
  }

  void AddVolume() const {
    const auto volume = Append("Volume", Type::Volume, ZORNotify::No);
    if (!volume) return;
    volume->SetValue(values_.volume);
    // The second value of a volume is its wet area.
    volume->SetValue2(values_.area);
    volume->SetPoints(values_.point, values_.point, kOrigin);
    volume->SetShowPoint3(false, ZORNotify::Yes);
    volume->SetShowValue(Shows(ItemFlag::Volume), ZORNotify::No);
    volume->SetShowValue2(Shows(ItemFlag::VolumeArea), ZORNotify::No);
    volume->SetShowPoint1(Shows(ItemFlag::VolumeCOfG), ZORNotify::No);
    volume->SetShowInertia(Shows(ItemFlag::Inertia), ZORNotify::Yes);
  }

  ZORISiMeasure& measure_;
  const ItemValues& values_;
  ZORSiCalculationType calculationType_;
  ZORResultCustomization flags_{};
};

}  // namespace

HRESULT CreateMeasureFrom(const BetweenRecord& record, ZORBaseUnknown* target,
                          ZORISpecObject_var& created) {
  ZORISiMeasure_var measure;
  const HRESULT result = CreateEmptyMeasure(record, target, measure);
  // Returns before `created` is touched, with whatever code CreateEmptyMeasure gave, which may be
  // a success.
  if (!measure) return result;

  measure->SetMeasureType(ZORKelMeasureType::Between);
  SetSides(*measure, record);
  AddDistance(*measure, record);
  ConnectDimensions(*measure, ZORNotify::No);
  PublishDistance(*measure, record);
  SetDistanceFlags(*measure, record.distanceFlag);
  ApplyGraphicProperties(*measure, record.graphics);
  created = measure;
  return result;
}

HRESULT CreateMeasureFrom(const ItemRecord& record, ZORBaseUnknown* target,
                          ZORISpecObject_var& created) {
  ZORISiMeasure_var measure;
  const HRESULT result = CreateEmptyMeasure(record, target, measure);
  if (!measure) return result;

  measure->SetMeasureType(ZORKelMeasureType::Item);
  measure->SetItemType(1, record.values.itemType);
  measure->SetEdgeType(1, record.values.edgeType);
  measure->SetSurfaceType(1, record.values.surfaceType);
  measure->SetPerimeter(record.values.perimeter);
  // Set for each kind of item; the plane is the default one unless the record was read with an
  // equation.
  measure->SetPlaneEquation(record.plane);
  // The item, edge and surface types are already on the measure when its dimensions are appended.
  const bool hasResult = ItemDimensions(*measure, record).Add();
  ConnectDimensions(*measure, ZORNotify::No);
  if (hasResult) PublishItemResults(*measure, record.values);
  ApplyGraphicProperties(*measure, record.graphics);
  created = measure;
  // For an item type without dimensions the call fails although `created` has been set, so the
  // caller may hold a measure along with the E_FAIL.
  return hasResult ? result : E_FAIL;
}
