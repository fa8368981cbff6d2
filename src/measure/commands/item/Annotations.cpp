// The dimensions of the item command's measure: what they show, and their manipulators.

#include <utility>

#include "ZORSiLaMeasureEdgeCmd.h"

using Type = ZORKelDimensionType;

void ZORSiLaMeasureEdgeCmd::TakeDimensions(ZORISiMeasure& measure) {
  // The slots are emptied first, so a kind that this measure lacks reads as null and not as the
  // dimension of an earlier measure. If two dimensions fall into one slot, the later one stays.
  itemDimension_ = arcDimension_ = angleDimension_ = nullptr;
  for (int i = 0; i < measure.GetNbDimensions(); ++i) {
    const ZORISiDimension_var dimension = measure.GetDimension(i);
    if (!dimension) continue;
    Own(dimension);
    const Type type = dimension->GetType();
    if (type == Type::Radius) {
      arcDimension_ = dimension;
    } else if (type == Type::Angle) {
      angleDimension_ = dimension;
    } else if (type != Type::None && type != Type::DistanceWithAngle) {
      // Takes the remaining kinds, such as length, point, surface, volume and the distance of a
      // thickness. An arc can thus fill this slot with its length and `arcDimension_` with its
      // radius.
      itemDimension_ = dimension;
    }
  }
}

void ZORSiLaMeasureEdgeCmd::ReleaseDimensions() {
  // The manipulators go first, while their dimensions are still held. Below, `std::exchange`
  // empties each member before `Disown` runs, so nothing called from there can reach the old
  // dimension through the command.
  itemManipulators_.Detach();
  arcManipulators_.Detach();
  angleManipulators_.Detach();
  Disown(std::exchange(angleDimension_, nullptr));
  Disown(std::exchange(arcDimension_, nullptr));
  Disown(std::exchange(itemDimension_, nullptr));
}

// Each dimension is redrawn once, by its last setter.
void ZORSiLaMeasureEdgeCmd::ApplyCustomisation() {
  const auto flag = [this](ItemFlag which) { return panel_->GetCustomisationFlag(which); };
  // The last call alone passes `ZORNotify::Yes`. A setter added after it would change the
  // dimension without a redraw, or cost a second one.
  const auto show = [](ZORISiDimension& dimension, bool value, bool centre) {
    dimension.SetShowValue(value, ZORNotify::No);
    dimension.SetShowPoint1(true, ZORNotify::No);
    dimension.SetShowPoint2(true, ZORNotify::No);
    dimension.SetShowPoint3(centre, ZORNotify::Yes);
  };
  if (itemDimension_) CustomiseItemDimension();
  if (arcDimension_) {
    show(*arcDimension_, flag(ItemFlag::ArcRadius) || flag(ItemFlag::ArcDiameter),
         flag(ItemFlag::ArcCenterPoint));
  }
  if (angleDimension_) {
    // `results_` must already be those of the measure shown; `PerformMeasure` stores them before
    // it builds. They decide which of two panel flags rules the angle's value.
    const bool ofPoints = results_.itemType == ZORSiMeasureItemType::AngleThreePoints;
    show(*angleDimension_, flag(ofPoints ? ItemFlag::Angle3PointsAngle : ItemFlag::ArcAngle), true);
  }
}

// The caller has checked that `itemDimension_` is set. A type without a branch here, such as the
// distance of a thickness, is left as it is.
void ZORSiLaMeasureEdgeCmd::CustomiseItemDimension() const {
  const auto flag = [this](ItemFlag which) { return panel_->GetCustomisationFlag(which); };
  ZORISiDimension& dimension = *itemDimension_;
  const Type type = dimension.GetType();
  if (type == Type::Length) {
    // A length beside a radius is that of an arc and follows the arc's flag, so `TakeDimensions`
    // must have filled both slots before.
    dimension.SetShowValue(flag(arcDimension_ ? ItemFlag::ArcLength : ItemFlag::EdgeLength),
                           ZORNotify::No);
    dimension.SetShowPoint2(true, ZORNotify::No);
    dimension.SetShowPoint3(true, ZORNotify::Yes);
  } else if (type == Type::Point) {
    dimension.SetShowPoint1(flag(ItemFlag::Point), ZORNotify::Yes);
  } else if (type == Type::Surface) {
    dimension.SetShowValue(flag(ItemFlag::SurfaceArea), ZORNotify::No);
    dimension.SetShowPoint1(flag(ItemFlag::SurfaceCOfG), ZORNotify::Yes);
  } else if (type == Type::Volume) {
    dimension.SetShowValue(flag(ItemFlag::Volume), ZORNotify::No);
    dimension.SetShowValue2(flag(ItemFlag::VolumeArea), ZORNotify::No);
    dimension.SetShowPoint1(flag(ItemFlag::VolumeCOfG), ZORNotify::No);
    dimension.SetShowInertia(flag(ItemFlag::Inertia), ZORNotify::Yes);
  }
}

void ZORSiLaMeasureEdgeCmd::AttachManipulators() {
  using Kind = DimensionManipulators::Kind;
  // A distance reaches the item slot only as a thickness, which has manipulators of its own kind.
  const bool thickness = itemDimension_ && itemDimension_->GetType() == Type::Distance;
  arcManipulators_.Attach(*this, arcDimension_, Kind::Radius);
  // Only the angle gets a callback, because dragging it can change the measured value and not just
  // the place of the drawing.
  angleManipulators_.Attach(*this, angleDimension_, Kind::Angle, [this] { AngleManipulated(); });
  itemManipulators_.Attach(*this, itemDimension_, thickness ? Kind::Thickness : Kind::Item);
}

void ZORSiLaMeasureEdgeCmd::UpdateManipulators(const ZORDimensionReps& reps) {
  arcManipulators_.Update(reps);
  angleManipulators_.Update(reps);
  itemManipulators_.Update(reps);
}

// An arc dragged across its vertex changes the angle.
void ZORSiLaMeasureEdgeCmd::AngleManipulated() {
  // A drag that leaves the value alone changes nothing in the panel. If `results_.angle` is 60 and
  // the dimension now gives 120, the 120 is stored first, then shown.
  if (!angleDimension_ || angleDimension_->GetValue() == results_.angle) return;
  results_.angle = angleDimension_->GetValue();
  UpdatePanelResults(MeasureInHand());
}
