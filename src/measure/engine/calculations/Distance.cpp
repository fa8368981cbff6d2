/*
 * Turns the references and pointers of the distance interface into two operands for
 * MinimumDistance, and copies the resulting gap back into the caller's variables. The first
 * overload does this work. The other four end in it, three of them by way of the second, and
 * supply what their callers leave out: picks, modes, or realised types and vectors. Only the first
 * returns the HRESULT; the others drop it.
 */
#include "MinimumDistance.h"

namespace {

// The caller's variables for one end of the gap.
struct RealisedOutputs {
  ZORRealisedItemType& type;
  // Null where the caller does not want the vector.
  ZORMathVector* vectorA;
  ZORMathVector* vectorB;

  // Carries the caller's presets into the operand. A vector is present in the result exactly where
  // its pointer is not null, and that presence later tells the exact measure whether to ask for
  // it.
  RealisedEnd Read() const {
    RealisedEnd end;
    end.type = type;
    if (vectorA) end.vectorA = *vectorA;
    if (vectorB) end.vectorB = *vectorB;
    return end;
  }

  // Each vector present in `end` needs a pointer here that is not null. That holds for an end that
  // began as Read() of the same object and gained no vector since, so the ends of the two sides
  // must not be mixed up.
  void Write(const RealisedEnd& end) const {
    type = end.type;
    if (end.vectorA) *vectorA = *end.vectorA;
    if (end.vectorB) *vectorB = *end.vectorB;
  }
};

}  // namespace

HRESULT ZORMeasureCalculations::DistanceBetween(
    ZORPathElement* selection1, ZORMeasSelectionMode& mode1, ZORExtent extent1, ZORMathPoint& pick1,
    ZORPathElement* selection2, ZORMeasSelectionMode& mode2, ZORExtent extent2, ZORMathPoint& pick2,
    ZORMeasModeOfCalc calculationMode, double& distance, double& dx, double& dy, double& dz,
    double& sectionCurveValue, ZORMathPoint& point1, ZORMathPoint& point2,
    ZORRealisedItemType& type1, ZORMathVector* vector1a, ZORMathVector* vector1b,
    ZORRealisedItemType& type2, ZORMathVector* vector2a, ZORMathVector* vector2b,
    ZORSiCalculationType& calculationType) {
  // This return comes before any output is written, so the caller's variables keep their former
  // values.
  if (!selection1 || !selection2) return E_FAIL;
  const RealisedOutputs realised1{type1, vector1a, vector1b};
  const RealisedOutputs realised2{type2, vector2a, vector2b};
  // The operands point to the caller's modes, so the measure can change them, but they copy the
  // picks and the presets. A caller may therefore pass the same variable as pick and as resulting
  // point.
  const DistanceOperand first{selection1, &mode1, extent1, pick1, realised1.Read()};
  const DistanceOperand second{selection2, &mode2, extent2, pick2, realised2.Read()};
  MeasuredGap gap;
  const HRESULT result = MinimumDistance(settings_, first, second, calculationMode).Measure(gap);
  // From here on the gap is copied out whatever the result says. After a failure the caller gets
  // what the measure left in it, which starts as distance 0 and type NotComputed.
  distance = gap.distance;
  dx = gap.components.x;
  dy = gap.components.y;
  dz = gap.components.z;
  // Without a value for the section curve, the caller's variable stays as it was.
  if (gap.sectionCurveValue) sectionCurveValue = *gap.sectionCurveValue;
  point1 = gap.point1;
  point2 = gap.point2;
  // The ends are there only after a measure through the operations. Otherwise the realised types
  // and vectors keep the caller's presets.
  if (gap.end1) realised1.Write(*gap.end1);
  if (gap.end2) realised2.Write(*gap.end2);
  calculationType = gap.type;
  return result;
}

