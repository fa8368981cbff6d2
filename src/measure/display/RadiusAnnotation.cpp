#include <algorithm>
#include <cmath>

#include "AnnotationLabels.h"
#include "AnnotationPrimitives.h"
#include "AnnotationShapes.h"
#include "DimensionAccess.h"
#include "ZORDimensionItemRepBuilder.h"
#include "ZORMathDegrees.h"
#include "ZORMeasureFlags.h"
#include "ZORMeasureVisuUtils.h"

namespace {

// An arc of fewer degrees is too flat for its radius to be trusted.
constexpr double kSmallestArc = 0.125;

struct Radius {
  explicit Radius(ZORISiDimension& dimension)
      : center(dimension.GetPoint3()),
        value(dimension.GetValue()),
        arrowPoint(dimension.GetArcEntityPoint()),
        textOffset(dimension.GetArcOffset()),
        labelOffset(dimension.GetOffset2()) {}

  // On the radius through the arrow. An imported arc can have no radius.
  ZORMathPoint LabelBase() const {
    return value == 0 ? arrowPoint : arrowPoint + (arrowPoint - center) * (textOffset / value);
  }
  ZORMathPoint LabelAnchor() const { return LabelBase() + labelOffset; }

  ZORMathPoint center;
  double value;
  ZORMathPoint arrowPoint;
  // From the arrow to the label's base; negative towards the centre.
  double textOffset;
  ZORMathVector labelOffset;
};

// The arcs command keeps its choices on the dimension: the value, shown as a radius when its second
// flag is set and else as a diameter, and the centre.
ArcLabelValues ChooseArcsLabelValues(ZORISiDimension& dimension, const ZORMathPoint& center,
                                     bool curved) {
  const bool valueShown = curved && dimension.GetShowValue();
  const bool asRadius = dimension.GetShowValue2();
  return {dimension.GetValue(), valueShown && asRadius, valueShown && !asRadius,
          ShownIf(dimension.GetShowPoint3(), center)};
}

ArcLabelValues ChooseLabelValues(ZORISiDimension& dimension, const ZORMathPoint& center) {
  const bool curved = std::abs(dimension.GetValue2()) >= kSmallestArc;
  if (dimension.GetCmdType() == ZORKelMeasureCmdType::Arcs) {
    return ChooseArcsLabelValues(dimension, center, curved);
  }

  const ZORISiMeasure_var measure = FatherMeasure(dimension);
  if (!measure) return {};
  ZORResultCustomization flags{};
  flags.fill(1);
  measure->GetResultCustomization(flags);
  const bool radius = flags[ItemFlag::ArcRadius] != 0;
  const bool diameter = !radius && flags[ItemFlag::ArcDiameter] != 0;
  return {dimension.GetValue(), curved && radius, curved && diameter,
          ShownIf(flags[ItemFlag::ArcCenterPoint] != 0, center)};
}

// Joins the arrow to the nearer end of the measured arc; null when the arrow lies on that arc.
ZORRep_var BuildExtensionArc(ZORISiDimension& dimension, const Radius& radius) {
  const ZORMathPoint start = dimension.GetPoint1();
  const ZORMathPoint end = dimension.GetPoint2();
  const auto angleToArrow = [&](const ZORMathPoint& point) {
    return (point - radius.center).GetAngleTo(radius.arrowPoint - radius.center) *
           ZORRadianToDegree;
  };
  const double toStart = angleToArrow(start);
  const double toEnd = angleToArrow(end);
  const double sweep = dimension.GetValue2();
  const bool major = sweep > kHalfTurn;
  const bool onArc = major ? kFullTurn - sweep + kAngleTolerance <= toStart + toEnd
                           : toStart + toEnd <= sweep + kAngleTolerance;
  if (onArc) return {};

  const bool nearStart = toStart <= toEnd;
  ZORMathPoint from = nearStart ? start : end;
  ZORMathPoint to = radius.arrowPoint;
  if (nearStart != major) std::swap(from, to);
  const auto arc = BuildArcCircleRep(from, to, radius.center, std::min(toStart, toEnd),
                                     dimension.GetOffset1(), radius.value);
  arc->SetGraphicAttributeSet(
      CreateDefaultGraphicAttributeSet().SetLineType(ZORLineType::Extension));
  return arc;
}

}  // namespace

