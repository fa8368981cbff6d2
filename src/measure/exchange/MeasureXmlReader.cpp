#include <algorithm>
#include <functional>

#include "MeasureRecords.h"
#include "MeasureXml.h"
#include "MeasureXmlVocabulary.h"
#include "ZORMorvexLeafServices.h"

using namespace msr;

namespace {

using Element = ZORLightXmlElement;
using Translator = ZORMorvexLightTranslatorServices;

// How to read the children of one name.
struct Child {
  std::string_view name;
  std::function<HRESULT(const Element&)> read;
};

template <class Read, class Value>
Child Into(std::string_view name, Read read, Value& value) {
  return {name, [read, &value](const Element& element) { return read(element, value); }};
}

Child Point(std::string_view name, ZORMathPoint& point) {
  return Into(name, Translator::TranslateMorvex3DPoint, point);
}

// Children may come in any order, and again. One that is not `known` is refused, and so is an
// element without any.
HRESULT ReadChildren(const Element& element, std::initializer_list<Child> known) {
  for (const Element& child : element.GetChildren()) {
    const auto isNamed = [&](const Child& one) { return one.name == child.GetName(); };
    const Child* found = std::find_if(known.begin(), known.end(), isNamed);
    const HRESULT result = found != known.end() ? found->read(child) : E_FAIL;
    if (FAILED(result)) return result;
  }
  return ResultOf(!element.GetChildren().empty());
}

bool ReadNumber(const Element& element, std::string_view name, double& value) {
  const auto number = ParseReal(element.GetAttributeValue(name));
  value = number.value_or(value);
  return number.has_value();
}

// The attribute may be absent or empty, but must not be anything else than a number.
bool ReadOptionalNumber(const Element& element, std::string_view name, double& value) {
  return element.GetAttributeValue(name).empty() || ReadNumber(element, name, value);
}

template <class Table, class Value>
bool ReadKeyword(const Element& element, std::string_view name, const Table& table, Value& value) {
  const auto found = ValueOf(table, element.GetAttributeValue(name));
  value = found.value_or(value);
  return found.has_value();
}

HRESULT ReadSelectionMode(const Element& element, BetweenRecord::Side& side) {
  if (element.GetValue() == kAnyGeometryInfinite) side.extent = ZORExtent::Infinite;
  side.mode = ValueOf(kSelectionModes, element.GetValue()).value_or(side.mode);
  return S_OK;
}

HRESULT ReadSpecification(const Element& element, BetweenRecord& record) {
  return ReadChildren(element, {Into(kSides[0].selectionMode, ReadSelectionMode, record.sides[0]),
                                Into(kSides[1].selectionMode, ReadSelectionMode, record.sides[1]),
                                Point(kSides[0].selectionPoint, record.sides[0].selectionPoint),
                                Point(kSides[1].selectionPoint, record.sides[1].selectionPoint),
                                {kDistanceMode, [](const Element&) { return S_OK; }}});
}

HRESULT ReadDistanceMode(const Element& element, BetweenRecord& record) {
  record.distanceFlag = ValueOf(kDistanceModes, element.GetValue());
  return S_OK;
}

HRESULT ReadDistance(const Element& element, BetweenRecord& record) {
  record.distanceFlag = ValueOf(kDistanceModes, element.GetAttributeValue(kDistanceMode));
  if (!ReadOptionalNumber(element, kDistanceValue, record.distance)) return E_FAIL;
  return ReadChildren(element, {Point(kFirstPoint, record.sides[0].point),
                                Point(kSecondPoint, record.sides[1].point),
                                Into(kDistanceMode, ReadDistanceMode, record)});
}

HRESULT ReadEdgeInfo(const Element& element, BetweenRecord::Side& side) {
  if (!ReadKeyword(element, kEdgeType, kEdgeTypes, side.edgeType)) return E_FAIL;
  return ReadChildren(element, {Point(kSelectionStartPoint, side.edgeStart),
                                Point(kSelectionEndPoint, side.edgeEnd)});
}

HRESULT ReadBetweenResult(const Element& element, BetweenRecord& record) {
  ReadKeyword(element, kCalculationType, kCalculationTypes, record.calculationType);
  return ReadChildren(element,
                      {Into(kDistance, ReadDistance, record),
                       Into(kSides[0].edgeInfo, ReadEdgeInfo, record.sides[0]),
                       Into(kSides[1].edgeInfo, ReadEdgeInfo, record.sides[1]),
                       Into(kNormalVector, Translator::TranslateMorvex3DVector, record.normal)});
}

HRESULT ReadEdge(const Element& element, bool isArc, ItemValues& values) {
  values.itemType = ZORSiMeasureItemType::Edge;
  const bool sound = ReadKeyword(element, kEdgeType, kEdgeTypes, values.edgeType) &&
                     ReadNumber(element, kLength, values.length) &&
                     (!isArc || (ReadNumber(element, kAngle, values.angle) &&
                                 ReadNumber(element, kRadius, values.radius)));
  if (!sound) return E_FAIL;
  return ReadChildren(element,
                      {Point(kStartPoint, values.start), Point(kMiddlePoint, values.middle),
                       Point(kEndPoint, values.end), Point(kCenterPoint, values.centre)});
}

HRESULT ReadSurface(const Element& element, bool isRadial, ItemRecord& record) {
  ItemValues& values = record.values;
  values.itemType = ZORSiMeasureItemType::Surface;
  const bool sound = ReadKeyword(element, kSurfaceType, kSurfaceTypes, values.surfaceType) &&
                     ReadNumber(element, kArea, values.area) &&
                     ReadOptionalNumber(element, kPerimeter, values.perimeter) &&
                     (!isRadial || ReadNumber(element, kRadius, values.radius));
  if (!sound) return E_FAIL;
  return ReadChildren(element,
                      {Point(kCentreOfGravity, values.point),
                       Into(kEquationPlane, Translator::TranslateMorvexPlane, record.plane)});
}

HRESULT ReadVolume(const Element& element, ItemValues& values) {
  values.itemType = ZORSiMeasureItemType::Volume;
  const bool sound =
      ReadNumber(element, kVolume, values.volume) && ReadNumber(element, kWetArea, values.area);
  return sound ? ReadChildren(element, {Point(kCentreOfGravity, values.point)}) : E_FAIL;
}

HRESULT ReadItemResult(const Element& element, ItemRecord& record) {
  ReadKeyword(element, kCalculationType, kCalculationTypes, record.calculationType);
  const std::string type = element.GetAttributeValue(kType);
  if (type == kPointResultType) {
    record.values.itemType = ZORSiMeasureItemType::Point;
    return ReadChildren(element, {Point(kPoint, record.values.point)});
  }
  if (type == kEdgeResultType || type == kArcResultType) {
    return ReadEdge(element, type == kArcResultType, record.values);
  }
  if (type == kPlaneResultType || type == kRadialResultType || type == kSurfaceResultType) {
    return ReadSurface(element, type == kRadialResultType, record);
  }
  return type == kVolumeResultType ? ReadVolume(element, record.values) : E_FAIL;
}

HRESULT ReadRoot(const Element& root, BetweenRecord& record) {
  return ReadChildren(root, {Into(kSpecification, ReadSpecification, record),
                             Into(kBetweenResult, ReadBetweenResult, record),
                             Into(kGraphicProperties, ReadGraphicProperties, record.graphics)});
}

HRESULT ReadRoot(const Element& root, ItemRecord& record) {
  return ReadChildren(root, {Into(kItemResult, ReadItemResult, record),
                             Into(kGraphicProperties, ReadGraphicProperties, record.graphics)});
}

template <class Record>
HRESULT ReadMeasure(const Element* root, ZORBaseUnknown* target, ZORISpecObject_var& measure,
                    ZORUnicodeString& id) {
  if (root == nullptr) return E_FAIL;
  id = root->GetAttributeValue(kId, "0");
  Record record;
  record.name = root->GetAttributeValue(kName);
  const HRESULT result = ReadRoot(*root, record);
  return FAILED(result) ? result : CreateMeasureFrom(record, target, measure);
}

}  // namespace

HRESULT ReadMeasureBetweenXml(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                              ZORISpecObject_var& measure, ZORUnicodeString& id) {
  return ReadMeasure<BetweenRecord>(element, target, measure, id);
}

HRESULT ReadMeasureItemXml(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                           ZORISpecObject_var& measure, ZORUnicodeString& id) {
  return ReadMeasure<ItemRecord>(element, target, measure, id);
}
