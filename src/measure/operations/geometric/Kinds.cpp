/*
 * Answers what kind of geometry an element is. The questions look at the object's own type first
 * and, where that is not enough, at the dimension of its result body or of the cells it refers to.
 */
#include "GeometricElement.h"
#include "ZORICharacteristicAxis.h"
#include "ZORMeasureOperations_GeomObjects.h"
#include "ZORPoint.h"

int ZORMeasureOperations_GeomObjects::IsAPoint() {
  if (As<ZORPoint>() || As<ZORVertex>()) return true;
  const ZORBody_var body = Element().ResultBody();
  // Exactly one vertex is required because `GetPoint` relies on this answer and reads vertex 0.
  return body && body->GetDimension() == ZORCell::kVertex &&
         body->GetCellCount(ZORCell::kVertex) == 1;
}

int ZORMeasureOperations_GeomObjects::IsAnEdge() {
  // The dimension of a result is its highest, so a face does not count as an edge through its
  // border.
  return As<ZORCurve>() || As<ZOREdge>() || Element().ReferencedDimension() == ZORCell::kEdge ||
         Element().ResultDimension() == ZORCell::kEdge;
}

int ZORMeasureOperations_GeomObjects::IsASurface() {
  if (As<ZORSurface>() || As<ZORFace>()) return true;
  const auto isMadeOfFaces = [&] {
    const ZORBody_var body = Element().OwnOrResultBody();
    return (body && body->GetDimension() == ZORCell::kFace) ||
           Element().ReferencedDimension() == ZORCell::kFace;
  };
  // Geometry that cannot be read counts as no surface instead of passing the failure on.
  return Attempt(isMadeOfFaces).value_or(false);
}

int ZORMeasureOperations_GeomObjects::IsAVolume() {
  return As<ZORVolume>() || Element().ResultDimension() == ZORCell::kVolume;
}

int ZORMeasureOperations_GeomObjects::IsAnAxis() {
  return As<ZORICharacteristicAxis>() || As<ZORIOrientation>();
}

ZORGeometry* ZORMeasureOperations_GeomObjects::GetGeometryEquivalent() { return As<ZORGeometry>(); }