void ZORDimensionItemRepBuilder::BuildArcRep(ZOR3DBagRep* bag) const {
  if (!bag || !dimension_) return;
  const Radius radius(*dimension_);
  const ArcLabelValues values = ChooseLabelValues(*dimension_, toAxisSystem_ * radius.center);
  if (!values.showRadius && !values.showDiameter && !values.center) return;

  ZORGraphicAttributeSet attributes = CreateDefaultGraphicAttributeSet();
  const ZORMathPoint base = radius.LabelBase();
  const ZOR3DBagRep_var arrow =
      MakeBag({BuildArrowRep(radius.arrowPoint, radius.center, attributes)});
  if (radius.textOffset != 0 && radius.center.DistanceTo(base) > radius.value)
    arrow->AddChild(MakeLine(radius.arrowPoint, base, attributes));
  bag->AddChild(MakeBag({MakeLine(radius.center, radius.arrowPoint, attributes)}));
  bag->AddChild(arrow);
  bag->AddChild(MakeBag({BuildExtensionArc(*dimension_, radius)}));

  const LabelStyle style{radius.LabelAnchor(), attributes, dimension_->GetCalcType()};
  const ZORRep_var label = BuildArcLabelRep(style, values);
  bag->AddChild(BuildLeaderLineRep(base, style.anchor, attributes));
  bag->AddChild(OrEmptyBag(label));
  // Where the arcs command turns the centre off, no mark shows it either.
  const bool marksCenter =
      dimension_->GetCmdType() != ZORKelMeasureCmdType::Arcs || dimension_->GetShowPoint3();
  bag->AddChild(marksCenter ? MakeMarker(radius.center, Unpickable(attributes))
                            : ZORRep_var(MakeBag()));
}

void ZORDimensionItemRepBuilder::CreateArcManipulators(ZORCommand* father,
                                                       ZOR3DManipulator_var& rotation,
                                                       ZOR3DManipulator_var& translation,
                                                       ZOR3DManipulator_var& plane) const {
  if (!dimension_) return;
  const Radius radius(*dimension_);
  const ZORMathPoint center = toViewer_ * radius.center;
  const ZORMathPoint arrowPoint = toViewer_ * radius.arrowPoint;
  const ZORMathVector sight = ZORMeasureVisuUtils::MEAS_GetSightDirection();
  // No normal stands for the screen's.
  const ZORMathVector stored = dimension_->GetOffset1();
  const ZORMathVector normal = stored.IsZero() ? sight : (toViewer_ * stored).Normalized();

  rotation =
      CreateLineRotationManipulator(father, nullptr, arrowPoint, ZORMathLine(center, normal));
  translation = CreateTranslationManipulator(father, nullptr, toViewer_ * radius.LabelBase(),
                                             center, arrowPoint);
  plane = CreatePlaneManipulator(father, nullptr, toViewer_ * radius.LabelAnchor(),
                                 ZORMathPlane(center, normal.IsOrthogonal(sight) ? sight : normal));
}

void ZORDimensionItemRepBuilder::ApplyArcManipulation(ZOR3DManipulator* moved,
                                                      ZOR3DManipulator* rotation,
                                                      ZOR3DManipulator* translation,
                                                      ZOR3DManipulator* plane) const {
  if (!dimension_ || !rotation || !translation || !plane) return;
  Radius radius(*dimension_);
  const auto dragged = [&] { return toViewer_.Inverse() * moved->GetPosition().origin; };
  if (moved == rotation) {
    radius.arrowPoint = dragged();
    dimension_->SetEntityPoint1(radius.arrowPoint, ZORNotify::Yes);
  } else if (moved == translation) {
    const ZORMathVector outwards = (radius.arrowPoint - radius.center).Normalized();
    radius.textOffset = (dragged() - radius.arrowPoint).Dot(outwards);
    dimension_->SetArcOffset(radius.textOffset, ZORNotify::Yes);
  } else if (moved == plane) {
    radius.labelOffset = dragged() - radius.LabelBase();
    dimension_->SetOffset2(radius.labelOffset, ZORNotify::Yes);
  }
  rotation->SetPosition({toViewer_ * radius.arrowPoint});
  translation->SetPosition({toViewer_ * radius.LabelBase()});
  translation->SetTranslationDirection(toViewer_ * (radius.arrowPoint - radius.center));
  plane->SetPosition({toViewer_ * radius.LabelAnchor()});
}

void ZORDimensionItemRepBuilder::AttachArcManipulators(ZOR3DManipulator* rotation,
                                                       ZOR3DManipulator* translation,
                                                       ZOR3DManipulator* plane) const {
  AttachChildren(
      dimension_,
      {{rotation, kRadiusLineChild}, {translation, kRadiusArrowChild}, {plane, kRadiusLabelChild}});
}

void ZORDimensionItemRepBuilder::AttachArcManipulatorsToReps(ZOR3DManipulator* rotation,
                                                             ZORRep* radiusLine,
                                                             ZOR3DManipulator* translation,
                                                             ZORRep* arrow, ZOR3DManipulator* plane,
                                                             ZORRep* label) const {
  AttachRep(rotation, radiusLine);
  AttachRep(translation, arrow);
  AttachRep(plane, label);
}

void ZORDimensionItemRepBuilder::DetachArcManipulators(ZOR3DManipulator* rotation,
                                                       ZOR3DManipulator* translation,
                                                       ZOR3DManipulator* plane) const {
  DetachChildren(
      dimension_,
      {{rotation, kRadiusLineChild}, {translation, kRadiusArrowChild}, {plane, kRadiusLabelChild}});
}
