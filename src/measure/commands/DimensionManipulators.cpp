/*
 * Gives a dimension the manipulators that its kind calls for and passes their drags on to it.
 * Attach creates them and subscribes to their notifications, each notification runs Apply and then
 * the caller's callback, and Update places the manipulators on the dimension's reps. Detach undoes
 * Attach. The kind chosen in Attach steers the switches of Create, Apply and Update, so a new kind
 * needs a case in each.
 */
#include "DimensionManipulators.h"

#include "ZORDimensionBetweenRepBuilder.h"
#include "ZORDimensionItemRepBuilder.h"

void DimensionManipulators::Attach(ZORCommand& command, const ZORISiDimension_var& dimension,
                                   Kind kind, const std::function<void()>& afterDrag) {
  // Clears an earlier attachment first, so that a null dimension leaves nothing attached.
  Detach();
  if (!dimension) return;
  dimension_ = dimension;
  kind_ = kind;
  Create(command);
  for (ZOR3DManipulator* manipulator : {rotation_.Get(), translation_.Get(), label_.Get()}) {
    // The callback holds `this`, so the object must stay at its address until Detach.
    const ZORCallback dragged = [this, manipulator, afterDrag](const ZOREvent&) {
      Apply(manipulator);
      if (afterDrag) afterDrag();
    };
    // All three run the same callback, so `afterDrag` also runs when a drag begins and when it
    // ends.
    for (const char* notification :
         {ZORManipulator::GetZORManipulate(), ZORManipulator::GetZOREndManipulate(),
          ZORManipulator::GetZORBeginManipulate()}) {
      command.AddAnalyseNotificationCB(manipulator, notification, dragged);
    }
  }
}

void DimensionManipulators::Detach() {
  // A drag in progress keeps its manipulator alive, which must then move nothing.
  for (ZOR3DManipulator* manipulator : {rotation_.Get(), translation_.Get(), label_.Get()}) {
    // The command is found as the father of the manipulator, so Detach needs no argument.
    ZORCommand* command = manipulator ? manipulator->GetFather() : nullptr;
    if (command) command->RemoveAnalyseNotificationCB(manipulator);
  }
  *this = {};
}

void DimensionManipulators::Create(ZORCommand& command) {
  const ZORDimensionBetweenRepBuilder between(dimension_);
  const ZORDimensionItemRepBuilder item(dimension_);
  const bool labelOnly = kind_ == Kind::Thickness || kind_ == Kind::AngleLabel;
  // With a null pointer the builder gets no place for a translation manipulator, so `translation_`
  // stays null for these kinds.
  ZOR3DManipulator_var* translation = labelOnly ? nullptr : &translation_;
  switch (kind_) {
    case Kind::Distance:
    case Kind::Thickness:
      between.CreateDistanceManipulators(&command, translation, &label_);
      return between.AttachDistanceManipulators(translation_, label_);
    case Kind::Angle:
    case Kind::AngleLabel:
      between.CreateAngleManipulators(&command, translation, &label_);
      return between.AttachAngleManipulators(translation_, label_);
    case Kind::Radius:
      item.CreateArcManipulators(&command, rotation_, translation_, label_);
      return item.AttachArcManipulators(rotation_, translation_, label_);
    case Kind::Item:
      item.CreateItemManipulator(&command, label_);
      return item.AttachItemManipulator(label_);
  }
}

void DimensionManipulators::Apply(ZOR3DManipulator* moved) const {
  const ZORDimensionBetweenRepBuilder between(dimension_);
  const ZORDimensionItemRepBuilder item(dimension_);
  switch (kind_) {
    case Kind::Distance:
    case Kind::Thickness:
      return between.ApplyDistanceManipulation(moved, translation_, label_);
    case Kind::Angle:
    case Kind::AngleLabel:
      return between.ApplyAngleManipulation(moved, translation_, label_);
    case Kind::Radius:
      return item.ApplyArcManipulation(moved, rotation_, translation_, label_);
    case Kind::Item:
      // An item has the label as its only manipulator, so there is no need to say which one moved.
      return item.ApplyItemManipulation(label_);
  }
}

void DimensionManipulators::Update(const ZORDimensionReps& reps) const {
  if (!dimension_) return;
  const ZORDimensionBetweenRepBuilder between(dimension_);
  const ZORDimensionItemRepBuilder item(dimension_);
  switch (kind_) {
    case Kind::Distance:
      return between.AttachManipulatorsToReps(translation_, reps.distanceLine, label_,
                                              reps.distanceLabel);
    case Kind::Angle:
    case Kind::AngleLabel:
      return between.AttachManipulatorsToReps(translation_, reps.angleArc, label_, reps.angleLabel);
    case Kind::Radius:
      return item.AttachArcManipulatorsToReps(rotation_, reps.radiusLine, translation_,
                                              reps.radiusArrow, label_, reps.radiusLabel);
    // A thickness is built as a distance but follows the item's label here, as the label is its
    // only manipulator.
    case Kind::Thickness:
    case Kind::Item:
      return item.AttachItemManipulatorToRep(label_, reps.itemLabel);
  }
}
