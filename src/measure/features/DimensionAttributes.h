/*
 * Gives the attribute names used as keys on a DIMENSION and derives from its type how much it
 * stores. The functions build on each other: a type with a third offset also has a second value
 * and a longer "Offset" list. Everything is constexpr, so the answers can be used at compile time.
 */
#pragma once

// The attributes of a DIMENSION, and which of them each type of dimension uses.

#include <string_view>

#include "ZORMeasureEnums.h"

namespace dimension_attribute {

inline constexpr std::string_view kType = "Type";
inline constexpr std::string_view kCmdType = "CmdType";
inline constexpr std::string_view kCalcType = "CalcType";
inline constexpr std::string_view kActiveEditor = "ActiveEditor";
inline constexpr std::string_view kValue = "Value";
inline constexpr std::string_view kValue2 = "Value2";
inline constexpr std::string_view kShowValue = "ShowValue";
inline constexpr std::string_view kShowValue2 = "ShowValue2";
inline constexpr std::string_view kPoints = "Points";
inline constexpr std::string_view kShowPoints = "ShowPoints";
inline constexpr std::string_view kEntityPoints = "EntityPoints";
inline constexpr std::string_view kOffset = "Offset";
inline constexpr std::string_view kLeaderLineOverlays = "LeaderLineOverlays";
inline constexpr std::string_view kInitialDirection = "InitialDirection";
inline constexpr std::string_view kInertia = "Inertia";
inline constexpr std::string_view kShowInertia = "ShowInertia";
inline constexpr std::string_view kAxisVectors = "AxisVectors";
inline constexpr std::string_view kShowAxisVectors = "ShowAxisVectors";
inline constexpr std::string_view kInfiniteDisplayVectors = "InfiniteDisplayVectors";
inline constexpr std::string_view kDistancesMax = "DistancesMax";
inline constexpr std::string_view kPointsDistMax = "PointsDistMax";
inline constexpr std::string_view kProjectedAngle = "ProjectedAngle";
inline constexpr std::string_view kFather = "Father";

// "Offset" holds two vectors, a third for some types, and for a radius one more real.
inline constexpr int kTwoOffsetsSize = 6;
inline constexpr int kThreeOffsetsSize = 9;
// Positions count from 1, so this is also the length of the longest list: three vectors take 1 to
// 9 and the extra real follows.
inline constexpr int kArcOffsetPosition = 10;

// A type added here also gains a second value and at least nine offset reals through the two
// functions below.
constexpr bool HasOffset3(ZORKelDimensionType type) {
  using enum ZORKelDimensionType;
  return type == Distance || type == DistanceWithAngle || type == Angle || type == Radius;
}

// Surface and Volume have a second value but no third offset, so their offset list stays at six.
constexpr bool HasValue2(ZORKelDimensionType type) {
  using enum ZORKelDimensionType;
  return HasOffset3(type) || type == Surface || type == Volume;
}

constexpr int OffsetListSize(ZORKelDimensionType type) {
  // Radius also passes HasOffset3, so it must be tested first. Otherwise it would get 9 and have
  // no room for position 10, which ZORKelDimension::GetOffset10 reads.
  if (type == ZORKelDimensionType::Radius) return kArcOffsetPosition;
  return HasOffset3(type) ? kThreeOffsetsSize : kTwoOffsetsSize;
}

}  // namespace dimension_attribute
