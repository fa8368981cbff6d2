#pragma once

// The labels of the annotations. Each builder gives a bag with plate and text whose first line
// starts at the anchor, or null for an anchor with an undefined coordinate. A value that is not
// given is not shown, and a tiny one is shown as 0. The attributes change as
// `ZORKelTextWithBackground` changes them.

#include <optional>

#include "ZOR3DBagRep.h"
#include "ZORISiDimension.h"
#include "ZORMathPlane.h"
#include "ZORUnicodeString.h"

struct LabelStyle {
  ZORMathPoint anchor;
  ZORGraphicAttributeSet& attributes;
  ZORSiCalculationType calculationType;
};

struct BetweenLabelValues {
  std::optional<double> distance;
  // Follows the distance, always as approximate, unless it is 0 or stands for no result.
  double curveLength = 0;
  std::optional<double> angle;
};

struct ArcLabelValues {
  double radius = 0;
  // The radius goes before the diameter; neither is shown unless it is positive.
  bool showRadius = false;
  bool showDiameter = false;
  std::optional<ZORMathPoint> center;
};

struct SurfaceLabelValues {
  ZORSiMeasureSurfaceType kind = ZORSiMeasureSurfaceType::Other;
  std::optional<double> area;
  std::optional<double> radius;
  std::optional<ZORMathPoint> centerOfGravity;
};

struct VolumeLabelValues {
  std::optional<double> volume;
  std::optional<double> wetArea;
  std::optional<ZORMathPoint> centerOfGravity;
};

// Under the newer display options it goes on with the selections' names and, for a distance, its
// components, both from the current measure. Null without a dimension.
ZOR3DBagRep_var BuildBetweenLabelRep(const LabelStyle& style, const BetweenLabelValues& values,
                                     ZORISiDimension* dimension);
// Never null.
ZOR3DBagRep_var BuildPointLabelRep(const LabelStyle& style, const ZORMathPoint& point);
// Null when nothing is to be shown.
ZOR3DBagRep_var BuildArcLabelRep(const LabelStyle& style, const ArcLabelValues& values);
// Null without both the area and the centre of gravity.
ZOR3DBagRep_var BuildSurfaceLabelRep(const LabelStyle& style, const SurfaceLabelValues& values);
ZOR3DBagRep_var BuildValueLabelRep(const LabelStyle& style, const ZORUnicodeString& magnitude,
                                   double value);
// Null when nothing is to be shown.
ZOR3DBagRep_var BuildVolumeLabelRep(const LabelStyle& style, const VolumeLabelValues& values);

template <class Value>
std::optional<Value> ShownIf(bool shown, const Value& value) {
  return shown ? std::optional(value) : std::nullopt;
}

enum class LeaderPoint { WithLine, Always };

// A bag with a line between the points, when they differ, and a symbol at the first. It is empty
// when a coordinate is undefined.
ZOR3DBagRep_var BuildLeaderLineRep(const ZORMathPoint& first, const ZORMathPoint& second,
                                   const ZORGraphicAttributeSet& attributes,
                                   LeaderPoint symbol = LeaderPoint::WithLine);

// The plane through the point that faces the current 3D viewer. Without one, `plane` stays.
void ComputeScreenPlane(const ZORMathPoint& point, ZORMathPlane& plane);
