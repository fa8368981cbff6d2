// Working out an arc, storing it, and showing a stored one.

#include <limits>
#include <utility>

#include "MeasureTrace.h"
#include "ZORError.h"
#include "ZORISiDimensionFactory.h"
#include "ZORMeasureCreation.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORSiLaMeasureArcsCmd.h"

namespace {

constexpr char kClassName[] = "ZORSiLaMeasureArcsCmd";
// In degrees. The points of a flatter arc lie in line.
constexpr double kSmallestAngle = 0.001;
// From the arc to the label of its radius, in radii.
constexpr double kRadiusLabelOffset = -0.25;
// Beyond the undefined value, which the panel shows as no value.
constexpr double kNoValue = std::numeric_limits<double>::infinity();
const ZORMathPoint kNoPoint(kNoValue, kNoValue, kNoValue);

// The host gives points in line, or two of them the same, an arc of radius 0.
bool HasCircle(const ZORArcSection& arc) { return arc.radius > 0; }

// That of the first of the two triangles that spans a plane, else that of the XY plane.
ZORMathVector NormalOf(const ZORMathPoint& start, const ZORMathPoint& middle,
                       const ZORMathPoint& end, const ZORMathPoint& centre) {
  for (const ZORMathPoint& third : {middle, centre}) {
    const ZORMathVector normal = (third - start).Cross(end - start);
    if (const auto plane = Attempt([&] { return ZORMathPlane(start, normal); })) {
      return plane->GetNormal();
    }
  }
  return ZORMathPlane().GetNormal();
}

}  // namespace

std::optional<ZORSiLaMeasureArcsCmd::Arc> ZORSiLaMeasureArcsCmd::PerformCalculation() const {
  const ZORTraceScope trace(kMeasureTrace, kClassName, "PerformCalculation");
  const auto pointOf = [this](Step step) {
    return picks_[picks_.size() - kStepCount + step].point;
  };
  const auto start = pointOf(kStart);
  const auto middle = pointOf(kMiddle);
  const auto end = pointOf(kEnd);
  if (!start || !middle || !end) return std::nullopt;
  return Arc{ZORSiInMeasure::MeasureArcSection(*start, *middle, *end), *start, *middle, *end};
}

void ZORSiLaMeasureArcsCmd::PerformMeasure(ZORPathElement* endPath) {
  const ZORTraceScope trace(kMeasureTrace, kClassName, "PerformMeasure");
  const std::optional<Arc> arc = PerformCalculation();
  if (!arc) return;

  Pick& pick = picks_.back();
  pick.arc = arc;
  if (!keep_) pick.removed = measure_;
  ReleaseMeasure(!keep_);
  ShowResults(*arc);
  if (!HasCircle(*arc)) {
    Inform(kArcsCatalog, "NoCircleThroughPoints");
  } else if (arc->angle > kSmallestAngle) {
    StoreMeasure(*arc, endPath);
  }
  pick.made = dimensions_;
}

void ZORSiLaMeasureArcsCmd::StoreMeasure(const Arc& arc, ZORPathElement* endPath) {
  measure_ = CreateMeasureFeatureFromSelections(kMeasureArcsKeyword, "", endPath, "", nullptr,
                                                nullptr, nullptr, kAbsoluteAxisMode,
                                                ZORSiCalculationType::NotComputed);
  const ZORISiDimensionFactory_var factory = measure_;
  if (!factory) return;
  measure_->SetMeasureType(ZORKelMeasureType::ArcThreePoints);

  const ZORMathVector normal = NormalOf(arc.start, arc.middle, arc.end, arc.centre);
  const auto create = [&](const char* name, ZORKelDimensionType type, double value, double value2,
                          const auto&... placement) {
    ZORISiDimension_var dimension = factory->CreateDimension(
        name, type, ZORKelMeasureCmdType::Arcs, ZORSiCalculationType::Approximate, value, true,
        value2, true, arc.start, true, arc.end, true, arc.centre, true, normal, ZORMathVector(),
        placement...);
    AddDimension(dimension);
    return dimension;
  };
  const ZORMathPoint unused;
  dimensions_.radius =
      create("Radius", ZORKelDimensionType::Radius, arc.radius, arc.angle, ZORMathVector(),
             kRadiusLabelOffset * arc.radius, arc.start, unused, unused, unused, 0, 0);
  const ZORMathPoint halfway =
      ZORSiInMeasure::PtOnArc(arc.start, arc.end, arc.centre, arc.angle, arc.radius, normal, 0.5);
  dimensions_.angle =
      create("Angle", ZORKelDimensionType::Angle, arc.angle, arc.length, halfway.AsVector(), 0.0,
             arc.centre, arc.start, arc.centre, arc.end, 1, 1);
  // The factory needs the absolute point. Left there, it would be read as an offset from the centre
  // whenever the bisector runs through the origin.
  if (dimensions_.angle) dimensions_.angle->SetOffset3(halfway - arc.centre, ZORNotify::No);

  ApplyCustomisation();
  AttachManipulators();
  ZORMeasureVisuUtils::SetPropertiesOnMeasure(measure_);
}

