/*
 * Gets the exact distance of two sides from the operations of one side's leaf, which measure
 * against the other leaf or a picked point. Each side is first paired with its operand, which also
 * settles whether its ditto matrix applies. If only the second side has operations and the first
 * is a picked point, the roles are exchanged for the call and the result is turned back, so
 * callers see their own order.
 */
#include "ExactDistance.h"

#include <utility>

#include "MeasureTrace.h"

namespace {

using Mode = ZORMeasSelectionMode;

bool IsDittoMatrixToBeTakenIntoAccount(ZORBaseUnknown* leaf, Mode mode) {
  const ZORIMeasurable_var measurable = leaf;
  if (!measurable) return true;
  const auto name = measurable->GetMeasurableName().value_or(ZORMeasurableName::Unknown);
  // Points are settled before the mode is looked at, so the range below does not concern them.
  if (name == ZORMeasurableName::Point) return !IsSolidVertex(*leaf, name);
  // Relies on the order in which the modes are declared: every mode from ArcCenter to PickedPoint
  // falls in this range.
  if (mode >= Mode::ArcCenter && mode <= Mode::PickedPoint) return false;
  return name != ZORMeasurableName::Circle || mode == Mode::EdgeOnly;
}

// `side.mode` must not be null.
Operand OperandOf(const DistanceOperand& side) {
  const bool ditto = IsDittoMatrixToBeTakenIntoAccount(GetLeafElement(side.selection), *side.mode);
  return {side.selection, ditto ? Ditto::Apply : Ditto::Ignore};
}

// The pointer leads into the optional itself, so the operations write straight into the gap.
ZORMathVector* IfAsked(std::optional<ZORMathVector>& vector) { return vector ? &*vector : nullptr; }

// The side's operations measure, against the other side.
std::optional<MeasuredGap> AskOperations(const ZORMeasureEngineSettings& settings,
                                         const DistanceOperand& side, const Operand& operand,
                                         const DistanceOperand& otherSide, Operand other,
                                         bool fineElements) {
  // Kept unchanged beside the working gap, so that a retry starts from the presets and not from
  // values of a broken-off call.
  const MeasuredGap start{.components = {},
                          .point1 = side.pick,
                          .point2 = otherSide.pick,
                          .type = ZORSiCalculationType::Exact,
                          .end1 = side.realised,
                          .end2 = otherSide.realised};
  MeasuredGap gap = start;
  ZORMathVector& span = gap.components;
  const auto call = [&](ZORISiMeasureOperations& operations, ZORBaseUnknown* otherLeaf) {
    operations.DistanceBetween(otherLeaf, other.position, *side.mode, *otherSide.mode, gap.distance,
                               span.x, span.y, span.z, gap.point1, gap.point2, gap.end1->type,
                               IfAsked(gap.end1->vectorA), IfAsked(gap.end1->vectorB),
                               gap.end2->type, IfAsked(gap.end2->vectorA),
                               IfAsked(gap.end2->vectorB), ToExtend(side.extent),
                               ToExtend(otherSide.extent), fineElements);
  };
  // Asks without the realised types and vectors, so after a retry both ends hold what the caller
  // preset. `span` still refers to the components of `gap` after the assignment.
  const auto retry = [&](ZORISiMeasureOperations& operations, ZORBaseUnknown* otherLeaf) {
    gap = start;
    operations.DistanceBetween(otherLeaf, other.position, *side.mode, *otherSide.mode, gap.distance,
                               span.x, span.y, span.z, gap.point1, gap.point2,
                               ToExtend(side.extent), ToExtend(otherSide.extent), fineElements);
  };
  if (!MeasureExactly(settings, operand, other, call, retry)) return std::nullopt;
  kMeasureTrace.TraPutLN("Exact distance = ", gap.distance);
  return gap;
}

}  // namespace

// The operand is built from the member, since the parameter has been moved from by then. This
// needs `side` to be declared before `operand`.
ExactSide::ExactSide(DistanceOperand side)
    : side(std::move(side)), operand(OperandOf(this->side)) {}

std::optional<MeasuredGap> ExactDistance(const ZORMeasureEngineSettings& settings,
                                         const DistanceOperand& first,
                                         const DistanceOperand& second, bool fineElements) {
  return ExactDistance(settings, ExactSide(first), ExactSide(second), fineElements);
}

std::optional<MeasuredGap> ExactDistance(const ZORMeasureEngineSettings& settings,
                                         const ExactSide& first, const ExactSide& second,
                                         bool fineElements) {
  const Operand& operand1 = first.operand;
  const Operand& operand2 = second.operand;
  // A side without operations is accepted only as a picked point. Two such sides get no answer,
  // even if both are picked points.
  const bool direct = operand1.operations && (operand2.operations || second.side.IsPickedPoint());
  const bool swapped = !operand1.operations && operand2.operations && first.side.IsPickedPoint();
  if (!direct && !swapped) return std::nullopt;

  if (operand1.leaf) kMeasureTrace.TraPutLN("Realised LeafElement1 is a ", operand1.leaf->IsA());
  if (operand2.leaf) kMeasureTrace.TraPutLN("Realised LeafElement2 is a ", operand2.leaf->IsA());
  if (direct) {
    return AskOperations(settings, first.side, operand1, second.side, operand2, fineElements);
  }

  // The point has no leaf or position to offer; its pick reaches the operations as the preset
  // second point.
  const Operand pointAlone(nullptr, Ditto::Ignore);
  auto gap = AskOperations(settings, second.side, operand2, first.side, pointAlone, fineElements);
  if (!gap) return std::nullopt;
  std::swap(gap->point1, gap->point2);
  std::swap(gap->end1, gap->end2);
  // Computed anew to run from the first side to the second, as the operations measured the other
  // way round. The distance is the same both ways.
  gap->components = gap->point2 - gap->point1;
  return gap;
}
