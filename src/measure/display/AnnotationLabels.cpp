/*
 * Turns measured values into text bags for the annotations. Each label builder but the point one
 * first rejects an undefined anchor. It then fills a `LabelWriter` line by line, top to bottom in
 * the order of the calls, and lets `Finish` place the text and hand out the bag. Values go through
 * `Snapped` before formatting, with a threshold that fits their dimension. The between label also
 * takes text from `ZORMeasureLabelServices`, which works on a current measure that the caller must
 * have set before. Leader lines and the screen plane are independent of the writer.
 */
#include "AnnotationLabels.h"

#include <cmath>

#include "AnnotationShapes.h"
#include "DimensionAccess.h"
#include "FormatMeasureValue.h"
#include "SelectionWords.h"
#include "ZORKelTextWithBackground.h"
#include "ZORMeasureLabelServices.h"
#include "ZORViewer.h"

namespace {

// Smaller values are rounding noise, in the units that measures hold.
constexpr double kTinyValue = 1e-6;
// The square and the cube of `kTinyValue`, since areas and volumes shrink faster than lengths. A
// cube with sides of 1e-5 has a volume of 1e-15, which the length threshold would wrongly turn
// into 0.
constexpr double kTinyArea = 1e-12;
constexpr double kTinyVolume = 1e-18;

// Compares the magnitude, so -4e-7 also gives a plain 0 and no label shows a negative zero. A
// value equal to the threshold is kept.
double Snapped(double value, double tiny = kTinyValue) {
  return std::abs(value) < tiny ? 0 : value;
}

bool IsDefined(const ZORMathPoint& point) {
  return !IsUndefinedValue(point.x) && !IsUndefinedValue(point.y) && !IsUndefinedValue(point.z);
}

// Keeps a reference to the style, so the style must outlive the writer. The base class gets the
// style's attributes by way of the same object.
class LabelWriter : public ZORKelTextWithBackground {
 public:
  explicit LabelWriter(const LabelStyle& style)
      : ZORKelTextWithBackground(style.attributes), style_(style) {}

  void AddValue(const ZORUnicodeString& prefix, double value, const ZORUnicodeString& magnitude) {
    AddLine(prefix + FormatMeasureValue(value, magnitude, style_.calculationType));
  }

  void AddCoordinates(const ZORMathPoint& point) {
    const auto add = [&](const char* prefix, double value) {
      AddValue(prefix, std::abs(value) <= kTinyValue ? 0 : value, "LENGTH");
    };
    add("x=", point.x);
    add("y=", point.y);
    add("z=", point.z);
  }

  // An undefined centre drops all three lines, not just the coordinate that is undefined.
  void AddCenter(const std::optional<ZORMathPoint>& center) {
    if (center && IsDefined(*center)) AddCoordinates(*center);
  }

  void AddUnlessEmpty(const ZORUnicodeString& line) {
    if (!line.empty()) AddLine(line);
  }

  ZOR3DBagRep_var Finish() {
    SetPosition(style_.anchor);
    return GetBag();
  }

 private:
  const LabelStyle& style_;
};

// The services take no measure as an argument, so the names and components belong to whichever
// measure was made current last. Empty texts add no blank line.
void AddNamesAndComponents(LabelWriter& label, ZORKelDimensionType type,
                           ZORSiCalculationType calculationType) {
  ZORUnicodeString first;
  ZORUnicodeString second;
  ZORMeasureLabelServices::BuildSelectionNames(first, second);
  label.AddUnlessEmpty(first);
  label.AddUnlessEmpty(second);
  if (type != ZORKelDimensionType::Distance && type != ZORKelDimensionType::DistanceWithAngle)
    return;
  ZORUnicodeString components;
  ZORMeasureLabelServices::BuildComponentsText(components, calculationType);
  label.AddUnlessEmpty(components);
}

// Null for a kind that gets no line.
const char* SurfaceKindKey(ZORSiMeasureSurfaceType kind, bool withRadius) {
  // A plane is named only without a radius, a cylinder or sphere only with one. A cylinder whose
  // radius is missing or tiny thus gets no kind line.
  if (!withRadius) return kind == ZORSiMeasureSurfaceType::Plane ? "PlaneVisu" : nullptr;
  if (kind == ZORSiMeasureSurfaceType::Cylinder) return "CylinderVisu";
  return kind == ZORSiMeasureSurfaceType::Sphere ? "SphereVisu" : nullptr;
}

}  // namespace

