/*
 * Measures a sketch through its result bodies. Their highest dimension tells a point from an edge,
 * while a copy and the sketch's own side of a distance use the last body alone. The other side of
 * a distance takes all result bodies of its sketch.
 */
#include "ZORMeasureOperations_Sketch.h"

#include <algorithm>
#include <iostream>

#include "BodyDistance.h"
#include "BodyTools.h"
#include "ZORIPrtPart.h"

namespace {

// None for anything but a sketch.
std::vector<ZORBody_var> ResultBodies(const ZORISketch_var& sketch) {
  return sketch ? sketch->GetResultBodies() : std::vector<ZORBody_var>();
}

ZORBody_var LastResultBody(const ZORISketch_var& sketch) {
  const std::vector<ZORBody_var> results = ResultBodies(sketch);
  return results.empty() ? nullptr : results.back();
}

int HighestResultDimension(const ZORISketch_var& sketch) {
  // Starting from the vertex, a vertex body and an edge body together give an edge. With no result
  // bodies the start value remains, so such an element answers as a point.
  int highest = ZORCell::kVertex;
  for (const ZORBody_var& result : ResultBodies(sketch))
    highest = std::max(highest, result->GetDimension());
  return highest;
}

}  // namespace

int ZORMeasureOperations_Sketch::IsAPoint() {
  return HighestResultDimension(GetImpl()) == ZORCell::kVertex;
}

int ZORMeasureOperations_Sketch::IsAnEdge() {
  return HighestResultDimension(GetImpl()) == ZORCell::kEdge;
}

ZORBody* ZORMeasureOperations_Sketch::GetDuplicatedBody(ZORIContainer_var& container,
                                                        ZORGeoFactory* factory,
                                                        ZORMathTransformation& position,
                                                        ZORBaseUnknown* object,
                                                        ZORExtend /*extent*/) {
  return DuplicateAndPlace(container, factory, position, object);
}

// Copies the last result body through the form that takes an object. A host error on the way
// becomes null, which `AppendOwnBody` treats as nothing to add.
ZORBody* ZORMeasureOperations_Sketch::GetDuplicatedBody(ZORIContainer_var& container,
                                                        ZORGeoFactory* factory,
                                                        ZORMathTransformation& position,
                                                        ZORExtend extent) {
  const auto duplicate = [&] {
    return GetDuplicatedBody(container, factory, position, LastResultBody(GetImpl()), extent);
  };
  return Attempt(duplicate).value_or(nullptr);
}

void ZORMeasureOperations_Sketch::GetDuplicatedBodiesList(ZORIContainer_var& container,
                                                          ZORGeoFactory* factory,
                                                          ZORMathTransformation& position,
                                                          ZORRawCollPV& bodies, ZORExtend extent) {
  AppendOwnBody(container, factory, position, bodies, extent);
}

void ZORMeasureOperations_Sketch::MeasureDistance(const DistanceCall& call) {
  BodySides sides{MakeRef<ZORSoftwareConfiguration>()};
  // `own` stays at its default when there is no result body, and `other` when the other element is
  // no sketch; `MeasureBodyDistance` gets them like that.
  if (const ZORBody_var last = LastResultBody(GetImpl())) sides.own = {last};
  if (const ZORISketch_var other = call.other) sides.other = other->GetResultBodies();
  MeasureBodyDistance(*this, call, sides);
  // Reached only if the measure did not throw.
  std::cout << "********************Final DistanceExact = " << call.distance << std::endl;
}
