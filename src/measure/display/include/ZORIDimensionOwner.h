#pragma once

#include "ZORDocumentInterfaces.h"

class ZORRep;

// The parts of a freshly built annotation that can be dragged. Those that it lacks are null.
struct ZORDimensionReps {
  ZORRep* distanceLine = nullptr;
  ZORRep* distanceLabel = nullptr;
  ZORRep* angleArc = nullptr;
  ZORRep* angleLabel = nullptr;
  ZORRep* radiusLine = nullptr;
  ZORRep* radiusArrow = nullptr;
  ZORRep* radiusLabel = nullptr;
  // The label of a length, point, surface or volume; for the item command, also of a thickness.
  ZORRep* itemLabel = nullptr;
};

// The command that edits a dimension. It gives `ZORISiDimension::SetOwnerCommand` a pointer of
// exactly this type, and takes it back before it dies. Both calls come while the annotation is
// being built.
class ZORIDimensionOwner {
 public:
  // The manipulators are to take hold of the new reps.
  virtual void UpdateManipulators(const ZORDimensionReps& reps) = 0;
  // Lets a command that has lost its measure, through undo and redo, take it back.
  virtual void RecoverMeasure(const ZORISpecObject_var& measure) = 0;

 protected:
  ~ZORIDimensionOwner() = default;
};
