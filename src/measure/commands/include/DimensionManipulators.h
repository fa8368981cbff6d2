#pragma once

#include <functional>

#include "ZOR3DManipulator.h"
#include "ZORIDimensionOwner.h"
#include "ZORISiDimension.h"

// The manipulators of one dimension. A drag is stored in the dimension; the manipulators outlive
// its redraws, and go with this object at the latest.
class DimensionManipulators {
 public:
  enum class Kind {
    // The dimension line and the label.
    Distance,
    // The label of a distance alone.
    Thickness,
    // The arc and the label.
    Angle,
    AngleLabel,
    // The arrow, the base of the label and the label.
    Radius,
    // The label of a length, a point, a surface or a volume.
    Item,
  };

  // Replaces those that it had; an empty dimension leaves none. `afterDrag` is called at the
  // beginning, at each step and at the end of a drag.
  void Attach(ZORCommand& command, const ZORISiDimension_var& dimension, Kind kind,
              const std::function<void()>& afterDrag = {});
  void Detach();
  bool IsAttached() const { return label_ != nullptr; }
  // Takes hold of those of the new reps that are of its kind.
  void Update(const ZORDimensionReps& reps) const;

 private:
  void Create(ZORCommand& command);
  void Apply(ZOR3DManipulator* moved) const;

  ZORISiDimension_var dimension_;
  Kind kind_ = Kind::Distance;
  ZOR3DManipulator_var rotation_;
  ZOR3DManipulator_var translation_;
  ZOR3DManipulator_var label_;
};
