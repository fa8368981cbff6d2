#include "NodeFaults.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string_view>
#include <vector>

#include "NodeForm.h"
#include "ZORMeasureNodeNames.h"
#include "ZORMeasureValueRanges.h"
#include "ZORResultFlags.h"
#include "ZORUnicodeString.h"

namespace node_form {
namespace {

using namespace measure_node;
using Fault = std::optional<std::string>;

constexpr std::string_view kPathType = "path";

// How many numbers an attribute holds: from `fewest` to `most` groups of `group`, or one for each
// selection of its measure.
struct Count {
  std::size_t group = 1;
  std::size_t fewest = 1;
  std::size_t most = 1;
  bool perSelection = false;
};

constexpr std::size_t kCoordinates = 3;
constexpr Count kOne{};
constexpr Count kPerSelection{.perSelection = true};
constexpr Count kTriple{kCoordinates};
constexpr Count kTwoPoints{kCoordinates, 2, 2};
// A label's offset, and before it that of a line or an arc where the result draws one.
constexpr Count kOffsets{kCoordinates, 1, 2};
constexpr Count kPlane{kPlaneCoefficients};
constexpr Count kFlags{kResultCustomizationSize};
constexpr Count kShown{kShowFlagCount};
constexpr Count kScheme{2};
// Paths and components hold elements, not numbers.
constexpr Count kElements{0, 0, 0};
constexpr Count kAnyCount{1, 1, std::numeric_limits<std::size_t>::max()};

// What the writer writes there: an enumeration's numbers, or a value that a measure can have.
using Range = ZORValueRange;
using measure_range::kAnyNumber;
constexpr Range kLengths = measure_range::kLength;
constexpr Range kAreas = measure_range::kArea;
constexpr Range kVolumes = measure_range::kVolume;
constexpr Range kAngles = measure_range::kAngle;
constexpr Range kFlag{0, 1, "flag, 0 or 1"};
constexpr Range kDistanceModes{0, 2, "distance mode, 0 to 2"};
constexpr Range kExtents{0, 1, "extent, 0 or 1"};
constexpr Range kCalculationTypes{0, 2, "calculation type, 0 to 2"};
constexpr Range kCalculationModes{0, 2, "calculation mode, 0 to 2"};
constexpr Range kItemTypeNumbers{0, 9, "item type, 0 to 9"};
constexpr Range kEdgeTypeNumbers{0, 7, "edge type, 0 to 7"};
constexpr Range kSurfaceTypeNumbers{0, 5, "surface type, 0 to 5"};
constexpr Range kSelectionModeNumbers{0, 11, "selection mode, 0 to 11"};
constexpr Range kSelectionCount{1, 1, "count of elements, 1"};
constexpr Range kSchemes{0, 1, "customisation type or level, 0 or 1"};

struct Rule {
  std::string_view name;
  std::string_view type;
  Count count;
  Range range;
};

// Every attribute that a reader looks for, as the writer writes it. Others are free.
constexpr Rule kRules[] = {{kDistanceMode, kIntegerType, kOne, kDistanceModes},
                           {kExtentModes, kIntegerType, kPerSelection, kExtents},
                           {kSelectionPoints, kRealType, kTwoPoints, kAnyNumber},
                           {kCalculationType, kIntegerType, kOne, kCalculationTypes},
                           {kEdgeTypes, kIntegerType, kPerSelection, kEdgeTypeNumbers},
                           {kItemTypes, kIntegerType, kPerSelection, kItemTypeNumbers},
                           {kResults, kComponentType, kElements, kAnyNumber},
                           {kSurfaceTypes, kIntegerType, kPerSelection, kSurfaceTypeNumbers},
                           {kAxisSystem, kPathType, kElements, kAnyNumber},
                           {kCalculationMode, kIntegerType, kOne, kCalculationModes},
                           {kSelections, kPathType, kElements, kAnyNumber},
                           {kSelectionCounts, kIntegerType, kPerSelection, kSelectionCount},
                           {kSelectionModes, kIntegerType, kPerSelection, kSelectionModeNumbers},
                           {kOffset, kRealType, kOffsets, kAnyNumber},
                           {kCustomization, kIntegerType, kFlags, kFlag},
                           {kCustomizationScheme, kIntegerType, kScheme, kSchemes},
                           {kShowFlags, kIntegerType, kShown, kFlag},
                           {kDimensionCalculationType, kIntegerType, kOne, kCalculationTypes},
                           {kResultDistanceMode, kIntegerType, kOne, kDistanceModes},
                           {kDistanceValue, kRealType, kOne, kLengths},
                           {kDistancePoint1, kRealType, kTriple, kAnyNumber},
                           {kDistancePoint2, kRealType, kTriple, kAnyNumber},
                           {kDistanceComponent, kRealType, kTriple, kAnyNumber},
                           {kAngleValue, kRealType, kOne, kAngles},
                           {kAngleCenter, kRealType, kTriple, kAnyNumber},
                           {kAnglePoints, kRealType, kTwoPoints, kAnyNumber},
                           {kInitialDirection, kRealType, kTriple, kAnyNumber},
                           {kAngleAxis, kRealType, kTriple, kAnyNumber},
                           {kRadius, kRealType, kOne, kLengths},
                           {kRadiusCenter, kRealType, kTriple, kAnyNumber},
                           {kRadiusPoints, kRealType, kTwoPoints, kAnyNumber},
                           {kArrowHead, kRealType, kTriple, kAnyNumber},
                           {kLength, kRealType, kOne, kLengths},
                           {kStartPoint, kRealType, kTriple, kAnyNumber},
                           {kEndPoint, kRealType, kTriple, kAnyNumber},
                           {kMiddlePoint, kRealType, kTriple, kAnyNumber},
                           {kPoint, kRealType, kTriple, kAnyNumber},
                           {kArea, kRealType, kOne, kAreas},
                           {kSurfaceRadius, kRealType, kOne, kLengths},
                           {kPerimeter, kRealType, kOne, kLengths},
                           {kPlaneEquation, kRealType, kPlane, kAnyNumber},
                           {kSurfaceGravity, kRealType, kTriple, kAnyNumber},
                           {kSurfaceClosestPoint, kRealType, kTriple, kAnyNumber},
                           {kVolume, kRealType, kOne, kVolumes},
                           {kWetArea, kRealType, kOne, kAreas},
                           {kVolumeGravity, kRealType, kTriple, kAnyNumber},
                           {kVolumeClosestPoint, kRealType, kTriple, kAnyNumber}};

const Rule* RuleOf(std::string_view name) {
  const auto* rule = std::find_if(std::begin(kRules), std::end(kRules),
                                  [&](const Rule& one) { return one.name == name; });
  return rule == std::end(kRules) ? nullptr : rule;
}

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

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

bool Fits(const Count& count, std::size_t size, std::size_t selections) {
  if (count.perSelection) return size == selections;
  return size % count.group == 0 && size >= count.group * count.fewest &&
         size <= count.group * count.most;
}

std::string Wanted(const Count& count, std::size_t selections, bool isInteger) {
  const std::string kind = isInteger ? "whole number" : "number";
  const std::size_t fewest = count.perSelection ? selections : count.group * count.fewest;
  const std::size_t most = count.perSelection ? selections : count.group * count.most;
  if (most == 1) return "a " + kind;
  const std::string numbers = ' ' + kind + 's';
  if (fewest == most) return std::to_string(most) + numbers;
  return std::to_string(fewest) + " or " + std::to_string(most) + numbers;
}

// The rule's type is known to hold; `selections` is the number of elements that the measure has.
Fault FaultOfNumbers(const ZORLightXmlElement& attribute, const Rule& rule,
                     std::size_t selections) {
  const std::string text = attribute.GetAttributeValue(kValue);
  const bool isInteger = rule.type == kIntegerType;
  const auto numbers = ParseReals(text);
  const bool sound = numbers && !numbers->empty() && (!isInteger || ParseIntegers(text)) &&
                     Fits(rule.count, numbers->size(), selections);
  const std::string name(rule.name);
  if (!sound) {
    return name + ' ' + Quoted(text) + " is not " + Wanted(rule.count, selections, isInteger);
  }
  for (const double number : *numbers) {
    if (rule.range.Holds(number)) continue;
    const std::string value =
        isInteger ? std::to_string(static_cast<long long>(number)) : FormatExact(number);
    std::string fault = name;
    if (numbers->size() == 1) {
      fault.append(" ").append(Quoted(text));
    } else {
      fault.append(" holds ").append(value).append(", which");
    }
    return fault.append(" is no ").append(rule.range.noun);
  }
  return std::nullopt;
}

// An attribute that no rule names is not read; its numbers, if it has any, are still numbers.
Fault FaultOfAttribute(const ZORLightXmlElement& attribute, std::size_t selections,
                       std::set<std::string>& seen) {
  const std::string name = attribute.GetAttributeValue(kName);
  const std::string type = attribute.GetAttributeValue(kType);
  if (name.empty()) return "an attribute has no name";
  if (!seen.insert(name).second) return name + " stands twice";
  const Rule* known = RuleOf(name);
  if (known != nullptr && known->type != type) {
    return name + " is of type " + Quoted(type) + ", not " + Quoted(known->type);
  }
  const Rule free{name, type, kAnyCount, kAnyNumber};
  if (type == kRealType || type == kIntegerType)
    return FaultOfNumbers(attribute, known ? *known : free, selections);
  return std::nullopt;
}

bool HoldsAttribute(const ZORLightXmlElement& node, std::string_view name) {
  return std::any_of(node.GetChildren().begin(), node.GetChildren().end(), [&](const auto& child) {
    return child.GetName() == kAttribute && child.GetAttributeValue(kName) == name;
  });
}

// `others` are the names of the elements other than attributes that the node may hold.
Fault FaultOfNode(const ZORLightXmlElement& node, std::size_t selections,
                  std::initializer_list<std::string_view> others) {
  std::set<std::string> seen;
  for (const ZORLightXmlElement& child : node.GetChildren()) {
    const std::string& name = child.GetName();
    if (name != kAttribute) {
      if (std::find(others.begin(), others.end(), name) != others.end()) continue;
      return "it holds " + Quoted(name) + ", which is not read";
    }
    if (auto fault = FaultOfAttribute(child, selections, seen)) return fault;
    if (child.GetAttributeValue(kType) != kComponentType) continue;
    for (const ZORLightXmlElement& result : child.GetChildren()) {
      if (result.GetName() != kFeature) return "its results hold " + Quoted(result.GetName());
      if (auto fault = FaultOfNode(result, selections, {})) return fault;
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

// The numbers of an attribute that has passed its rule; none without the attribute.
std::optional<std::vector<int>> IntegersOf(const ZORLightXmlElement* node, std::string_view name) {
  const ZORLightXmlElement* attribute = FindAttributeNode(node, name, kIntegerType);
  if (attribute == nullptr) return std::nullopt;
  return ParseIntegers(attribute->GetAttributeValue(kValue));
}

// The mode of the measure, that of its distance, and the one that its flags show: a distance read
// as a minimum but shown as a maximum would show a value that was never read.
Fault FaultOfDistanceModes(const ZORLightXmlElement& feature, const ZORLightXmlElement& results) {
  if (feature.GetAttributeValue(kType) != kBetween) return std::nullopt;
  const ZORLightXmlElement& distance = results.GetChildren().front();
  const int mode = IntegersOf(&distance, kResultDistanceMode)->front();
  const auto says = [](std::string_view name, int which) {
    return std::string(name) + " says " + std::string(kDistanceModeWords[which]);
  };
  if (const auto measure = IntegersOf(&feature, kDistanceMode); measure && measure->front() != mode)
    return says(kDistanceMode, measure->front()) + ", and " + says(kResultDistanceMode, mode);
  // A measure read without its flags has none, and so asks for a minimum.
  std::optional<std::vector<int>> flags;
  for (const ZORLightXmlElement& result : results.GetChildren()) {
    if (!flags) flags = IntegersOf(&result, kCustomization);
  }
  const int shown = static_cast<int>(flags ? DistanceModeOf(*flags) : DistanceMode::Minimum);
  if (shown == mode) return std::nullopt;
  const std::string shows = flags ? std::string(kCustomization) + " shows "
                                  : "without " + std::string(kCustomization) + ", it shows ";
  return shows + std::string(kDistanceModeWords[shown]) + ", and " +
         says(kResultDistanceMode, mode);
}

// Each result holds the flags of the whole measure, and the last one read would win.
Fault FaultOfCustomizations(const ZORLightXmlElement&, const ZORLightXmlElement& results) {
  std::optional<std::vector<int>> first;
  for (std::size_t index = 0; index < results.GetChildren().size(); ++index) {
    const auto flags = IntegersOf(&results.GetChildren()[index], kCustomization);
    if (!flags) continue;
    if (!first) first = flags;
    if (flags != first) {
      return std::string(kCustomization) + " of result " + std::to_string(index + 1) +
             " differs from that of the results before it";
    }
  }
  return std::nullopt;
}

// The result that the reader of an item takes first, by the kind of its element: it fills the
// dimension of that kind from the attributes of that result. The writer writes none for an edge of
// another type than a line, an arc or a curve, and it leaves out the edge type of one that it could
// not tell: such a measure, read, could not be written again.
std::optional<std::string_view> FirstResultOfItem(int itemType, int edgeType) {
  constexpr int kLineEdge = 0;
  constexpr int kArcEdge = 1;
  constexpr int kCurveEdge = 2;
  switch (itemType) {
    case 0:
      return kPointResult;
    case 1:
      if (edgeType == kLineEdge) return kLineResult;
      if (edgeType == kArcEdge || edgeType == kCurveEdge) return kCurveResult;
      return std::nullopt;
    case 2:
      return kSurfaceResult;
    case 3:
      return kVolumeResult;
    default:
      return std::string_view();
  }
}

Fault FaultOfItemResults(const ZORLightXmlElement& feature, const ZORLightXmlElement& results) {
  if (feature.GetAttributeValue(kType) != kItem) return std::nullopt;
  constexpr int kUndeterminedEdge = 7;
  const auto items = IntegersOf(&feature, kItemTypes);
  const auto edges = IntegersOf(&feature, kEdgeTypes);
  if (!items) return std::nullopt;
  const auto wanted = FirstResultOfItem(items->front(), edges ? edges->front() : kUndeterminedEdge);
  const std::string found = results.GetChildren().front().GetAttributeValue(kType);
  if ((wanted && wanted->empty()) || found == wanted) return std::nullopt;
  const std::string types =
      edges ? std::string(kItemTypes) + " and " + std::string(kEdgeTypes) + " call"
            : std::string(kItemTypes) + " without " + std::string(kEdgeTypes) + " calls";
  return "result 1 is of type " + Quoted(found) + ", where " + types + " for " +
         (wanted ? Quoted(*wanted) : "none");
}

// What must agree across the attributes of a feature whose attributes and layout are sound.
constexpr Fault (*kAgreements[])(const ZORLightXmlElement& feature,
                                 const ZORLightXmlElement& results) = {
    &FaultOfDistanceModes, &FaultOfItemResults, &FaultOfCustomizations};

}  // namespace

std::optional<std::string> FaultOf(const ZORLightXmlElement& feature) {
  const std::string type = feature.GetAttributeValue(kType);
  if (type.empty()) return "it has no type";
  const std::size_t selections = type == kBetween ? 2 : 1;
  if (auto fault = FaultOfNode(feature, selections, {kAlgorithms, kGraphics})) return fault;
  const ZORLightXmlElement* results = FindAttributeNode(&feature, kResults, kComponentType);
  if (results == nullptr || results->GetChildren().empty()) {
    return std::string(kResults) + " is empty";
  }
  if (auto fault = FaultOfLayout(feature, *results)) return fault;
  for (const auto agreement : kAgreements) {
    if (auto fault = agreement(feature, *results)) return fault;
  }
  return std::nullopt;
}

}  // namespace node_form
