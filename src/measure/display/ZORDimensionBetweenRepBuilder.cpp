// What distances and angles share. Each has its own file for the rest.

#include "ZORDimensionBetweenRepBuilder.h"

#include <utility>

#include "DimensionAccess.h"

ZORDimensionBetweenRepBuilder::ZORDimensionBetweenRepBuilder(ZORISiDimension_var dimension)
    : dimension_(std::move(dimension)), toViewer_(GetUIActiveTransformation(dimension_)) {}

void ZORDimensionBetweenRepBuilder::AttachDistanceManipulators(ZOR3DManipulator* translation,
                                                               ZOR3DManipulator* plane) const {
  AttachChildren(dimension_, {{translation, kDimensionLineChild}, {plane, kBetweenLabelChild}});
}

void ZORDimensionBetweenRepBuilder::DetachDistanceManipulators(ZOR3DManipulator* translation,
                                                               ZOR3DManipulator* plane) const {
  DetachChildren(dimension_, {{translation, kDimensionLineChild}, {plane, kBetweenLabelChild}});
}

// An angle's arc and label lie where a distance's line and label do.
void ZORDimensionBetweenRepBuilder::AttachAngleManipulators(ZOR3DManipulator* translation,
                                                            ZOR3DManipulator* plane) const {
  AttachDistanceManipulators(translation, plane);
}

void ZORDimensionBetweenRepBuilder::DetachAngleManipulators(ZOR3DManipulator* translation,
                                                            ZOR3DManipulator* plane) const {
  DetachDistanceManipulators(translation, plane);
}

void ZORDimensionBetweenRepBuilder::AttachManipulatorsToReps(ZOR3DManipulator* first,
                                                             ZORRep* firstRep,
                                                             ZOR3DManipulator* second,
                                                             ZORRep* secondRep) const {
  AttachRep(first, firstRep);
  AttachRep(second, secondRep);
}
