/*
 * Gives the code that names a measure's nodes one spelling for each node type, attribute name and
 * attribute type. Feature node types come first with their attributes, then result node types with
 * theirs, and last the attribute types and a mode value. The views stand for string literals, so
 * they stay valid for the whole run and can be passed on without a copy. A changed text no longer
 * matches files written with the old one, while a renamed constant leaves the files as they are.
 */
#pragma once

// The types and attribute names of a measure's nodes in an exchange file.

#include <string_view>

namespace measure_node {

// Feature nodes.
inline constexpr std::string_view kBetween = "ZOR_QRV_MEASURE_BETWEEN";
inline constexpr std::string_view kItem = "ZOR_QRV_MEASURE_ITEM";
inline constexpr std::string_view kArcs = "ZOR_QRV_MEASURE_ARC3POINTS";

// Their attributes.
inline constexpr std::string_view kDistanceMode = "MBS_DistanceMode";
inline constexpr std::string_view kExtentModes = "MBS_ExtentModes";
inline constexpr std::string_view kSelectionPoints = "MBS_SelectionPoints";
inline constexpr std::string_view kCalculationType = "MR_CalculationType";
inline constexpr std::string_view kEdgeTypes = "MR_EdgeTypes";
inline constexpr std::string_view kItemTypes = "MR_ItemTypes";
inline constexpr std::string_view kResults = "MR_MeasureResults";
inline constexpr std::string_view kSurfaceTypes = "MR_SurfaceTypes";
inline constexpr std::string_view kAxisSystem = "MS_AxisSystem";
inline constexpr std::string_view kCalculationMode = "MS_CalculationMode";
inline constexpr std::string_view kSelections = "MS_Selections";
inline constexpr std::string_view kSelectionCounts = "MS_NbSelections";
inline constexpr std::string_view kSelectionModes = "MS_SelectionModes";

// Result nodes.
inline constexpr std::string_view kDistanceResult = "ZOR_QRV_MEASURE_DISTANCE";
// Result types begin with "ZOR_QRV_MEASURE_" just as the feature types do, so telling the two
// groups apart takes the whole text, not a prefix.
inline constexpr std::string_view kAngleResult = "ZOR_QRV_MEASURE_ANGLE";
inline constexpr std::string_view kRadiusResult = "ZOR_QRV_MEASURE_RADIUS";
inline constexpr std::string_view kLineResult = "ZOR_QRV_MEASURE_LINE";
inline constexpr std::string_view kCurveResult = "ZOR_QRV_MEASURE_CURVE";
inline constexpr std::string_view kPointResult = "ZOR_QRV_MEASURE_POINT";
inline constexpr std::string_view kSurfaceResult = "ZOR_QRV_MEASURE_SURFACE";
inline constexpr std::string_view kVolumeResult = "ZOR_QRV_MEASURE_VOLUME";

// Their attributes.
inline constexpr std::string_view kOffset = "MD_Offset";
inline constexpr std::string_view kCustomization = "MD_Customization";
// Differs from `kDistanceMode` only in its prefix, MDR_ against MBS_: that one belongs to a
// feature node, this one to a result node, so neither can stand in for the other.
inline constexpr std::string_view kResultDistanceMode = "MDR_DistanceMode";
inline constexpr std::string_view kDistanceValue = "MDR_DistanceValue";
inline constexpr std::string_view kDistancePoint1 = "MDR_DistancePoint1";
inline constexpr std::string_view kDistancePoint2 = "MDR_DistancePoint2";
inline constexpr std::string_view kDistanceComponent = "MDR_DistanceComponent";
inline constexpr std::string_view kAngleValue = "MAR_AngleValue";
inline constexpr std::string_view kAngleCenter = "MAR_CenterPoint";
// Prefixes are not uniform within one kind of result: the points and the axis have MAD_, the
// value, center and direction MAR_. A name therefore cannot be put together from a prefix and an
// ending.
inline constexpr std::string_view kAnglePoints = "MAD_EntityPoints";
inline constexpr std::string_view kInitialDirection = "MAR_InitialDirection";
inline constexpr std::string_view kAngleAxis = "MAD_Axis";
inline constexpr std::string_view kRadius = "MRR_Radius";
inline constexpr std::string_view kRadiusCenter = "MRR_CenterPoint";
inline constexpr std::string_view kRadiusPoints = "MRR_EntityPoints";
inline constexpr std::string_view kArrowHead = "MRD_ArrowHeadPoint";
inline constexpr std::string_view kLength = "MLR_Length";
// The texts number the two points from 1 where the constants say start and end; swapping them
// would turn the line around.
inline constexpr std::string_view kStartPoint = "MLR_EntityPoint1";
inline constexpr std::string_view kEndPoint = "MLR_EntityPoint2";
inline constexpr std::string_view kMiddlePoint = "MCR_MiddlePoint";
inline constexpr std::string_view kPoint = "MPR_Point";
inline constexpr std::string_view kArea = "MSR_Area";
inline constexpr std::string_view kSurfaceRadius = "MSR_Radius";
inline constexpr std::string_view kPerimeter = "MSR_Perimeter";
inline constexpr std::string_view kPlaneEquation = "MSR_PlaneEquation";
inline constexpr std::string_view kSurfaceGravity = "MSR_CenterOfGravity";
inline constexpr std::string_view kSurfaceClosestPoint = "MSD_PtClosestToCOG";
inline constexpr std::string_view kVolume = "MVR_Volume";
inline constexpr std::string_view kWetArea = "MVR_WetArea";
inline constexpr std::string_view kVolumeGravity = "MVR_CenterOfGravity";
inline constexpr std::string_view kVolumeClosestPoint = "MVD_PtClosestToCOG";

// The types of attributes.
inline constexpr std::string_view kIntegerType = "octet";
// Attributes are looked up by name and type together, so a writer and a reader must agree on this
// text as well as on the name.
inline constexpr std::string_view kRealType = "double";
inline constexpr std::string_view kComponentType = "component";

// The distance mode of a minimum; any other is a maximum.
inline constexpr std::string_view kMinimumMode = "0";

}  // namespace measure_node
