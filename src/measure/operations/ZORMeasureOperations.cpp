/*
 * Reduces the many forms of distance and angle to two hooks, `MeasureDistance` and `MeasureAngle`.
 * A shorter overload makes up what its caller did not give and calls a fuller one, until the
 * fullest packs references to the variables into a `DistanceCall` or `AngleCall`. The hooks throw
 * here, so an element type supports a measure by defining its own. Since the calls hold
 * references, results written by a hook land directly in the variables of whoever called.
 */
#include "ZORMeasureOperations.h"

#include "MeasureCalls.h"

// Turns the throwing form into a result code. If the inner `GetPoint` throws, the assignment does
// not run and `point` keeps its earlier value.
HRESULT ZORMeasureOperations::GetPoint(ZORMathPoint& point) {
  return ResultOf(Attempt([&] { point = GetPoint(); }));
}

void ZORMeasureOperations::DistanceBetween(
    ZORBaseUnknown* other, ZORMathTransformation& otherPosition, ZORMeasSelectionMode& mode1,
    ZORMeasSelectionMode& mode2, double& distance, double& dx, double& dy, double& dz,
    ZORMathPoint& point1, ZORMathPoint& point2, ZORRealisedItemType& type1, ZORMathVector* normal1,
    ZORMathVector* tangent1, ZORRealisedItemType& type2, ZORMathVector* normal2,
    ZORMathVector* tangent2, ZORExtend extent1, ZORExtend extent2, unsigned char fineElements) {
  // The braces fill the members by position. Neighbours of one type, such as the normal and the
  // tangent here or `dx`, `dy` and `dz` below, would swap without a compile error if the order in
  // `DistanceSide` or `DistanceCall` changed.
  const DistanceSide first{mode1, point1, type1, normal1, tangent1, extent1};
  const DistanceSide second{mode2, point2, type2, normal2, tangent2, extent2};
  // The comparison makes a flag of any nonzero byte, and braces would not accept the narrowing
  // from `unsigned char` to `bool`.
  MeasureDistance({other, otherPosition, first, second, distance, dx, dy, dz, fineElements != 0});
}

void ZORMeasureOperations::DistanceBetween(ZORBaseUnknown* other,
                                           ZORMathTransformation& otherPosition,
                                           ZORMeasSelectionMode& mode1, ZORMeasSelectionMode& mode2,
                                           double& distance, double& dx, double& dy, double& dz,
                                           ZORMathPoint& point1, ZORMathPoint& point2,
                                           ZORExtend extent1, ZORExtend extent2,
                                           unsigned char fineElements) {
  // The full form needs variables for the types, so these take them and are dropped on return. The
  // null vectors say that no normal or tangent is wanted.
  auto type1 = ZORRealisedItemType::VolumeOrNone;
  auto type2 = ZORRealisedItemType::VolumeOrNone;
  DistanceBetween(other, otherPosition, mode1, mode2, distance, dx, dy, dz, point1, point2, type1,
                  nullptr, nullptr, type2, nullptr, nullptr, extent1, extent2, fineElements);
}

void ZORMeasureOperations::DistanceBetween(ZORBaseUnknown* other,
                                           ZORMathTransformation& otherPosition, double& distance,
                                           double& dx, double& dy, double& dz, ZORMathPoint& point1,
                                           ZORMathPoint& point2, ZORRealisedItemType& type1,
                                           ZORMathVector* normal1, ZORMathVector* tangent1,
                                           ZORRealisedItemType& type2, ZORMathVector* normal2,
                                           ZORMathVector* tangent2, ZORExtend extent1,
                                           ZORExtend extent2, unsigned char fineElements) {
  // The modes go by reference and therefore need variables. What a measure writes into them does
  // not reach the caller of this form.
  auto mode1 = ZORMeasSelectionMode::AnyGeometry;
  auto mode2 = ZORMeasSelectionMode::AnyGeometry;
  DistanceBetween(other, otherPosition, mode1, mode2, distance, dx, dy, dz, point1, point2, type1,
                  normal1, tangent1, type2, normal2, tangent2, extent1, extent2, fineElements);
}

