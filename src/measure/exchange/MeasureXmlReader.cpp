/*
 * Reads a between or an item measure from its XML element and creates it under a target.
 * ReadMeasure first fills a whole record through the ReadRoot overload for its type and calls
 * CreateMeasureFrom only if that succeeded, so a refused element leaves no half-made measure
 * behind. Each element is read by giving ReadChildren a list of the child names it allows, each
 * with a function that writes into the record. Failures are reported where they are found, through
 * Refuse, and then only passed upwards as an HRESULT.
 */
#include <algorithm>
#include <functional>

#include "MeasureRecords.h"
#include "MeasureXml.h"
#include "MeasureXmlVocabulary.h"
#include "ZORMeasureValueRanges.h"
#include "ZORMorvexLeafServices.h"
#include "ZORSystem.h"

using namespace msr;

namespace {

using Element = ZORLightXmlElement;
using Translator = ZORMorvexLightTranslatorServices;

// How to read the children of one name.
struct Child {
  // Only a view: the names passed in are the constants of the vocabulary, which last as long as
  // the program.
  std::string_view name;
  // Holds a reference to the value it fills, so a Child must not outlive the record. The lists
  // here live only for the duration of one ReadChildren call.
  std::function<HRESULT(const Element&)> read;
};

// Says why the element is refused, since the callers only learn that it is; answers `result`.
HRESULT Refuse(std::string_view element, const std::string& why, HRESULT result = E_FAIL) {
  // What does not parse leaves a root without a name.
  ReportProblem(std::string(element.empty() ? "the file" : element) + ' ' + why);
  // Returned so that a caller can report and fail in a single return statement.
  return result;
}

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// For elements with a reading function in this file. Such a function reports its own problem, so
// nothing is added here when it fails.
template <class Read, class Value>
Child Into(std::string_view name, Read read, Value& value) {
  return {name, [read, &value](const Element& element) { return read(element, value); }};
}

// One of the host's leaf forms.
template <class Value>
Child Leaf(std::string_view name, HRESULT (*translate)(const Element&, Value&), Value& value) {
  // The translator's failure is not reported elsewhere in this file, so it is reported here under
  // the child's name, and its own HRESULT is kept rather than replaced by E_FAIL.
  return {name, [translate, &value](const Element& element) {
            const HRESULT result = translate(element, value);
            return FAILED(result) ? Refuse(element.GetName(), "cannot be read", result) : result;
          }};
}

Child Point(std::string_view name, ZORMathPoint& point) {
  return Leaf(name, Translator::TranslateMorvex3DPoint, point);
}

// Children may come in any order, and again. One that is not `known` is refused, and so is an
// element without any.
HRESULT ReadChildren(const Element& element, std::initializer_list<Child> known) {
  if (element.GetChildren().empty()) return Refuse(element.GetName(), "holds nothing");
  for (const Element& child : element.GetChildren()) {
    const auto isNamed = [&](const Child& one) { return one.name == child.GetName(); };
    // The first entry with the name wins, so a name should stand only once in a list. A repeated
    // child is read again into the same value, and what it sets replaces the earlier reading.
    const Child* found = std::find_if(known.begin(), known.end(), isNamed);
    if (found == known.end()) {
      return Refuse(element.GetName(), "holds " + Quoted(child.GetName()) + ", which it may not");
    }
    // Stops at the first failure. Values from earlier children stay in the record, which is
    // harmless because ReadMeasure drops the record when reading fails.
    if (const HRESULT result = found->read(child); FAILED(result)) return result;
  }
  return S_OK;
}

// A value that no measure can hold, such as a negative length, was not measured.
bool ReadNumber(const Element& element, std::string_view name, const ZORValueRange& range,
                double& value) {
  // The pointer tells a missing attribute from an empty one, which matters for the message: "has
  // no length" for the first, and the quoted text for the second.
  const std::string* text = element.FindAttribute(name);
  const auto number = ParseReal(text ? *text : "");
  const auto refuse = [&](std::string_view noun) {
    Refuse(element.GetName(), text == nullptr ? "has no " + std::string(name)
                                              : "has " + std::string(name) + ' ' + Quoted(*text) +
                                                    ", which is no " + std::string(noun));
    return false;
  };
  // Checked in two steps so that the message can name what was expected: a text such as "abc" is
  // refused as no number, while "-3" for a length parses and is refused by the range.
  if (!number) return refuse(measure_range::kAnyNumber.noun);
  if (!range.Holds(*number)) return refuse(range.noun);
  // Reached only when both checks have passed; on refusal the caller's value keeps its default.
  value = *number;
  return true;
}

// The attribute may be absent or empty, but must not be anything else than a value of the range.
bool ReadOptionalNumber(const Element& element, std::string_view name, const ZORValueRange& range,
                        double& value) {
  // An absent attribute and an empty one look the same here. Both succeed without touching
  // `value`.
  return element.GetAttributeValue(name).empty() || ReadNumber(element, name, range, value);
}

// An unknown keyword leaves the value as it is.
template <class Table, class Value>
bool ReadKeyword(const Element& element, std::string_view name, const Table& table, Value& value) {
  // The caller learns from the result whether the keyword was known; callers that ignore it accept
  // the default of the record instead.
  const auto found = ValueOf(table, element.GetAttributeValue(name));
  value = found.value_or(value);
  return found.has_value();
}

// An unknown keyword refuses the element.
template <class Table, class Value>
bool RequireKeyword(const Element& element, std::string_view name, const Table& table,
                    Value& value) {
  // No table has an empty keyword, so a missing attribute is refused as well, and the message then
  // quotes an empty text.
  if (ReadKeyword(element, name, table, value)) return true;
  Refuse(element.GetName(), "has " + std::string(name) + ' ' +
                                Quoted(element.GetAttributeValue(name)) +
                                ", which it does not know");
  return false;
}

// Never fails. "ANYGEOMETRYINFINITE" changes only the extent and keeps the default mode
// AnyGeometry. "SURFACEONLY" has no row in the table either, so it leaves both fields at their
// defaults.
HRESULT ReadSelectionMode(const Element& element, BetweenRecord::Side& side) {
  if (element.GetValue() == kAnyGeometryInfinite) side.extent = ZORExtent::Infinite;
  side.mode = ValueOf(kSelectionModes, element.GetValue()).value_or(side.mode);
  return S_OK;
}

// The distance mode is allowed here but its value is dropped, because the one given with the
// distance itself decides. Without this entry ReadChildren would refuse the specification.
HRESULT ReadSpecification(const Element& element, BetweenRecord& record) {
  return ReadChildren(element, {Into(kSides[0].selectionMode, ReadSelectionMode, record.sides[0]),
                                Into(kSides[1].selectionMode, ReadSelectionMode, record.sides[1]),
                                Point(kSides[0].selectionPoint, record.sides[0].selectionPoint),
                                Point(kSides[1].selectionPoint, record.sides[1].selectionPoint),
                                {kDistanceMode, [](const Element&) { return S_OK; }}});
}

// Replaces what the attribute gave, since children are read after it. An unknown or empty text
// here clears the flag.
HRESULT ReadDistanceMode(const Element& element, BetweenRecord& record) {
  record.distanceFlag = ValueOf(kDistanceModes, element.GetValue());
  return S_OK;
}

// A distance of no value would pass for a measured 0.
HRESULT ReadDistance(const Element& element, BetweenRecord& record) {
  // The mode is accepted as an attribute as well as a child element; MeasureXmlWriter.cpp writes
  // the child.
  record.distanceFlag = ValueOf(kDistanceModes, element.GetAttributeValue(kDistanceMode));
  if (!ReadNumber(element, kDistanceValue, measure_range::kLength, record.distance)) return E_FAIL;
  // Tells ReadRoot that a distance was found. The number cannot tell it, as a measured distance
  // may itself be 0.
  record.hasDistance = true;
  return ReadChildren(element, {Point(kFirstPoint, record.sides[0].point),
                                Point(kSecondPoint, record.sides[1].point),
                                Into(kDistanceMode, ReadDistanceMode, record)});
}

HRESULT ReadEdgeInfo(const Element& element, BetweenRecord::Side& side) {
  // Side edges need a known type: an edge info without one is refused rather than left
  // Undetermined.
  if (!RequireKeyword(element, kEdgeType, kEdgeTypes, side.edgeType)) return E_FAIL;
  return ReadChildren(element, {Point(kSelectionStartPoint, side.edgeStart),
                                Point(kSelectionEndPoint, side.edgeEnd)});
}

HRESULT ReadBetweenResult(const Element& element, BetweenRecord& record) {
  // The result is ignored on purpose of the format's leniency: an unknown or missing calculation
  // type leaves NotComputed and the element is still read.
  ReadKeyword(element, kCalculationType, kCalculationTypes, record.calculationType);
  return ReadChildren(element,
                      {Into(kDistance, ReadDistance, record),
                       Into(kSides[0].edgeInfo, ReadEdgeInfo, record.sides[0]),
                       Into(kSides[1].edgeInfo, ReadEdgeInfo, record.sides[1]),
                       Leaf(kNormalVector, Translator::TranslateMorvex3DVector, record.normal)});
}

HRESULT ReadEdge(const Element& element, bool isArc, ItemValues& values) {
  // Also serves as the mark by which ReadRoot sees that a result was read. Setting it before the
  // checks does no harm, since a failed check makes the whole reading fail.
  values.itemType = ZORSiMeasureItemType::Edge;
  // Evaluation stops at the first attribute that is refused, so only one problem is reported per
  // element. Angle and radius are demanded for the arc result type only.
  const bool sound =
      RequireKeyword(element, kEdgeType, kEdgeTypes, values.edgeType) &&
      ReadNumber(element, kLength, measure_range::kLength, values.length) &&
      (!isArc || (ReadNumber(element, kAngle, measure_range::kAngle, values.angle) &&
                  ReadNumber(element, kRadius, measure_range::kLength, values.radius)));
  if (!sound) return E_FAIL;
  return ReadChildren(element,
                      {Point(kStartPoint, values.start), Point(kMiddlePoint, values.middle),
                       Point(kEndPoint, values.end), Point(kCenterPoint, values.centre)});
}

// `isRadial` comes from the result type and not from the surface type: a radius is demanded for
// "msr:MeasureItemRadialResultType" whatever surfaceType says.
HRESULT ReadSurface(const Element& element, bool isRadial, ItemRecord& record) {
  ItemValues& values = record.values;
  values.itemType = ZORSiMeasureItemType::Surface;
  const bool sound =
      RequireKeyword(element, kSurfaceType, kSurfaceTypes, values.surfaceType) &&
      ReadNumber(element, kArea, measure_range::kArea, values.area) &&
      ReadOptionalNumber(element, kPerimeter, measure_range::kLength, values.perimeter) &&
      (!isRadial || ReadNumber(element, kRadius, measure_range::kLength, values.radius));
  if (!sound) return E_FAIL;
  return ReadChildren(element,
                      {Point(kCentreOfGravity, values.point),
                       Leaf(kEquationPlane, Translator::TranslateMorvexPlane, record.plane)});
}

HRESULT ReadVolume(const Element& element, ItemValues& values) {
  values.itemType = ZORSiMeasureItemType::Volume;
  const bool sound = ReadNumber(element, kVolume, measure_range::kVolume, values.volume) &&
                     ReadNumber(element, kWetArea, measure_range::kArea, values.area);
  return sound ? ReadChildren(element, {Point(kCentreOfGravity, values.point)}) : E_FAIL;
}

// The same element name serves all kinds of item, so the "xsi:type" attribute chooses the reader.
HRESULT ReadItemResult(const Element& element, ItemRecord& record) {
  ReadKeyword(element, kCalculationType, kCalculationTypes, record.calculationType);
  const std::string type = element.GetAttributeValue(kType);
  // Compared as plain text including the "msr:" prefix, so a file that binds another prefix is not
  // recognized.
  if (type == kPointResultType) {
    record.values.itemType = ZORSiMeasureItemType::Point;
    return ReadChildren(element, {Point(kPoint, record.values.point)});
  }
  // An arc is an edge with two more required attributes; both kinds share one reader.
  if (type == kEdgeResultType || type == kArcResultType) {
    return ReadEdge(element, type == kArcResultType, record.values);
  }
  if (type == kPlaneResultType || type == kRadialResultType || type == kSurfaceResultType) {
    return ReadSurface(element, type == kRadialResultType, record);
  }
  if (type == kVolumeResultType) return ReadVolume(element, record.values);
  return Refuse(element.GetName(),
                "has " + std::string(kType) + ' ' + Quoted(type) + ", which it does not know");
}

// Without its result, a measure would publish zeros as measured values.
HRESULT ReadRoot(const Element& root, BetweenRecord& record) {
  const HRESULT result =
      ReadChildren(root, {Into(kSpecification, ReadSpecification, record),
                          Into(kBetweenResult, ReadBetweenResult, record),
                          Leaf(kGraphicProperties, ReadGraphicProperties, record.graphics)});
  // Checked after all children, because they may come in any order and the distance lies a level
  // deeper, within the result.
  if (FAILED(result) || record.hasDistance) return result;
  return Refuse(root.GetName(), "has no " + std::string(kDistance));
}

HRESULT ReadRoot(const Element& root, ItemRecord& record) {
  const HRESULT result =
      ReadChildren(root, {Into(kItemResult, ReadItemResult, record),
                          Leaf(kGraphicProperties, ReadGraphicProperties, record.graphics)});
  // NotAcceptable means that no item result was read, since each branch of ReadItemResult that
  // succeeds sets another type.
  if (FAILED(result) || record.values.itemType != ZORSiMeasureItemType::NotAcceptable) {
    return result;
  }
  return Refuse(root.GetName(), "has no " + std::string(kItemResult));
}

template <class Record>
HRESULT ReadMeasure(const Element* root, ZORBaseUnknown* target, ZORISpecObject_var& measure,
                    ZORUnicodeString& id) {
  if (root == nullptr) return E_FAIL;
  // Set before the reading starts, so the caller has the id even when the measure is refused.
  // Without the attribute it is "0".
  id = root->GetAttributeValue(kId, "0");
  Record record;
  record.name = root->GetAttributeValue(kName);
  // The overload is chosen by the type of the record, as is the CreateMeasureFrom below.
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