void ZORMeasureCalculations::DistanceBetween(
    ZORPathElement* selection1, ZORMeasSelectionMode& mode1, ZORExtent extent1,
    ZORPathElement* selection2, ZORMeasSelectionMode& mode2, ZORExtent extent2, double& distance,
    double& dx, double& dy, double& dz, ZORMathPoint& point1, ZORMathPoint& point2,
    ZORRealisedItemType& type1, ZORMathVector* vector1a, ZORMathVector* vector1b,
    ZORRealisedItemType& type2, ZORMathVector* vector2a, ZORMathVector* vector2b,
    ZORSiCalculationType& calculationType) {
  // One variable can stand for both picks, since the call below copies it into each operand and
  // does not write to it. The section curve value is needed for the call and then dropped.
  ZORMathPoint noPick;
  double sectionCurveValue = 0;
  DistanceBetween(selection1, mode1, extent1, noPick, selection2, mode2, extent2, noPick,
                  ZORMeasModeOfCalc::ExactElseApproximate, distance, dx, dy, dz, sectionCurveValue,
                  point1, point2, type1, vector1a, vector1b, type2, vector2a, vector2b,
                  calculationType);
}

void ZORMeasureCalculations::DistanceBetween(ZORPathElement* selection1,
                                             ZORMeasSelectionMode& mode1, ZORExtent extent1,
                                             ZORPathElement* selection2,
                                             ZORMeasSelectionMode& mode2, ZORExtent extent2,
                                             double& distance, double& dx, double& dy, double& dz,
                                             ZORMathPoint& point1, ZORMathPoint& point2,
                                             ZORSiCalculationType& calculationType) {
  // The types have to be variables because they are passed by reference; what comes back in them
  // is dropped. The null pointers below say that no vectors are wanted.
  auto type1 = ZORRealisedItemType::VolumeOrNone;
  auto type2 = ZORRealisedItemType::VolumeOrNone;
  DistanceBetween(selection1, mode1, extent1, selection2, mode2, extent2, distance, dx, dy, dz,
                  point1, point2, type1, nullptr, nullptr, type2, nullptr, nullptr,
                  calculationType);
}

void ZORMeasureCalculations::DistanceBetween(ZORPathElement* selection1, ZORExtent extent1,
                                             ZORPathElement* selection2, ZORExtent extent2,
                                             double& distance, double& dx, double& dy, double& dz,
                                             ZORMathPoint& point1, ZORMathPoint& point2,
                                             ZORRealisedItemType& type1, ZORMathVector* vector1a,
                                             ZORMathVector* vector1b, ZORRealisedItemType& type2,
                                             ZORMathVector* vector2a, ZORMathVector* vector2b,
                                             ZORSiCalculationType& calculationType) {
  // A mode may be written to, so each side has a variable of its own. Changes to it end with this
  // call.
  auto mode1 = ZORMeasSelectionMode::AnyGeometry;
  auto mode2 = ZORMeasSelectionMode::AnyGeometry;
  DistanceBetween(selection1, mode1, extent1, selection2, mode2, extent2, distance, dx, dy, dz,
                  point1, point2, type1, vector1a, vector1b, type2, vector2a, vector2b,
                  calculationType);
}

void ZORMeasureCalculations::DistanceBetween(ZORPathElement* selection1, ZORExtent extent1,
                                             ZORPathElement* selection2, ZORExtent extent2,
                                             double& distance, double& dx, double& dy, double& dz,
                                             ZORMathPoint& point1, ZORMathPoint& point2,
                                             ZORSiCalculationType& calculationType) {
  // Modes and realised types are both local here, so the caller learns the distance, its
  // components, the two points and the calculation type, but not which kind of item was met.
  auto mode1 = ZORMeasSelectionMode::AnyGeometry;
  auto mode2 = ZORMeasSelectionMode::AnyGeometry;
  auto type1 = ZORRealisedItemType::VolumeOrNone;
  auto type2 = ZORRealisedItemType::VolumeOrNone;
  DistanceBetween(selection1, mode1, extent1, selection2, mode2, extent2, distance, dx, dy, dz,
                  point1, point2, type1, nullptr, nullptr, type2, nullptr, nullptr,
                  calculationType);
}
