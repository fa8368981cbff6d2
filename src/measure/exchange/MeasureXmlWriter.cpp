/*
 * Writes a stored between or item measure as an XML element. The two public functions name the
 * root and give it its attributes, then add the result (after a specification for a between
 * measure) and the graphic properties. Values come from the measure's fields and from its
 * dimensions, in the slots that MeasureRecords.cpp fills when it creates a measure. A number for
 * which no dimension was found is held as an empty optional and written as an empty attribute, so
 * that it can be told from a stored 0.
 */
#include <optional>

#include "MeasureFields.h"
#include "MeasureXml.h"
#include "MeasureXmlVocabulary.h"
#include "ZORMorvexLeafServices.h"

using namespace msr;

namespace {

using Element = ZORLightXmlElement;
using Generator = ZORMorvexLightGeneratorServices;
using EdgeType = ZORSiMeasureEdgeType;
using DimensionType = ZORKelDimensionType;

// For example, "msr:Distance" gives "msr:DistanceType".
std::string TypeNamedAfter(std::string_view name) { return std::string(name) + "Type"; }

Element Typed(std::string_view name, std::string_view type) {
  Element element(name);
  element.AddAttribute(kType, type);
  return element;
}

Element Typed(std::string_view name) { return Typed(name, TypeNamedAfter(name)); }

void AddPoint(Element& father, std::string_view name, const ZORMathPoint& point) {
  father.AddChild(Generator::CreateMorvex3DPoint(point, name));
}

// With the digits that read back as the same number; an empty text for a value that the measure
// lacks.
void AddNumber(Element& element, std::string_view name, std::optional<double> value) {
  element.AddAttribute(name, value ? FormatExact(*value) : std::string());
}

// Starts a result element for either kind of measure. If the measure gives no calculation type,
// NotComputed remains, which the table turns into "APPROXIMATE".
Element Result(std::string_view name, std::string_view type, ZORISiMeasure& measure) {
  auto calculationType = ZORSiCalculationType::NotComputed;
  measure.GetCalculationType(calculationType);
  Element result = Typed(name, type);
  result.AddAttribute(kCalculationType, KeywordOf(kCalculationTypes, calculationType));
  return result;
}

// Called before the measure is tested for null, so the root has its name, type and id even when
// there is nothing to write into it.
void StartRoot(Element& root, std::string_view name, ZORISiMeasure* measure, std::string_view id) {
  root.SetName(name);
  root.AddAttribute(kType, TypeNamedAfter(name));
  root.AddAttribute(kId, id);
  root.AddAttribute(kName, StoredAlias(measure));
}

void AddGraphicProperties(Element& root, const ZORISiMeasure_var& measure) {
  Element properties;
  WriteGraphicPropertiesXml(measure, properties);
  root.AddChild(std::move(properties));
}

// An infinite extent takes precedence over the selection mode, since only one keyword can be
// written: a side with both an infinite extent and EdgeOnly becomes "ANYGEOMETRYINFINITE".
std::string_view SelectionKeyword(ZORISiMeasure& measure, int side) {
  if (SideField(measure, &ZORISiMeasure::GetExtentMode, side) == ZORExtent::Infinite) {
    return kAnyGeometryInfinite;
  }
  const auto mode = SideField(measure, &ZORISiMeasure::GetSelectionMode, side);
  // Asks for the item type of this side, not of the first one; only a side on a surface without a
  // particular mode is "SURFACEONLY".
  const bool wholeSurface = mode == ZORMeasSelectionMode::AnyGeometry &&
                            StoredItemType(measure, side) == ZORSiMeasureItemType::Surface;
  return wholeSurface ? kSurfaceOnly : KeywordOf(kSelectionModes, mode, kAnyGeometry);
}

// None when the distance is switched off.
using DistanceFlag = std::optional<BetweenFlag>;

// The table order decides when several flags are set: with minimum and maximum both on, the
// minimum is written. If the flags cannot be had, they stay 0 and the distance counts as switched
// off.
DistanceFlag DistanceFlagOf(ZORISiMeasure& measure) {
  ZORResultCustomization flags{};
  measure.GetResultCustomization(flags);
  for (const auto& [flag, keyword] : kDistanceModes) {
    if (flags[flag] != 0) return flag;
  }
  return std::nullopt;
}

// A distance that is switched off gives an element with empty text, which the reader takes as no
// flag.
Element DistanceModeElement(DistanceFlag flag) {
  return Element(kDistanceMode, flag ? KeywordOf(kDistanceModes, *flag) : "");
}

Element Specification(ZORISiMeasure& measure) {
  Element specification = Typed(kSpecification);
  for (const int side : {1, 2}) {
    specification.AddChild(
        Element(kSides[side - 1].selectionMode, SelectionKeyword(measure, side)));
  }
  // A second loop, so that both modes come before both points: mode 1, mode 2, point 1, point 2.
  for (const int side : {1, 2}) {
    AddPoint(specification, kSides[side - 1].selectionPoint,
             SideField(measure, &ZORISiMeasure::GetSelectionPoints, side));
  }
  specification.AddChild(DistanceModeElement(DistanceFlagOf(measure)));
  return specification;
}

// Has three outcomes. A missing dimension gives an empty value, a distance that is switched off
// gives 0, and otherwise the value and ends come from the slots of the minimum or the maximum. The
// ends are default points in the first two cases.
Element Distance(ZORISiDimension* dimension, DistanceFlag flag) {
  std::optional<double> value;
  ZORMathPoint first;
  ZORMathPoint second;
  if (dimension != nullptr && flag == BetweenFlag::MinimumDistance) {
    value = dimension->GetValue();
    first = dimension->GetPoint1();
    second = dimension->GetPoint2();
  } else if (dimension != nullptr) {
    // An empty flag ends up here too, since it does not equal MinimumDistance; the flag is
    // therefore tested again before the maximum is read.
    value = flag ? dimension->GetDistancesMax() : 0.0;
    if (flag) dimension->GetPointsDistMax(first, second);
  }
  Element distance = Typed(kDistance);
  AddPoint(distance, kFirstPoint, first);
  AddPoint(distance, kSecondPoint, second);
  distance.AddChild(DistanceModeElement(flag));
  AddNumber(distance, kDistanceValue, value);
  return distance;
}

void AddEdgeInfo(Element& result, ZORISiMeasure& measure, int side, const ZORMathPoint& start,
                 const ZORMathPoint& end) {
  const EdgeType type = StoredEdgeType(measure, side);
  // Left out altogether, because the keyword table would write Undetermined as "CURVE" and it
  // would be read back as a real curve.
  if (type == EdgeType::Undetermined) return;
  Element info = Typed(kSides[side - 1].edgeInfo, kEdgeInfoType);
  AddPoint(info, kSelectionStartPoint, start);
  AddPoint(info, kSelectionEndPoint, end);
  info.AddAttribute(kEdgeType, KeywordOf(kEdgeTypes, type));
  result.AddChild(std::move(info));
}

Element BetweenResult(ZORISiMeasure& measure) {
  // The distance is expected in the first dimension; it may be null, and then no edge infos are
  // written.
  const ZORISiDimension_var dimension = measure.GetDimension(0);
  Element result = Result(kBetweenResult, TypeNamedAfter(kBetweenResult), measure);
  result.AddChild(Distance(dimension, DistanceFlagOf(measure)));
  if (dimension) {
    AddEdgeInfo(result, measure, 1, dimension->GetEntityPoint1(), dimension->GetEntityPoint2());
    AddEdgeInfo(result, measure, 2, dimension->GetEntityPoint3(), dimension->GetEntityPoint4());
  }
  // The vector is written even without a dimension, then with its default value.
  const ZORMathVector normal = dimension ? dimension->GetOffset1() : ZORMathVector();
  result.AddChild(Generator::CreateMorvex3DVector(normal, kNormalVector));
  return result;
}

// What the first dimension holds, when it is of that type.
struct MainValues {
  // Leaves both numbers empty when the first dimension is missing or of another type, so that a
  // value of another kind is not written under the wrong name.
  MainValues(ZORISiMeasure& measure, DimensionType type) {
    const ZORISiDimension_var dimension = measure.GetDimension(0);
    if (!dimension || dimension->GetType() != type) return;
    value = dimension->GetValue();
    value2 = dimension->GetValue2();
    point = dimension->GetPoint1();
  }

