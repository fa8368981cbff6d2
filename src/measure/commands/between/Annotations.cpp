// The dimensions of the between command's measure: what they show, their manipulators, and the
// values on the markers.

#include <utility>

#include "DisplayOptionsSwitch.h"
#include "FormatMeasureValue.h"
#include "ZORError.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelMeasureMarkerRep.h"
#include "ZORMathDegrees.h"
#include "ZORSiLaMeasureBetwCmd.h"

namespace {

void ShowOnMarker(ZORKelMeasureMarkerRep& marker, ZORISiDimension& dimension, bool hasCurveLength) {
  const auto showAngle = [&](double angle) {
    marker.SetAngle(angle, FormatMeasureValue(angle, "ANGLE", dimension.GetCalcType()));
  };
  const ZORKelDimensionType type = dimension.GetType();
  const double value = dimension.GetValue();
  if (type == ZORKelDimensionType::Angle) return showAngle(value);
  // Other kinds of dimension leave the marker as it was.
  if (type != ZORKelDimensionType::Distance && type != ZORKelDimensionType::DistanceWithAngle)
    return;
  marker.SetLength(value, FormatMeasureValue(value, "LENGTH", dimension.GetCalcType()));
  const double second = dimension.GetValue2();
  // The second value is taken as an angle only when there is no curve length and it lies within a
  // full turn. A negative value such as -1 fails the range and shows no angle.
  if (!hasCurveLength && second >= 0.0 && second <= kFullTurn) {
    showAngle(second);
  } else {
    // The angle is blanked explicitly, or one from an earlier measure would stay on the marker.
    marker.SetAngle(ZORKelMeasureMarkerGP::kNoValue, {});
  }
}

}  // namespace

void ZORSiLaMeasureBetwCmd::ApplyCustomisation() {
  RecordFlagsOfResult();
  ShowOnDimensions(panel_->GetCustomisationFlags());
}

void ZORSiLaMeasureBetwCmd::RecordFlagsOfResult() {
  const ZORISiMeasure_var measure = MeasureInHand();
  if (!measure) return;
  ZORResultCustomization flags{};
  measure->GetResultCustomization(flags);
  // The flags are taken over only while they show the same kind of distance as those on record; a
  // measure showing another kind leaves the record as it is.
  if (ShownDistanceKind(flags) == ShownDistanceKind(flagsOfResult_)) flagsOfResult_ = flags;
}

void ZORSiLaMeasureBetwCmd::ShowOnDimensions(const ZORResultCustomization& flags) {
  const auto flag = [&flags](BetweenFlag which) { return flags[which] != 0; };
  if (distanceDimension_) {
    // The first four changes are silent and the last one notifies, so the dimension reports once,
    // when its settings are complete.
    distanceDimension_->SetShowValue(flag(BetweenFlag::MinimumDistance), ZORNotify::No);
    // The distance dimension carries the angle as its second value only when no separate angle
    // dimension shows it.
    distanceDimension_->SetShowValue2(!angleDimension_ && flag(BetweenFlag::Angle), ZORNotify::No);
    distanceDimension_->SetShowPoint1(true, ZORNotify::No);
    distanceDimension_->SetShowPoint2(true, ZORNotify::No);
    distanceDimension_->SetShowPoint3(flag(BetweenFlag::Components), ZORNotify::Yes);
  }
  if (!angleDimension_) return;
  angleDimension_->SetShowValue(
      flag(UseOldDisplayOptions() ? BetweenFlag::Angle : BetweenFlag::Angle3D), ZORNotify::Yes);
  if (flag(BetweenFlag::SmallestAngle)) RefreshAngleDimension();
}

// The rebuild takes a reflex angle back.
void ZORSiLaMeasureBetwCmd::RefreshAngleDimension() {
  const ZORISiMeasure_var measure = MeasureInHand();
  // An angle of 120 degrees triggers the rebuild, while one of 80 is kept.
  if (measure && angleDimension_->GetValue() > kRightAngle) {
    // The measure has to be marked as out of date first, otherwise the update would find nothing
    // to rebuild.
    ZORKelMeasFeatServices::SetMeasureNotUptodate(measure);
    Attempt([&] { ZORISpecObject_var(measure)->Update(); });
    // The rebuild may replace the dimension object, so it is fetched again, owned again and given
    // its manipulators. If none comes back, the old one stays in use.
    if (const ZORISiDimension_var rebuilt = measure->GetDimension(1)) angleDimension_ = rebuilt;
    Own(angleDimension_);
    AttachManipulators();
  }
  // The stored angle must follow the dimension even without a rebuild, because `AngleManipulated`
  // takes any difference between the two for a drag by the user.
  results_.angle = angleDimension_->GetValue();
  panel_->SetAngle(results_.angle);
}

void ZORSiLaMeasureBetwCmd::ReleaseDimensions() {
  // The manipulators let go before the dimensions do. Each member is then emptied before `Disown`
  // runs, so nothing called from there finds the old dimension in it.
  distanceManipulators_.Detach();
  angleManipulators_.Detach();
  Disown(std::exchange(distanceDimension_, nullptr));
  Disown(std::exchange(angleDimension_, nullptr));
}

void ZORSiLaMeasureBetwCmd::AttachManipulators() {
  distanceManipulators_.Attach(*this, distanceDimension_, DimensionManipulators::Kind::Distance);
  // Only the angle needs a callback, since dragging its arc can change the measured value.
  angleManipulators_.Attach(*this, angleDimension_, DimensionManipulators::Kind::Angle,
                            [this] { AngleManipulated(); });
}

void ZORSiLaMeasureBetwCmd::UpdateManipulators(const ZORDimensionReps& reps) {
  distanceManipulators_.Update(reps);
  angleManipulators_.Update(reps);
}

// An arc dragged across its vertex changes the angle.
void ZORSiLaMeasureBetwCmd::AngleManipulated() {
  // An exact comparison is enough here, as the stored value is a copy of the dimension's own.
  if (!angleDimension_ || angleDimension_->GetValue() == results_.angle) return;
  results_.angle = angleDimension_->GetValue();
  UpdatePanelResults(MeasureInHand());
}

void ZORSiLaMeasureBetwCmd::UpdateMarkerValues() const {
  if (markerMode_ == MarkerMode::Off || !currentMeasure_) return;
  // The order matters: a distance may blank the angle on the marker, and an angle dimension that
  // follows it fills the angle in again. Both sides' markers get the same values.
  for (int i = 0; i < currentMeasure_->GetNbDimensions(); ++i) {
    const ZORISiDimension_var dimension = currentMeasure_->GetDimension(i);
    if (!dimension) continue;
    for (const Side* side : {&reference_, &target_}) {
      ShowOnMarker(*side->marker, *dimension, results_.curveLength != 0.0);
    }
  }
}
