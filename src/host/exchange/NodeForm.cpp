#include "NodeForm.h"

#include <algorithm>

#include "ZORMeasureNodeNames.h"
#include "ZORQEPMorvexServices.h"
#include "ZORResultFlags.h"
#include "ZORUnicodeString.h"

namespace node_form {
namespace {

template <class Number, class Format>
std::string Join(const std::vector<Number>& numbers, Format format) {
  std::string text;
  for (const Number number : numbers) text += (text.empty() ? "" : ", ") + format(number);
  return '[' + text + ']';
}

template <class Number>
std::optional<std::vector<Number>> ParseList(std::string_view text,
                                             std::optional<Number> (*parse)(std::string_view)) {
  std::vector<Number> numbers;
  for (const std::string& item : ZORQEPMorvexServices::Ph2_Unstream_GetListFromValue(text)) {
    const std::optional<Number> number = parse(item);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

std::string ListText(const std::vector<int>& numbers) {
  return Join(numbers, [](int number) { return std::to_string(number); });
}

std::string ListText(const std::vector<double>& numbers) { return Join(numbers, FormatExact); }

std::optional<std::vector<int>> ParseIntegers(std::string_view text) {
  return ParseList(text, ParseInteger);
}

std::optional<std::vector<double>> ParseReals(std::string_view text) {
  return ParseList(text, ParseReal);
}

std::optional<std::size_t> FixedCountOf(std::string_view name) {
  using namespace measure_node;
  constexpr std::size_t kCoordinates = 3;
  const auto isOneOf = [name](std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  if (isOneOf({kDistanceValue, kAngleValue, kRadius, kLength, kArea, kSurfaceRadius, kPerimeter,
               kVolume, kWetArea, kResultDistanceMode, kCalculationType,
               kDimensionCalculationType})) {
    return 1;
  }
  if (isOneOf({kDistancePoint1, kDistancePoint2, kDistanceComponent, kAngleCenter, kRadiusCenter,
               kStartPoint, kEndPoint, kMiddlePoint, kPoint, kSurfaceGravity, kVolumeGravity})) {
    return kCoordinates;
  }
  if (isOneOf({kSelectionPoints, kAnglePoints, kRadiusPoints})) return 2 * kCoordinates;
  if (name == kPlaneEquation) return kPlaneCoefficients;
  if (name == kCustomization) return kResultCustomizationSize;
  return std::nullopt;
}

const ZORLightXmlElement* FindAttributeNode(const ZORLightXmlElement* node, std::string_view name,
                                            std::string_view type) {
  if (node == nullptr) return nullptr;
  for (const ZORLightXmlElement& child : node->GetChildren()) {
    if (child.GetName() == kAttribute && child.GetAttributeValue(kName) == name &&
        child.GetAttributeValue(kType) == type) {
      return &child;
    }
  }
  return nullptr;
}

}  // namespace node_form
