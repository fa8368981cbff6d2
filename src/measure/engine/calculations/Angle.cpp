/*
 * Measures angles in degrees, either between two elements or at the apex of three points. Between
 * two elements the exact operations are tried first, and the tessellation supplies the value when
 * they give none. Three selections are first reduced to points, which then give one angle in space
 * and one in each coordinate plane.
 */
#include <algorithm>
#include <cmath>

#include "MeasuredEdge.h"
#include "Protocol.h"
#include "ZORError.h"
#include "ZORScope.h"

namespace {

using Mode = ZORMeasSelectionMode;
using Type = ZORSiCalculationType;

bool KeepsElementWhole(Mode mode) {
  return mode == Mode::AnyGeometry || mode == Mode::EdgeOnly || mode == Mode::SurfaceOnly;
}

// In degrees. Throws a `ZORError` when a point coincides with the apex.
double AngleAt(const ZORMathPoint& apex, const ZORMathPoint& first, const ZORMathPoint& third) {
  // Both lines are built from the apex so that their directions agree in sense; reversing one of
  // them would turn 30 degrees into 150.
  const ZORMathVector firstLeg = ZORMathLine(apex, first).GetDirection();
  return firstLeg.GetAngleTo(ZORMathLine(apex, third).GetDirection()) * ZORRadianToDegree;
}

// Projects along the axis by zeroing that coordinate, in copies, so the caller's points stay as
// they are. With the apex at the origin and points (1, 0, 5) and (1, 1, 0), dropping Z leaves (1,
// 0, 0) and (1, 1, 0), which gives 45.
double AngleSeenAlong(int axis, ZORMathPoint apex, ZORMathPoint first, ZORMathPoint third) {
  apex[axis] = first[axis] = third[axis] = 0;
  // A leg parallel to the axis shrinks to a point and has no direction; the angle is then 0, where
  // `AngleAt` would throw.
  return apex == first || apex == third ? 0 : AngleAt(apex, first, third);
}

// The centre of an arc, else the selection's point. Gives how it was obtained.
Type MeasureCentreOrPoint(ZORMeasureCalculations& engine, ZORPathElement* selection,
                          ZORMeasModeOfCalc mode, ZORMathPoint& point) {
  MeasuredEdge edge;
  if (SUCCEEDED(edge.Measure(engine, selection, mode)) && edge.type == ZORSiMeasureEdgeType::Arc) {
    point = edge.centre;
    return edge.calculationType;
  }
  // An edge that is not an arc, such as a line, ends up here too. When the point fails, whatever
  // was written to `type` is dropped in favour of `NotComputed`.
  auto type = Type::NotComputed;
  return SUCCEEDED(engine.MeasurePoint(selection, mode, point, type)) ? type : Type::NotComputed;
}

}  // namespace

void ZORMeasureCalculations::AngleBetween(ZORPathElement* selection1, Mode& mode1,
                                          ZORExtent extent1, ZORMathPoint& pick1,
                                          ZORPathElement* selection2, Mode& mode2,
                                          ZORExtent extent2, ZORMathPoint& pick2,
                                          ZORMathPoint& point, double& angle, Type& calculationType,
                                          ZORMathVector& vector1, ZORMathVector& vector2) {
  // Both results are set before the early returns, so a refused pair reports `kNoResult` together
  // with `Approximate`. A caller must therefore look at the angle, not at the type, to learn
  // whether there is a result.
  angle = kNoResult;
  calculationType = Type::Approximate;
  if (ComparePathElements(selection1, selection2) != 0) return;
  if (!KeepsElementWhole(mode1) || !KeepsElementWhole(mode2)) return;

  const Operand first(selection1, Ditto::Apply);
  Operand second(selection2, Ditto::Apply);
  const auto call = [&](ZORISiMeasureOperations& operations, ZORBaseUnknown* other) {
    operations.AngleBetween(other, second.position, pick1, pick2, mode1, mode2, ToExtend(extent1),
                            ToExtend(extent2), point, angle, vector1, vector2);
  };
  if (first.operations && second.operations &&
      MeasureExactly(settings_, first, second, call, call)) {
    calculationType = Type::Exact;
  } else if (mode1 != Mode::PickedPoint && mode2 != Mode::PickedPoint) {
    angle = FacettedEngine(settings_)
                .MeasureAngleBetween({GetLeafRepPath(selection1), extent1, pick1},
                                     {GetLeafRepPath(selection2), extent2, pick2})
                .value_or(kNoResult);
  }
  // Rounding noise of either sign becomes a plain 0.
  if (std::abs(angle) < kNegligible) angle = 0;
}

