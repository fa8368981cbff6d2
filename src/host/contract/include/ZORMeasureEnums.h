#pragma once

// The enumerations that host and module share. Documents and exchange files store their numbers.

// Marks a distance or an angle without a result.
inline constexpr double kNoResult = 999.0;
// Marks an undefined value in fields and labels.
inline constexpr double kUndefinedValue = 1e37;

enum class ZORMeasModeOfCalc {
  ExactElseApproximate = 0,
  // An approximate result is a failure.
  ExactOnly = 1,
  ApproximateOnly = 2,
};

enum class ZORSiCalculationType { Exact = 0, Approximate = 1, NotComputed = 2 };

// Infinite takes an element as its unbounded line or plane.
enum class ZORExtent { Finite = 0, Infinite = 1 };
// The same, as the operations objects receive it.
enum class ZORExtend { Finite = 0, Infinite = 1 };
constexpr ZORExtend ToExtend(ZORExtent extent) { return static_cast<ZORExtend>(extent); }

enum class ZORMeasSelectionMode {
  AnyGeometry = 0,
  ArcCenter = 1,
  // The end nearer to the pick; the measure writes back `EdgeStart` or `EdgeEnd`.
  EdgeLimits = 2,
  EdgeStart = 3,
  EdgeEnd = 4,
  PickedPoint = 5,
  EdgeOnly = 6,
  IntersectionPoint = 9,
  WholeElement = 10,
  SurfaceOnly = 11,
};

// An item measure stores this in the place of its first selection mode.
enum class ZORMeasureItemMode { ByItemType = 0, Thickness = 7, AngleThreePoints = 8 };

// The kind of element on which a distance ends.
enum class ZORRealisedItemType {
  Point = 0,
  Curve = 1,
  CurveVertex = 2,
  Face = 3,
  SurfaceEdge = 4,
  SurfaceVertex = 5,
  VolumeOrNone = 6,
};

enum class ZORSiMeasureItemType {
  Point = 0,
  Edge = 1,
  Surface = 2,
  Volume = 3,
  Complex = 4,
  NotAcceptable = 5,
  Thickness = 7,
  AngleThreePoints = 9,
};

enum class ZORSiMeasureEdgeType {
  Line = 0,
  Arc = 1,
  Curve = 2,
  Ellipse = 3,
  Parabola = 4,
  Hyperbola = 5,
  Undetermined = 7,
};

enum class ZORSiMeasureSurfaceType { Plane = 0, Cylinder = 1, Sphere = 2, Cone = 4, Other = 5 };

enum class ZORMeasurableName {
  Unknown = 0,
  Volume = 2,
  Surface = 3,
  Cylinder = 4,
  Sphere = 5,
  Cone = 6,
  Plane = 7,
  Curve = 8,
  Circle = 9,
  Line = 10,
  Point = 11,
  // Measured as the point at its origin.
  AxisSystem = 12,
};

// The families of entities that a facetted measure includes.
enum class ZOREntityTypes { All = 0 };

// The command that made a DIMENSION.
enum class ZORKelMeasureCmdType { Between = 0, Item = 1, Arcs = 2 };

enum class ZORKelMeasureType { Item = 0, Between = 1, ArcThreePoints = 3 };

enum class ZORKelDimensionType {
  None = 0,
  Length = 1,
  Point = 2,
  // Also a thickness.
  Distance = 3,
  Angle = 4,
  Radius = 5,
  Surface = 6,
  // Also a complex item.
  Volume = 7,
  // A distance whose second value is given.
  DistanceWithAngle = 8,
};

enum class ZORMeasUpdateState { UpToDate = 0, ToRebuild = 1, Failed = 2, Locked = 3 };

enum class ZORMeasInputType {
  AnyGeometry = 0,
  AnyGeometryInfinite = 1,
  PointOnGeometry = 2,
  PointOnly = 3,
  EdgeOnly = 4,
  SurfaceOnly = 5,
  ProductOnly = 6,
  PartOnly = 7,
  PickingAxis = 8,
  Intersection = 9,
  Edgelimits = 10,
  ArcCenter = 11,
  Coordinate = 12,
  CenterArc3Pts = 13,
  FromPanel = 14,
};

enum class ZORMeasItemInputType {
  AnyGeometry = 0,
  PointOnly = 1,
  EdgeOnly = 2,
  SurfaceOnly = 3,
  ProductOnly = 4,
  Thickness = 5,
  AngleThreePoints = 6,
  NoSelector = 9,
};