void ZORSiLaMeasureArcsCmd::AddDimension(const ZORISiDimension_var& dimension) {
  Own(dimension);
  measure_->AddDimension(dimension, true, ZORNotify::Yes);
}

// Points through which no circle passes have no centre, radius, angle or length, not 0.
void ZORSiLaMeasureArcsCmd::ShowResults(const Arc& arc) const {
  if (!HasCircle(arc))
    return panel_->SetResults(arc.start, arc.end, kNoValue, kNoPoint, kNoValue, kNoValue);
  panel_->SetResults(arc.start, arc.end, arc.length, arc.centre, arc.angle, arc.radius);
}

void ZORSiLaMeasureArcsCmd::ApplyCustomisation() {
  const auto flag = [this](ArcsFlag which) { return panel_->GetCustomisationFlag(which); };
  const auto showPointsAndRedraw = [&](ZORISiDimension& dimension) {
    dimension.SetShowPoint1(flag(ArcsFlag::StartPoint), ZORNotify::No);
    dimension.SetShowPoint2(flag(ArcsFlag::EndPoint), ZORNotify::No);
    dimension.SetShowPoint3(flag(ArcsFlag::CenterPoint), ZORNotify::Yes);
  };
  // The radius dimension shows its value as a radius or, in its place, as a diameter; its second
  // flag says which.
  if (const ZORISiDimension_var radius = dimensions_.radius) {
    radius->SetShowValue(flag(ArcsFlag::Radius) || flag(ArcsFlag::Diameter), ZORNotify::No);
    radius->SetShowValue2(flag(ArcsFlag::Radius), ZORNotify::No);
    showPointsAndRedraw(*radius);
  }
  if (const ZORISiDimension_var angle = dimensions_.angle) {
    angle->SetShowValue(flag(ArcsFlag::Angle), ZORNotify::No);
    angle->SetShowValue2(flag(ArcsFlag::Length), ZORNotify::No);
    showPointsAndRedraw(*angle);
  }
}

void ZORSiLaMeasureArcsCmd::RecoverMeasure(const ZORISpecObject_var& measure) {
  if (measure_ || measureToEdit_) return;
  measure_ = measure;
  if (measure_) LoadMeasure(measure_);
}

void ZORSiLaMeasureArcsCmd::LoadMeasure(const ZORISiMeasure_var& measure) {
  dimensions_ = {};
  Arc arc;
  for (int i = 0; i < measure->GetNbDimensions(); ++i) {
    const ZORISiDimension_var dimension = measure->GetDimension(i);
    if (!dimension) continue;
    Own(dimension);
    if (dimension->GetType() == ZORKelDimensionType::Angle) {
      dimensions_.angle = dimension;
      arc.angle = dimension->GetValue();
      arc.length = dimension->GetValue2();
    } else if (dimension->GetType() == ZORKelDimensionType::Radius) {
      dimensions_.radius = dimension;
      arc.radius = dimension->GetValue();
    } else {
      continue;
    }
    arc.start = dimension->GetPoint1();
    arc.end = dimension->GetPoint2();
    arc.centre = dimension->GetPoint3();
  }
  ShowFlagsOfDimensions();
  ShowResults(arc);
  AttachManipulators();
}

void ZORSiLaMeasureArcsCmd::ShowFlagsOfDimensions() const {
  const auto& [radius, angle] = dimensions_;
  panel_->SetCustomisationFlag(ArcsFlag::Angle, angle && angle->GetShowValue());
  panel_->SetCustomisationFlag(ArcsFlag::StartPoint, angle && angle->GetShowPoint1());
  panel_->SetCustomisationFlag(ArcsFlag::EndPoint, angle && angle->GetShowPoint2());
  panel_->SetCustomisationFlag(ArcsFlag::CenterPoint, angle && angle->GetShowPoint3());
  panel_->SetCustomisationFlag(ArcsFlag::Length, angle && angle->GetShowValue2());
  const bool valueShown = radius && radius->GetShowValue();
  panel_->SetCustomisationFlag(ArcsFlag::Radius, valueShown && radius->GetShowValue2());
  // Behind a radius that is shown, the diameter's choice stays as it was.
  if (!valueShown || !radius->GetShowValue2()) {
    panel_->SetCustomisationFlag(ArcsFlag::Diameter, valueShown);
  }
}

void ZORSiLaMeasureArcsCmd::AttachManipulators() {
  radiusManipulators_.Attach(*this, dimensions_.radius, DimensionManipulators::Kind::Radius);
  angleManipulators_.Attach(*this, dimensions_.angle, DimensionManipulators::Kind::AngleLabel);
}

void ZORSiLaMeasureArcsCmd::UpdateManipulators(const ZORDimensionReps& reps) {
  radiusManipulators_.Update(reps);
  angleManipulators_.Update(reps);
}

void ZORSiLaMeasureArcsCmd::ReleaseMeasure(bool remove) {
  radiusManipulators_.Detach();
  angleManipulators_.Detach();
  DisownAll();
  dimensions_ = {};
  const ZORISiMeasure_var measure = std::exchange(measure_, nullptr);
  if (remove) RemoveMeasureFromResult(measure);
}
