/*
 * Measures the maximum distance in two stages, first on the displayed reps and then on exact
 * geometry. The first result guides the second and stands in when the second finds nothing. The
 * measure from the second selection back to the first runs only for the both-ways kind. Whichever
 * way wins, point 1 belongs to the first selection.
 */
#include "ExactMaximum.h"

namespace {

using Result = std::optional<ZORMaximumGap>;

// A call without a result takes no part in a comparison.
bool Exceeds(const Result& challenger, const Result& held) {
  return challenger && (!held || challenger->distance > held->distance);
}

Result Reversed(Result result) {
  if (result) std::swap(result->point1, result->point2);
  return result;
}

}  // namespace

HRESULT ZORMeasureCalculations::DistanceMaximum(
    ZORPathElement* selection1, ZORPathElement* selection2, ZORExtent extent1, ZORExtent extent2,
    ZORMeasSelectionMode mode1, ZORMeasSelectionMode mode2, ZORMeasModeOfCalc /*calculationMode*/,
    int kind, double& distance, ZORMathPoint& point1, ZORMathPoint& point2,
    ZORSiCalculationType& calculationType) {
  distance = 0;
  const bool bothWays = kind == kMaximumBothWays;
  const ZORRepPath reps1 = GetLeafRepPath(selection1);
  const ZORRepPath reps2 = GetLeafRepPath(selection2);
  const Result forward = ZORSiInDistanceMaxServices::DistanceMax(reps1, reps2);
  const Result backward =
      bothWays ? ZORSiInDistanceMaxServices::DistanceMax(reps2, reps1) : Result();
  // A tie keeps the forward result: 12 forward and 15 backward hold the backward one, 15 and 15
  // the forward one. `backward` itself stays unswapped, as it is the hint for the exact run in
  // that same order.
  Result held = Exceeds(backward, forward) ? Reversed(backward) : forward;

  // Both exact runs share these operands, so an edge end taken by the forward run still holds for
  // the backward one.
  MaximumOperand first{{selection1, Ditto::Ignore}, extent1, mode1};
  MaximumOperand second{{selection2, Ditto::Ignore}, extent2, mode2};
  const Result exactForward = ComputeMaximumDistance(first, second, forward, GetConfiguration());
  const Result exactBackward =
      bothWays ? ComputeMaximumDistance(second, first, backward, GetConfiguration()) : Result();
  if (Exceeds(exactBackward, exactForward)) {
    if (Exceeds(exactBackward, held)) held = Reversed(exactBackward);
  } else if (exactForward) {
    // Even when it is smaller: only the exact stage knows the selection modes and the extents.
    held = exactForward;
  }

  if (!held) return E_FAIL;
  distance = held->distance;
  point1 = held->point1;
  point2 = held->point2;
  calculationType = ZORSiCalculationType::Approximate;
  return S_OK;
}
