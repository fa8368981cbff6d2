/*
 * Draws a marker with two kinds of size: the cone and ruler are built in marker units, while texts
 * and icon are laid out in screen millimetres. The constructor builds the parts and fixes the
 * ruler's model step from the display unit for lengths. DrawShading then spaces the ruler anew
 * from the current zoom before the parts are drawn. The value setters only store text, which
 * ImmediateDraw places when it next runs; without a usable unit they do nothing.
 */
#include "ZORKelMeasureMarkerRep.h"

#include <cmath>
#include <utility>
#include <vector>

#include "ZOR2DReps.h"
#include "ZORUnits.h"
#include "ZORViewer.h"

namespace {

constexpr ZORGraphicAttributeSet kEvenStepStyle(0xF9043410);
constexpr ZORGraphicAttributeSet kOddStepStyle(0xF8043410);
constexpr ZORGraphicAttributeSet kLabelStyle(0xF8041410);
constexpr ZORGraphicAttributeSet kTextStyle(0xF8043410);

// In the marker's units, of which this many make half the height of the picture.
constexpr double kUnitsInHalfHeight = 20.0;
constexpr ZORMathPoint kConeBase(0, 0, -7);
constexpr ZORMathPoint kLabelOrigin(0, 0, -9);
constexpr ZORMathPoint kRulerEnd(0, 0, -120);
constexpr double kConeRadius = 1.0;
constexpr int kConeSides = 16;
constexpr int kGraduations = 20;

// In model millimetres; it is also the step when no length unit is found.
constexpr double kLeastStep = 10.0;
constexpr double kMillimetresPerMetre = 1000.0;
// In screen millimetres.
constexpr double kLineSpacing = 4.0;

ZORRep_var BuildCone() {
  const auto cone = MakeRef<ZOR3DSimpleConeRep>(ZORMathPoint(), kConeBase, kConeRadius, kConeSides);
  cone->GetGraphicAttributeSet().SetType(ZORGraphicType::Volume).SetColorRGBA({255, 0, 0, 255});
  return cone;
}

std::optional<ZORUnicodeString> LineOf(double value, ZORUnicodeString text) {
  // An exact comparison, as kNoValue is a marker and not a measured result. An empty line is
  // skipped in drawing.
  if (value == ZORKelMeasureMarkerGP::kNoValue) return std::nullopt;
  return text;
}

}  // namespace

// Only the part before the last dot names the icon: "a.b.png" gives "a.b", and a name without a
// dot is kept whole. An empty name leaves no icon.
ZORKelMeasureMarkerGP::ZORKelMeasureMarkerGP(const ZORMathPoint& position,
                                             std::string_view iconFile, ZORUnicodeString text)
    : position_(position), text_(std::move(text)) {
  // The host finds an icon by its bare name, in whichever format it is shipped.
  if (!iconFile.empty())
    icon_ = ZORPixelImage{std::string(iconFile.substr(0, iconFile.rfind('.')))};
}

void ZORKelMeasureMarkerGP::SetLength(double value, ZORUnicodeString text) {
  lengthText_ = LineOf(value, std::move(text));
}

void ZORKelMeasureMarkerGP::SetAngle(double value, ZORUnicodeString text) {
  angleText_ = LineOf(value, std::move(text));
}

void ZORKelMeasureMarkerGP::ImmediateDraw(ZORRender& render, const ZOR3DViewpoint* viewpoint,
                                          const ZORViewport& viewport) {
  if (!viewpoint) return;
  // With the sight along the up direction there is no upright on the screen to lay the texts out
  // by, so nothing is drawn.
  if (std::abs(viewpoint->GetSightDirection().Dot(viewpoint->GetUpDirection())) == 1.0) return;
  // The model length of one screen millimetre at the marker. At a ratio of 0.5, a line spacing of
  // 4 becomes 2 in the model, and the layout keeps its size while zooming.
  const double millimetre = render.GetMMFromModelRatio(position_);
  const ZORMathVector up = viewpoint->GetUpDirection().Normalized() * millimetre;
  const ZORMathVector right = viewpoint->GetRightDirection().Normalized() * millimetre;
  render.DrawText(position_ + up * kLineSpacing, text_);

  ZORMathPoint values = position_;
  if (icon_) {
    const double width = icon_->width * viewport.mmPerPixel;
    const double height = icon_->height * viewport.mmPerPixel;
    // The centre lies one full width to the right, which leaves half a width free beside the
    // point. For an icon 8 mm wide the centre is at 8 mm, its left edge at 4 and the values at 12.
    const ZORMathPoint iconCentre = position_ + right * width + up * (height / 2);
    render.DrawImage(iconCentre, *icon_);
    values = iconCentre + right * (width / 2);
  }
  if (lengthText_) render.DrawText(values, *lengthText_);
  // Always one line below the length's place, so it does not move when the length is hidden.
  if (angleText_) render.DrawText(values - up * kLineSpacing, *angleText_);
}