  std::optional<double> value;
  std::optional<double> value2;
  ZORMathPoint point;
};

// Gathers an edge from its dimensions, as an arc is spread over a Length and a Radius. Dimensions
// of other types are passed over.
struct EdgeValues {
  void Take(ZORISiDimension& dimension, bool isArc) {
    if (dimension.GetType() == DimensionType::Length) {
      length = dimension.GetValue();
      middle = dimension.GetPoint1();
      // For an arc, start and end come from the Radius dimension. Skipping them here keeps the
      // result the same whichever of the two dimensions comes first.
      if (!isArc) start = dimension.GetPoint2();
      if (!isArc) end = dimension.GetPoint3();
    } else if (dimension.GetType() == DimensionType::Radius) {
      radius = dimension.GetValue();
      angle = dimension.GetValue2();
      start = dimension.GetPoint1();
      end = dimension.GetPoint2();
      centre = dimension.GetPoint3();
    }
  }

  std::optional<double> length;
  std::optional<double> radius;
  std::optional<double> angle;
  ZORMathPoint start;
  ZORMathPoint middle;
  ZORMathPoint end;
  ZORMathPoint centre;
};

Element PointResult(ZORISiMeasure& measure) {
  Element result = Result(kItemResult, kPointResultType, measure);
  AddPoint(result, kPoint, MainValues(measure, DimensionType::Point).point);
  return result;
}

Element EdgeResult(ZORISiMeasure& measure) {
  const EdgeType type = StoredEdgeType(measure);
  const bool isArc = type == EdgeType::Arc;
  EdgeValues edge;
  // Goes through all dimensions, unlike MainValues, which looks only at the first. If two have the
  // same type, the later one wins.
  for (int index = 0; index < measure.GetNbDimensions(); ++index) {
    if (const ZORISiDimension_var dimension = measure.GetDimension(index))
      edge.Take(*dimension, isArc);
  }
  Element result = Result(kItemResult, isArc ? kArcResultType : kEdgeResultType, measure);
  AddPoint(result, kStartPoint, edge.start);
  AddPoint(result, kMiddlePoint, edge.middle);
  AddPoint(result, kEndPoint, edge.end);
  // An edge whose type is Undetermined is written as "CURVE", the last row of the table.
  result.AddAttribute(kEdgeType, KeywordOf(kEdgeTypes, type));
  AddNumber(result, kLength, edge.length);
  if (isArc) {
    AddPoint(result, kCenterPoint, edge.centre);
    AddNumber(result, kAngle, edge.angle);
    AddNumber(result, kRadius, edge.radius);
  }
  return result;
}

// Groups surface types by what their result carries beyond area and centre: planes an equation,
// the radial ones a radius, the rest nothing.
std::string_view SurfaceResultType(ZORSiMeasureSurfaceType type) {
  switch (type) {
    case ZORSiMeasureSurfaceType::Plane:
      return kPlaneResultType;
    case ZORSiMeasureSurfaceType::Cylinder:
    case ZORSiMeasureSurfaceType::Sphere:
    case ZORSiMeasureSurfaceType::Cone:
      return kRadialResultType;
    default:
      return kSurfaceResultType;
  }
}

Element SurfaceResult(ZORISiMeasure& measure) {
  const ZORSiMeasureSurfaceType type = StoredSurfaceType(measure);
  const std::string_view resultType = SurfaceResultType(type);
  const MainValues surface(measure, DimensionType::Surface);
  // Remains 0 if the measure stores none, and is then left out below.
  double perimeter = 0.0;
  measure.GetPerimeter(perimeter);

  Element result = Result(kItemResult, resultType, measure);
  AddPoint(result, kCentreOfGravity, surface.point);
  result.AddAttribute(kSurfaceType, KeywordOf(kSurfaceTypes, type));
  AddNumber(result, kArea, surface.value);
  if (perimeter != 0.0) AddNumber(result, kPerimeter, perimeter);
  // The second value of the surface dimension. It is written only for radial types, the ones for
  // which the reader demands it.
  if (resultType == kRadialResultType) AddNumber(result, kRadius, surface.value2);
  if (resultType == kPlaneResultType) {
    ZORMathPlane plane;
    measure.GetPlaneEquation(plane);
    result.AddChild(Generator::CreateMorvexPlane(plane, kEquationPlane));
  }
  return result;
}

Element VolumeResult(ZORISiMeasure& measure) {
  const MainValues volume(measure, DimensionType::Volume);
  Element result = Result(kItemResult, kVolumeResultType, measure);
  AddNumber(result, kVolume, volume.value);
  // The second value of the volume dimension is its area.
  AddNumber(result, kWetArea, volume.value2);
  AddPoint(result, kCentreOfGravity, volume.point);
  return result;
}

Element ItemResult(ZORISiMeasure& measure) {
  switch (StoredItemType(measure)) {
    case ZORSiMeasureItemType::Point:
      return PointResult(measure);
    case ZORSiMeasureItemType::Edge:
      return EdgeResult(measure);
    case ZORSiMeasureItemType::Surface:
      return SurfaceResult(measure);
    case ZORSiMeasureItemType::Volume:
      return VolumeResult(measure);
    default:
      // Gives an empty "xsi:type" and no children. ReadItemResult knows no such type, so an
      // element of this kind cannot be read back.
      return Result(kItemResult, {}, measure);
  }
}

}  // namespace

void WriteMeasureBetweenXml(const ZORISiMeasure_var& measure, const ZORUnicodeString& id,
                            Element& root) {
  StartRoot(root, kBetween, measure, id);
  // Without a measure the root stays childless, and the reader refuses such an element as holding
  // nothing.
  if (!measure) return;
  root.AddChild(Specification(*measure));
  root.AddChild(BetweenResult(*measure));
  AddGraphicProperties(root, measure);
}

void WriteMeasureItemXml(const ZORISiMeasure_var& measure, const ZORUnicodeString& id,
                         Element& root) {
  StartRoot(root, kItem, measure, id);
  if (!measure) return;
  root.AddChild(ItemResult(*measure));
  AddGraphicProperties(root, measure);
}
