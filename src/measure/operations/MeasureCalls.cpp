/*
 * Carries the long argument lists of distance and angle measures as single objects and passes them
 * on to the operations. `MeasurePair` measures one pair without touching the outputs of the call,
 * so that a caller can look at the result before `WriteTo` publishes it.
 */
#include "MeasureCalls.h"

void DistanceCall::PassTo(ZORISiMeasureOperations& operations) const {
  operations.DistanceBetween(other, otherPosition, first.mode, second.mode, distance, dx, dy, dz,
                             first.point, second.point, first.type, first.normal, first.tangent,
                             second.type, second.normal, second.tangent, first.extent,
                             second.extent, fineElements);
}

// The components run from the first point to the second: (1, 2, 3) and (4, 6, 3) give 3, 4, 0. The
// distance is copied, not derived from them.
void PairDistance::WriteTo(const DistanceCall& call) const {
  call.distance = distance;
  call.first.point = point1;
  call.second.point = point2;
  call.first.type = type1;
  call.second.type = type2;
  call.dx = point2.x - point1.x;
  call.dy = point2.y - point1.y;
  call.dz = point2.z - point1.z;
}

// `start` is a copy that supplies the initial values and receives the results. From `call` come
// only modes, extents and `fineElements`; the other element is the one given here. Normals and
// tangents are not asked for, and the components are dropped because `WriteTo` derives them.
PairDistance MeasurePair(ZORISiMeasureOperations& operations, ZORBaseUnknown* other,
                         ZORMathTransformation otherPosition, const DistanceCall& call,
                         PairDistance start) {
  ZORMathVector components;
  operations.DistanceBetween(other, otherPosition, call.first.mode, call.second.mode,
                             start.distance, components.x, components.y, components.z, start.point1,
                             start.point2, start.type1, nullptr, nullptr, start.type2, nullptr,
                             nullptr, call.first.extent, call.second.extent, call.fineElements);
  return start;
}

void AngleCall::PassTo(ZORISiMeasureOperations& operations) const {
  operations.AngleBetween(other, otherPosition, first.pick, second.pick, first.mode, second.mode,
                          first.extent, second.extent, point, angle, first.vector, second.vector);
}
