#pragma once

// The names and value forms inside an exchange file; docs/exchange-file.md describes them.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ZORLightXmlElement.h"
#include "ZORVisPropertiesValues.h"

namespace node_form {

inline constexpr std::string_view kFeature = "feature";
inline constexpr std::string_view kAttribute = "attribute";
inline constexpr std::string_view kEncoded = "encoded";
inline constexpr std::string_view kAlgorithms = "algorithms";
inline constexpr std::string_view kGraphics = "graphics";

inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kType = "type";
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kGeometry = "geometry";

// What the host adds to each result node, so that it looks as it did.
inline constexpr std::string_view kShowFlags = "MD_Show";
inline constexpr std::string_view kDimensionCalculationType = "MD_CalculationType";
inline constexpr std::string_view kCustomizationScheme = "MD_CustomizationScheme";
// Value, second value, points 1 to 3, inertia.
inline constexpr std::size_t kShowFlagCount = 6;

// The name of a measure that has none.
inline constexpr std::string_view kNameOfNameless = "Measure";

// a, b, c and d of a x + b y + c z + d = 0.
inline constexpr std::size_t kPlaneCoefficients = 4;

struct GraphicValue {
  std::string_view name;
  ZORVisPropertyType type;
  int highest;
};

inline constexpr GraphicValue kGraphicValues[] = {
    {"color", ZORVisPropertyType::Color, 0xFFFFFF},
    {"opacity", ZORVisPropertyType::Opacity, kOpaque},
    {"symbol", ZORVisPropertyType::Symbol, static_cast<int>(ZORSymbolType::Dot)},
    {"lineType", ZORVisPropertyType::LineType, 63},
    {"width", ZORVisPropertyType::Width, 63},
    {"layer", ZORVisPropertyType::Layer, 65535},
    {"show", ZORVisPropertyType::Show, 1},
    {"pick", ZORVisPropertyType::Pick, 1}};

// What a between measure's distance is, as its flags ask for it and its nodes carry it.
enum class DistanceMode { Minimum = 0, Maximum = 1, MaximumFromFirst = 2 };
// The words of each mode, in its order.
inline constexpr std::string_view kDistanceModeWords[] = {"a minimum", "a maximum",
                                                          "a maximum from the first element"};
// From the 36 flags of the measure: those that ask for a maximum win.
DistanceMode DistanceModeOf(std::span<const int> flags);

// "[1, 2, 3]".
std::string ListText(const std::vector<int>& numbers);
std::string ListText(const std::vector<double>& numbers);
// The brackets may be missing. None when an item is no finite number of the type.
std::optional<std::vector<int>> ParseIntegers(std::string_view text);
std::optional<std::vector<double>> ParseReals(std::string_view text);

// The attribute node of that name and type; null without one, and for a null `node`.
const ZORLightXmlElement* FindAttributeNode(const ZORLightXmlElement* node, std::string_view name,
                                            std::string_view type);

}  // namespace node_form
