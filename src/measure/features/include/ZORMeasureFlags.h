#pragma once

// The meaning, defaults and settings keys of the result customisation flags, for every layer.

#include <cstddef>

#include "ZORResultFlags.h"

// The repository that keeps the flags and the state of the panels from one run to the next.
inline constexpr char kPanelSettingsRepository[] = "Pellindar";
inline constexpr char kBetweenFlagsKey[] = "MeasBtwnCustomisation";
inline constexpr char kItemFlagsKey[] = "MeasItemCustomisation";
inline constexpr char kArcsFlagsKey[] = "MeasArcsCustomisation";
inline constexpr char kBetweenPanelKey[] = "MeasBtwnPanelCustomisation";
inline constexpr char kItemPanelKey[] = "MeasItemPanelCustomisation";

// Two schemes share the flags of a between measure. The old one has one flag for each result, the
// first ten. The new one chooses the kind of distance and sets panel and annotation apart; its
// dialog keeps the first ten in step, and the rebuild of a stored measure reads only those.
enum class BetweenFlag {
  Selection1 = 0,
  Selection2 = 1,
  MinimumDistance = 2,
  Components = 3,
  ReferencePoint = 4,
  TargetPoint = 5,
  Angle = 6,
  CalculationMode = 7,
  MaximumDistance = 8,
  MaximumDistance1To2 = 9,
  KindMinimum = 10,
  KindMaximum = 11,
  KindMaximum1To2 = 12,
  Reserved = 13,  // Set by default and carried along; nothing reads it.
  Angle3D = 14,
  Distance3D = 15,
  DistancePanel = 16,
  Components3D = 17,
  SelectionName3D = 18,
  SelectionNamePanel = 19,
  SmallestAngle = 20,  // Kept with a measure, never from one command to the next.
};

// The customisation type of a measure: the scheme that its between flags follow.
inline constexpr int kOldCustomizationType = 0;
inline constexpr int kNewCustomizationType = 1;

enum class ItemFlag {
  PointDescription = 0,
  Point = 1,
  EdgeDescription = 2,
  EdgeLength = 3,
  EdgeStartPoint = 4,
  EdgeEndPoint = 5,
  EdgeDirection = 6,
  ArcDescription = 7,
  ArcLength = 8,
  ArcStartPoint = 9,
  ArcEndPoint = 10,
  ArcCenterPoint = 11,
  ArcAngle = 12,
  ArcRadius = 13,
  ArcDiameter = 14,
  SurfaceDescription = 15,
  SurfaceArea = 16,
  SurfaceCOfG = 17,
  SurfacePerimeter = 18,
  VolumeDescription = 19,
  Volume = 20,
  VolumeArea = 21,
  VolumeCOfG = 22,
  Inertia = 23,  // It has no button.
  SurfacePlane = 24,
  CalculationMode = 25,  // It has no button.
  Angle3PointsDescription = 26,
  Angle3PointsAngle = 27,
  Angle3PointsProjectedAngle = 28,
  Angle3PointsPoint1 = 29,
  Angle3PointsPoint2 = 30,
  Angle3PointsPoint3 = 31,
};

enum class ArcsFlag {
  Length = 0,
  StartPoint = 1,
  EndPoint = 2,
  CenterPoint = 3,
  Angle = 4,
  Radius = 5,
  Diameter = 6,
};

inline constexpr std::size_t kArcsCustomizationSize = 10;
using ZORArcsCustomization = ZORResultFlags<kArcsCustomizationSize>;

// The shipped settings hold the same between (new scheme) and item defaults.
inline constexpr auto kOldBetweenDefaults =
    ZORResultCustomization::With(BetweenFlag::Selection1, BetweenFlag::Selection2,
                                 BetweenFlag::MinimumDistance, BetweenFlag::Angle);

inline constexpr auto kBetweenDefaults = ZORResultCustomization::With(
    BetweenFlag::Selection1, BetweenFlag::Selection2, BetweenFlag::MinimumDistance,
    BetweenFlag::Angle, BetweenFlag::KindMinimum, BetweenFlag::Reserved, BetweenFlag::Distance3D,
    BetweenFlag::DistancePanel, BetweenFlag::SelectionNamePanel);

inline constexpr auto kItemDefaults = ZORResultCustomization::With(
    ItemFlag::PointDescription, ItemFlag::Point, ItemFlag::EdgeDescription, ItemFlag::EdgeLength,
    ItemFlag::ArcDescription, ItemFlag::ArcCenterPoint, ItemFlag::ArcRadius,
    ItemFlag::SurfaceDescription, ItemFlag::SurfaceArea, ItemFlag::VolumeDescription,
    ItemFlag::Volume, ItemFlag::CalculationMode);

inline constexpr ZORArcsCustomization kArcsDefaults{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};

// The state of the between and item panels, five integers each.
inline constexpr std::size_t kPanelRecordSize = 5;
using ZORPanelRecord = ZORResultFlags<kPanelRecordSize>;

enum class BetweenPanelEntry {
  MeasureMode = 0,
  ReferenceInputType = 1,
  TargetInputType = 2,
  CalculationMode = 3,
  Keep = 4,
};

enum class ItemPanelEntry {
  InputType = 0,
  CalculationMode = 1,
  Keep = 2,
  Definition = 3,
};

// The values of `ItemPanelEntry::Definition`.
inline constexpr int kItemDefinition = 3;
inline constexpr int kThicknessDefinition = 4;

inline constexpr ZORPanelRecord kBetweenPanelDefaults{};
inline constexpr ZORPanelRecord kItemPanelDefaults{{0, 0, 0, kItemDefinition, 0}};