ZOR3DBagRep_var BuildBetweenLabelRep(const LabelStyle& style, const BetweenLabelValues& values,
                                     ZORISiDimension* dimension) {
  if (!dimension || !IsDefined(style.anchor)) return {};
  LabelWriter label(style);
  if (values.distance) {
    label.AddValue("", Snapped(*values.distance), "LENGTH");
    // Nested under the distance, so a curve length is never shown alone.
    if (values.curveLength != 0 && values.curveLength != kNoResult)
      label.AddLine("CL " + FormatMeasureValue(values.curveLength, "LENGTH",
                                               ZORSiCalculationType::Approximate));
  }
  if (values.angle) label.AddValue("", Snapped(*values.angle), "ANGLE");
  if (UsesNewDisplayOptions(FatherMeasure(*dimension)))
    AddNamesAndComponents(label, dimension->GetType(), style.calculationType);
  return label.Finish();
}

ZOR3DBagRep_var BuildPointLabelRep(const LabelStyle& style, const ZORMathPoint& point) {
  LabelWriter label(style);
  label.AddCoordinates(point);
  return label.Finish();
}

ZOR3DBagRep_var BuildArcLabelRep(const LabelStyle& style, const ArcLabelValues& values) {
  if (!IsDefined(style.anchor) || !(values.showRadius || values.showDiameter || values.center))
    return {};
  LabelWriter label(style);
  // Snapping first means that a radius of 4e-7 counts as 0 and gets no line. With a radius of 12.5
  // and both flags set, only "R=" with 12.5 appears; with the diameter flag alone, "D=" with 25.
  const double radius = Snapped(values.radius);
  if (radius > 0 && values.showRadius)
    label.AddValue("R=", radius, "LENGTH");
  else if (radius > 0 && values.showDiameter)
    label.AddValue("D=", 2 * radius, "LENGTH");
  label.AddCenter(values.center);
  return label.Finish();
}

ZOR3DBagRep_var BuildSurfaceLabelRep(const LabelStyle& style, const SurfaceLabelValues& values) {
  if (!IsDefined(style.anchor) || !(values.area || values.centerOfGravity)) return {};
  LabelWriter label(style);
  // A missing radius and a tiny one both become 0, so the kind line and the radius line below
  // always agree on whether there is a radius.
  const double radius = Snapped(values.radius.value_or(0));
  if (const char* key = SurfaceKindKey(values.kind, radius > 0)) label.AddLine(ItemText(key));
  if (values.area) label.AddValue(ItemText("AreaVisu"), Snapped(*values.area, kTinyArea), "AREA");
  if (radius > 0) label.AddValue(ItemText("RadiusVisu"), radius, "LENGTH");
  label.AddCenter(values.centerOfGravity);
  return label.Finish();
}

ZOR3DBagRep_var BuildValueLabelRep(const LabelStyle& style, const ZORUnicodeString& magnitude,
                                   double value) {
  if (!IsDefined(style.anchor)) return {};
  LabelWriter label(style);
  label.AddValue("", Snapped(value), magnitude);
  return label.Finish();
}

ZOR3DBagRep_var BuildVolumeLabelRep(const LabelStyle& style, const VolumeLabelValues& values) {
  if (!IsDefined(style.anchor) || !(values.volume || values.wetArea || values.centerOfGravity))
    return {};
  LabelWriter label(style);
  if (values.volume) label.AddValue("Volume=", Snapped(*values.volume, kTinyVolume), "VOLUME");
  if (values.wetArea) label.AddValue("Area=", Snapped(*values.wetArea, kTinyArea), "AREA");
  label.AddCenter(values.centerOfGravity);
  return label.Finish();
}

ZOR3DBagRep_var BuildLeaderLineRep(const ZORMathPoint& first, const ZORMathPoint& second,
                                   const ZORGraphicAttributeSet& attributes, LeaderPoint symbol) {
  auto bag = MakeRef<ZOR3DBagRep>();
  if (!IsDefined(first) || !IsDefined(second)) return bag;
  // Two equal points would give a line without length, so the line is left out and the marker then
  // depends on `symbol`.
  const bool apart = first.DistanceTo(second) > 0;
  if (apart) bag->AddChild(MakeLine(first, second, attributes));
  if (apart || symbol == LeaderPoint::Always) bag->AddChild(MakeMarker(first, attributes));
  return bag;
}

void ComputeScreenPlane(const ZORMathPoint& point, ZORMathPlane& plane) {
  // The ray's direction is negated so that the plane's normal points back towards the viewer.
  if (const auto* viewer = Query<ZOR3DViewer>(ZORViewer::GetCurrentViewer()))
    plane = ZORMathPlane(point, -viewer->GetRayFromPixel({1, 1}).direction);
}