void ZORMeasureCalculations::AngleBetween(ZORPathElement* selection1, Mode& mode1,
                                          ZORExtent extent1, ZORMathPoint& pick1,
                                          ZORPathElement* selection2, Mode& mode2,
                                          ZORExtent extent2, ZORMathPoint& pick2, double& angle,
                                          Type& calculationType) {
  ZORMathPoint point;
  ZORMathVector vector1;
  ZORMathVector vector2;
  AngleBetween(selection1, mode1, extent1, pick1, selection2, mode2, extent2, pick2, point, angle,
               calculationType, vector1, vector2);
}

void ZORMeasureCalculations::AngleBetween(ZORPathElement* selection1, ZORExtent extent1,
                                          ZORMathPoint& pick1, ZORPathElement* selection2,
                                          ZORExtent extent2, ZORMathPoint& pick2, double& angle,
                                          Type& calculationType) {
  // This mode keeps both elements whole, so the mode check of the main overload lets them pass.
  Mode mode = Mode::AnyGeometry;
  AngleBetween(selection1, mode, extent1, pick1, selection2, mode, extent2, pick2, angle,
               calculationType);
}

HRESULT ZORMeasureCalculations::MeasureAngle3Points(
    ZORPathElement* selection1, ZORPathElement* selection2, ZORPathElement* selection3,
    ZORMeasModeOfCalc calculationMode, double& angle, double& angleXY, double& angleYZ,
    double& angleXZ, ZORMathPoint& point1, ZORMathPoint& apex, ZORMathPoint& point3,
    Type& calculationType) {
  // Stays so until every step has succeeded, so a failed call never reports a usable type, even
  // when `angle` or some of the points have been written.
  calculationType = Type::NotComputed;
  // The earlier mode is read here, before the change below, and put back on every way out.
  const ScopeExit restore([earlier = ZORMeasurableModes::GetCrossDetectionMode()] {
    ZORMeasurableModes::SetCrossDetectionMode(earlier);
  });
  ZORMeasurableModes::SetCrossDetectionMode(1);

  // The types are numbered from best to worst.
  const Type worst = std::max({MeasureCentreOrPoint(*this, selection1, calculationMode, point1),
                               MeasureCentreOrPoint(*this, selection2, calculationMode, apex),
                               MeasureCentreOrPoint(*this, selection3, calculationMode, point3)});
  // One failed point is enough: exact, not computed and approximate give not computed, because
  // that type has the highest number.
  if (worst == Type::NotComputed) return E_FAIL;
  // A point that coincides with the apex in space is a failure, unlike one that does so only in a
  // projection.
  if (!Attempt([&] { angle = AngleAt(apex, point1, point3); })) return E_FAIL;
  const HRESULT result = GetProjectedAngle3Points(point1, apex, point3, angleXY, angleYZ, angleXZ);
  if (SUCCEEDED(result)) calculationType = worst;
  return result;
}

HRESULT ZORMeasureCalculations::GetProjectedAngle3Points(ZORMathPoint point1, ZORMathPoint apex,
                                                         ZORMathPoint point3, double& angleXY,
                                                         double& angleYZ, double& angleXZ) {
  // Unscoped, so that X, Y and Z convert to the coordinate indices 0, 1 and 2.
  enum Axis { X, Y, Z };
  return ResultOf(Attempt([&] {
    angleXY = AngleSeenAlong(Z, apex, point1, point3);
    angleYZ = AngleSeenAlong(X, apex, point1, point3);
    angleXZ = AngleSeenAlong(Y, apex, point1, point3);
  }));
}