ZORKelMeasureMarkerRep::ZORKelMeasureMarkerRep(std::string_view iconFile,
                                               const ZORUnicodeString& text)
    : evenSteps_(MakeRef<ZOR3DLineGP>(std::vector<ZORMathPoint>(), ZORLineKind::Pairs)),
      oddSteps_(MakeRef<ZOR3DLineGP>(std::vector<ZORMathPoint>(), ZORLineKind::Pairs)),
      graduationStep_(kLeastStep) {
  GetGraphicAttributeSet().SetPickable(false).SetType(ZORGraphicType::Wire);
  // Gives both line sets their points before the first draw.
  Graduate(1.0);
  AddChild(MakeRef<ZOR3DCustomRep>(evenSteps_, kEvenStepStyle));
  AddChild(MakeRef<ZOR3DCustomRep>(oddSteps_, kOddStepStyle));
  AddChild(BuildCone());

  const ZORIRhuMagnitude_var length = ZORParmDictionary::FindMagnitude("LENGTH");
  const ZORIRhuUnit_var unit = length ? length->DisplayUnit() : nullptr;
  if (!unit) return;
  const double unitLength = unit->ConvertToMKS(1.0) * kMillimetresPerMetre;
  // The step is the unit times the smallest power of ten that reaches kLeastStep. Millimetres give
  // 1, then 10, so a step of 10 mm; inches stay at one unit, 25.4 mm.
  int unitsPerStep = 1;
  while (unitLength * unitsPerStep < kLeastStep) unitsPerStep *= 10;
  graduationStep_ = unitLength * unitsPerStep;
  if (unit->Symbol().empty()) return;

  AddUnitLabel((unitsPerStep == 1 ? "" : std::to_string(unitsPerStep) + "*") + unit->Symbol() +
               "\n");
  markerGP_ = MakeRef<ZORKelMeasureMarkerGP>(kConeBase, iconFile, text);
  const auto bag = MakeRef<ZOR3DBagRep>();
  bag->AddChild(MakeRef<ZOR3DCustomRep>(markerGP_, kTextStyle));
  AddChild(bag);
}

void ZORKelMeasureMarkerRep::SetLength(double value, const ZORUnicodeString& text) {
  if (markerGP_) markerGP_->SetLength(value, text);
}

void ZORKelMeasureMarkerRep::SetAngle(double value, const ZORUnicodeString& text) {
  if (markerGP_) markerGP_->SetAngle(value, text);
}

void ZORKelMeasureMarkerRep::DrawShading(ZORRender& render) {
  if (auto* viewer = Query<ZORNavigation3DViewer>(ZORViewer::GetCurrentViewer())) {
    // The model length of one marker unit. With a half height of 200 it is 10, so a step of 10 mm
    // spans 1 unit; zoomed in to 100 it spans 2.
    const double markerUnit = viewer->GetMain3DViewpoint().GetHalfHeight() / kUnitsInHalfHeight;
    Graduate(graduationStep_ / markerUnit);
  }
  ZOR3DBagRep::DrawShading(render);
}

// Both sets read their points in pairs. Even steps join points 0-1, 2-3 up to 18-19. Without the
// first point the odd ones join 1-2, 3-4 up to 17-18.
void ZORKelMeasureMarkerRep::Graduate(double step) {
  std::vector<ZORMathPoint> points;
  points.reserve(kGraduations);
  for (int i = 0; i < kGraduations; ++i) points.push_back(kConeBase - ZORMathK * (i * step));
  evenSteps_->SetPoints(points);
  points.erase(points.begin());
  // Replaces the point taken out, which keeps the count even. The last pair therefore runs from
  // point 19 to the ruler's end and is not a true step.
  points.push_back(kRulerEnd);
  oddSteps_->SetPoints(std::move(points));
}

void ZORKelMeasureMarkerRep::AddUnitLabel(const ZORUnicodeString& label) {
  const auto bag = MakeRef<ZOR2DBagRep>();
  bag->AddChild(
      MakeRef<ZOR2DCustomRep>(MakeRef<ZOR2DGeometricTextGP>(ZORMathPoint2D(), label), kLabelStyle));
  // The text is laid along -Z, the direction in which the ruler hangs, starting just beyond the
  // cone's base.
  AddChild(MakeRef<ZOR2DTo3DRep>(bag, kLabelOrigin, -ZORMathK, -ZORMathI));
}
