#include "NodeFaults.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "NodeForm.h"
#include "ZORMeasureNodeNames.h"
#include "ZORUnicodeString.h"

namespace node_form {
namespace {

using namespace measure_node;
using Fault = std::optional<std::string>;

constexpr std::string_view kPathType = "path";

struct TypedName {
  std::string_view name;
  std::string_view type;
};

// Every attribute that a reader looks for, under the type under which it looks. Others are free.
constexpr TypedName kTypes[] = {{kDistanceMode, kIntegerType},
                                {kExtentModes, kIntegerType},
                                {kSelectionPoints, kRealType},
                                {kCalculationType, kIntegerType},
                                {kEdgeTypes, kIntegerType},
                                {kItemTypes, kIntegerType},
                                {kResults, kComponentType},
                                {kSurfaceTypes, kIntegerType},
                                {kAxisSystem, kPathType},
                                {kCalculationMode, kIntegerType},
                                {kSelections, kPathType},
                                {kSelectionCounts, kIntegerType},
                                {kSelectionModes, kIntegerType},
                                {kOffset, kRealType},
                                {kCustomization, kIntegerType},
                                {kCustomizationScheme, kIntegerType},
                                {kShowFlags, kIntegerType},
                                {kDimensionCalculationType, kIntegerType},
                                {kResultDistanceMode, kIntegerType},
                                {kDistanceValue, kRealType},
                                {kDistancePoint1, kRealType},
                                {kDistancePoint2, kRealType},
                                {kDistanceComponent, kRealType},
                                {kAngleValue, kRealType},
                                {kAngleCenter, kRealType},
                                {kAnglePoints, kRealType},
                                {kInitialDirection, kRealType},
                                {kAngleAxis, kRealType},
                                {kRadius, kRealType},
                                {kRadiusCenter, kRealType},
                                {kRadiusPoints, kRealType},
                                {kArrowHead, kRealType},
                                {kLength, kRealType},
                                {kStartPoint, kRealType},
                                {kEndPoint, kRealType},
                                {kMiddlePoint, kRealType},
                                {kPoint, kRealType},
                                {kArea, kRealType},
                                {kSurfaceRadius, kRealType},
                                {kPerimeter, kRealType},
                                {kPlaneEquation, kRealType},
                                {kSurfaceGravity, kRealType},
                                {kSurfaceClosestPoint, kRealType},
                                {kVolume, kRealType},
                                {kWetArea, kRealType},
                                {kVolumeGravity, kRealType},
                                {kVolumeClosestPoint, kRealType}};

struct Needs {
  std::string_view resultType;
  std::vector<std::string_view> names;
};

// What each result node publishes or writes on its label, and so must hold. The curve of an arc
// through three points has its length alone.
const Needs kNeeds[] = {
    {kDistanceResult,
     {kResultDistanceMode, kDistanceValue, kDistancePoint1, kDistancePoint2, kDistanceComponent}},
    {kAngleResult, {kAngleValue, kAngleCenter, kAnglePoints}},
    {kRadiusResult, {kRadius, kRadiusCenter}},
    {kLineResult, {kLength, kStartPoint, kEndPoint}},
    {kCurveResult, {kLength}},
    {kPointResult, {kPoint}},
    {kSurfaceResult, {kArea, kSurfaceGravity}},
    {kVolumeResult, {kVolume, kWetArea, kVolumeGravity}}};

// The result nodes that the reader of each feature takes by their position, from the first, and how
// many it needs. An arc edge needs all three.
struct Layout {
  std::string_view featureType;
  std::size_t needed;
  std::vector<std::vector<std::string_view>> positions;
};

const Layout kLayouts[] = {
    {kBetween, 1, {{kDistanceResult}, {kAngleResult}}},
    {kArcs, 3, {{kCurveResult}, {kRadiusResult}, {kAngleResult}}},
    {kItem,
     1,
     {{kPointResult, kLineResult, kCurveResult, kSurfaceResult, kVolumeResult},
      {kRadiusResult},
      {kAngleResult}}}};

// The item type and the edge type of an arc edge, as the lists of an item hold them.
constexpr std::string_view kArcEdgeItem = "[1]";

// The distance modes that a distance result may have: minimum, maximum, maximum from the first.
constexpr int kLastDistanceMode = 2;

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

Fault FaultOfNumbers(const ZORLightXmlElement& attribute, std::string_view name,
                     std::string_view type) {
  const std::string text = attribute.GetAttributeValue(kValue);
  const bool isInteger = type == kIntegerType;
  const auto numbers = ParseReals(text);
  const auto count = FixedCountOf(name);
  const bool sound = numbers && !numbers->empty() && (!isInteger || ParseIntegers(text)) &&
                     numbers->size() == count.value_or(numbers->size());
  if (!sound) {
    const std::string kind = isInteger ? "whole number" : "number";
    const std::string wanted = !count        ? kind + 's'
                               : *count == 1 ? "a " + kind
                                             : std::to_string(*count) + ' ' + kind + 's';
    return std::string(name) + ' ' + Quoted(text) + " is not " + wanted;
  }
  if (name == kResultDistanceMode) {
    const int mode = ParseInteger(text).value_or(-1);
    if (mode < 0 || mode > kLastDistanceMode) {
      return std::string(name) + ' ' + Quoted(text) + " is no distance mode";
    }
  }
  return std::nullopt;
}

Fault FaultOfAttribute(const ZORLightXmlElement& attribute, std::set<std::string>& seen) {
  const std::string name = attribute.GetAttributeValue(kName);
  const std::string type = attribute.GetAttributeValue(kType);
  if (name.empty()) return "an attribute has no name";
  if (!seen.insert(name).second) return name + " stands twice";
  const auto* known = std::find_if(std::begin(kTypes), std::end(kTypes),
                                   [&](const TypedName& typed) { return typed.name == name; });
  if (known != std::end(kTypes) && known->type != type) {
    return name + " is of type " + Quoted(type) + ", not " + Quoted(known->type);
  }
  if (type == kRealType || type == kIntegerType) return FaultOfNumbers(attribute, name, type);
  return std::nullopt;
}

bool HoldsAttribute(const ZORLightXmlElement& node, std::string_view name) {
  return std::any_of(node.GetChildren().begin(), node.GetChildren().end(), [&](const auto& child) {
    return child.GetName() == kAttribute && child.GetAttributeValue(kName) == name;
  });
}

// `others` are the names of the elements other than attributes that the node may hold.
Fault FaultOfNode(const ZORLightXmlElement& node, std::initializer_list<std::string_view> others) {
  std::set<std::string> seen;
  for (const ZORLightXmlElement& child : node.GetChildren()) {
    const std::string& name = child.GetName();
    if (name != kAttribute) {
      if (std::find(others.begin(), others.end(), name) != others.end()) continue;
      return "it holds " + Quoted(name) + ", which is not read";
    }
    if (auto fault = FaultOfAttribute(child, seen)) return fault;
    if (child.GetAttributeValue(kType) != kComponentType) continue;
    for (const ZORLightXmlElement& result : child.GetChildren()) {
      if (result.GetName() != kFeature) return "its results hold " + Quoted(result.GetName());
      if (auto fault = FaultOfNode(result, {})) return fault;
    }
  }
  return std::nullopt;
}

Fault FaultOfNeeds(const ZORLightXmlElement& result) {
  const std::string type = result.GetAttributeValue(kType);
  for (const Needs& needs : kNeeds) {
    if (needs.resultType != type) continue;
    for (const std::string_view name : needs.names) {
      if (!HoldsAttribute(result, name)) return std::string(name) + " is missing";
    }
  }
  return std::nullopt;
}

// Past the results that a measure needs, an angle node without its value stands for no angle, which
// its reader does not draw: a between measure then shows its distance alone.
bool IsUnmeasuredAngle(const ZORLightXmlElement& result) {
  return result.GetAttributeValue(kType) == kAngleResult && !HoldsAttribute(result, kAngleValue);
}

bool IsArcEdgeItem(const ZORLightXmlElement& feature) {
  const auto listIs = [&](std::string_view name, std::string_view list) {
    const ZORLightXmlElement* attribute = FindAttributeNode(&feature, name, kIntegerType);
    return attribute != nullptr &&
           ParseIntegers(attribute->GetAttributeValue(kValue)) == ParseIntegers(list);
  };
  return feature.GetAttributeValue(kType) == kItem && listIs(kItemTypes, kArcEdgeItem) &&
         listIs(kEdgeTypes, kArcEdgeItem);
}

Fault FaultOfLayout(const ZORLightXmlElement& feature, const ZORLightXmlElement& results) {
  const std::string type = feature.GetAttributeValue(kType);
  const auto* layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                    [&](const Layout& one) { return one.featureType == type; });
  if (layout == std::end(kLayouts)) return std::nullopt;
  const std::size_t count = results.GetChildren().size();
  const std::size_t needed = IsArcEdgeItem(feature) ? layout->positions.size() : layout->needed;
  if (count < needed) {
    return std::string(kResults) + " holds " + std::to_string(count) + " of the " +
           std::to_string(needed) + " results that it needs";
  }
  if (count > layout->positions.size()) {
    return "result " + std::to_string(layout->positions.size() + 1) + " is not read";
  }
  for (std::size_t index = 0; index < count; ++index) {
    const ZORLightXmlElement& result = results.GetChildren()[index];
    const std::string found = result.GetAttributeValue(kType);
    const auto& allowed = layout->positions[index];
    if (std::find(allowed.begin(), allowed.end(), found) == allowed.end()) {
      return "result " + std::to_string(index + 1) + " is of type " + Quoted(found) +
             ", which does not belong there";
    }
    if (index >= needed && IsUnmeasuredAngle(result)) continue;
    if (auto fault = FaultOfNeeds(result)) return fault;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FaultOf(const ZORLightXmlElement& feature) {
  if (feature.GetAttributeValue(kType).empty()) return "it has no type";
  if (auto fault = FaultOfNode(feature, {kAlgorithms, kGraphics})) return fault;
  const ZORLightXmlElement* results = FindAttributeNode(&feature, kResults, kComponentType);
  if (results == nullptr || results->GetChildren().empty()) {
    return std::string(kResults) + " is empty";
  }
  return FaultOfLayout(feature, *results);
}

}  // namespace node_form
