#pragma once

#include "ZOR3DBagRep.h"
#include "ZOR3DManipulator.h"
#include "ZORISiDimension.h"
#include "ZORMathTransformation.h"

// Draws the annotation of a distance or an angle, and serves its two manipulators: one slides the
// dimension line or the arc, the other moves the label. It lives on the stack for one operation.
//
// Manipulators work in the viewer's space, the dimension in that of the UI-active object. Every
// manipulator, rep and out-parameter may be null, and is then left out.
class ZORDimensionBetweenRepBuilder {
 public:
  explicit ZORDimensionBetweenRepBuilder(ZORISiDimension_var dimension);

  // Appends, in this order: dimension line, markers and extension lines, leader, label, axis
  // lines and, when there are any, the symbols of infinite elements.
  void BuildDistanceRep(ZOR3DBagRep* bag) const;
  // The translation manipulator is null when the two measured points coincide.
  void CreateDistanceManipulators(ZORCommand* father, ZOR3DManipulator_var* translation,
                                  ZOR3DManipulator_var* plane) const;
  void AttachDistanceManipulators(ZOR3DManipulator* translation, ZOR3DManipulator* plane) const;
  void DetachDistanceManipulators(ZOR3DManipulator* translation, ZOR3DManipulator* plane) const;
  // Stores the position of `moved`, which is one of the other two, in the dimension.
  void ApplyDistanceManipulation(ZOR3DManipulator* moved, ZOR3DManipulator* translation,
                                 ZOR3DManipulator* plane) const;

  // Appends, in this order: arc with arrows, extension lines, leader, label and, when it is
  // shown, the marker of the vertex. Appends nothing when there is no value or no arc to show.
  void BuildAngleRep(ZOR3DBagRep* bag) const;
  // Rewrites an arc point that is stored as a point as an offset from the vertex.
  void CreateAngleManipulators(ZORCommand* father, ZOR3DManipulator_var* translation,
                               ZOR3DManipulator_var* plane) const;
  void AttachAngleManipulators(ZOR3DManipulator* translation, ZOR3DManipulator* plane) const;
  void DetachAngleManipulators(ZOR3DManipulator* translation, ZOR3DManipulator* plane) const;
  // An arc dragged through the vertex turns the angle into its reflex angle, unless the measure
  // asks for the smallest angle.
  void ApplyAngleManipulation(ZOR3DManipulator* moved, ZOR3DManipulator* translation,
                              ZOR3DManipulator* plane) const;

  void AttachManipulatorsToReps(ZOR3DManipulator* first, ZORRep* firstRep, ZOR3DManipulator* second,
                                ZORRep* secondRep) const;

 private:
  void ApplyArcDrag(ZOR3DManipulator& translation, ZOR3DManipulator* plane) const;

  ZORISiDimension_var dimension_;
  ZORMathTransformation toViewer_;
};
