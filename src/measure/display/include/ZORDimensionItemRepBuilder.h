#pragma once

#include "ZOR3DBagRep.h"
#include "ZOR3DManipulator.h"
#include "ZORISiDimension.h"
#include "ZORMathTransformation.h"

// Draws the annotation of a radius, a length, a point, a surface or a volume, and serves its
// manipulators. It lives on the stack for one operation.
//
// Manipulators work in the viewer's space, the dimension in that of the UI-active object. Every
// manipulator and rep may be null, and is then left out.
class ZORDimensionItemRepBuilder {
 public:
  // Labels give their coordinates in the axis system, when there is one.
  explicit ZORDimensionItemRepBuilder(ZORISiDimension_var dimension,
                                      const ZORMathAxis* axisSystem = nullptr);

  // Appends, in this order: radius line, arrow, extension arc, leader, label, centre symbol; or
  // nothing when no value is shown.
  void BuildArcRep(ZOR3DBagRep* bag) const;
  // `rotation` turns the arrow about the arc's axis, `translation` slides the label's base along
  // the radius, `plane` moves the label.
  void CreateArcManipulators(ZORCommand* father, ZOR3DManipulator_var& rotation,
                             ZOR3DManipulator_var& translation, ZOR3DManipulator_var& plane) const;
  void AttachArcManipulators(ZOR3DManipulator* rotation, ZOR3DManipulator* translation,
                             ZOR3DManipulator* plane) const;
  void AttachArcManipulatorsToReps(ZOR3DManipulator* rotation, ZORRep* radiusLine,
                                   ZOR3DManipulator* translation, ZORRep* arrow,
                                   ZOR3DManipulator* plane, ZORRep* label) const;
  void DetachArcManipulators(ZOR3DManipulator* rotation, ZOR3DManipulator* translation,
                             ZOR3DManipulator* plane) const;
  // Stores the position of `moved` and places all three anew; does nothing unless all are given.
  void ApplyArcManipulation(ZOR3DManipulator* moved, ZOR3DManipulator* rotation,
                            ZOR3DManipulator* translation, ZOR3DManipulator* plane) const;

  // Appends those that exist of: leader, label, line to the measured element, end-point symbols,
  // one line for each of several selections.
  void BuildItemRep(ZOR3DBagRep* bag) const;
  void CreateItemManipulator(ZORCommand* father, ZOR3DManipulator_var& plane) const;
  void AttachItemManipulator(ZOR3DManipulator* plane) const;
  void AttachItemManipulatorToRep(ZOR3DManipulator* plane, ZORRep* label) const;
  void DetachItemManipulator(ZOR3DManipulator* plane) const;
  void ApplyItemManipulation(ZOR3DManipulator* plane) const;

 private:
  ZORISiDimension_var dimension_;
  ZORMathTransformation toAxisSystem_;
  ZORMathTransformation toViewer_;
};