// The shortest form: it runs through the overload with modes, which adds the types and null
// vectors, then through the full one to `MeasureDistance`.
void ZORMeasureOperations::DistanceBetween(ZORBaseUnknown* other,
                                           ZORMathTransformation& otherPosition, double& distance,
                                           double& dx, double& dy, double& dz, ZORMathPoint& point1,
                                           ZORMathPoint& point2, ZORExtend extent1,
                                           ZORExtend extent2, unsigned char fineElements) {
  auto mode1 = ZORMeasSelectionMode::AnyGeometry;
  auto mode2 = ZORMeasSelectionMode::AnyGeometry;
  DistanceBetween(other, otherPosition, mode1, mode2, distance, dx, dy, dz, point1, point2, extent1,
                  extent2, fineElements);
}

void ZORMeasureOperations::AngleBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                                        ZORMathPoint& pick1, ZORMathPoint& pick2,
                                        ZORMeasSelectionMode& mode1, ZORMeasSelectionMode& mode2,
                                        ZORExtend extent1, ZORExtend extent2, ZORMathPoint& point,
                                        double& angle, ZORMathVector& vector1,
                                        ZORMathVector& vector2) {
  const AngleSide first{pick1, mode1, extent1, vector1};
  const AngleSide second{pick2, mode2, extent2, vector2};
  MeasureAngle({other, otherPosition, first, second, point, angle});
}

// Treats both sides as infinite and gives back the angle alone; the vectors are local and are lost
// on return.
void ZORMeasureOperations::AngleBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                                        ZORMathPoint& pick1, ZORMathPoint& pick2,
                                        ZORMeasSelectionMode& mode1, ZORMeasSelectionMode& mode2,
                                        double& angle) {
  // Left at its default, which stands for no earlier apex.
  ZORMathPoint noEarlierApex;
  ZORMathVector vector1;
  ZORMathVector vector2;
  AngleBetween(other, otherPosition, pick1, pick2, mode1, mode2, ZORExtend::Infinite,
               ZORExtend::Infinite, noEarlierApex, angle, vector1, vector2);
}

void ZORMeasureOperations::AngleBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                                        ZORMathPoint& pick1, ZORMathPoint& pick2, double& angle) {
  // Both sides refer to this one variable.
  auto mode = ZORMeasSelectionMode::AnyGeometry;
  AngleBetween(other, otherPosition, pick1, pick2, mode, mode, angle);
}

// Takes the class name from the meta object, so that one function serves the derived classes too.
// The callers here pass no place and rely on the default in the declaration.
ZORSiMeasureError ZORMeasureOperations::CreateMeasureError(std::source_location where) const {
  return ZORSiMeasureError(GetClassMetaObject()->Name(), where);
}

// The outputs in the call are left untouched when a type does not support the measure.
void ZORMeasureOperations::MeasureDistance(const DistanceCall&) { throw CreateMeasureError(); }

void ZORMeasureOperations::MeasureAngle(const AngleCall&) { throw CreateMeasureError(); }

// Stops at the first yes: for an edge, `IsASurface` and `IsAVolume` are not asked, which matters
// where an answer has to be computed.
bool ZORMeasureOperations::IsNoSimpleItem() {
  return !IsAPoint() && !IsAnEdge() && !IsASurface() && !IsAVolume();
}

// For elements that are copied as one body. The list grows by one or, when there is no copy, stays
// as it is.
void ZORMeasureOperations::AppendOwnBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                                         ZORMathTransformation& position, ZORRawCollPV& bodies,
                                         ZORExtend extent) {
  if (ZORBody* body = GetDuplicatedBody(container, factory, position, extent))
    bodies.push_back(body);
}
