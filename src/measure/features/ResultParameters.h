#pragma once

// The parameters that a measure can publish, and the entries of the result table behind them.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "ZORKelMeasureResultTable.h"
#include "ZORUnicodeString.h"

// One parameter, or three that exist only together.
struct ResultGroup {
  ZORMeasParamRhu entry;
  std::string_view magnitude;
  std::array<std::string_view, 3> names;
  // Whether the host's conversion by kind of result has the last word on the unit.
  bool convertedByKind = false;
  double factor = 1.0;

  constexpr std::span<const std::string_view> Names() const {
    return {names.data(), names.back().empty() ? 1 : names.size()};
  }
};

namespace result_group {

using Entry = ZORMeasParamRhu;

inline constexpr ResultGroup kLength{Entry::Length, "LENGTH", {"Length"}, true};
inline constexpr ResultGroup kDistanceMax{Entry::DistanceMax, "LENGTH", {"DistanceMax"}};
inline constexpr ResultGroup kAngle{Entry::Angle, "ANGLE", {"Angle"}, true};
inline constexpr ResultGroup kProjectedAngles{
    Entry::ProjAngleXY, "ANGLE", {"ProjAngleXY", "ProjAngleYZ", "ProjAngleZX"}};
inline constexpr ResultGroup kRadius{Entry::Radius, "LENGTH", {"Radius"}};
inline constexpr ResultGroup kDiameter{Entry::Radius, "LENGTH", {"Diameter"}, false, 2.0};
inline constexpr ResultGroup kArea{Entry::Area, "AREA", {"Area"}, true};
inline constexpr ResultGroup kPerimeter{Entry::Perimeter, "LENGTH", {"Perimeter"}};
inline constexpr ResultGroup kVolume{Entry::Volume, "VOLUME", {"Volume"}, true};
inline constexpr ResultGroup kGravity{Entry::Gx, "LENGTH", {"Gx", "Gy", "Gz"}, true};
inline constexpr ResultGroup kPoint1{Entry::Point1, "LENGTH", {"Pt1x", "Pt1y", "Pt1z"}};
inline constexpr ResultGroup kPoint2{Entry::Point2, "LENGTH", {"Pt2x", "Pt2y", "Pt2z"}};
inline constexpr ResultGroup kPoint3{Entry::Point3, "LENGTH", {"Pt3x", "Pt3y", "Pt3z"}};
inline constexpr ResultGroup kPointMax1{
    Entry::PointMax1, "LENGTH", {"PtMax1x", "PtMax1y", "PtMax1z"}};
inline constexpr ResultGroup kPointMax2{
    Entry::PointMax2, "LENGTH", {"PtMax2x", "PtMax2y", "PtMax2z"}};
// A length also where it is a unit vector.
inline constexpr ResultGroup kDirection{Entry::Direction, "LENGTH", {"Dirx", "Diry", "Dirz"}};
inline constexpr ResultGroup kCenter{Entry::Center, "LENGTH", {"Centerx", "Centery", "Centerz"}};

inline constexpr std::array kPublishingOrder = {
    &kLength, &kDistanceMax, &kAngle,     &kProjectedAngles, &kRadius, &kDiameter,
    &kArea,   &kPerimeter,   &kVolume,    &kGravity,         &kPoint1, &kPoint2,
    &kPoint3, &kPointMax1,   &kPointMax2, &kDirection,       &kCenter};

// What a between measure publishes of each kind of distance, the distance first: its components
// either way, and an angle only with a minimum.
inline constexpr std::array kMinimumResults = {&kLength, &kAngle, &kPoint1, &kPoint2, &kDirection};
inline constexpr std::array kMaximumResults = {&kDistanceMax, &kPointMax1, &kPointMax2,
                                               &kDirection};

}  // namespace result_group

struct ResultParameter {
  const ResultGroup* group;
  // Its place in the group.
  std::size_t offset;
};

// Drops a one-character prefix such as "M\".
inline std::string_view WithoutPrefix(std::string_view name) {
  const auto separator = name.find('\\');
  const bool prefixed =
      separator != std::string_view::npos && CountCharacters(name.substr(0, separator)) == 1;
  return prefixed ? name.substr(separator + 1) : name;
}

// None for a name that is no result.
constexpr std::optional<ResultParameter> FindResultParameter(std::string_view name) {
  for (const ResultGroup* group : result_group::kPublishingOrder) {
    for (std::size_t offset = 0; offset < group->Names().size(); ++offset) {
      if (group->names[offset] == name) return ResultParameter{group, offset};
    }
  }
  return std::nullopt;
}
