/*
 * Holds the element names, type names, attribute names and keywords that the XML reader and writer
 * share, so that what one writes the other recognizes. The keyword tables pair an enum value with
 * its text and serve both directions: KeywordOf goes from value to text, ValueOf from text to
 * value. Both return the first row that matches, so the order of rows is part of the format, and
 * in some tables the last row doubles as the fallback.
 */
#pragma once

// The names and keywords of the "msr:" XML. They are plain texts: no namespace is declared.

#include <optional>
#include <string_view>
#include <utility>

#include "ZORMeasureEnums.h"
#include "ZORMeasureFlags.h"

namespace msr {

// Elements of a between measure. The "xsi:type" of a structured element is its name and "Type".
inline constexpr std::string_view kBetween = "msr:MeasureBetween";
inline constexpr std::string_view kSpecification = "msr:MeasureBetweenSpecification";
// Names an element in both the specification and the distance; the reader also accepts it as an
// attribute of the distance.
inline constexpr std::string_view kDistanceMode = "msr:DistanceMode";
inline constexpr std::string_view kBetweenResult = "msr:MeasureBetweenResult";
inline constexpr std::string_view kDistance = "msr:Distance";
inline constexpr std::string_view kFirstPoint = "msr:FirstPoint";
inline constexpr std::string_view kSecondPoint = "msr:SecondPoint";
inline constexpr std::string_view kSelectionStartPoint = "msr:SelectionStartPoint";
inline constexpr std::string_view kSelectionEndPoint = "msr:SelectionEndPoint";
inline constexpr std::string_view kNormalVector = "msr:NormalVector";

// The names that differ between the two sides of a between measure. Sides are numbered from 1, so
// code that counts them that way looks up kSides[side - 1].
struct SideNames {
  std::string_view selectionMode;
  std::string_view selectionPoint;
  std::string_view edgeInfo;
};
inline constexpr SideNames kSides[] = {
    {"msr:FirstSelectionMode", "msr:SelectionPoint1", "msr:EdgeInfo1"},
    {"msr:SecondSelectionMode", "msr:SelectionPoint2", "msr:EdgeInfo2"}};

// Elements of an item measure.
inline constexpr std::string_view kItem = "msr:MeasureItem";
// One element for all kinds of item; its "xsi:type" tells which children and attributes it has.
inline constexpr std::string_view kItemResult = "msr:MeasureItemResult";
inline constexpr std::string_view kPoint = "msr:Point";
inline constexpr std::string_view kStartPoint = "msr:StartPoint";
inline constexpr std::string_view kMiddlePoint = "msr:MiddlePoint";
inline constexpr std::string_view kEndPoint = "msr:EndPoint";
inline constexpr std::string_view kCenterPoint = "msr:CenterPoint";
// Used by surfaces and volumes alike. Points have "msr:Point" instead.
inline constexpr std::string_view kCentreOfGravity = "msr:CentreOfGravity";
// Written for planes only, but accepted by the reader in any surface result.
inline constexpr std::string_view kEquationPlane = "msr:EquationPlane";

// The last child of both.
inline constexpr std::string_view kGraphicProperties = "msr:GraphicProperties";

// Types that do not follow from a name.
inline constexpr std::string_view kGraphicPropertiesType = "GraphicPropertiesType";
// Shared by "msr:EdgeInfo1" and "msr:EdgeInfo2", hence not to be had by adding "Type" to either
// name.
inline constexpr std::string_view kEdgeInfoType = "msr:EdgeInfoType";
inline constexpr std::string_view kPointResultType = "msr:MeasureItemPointResultType";
inline constexpr std::string_view kEdgeResultType = "msr:MeasureItemEdgeResultType";
inline constexpr std::string_view kArcResultType = "msr:MeasureItemArcResultType";
inline constexpr std::string_view kPlaneResultType = "msr:MeasureItemPlaneResultType";
// Stands for cylinders, spheres and cones, the surfaces written with a radius.
inline constexpr std::string_view kRadialResultType = "msr:MeasureItemRadialResultType";
inline constexpr std::string_view kSurfaceResultType = "msr:MeasureItemSurfaceResultType";
inline constexpr std::string_view kVolumeResultType = "msr:MeasureItemVolumeResultType";

// Attributes.
inline constexpr std::string_view kType = "xsi:type";
inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kCalculationType = "calculationType";
inline constexpr std::string_view kDistanceValue = "distanceValue";
inline constexpr std::string_view kEdgeType = "edgeType";
inline constexpr std::string_view kSurfaceType = "surfaceType";
inline constexpr std::string_view kLength = "length";
inline constexpr std::string_view kAngle = "angle";
inline constexpr std::string_view kRadius = "radius";
inline constexpr std::string_view kArea = "area";
// Optional for the reader, unlike the area beside it.
inline constexpr std::string_view kPerimeter = "perimeter";
inline constexpr std::string_view kVolume = "volume";
// The area of a volume; that of a surface is in "area".
inline constexpr std::string_view kWetArea = "wetArea";

// Selection modes that stand for no stored mode of their own.
inline constexpr std::string_view kAnyGeometry = "ANYGEOMETRY";
// Carries the extent, not the mode: the reader sets the side to Infinite and keeps its mode.
inline constexpr std::string_view kAnyGeometryInfinite = "ANYGEOMETRYINFINITE";
// Written for a side that has no particular mode and lies on a surface. It has no row below, so it
// is read as the default mode.
inline constexpr std::string_view kSurfaceOnly = "SURFACEONLY";

// A keyword is read as the value of its first row.
template <class Value>
using Keyword = std::pair<Value, std::string_view>;

// Three modes are written as "EDGELIMITS", and the EdgeLimits row must stay the first of them,
// because that is the one read back. A side stored as EdgeStart thus returns as EdgeLimits.
inline constexpr Keyword<ZORMeasSelectionMode> kSelectionModes[] = {
    {ZORMeasSelectionMode::ArcCenter, "ARCCENTER"},
    {ZORMeasSelectionMode::EdgeLimits, "EDGELIMITS"},
    {ZORMeasSelectionMode::EdgeStart, "EDGELIMITS"},
    {ZORMeasSelectionMode::EdgeEnd, "EDGELIMITS"},
    {ZORMeasSelectionMode::EdgeOnly, "EDGEONLY"}};

// The first flag that is set is written.
inline constexpr Keyword<BetweenFlag> kDistanceModes[] = {
    {BetweenFlag::MinimumDistance, "MINIMUMDISTANCE"},
    {BetweenFlag::MaximumDistance, "MAXIMUMDISTANCE"},
    {BetweenFlag::MaximumDistance1To2, "MAXIMUMDEVIATION"}};

// In these three the last row also stands for every other value.
inline constexpr Keyword<ZORSiMeasureEdgeType> kEdgeTypes[] = {
    {ZORSiMeasureEdgeType::Line, "LINE"},
    {ZORSiMeasureEdgeType::Arc, "ARC"},
    {ZORSiMeasureEdgeType::Curve, "CURVE"}};

// Other must stay last, as it provides "SURFACE" for values without a row.
inline constexpr Keyword<ZORSiMeasureSurfaceType> kSurfaceTypes[] = {
    {ZORSiMeasureSurfaceType::Plane, "PLANE"},
    {ZORSiMeasureSurfaceType::Cylinder, "CYLINDER"},
    {ZORSiMeasureSurfaceType::Sphere, "SPHERE"},
    {ZORSiMeasureSurfaceType::Cone, "CONE"},
    {ZORSiMeasureSurfaceType::Other, "SURFACE"}};

// With Approximate last, NotComputed is written as "APPROXIMATE" and comes back as Approximate.
inline constexpr Keyword<ZORSiCalculationType> kCalculationTypes[] = {
    {ZORSiCalculationType::Exact, "EXACT"}, {ZORSiCalculationType::Approximate, "APPROXIMATE"}};

// Takes the table as a reference to an array so that its length is deduced; a pointer would lose
// it. `otherwise` is returned for a value without a row.
template <class Value, std::size_t Count>
constexpr std::string_view KeywordOf(const Keyword<Value> (&table)[Count], Value value,
                                     std::string_view otherwise) {
  for (const auto& [candidate, keyword] : table) {
    if (candidate == value) return keyword;
  }
  return otherwise;
}

// Only for tables whose last row may stand for unknown values. kSelectionModes is not one of them:
// there an unlisted mode would turn into "EDGEONLY", so the writer passes its own fallback.
template <class Value, std::size_t Count>
constexpr std::string_view KeywordOf(const Keyword<Value> (&table)[Count], Value value) {
  return KeywordOf(table, value, table[Count - 1].second);
}

// Matches the whole text and its case: "LINE" gives Line, "line" gives nothing. An empty keyword
// gives nothing either, which is how an absent distance mode is read.
template <class Value, std::size_t Count>
constexpr std::optional<Value> ValueOf(const Keyword<Value> (&table)[Count],
                                       std::string_view keyword) {
  for (const auto& [value, candidate] : table) {
    if (candidate == keyword) return value;
  }
  return std::nullopt;
}

}  // namespace msr
