#include "MinimumDistance.h"

#include <cmath>

#include "MeasureTrace.h"
#include "ZOR3DGeomRep.h"
#include "ZORSystem.h"
#include "ZORVisManager.h"

namespace {

using Mode = ZORMeasSelectionMode;
using Type = ZORSiCalculationType;

constexpr MeasuredGap kNoGap{kNoResult, {kNoResult, kNoResult, kNoResult}, {}, {}};

MeasuredGap GapOf(const ZORFacettedGap& facetted, Type type) {
  return {facetted.distance, facetted.point2 - facetted.point1, facetted.point1, facetted.point2,
          type};
}

bool EndsAt(const ZORPathElement& path, std::string_view lateType) {
  const ZORBaseUnknown* leaf = GetLeafElement(&path);
  return leaf && leaf->IsAKindOf(lateType);
}

bool EndsAtProductOrPart(const ZORPathElement& path) {
  return EndsAt(path, "ASMPRODUCT") || EndsAt(path, "MechanicalPart");
}

bool IsDittoMatrixToBeTakenIntoAccount(ZORBaseUnknown* leaf, Mode mode) {
  const ZORIMeasurable_var measurable = leaf;
  if (!measurable) return true;
  const auto name = measurable->GetMeasurableName().value_or(ZORMeasurableName::Unknown);
  if (name == ZORMeasurableName::Point) return !IsSolidVertex(*leaf, name);
  if (mode >= Mode::ArcCenter && mode <= Mode::PickedPoint) return false;
  return name != ZORMeasurableName::Circle || mode == Mode::EdgeOnly;
}

Operand OperandOf(const ZORPathElement& object, Mode mode) {
  const bool ditto = IsDittoMatrixToBeTakenIntoAccount(GetLeafElement(&object), mode);
  return {&object, ditto ? Ditto::Apply : Ditto::Ignore};
}

// The face, edge or vertex at which `nearest` ends; the selection itself when its own reps end
// there too, or when they lead to no element. Leaf and position must come from the same path.
ZORVar<const ZORPathElement> Isolate(const ZORRepPath& nearest, const ZORPathElement& selection,
                                     const ZORRepPath& own) {
  if (nearest.GetLeaf() == own.GetLeaf()) return &selection;
  const ZORPathElement_var element = GetPathElemFromPathRep(nearest);
  return GetLeafElement(element) ? element.Get() : &selection;
}

// The side's operations measure, against the other side.
std::optional<MeasuredGap> AskOperations(const ZORMeasureEngineSettings& settings,
                                         const DistanceOperand& side, const Operand& operand,
                                         const DistanceOperand& otherSide, Operand other,
                                         bool fineElements) {
  const MeasuredGap start{0, {}, side.pick, otherSide.pick, Type::Exact};
  MeasuredGap gap = start;
  auto& [dx, dy, dz] = gap.components;
  const auto call = [&](ZORISiMeasureOperations& operations, ZORBaseUnknown* otherLeaf) {
    operations.DistanceBetween(otherLeaf, other.position, side.mode, otherSide.mode, gap.distance,
                               dx, dy, dz, gap.point1, gap.point2, side.realisedType, side.vectorA,
                               side.vectorB, otherSide.realisedType, otherSide.vectorA,
                               otherSide.vectorB, ToExtend(side.extent), ToExtend(otherSide.extent),
                               fineElements);
  };
  const auto retry = [&](ZORISiMeasureOperations& operations, ZORBaseUnknown* otherLeaf) {
    gap = start;
    operations.DistanceBetween(otherLeaf, other.position, side.mode, otherSide.mode, gap.distance,
                               dx, dy, dz, gap.point1, gap.point2, ToExtend(side.extent),
                               ToExtend(otherSide.extent), fineElements);
  };
  if (!MeasureExactly(settings, operand, other, call, retry)) return std::nullopt;
  kMeasureTrace.TraPutLN("Exact distance = ", gap.distance);
  return gap;
}

// An arc stands for its centre, unless the mode keeps the edge or the extent is infinite.
ZORRepPath CentreOrSelf(const ZORSiInMeasure& facetted, const DistanceOperand& side,
                        const ZORRepPath& reps) {
  if (side.mode == Mode::EdgeOnly || side.extent == ZORExtent::Infinite) return reps;
  const auto edge = facetted.MeasureEdge(reps);
  if (!edge || edge->type != ZORMeasureEdgeType::Arc) return reps;
  return ZORRepPath(MakeRef<ZOR3DPointRep>(edge->centre, ZORSymbolType::FullSquare));
}

}  // namespace

HRESULT MinimumDistance::Measure(MeasuredGap& gap) {
  const bool alongSection = AreBothPickedPoints() && IsASectionResult(&first_.selection) &&
                            IsASectionResult(&second_.selection);
  if (!alongSection && IsOneElementTwice()) return S_OK;

  reps1_ = GetLeafRepPath(&first_.selection);
  reps2_ = GetLeafRepPath(&second_.selection);
  if (alongSection) {
    gap = MeasureSectionCurveLength();
  } else {
    const auto best = MeasureAsExactlyAsPossible();
    gap = best ? *best : MeasureApproximately();
  }
  if (std::abs(gap.distance) < kNegligible) {
    gap.distance = 0;
    gap.point1 = gap.point2;
  }
  const bool mayApproximate = calculationMode_ != ZORMeasModeOfCalc::ExactOnly;
  return ResultOf(gap.type == Type::Exact || (gap.type == Type::Approximate && mayApproximate));
}

bool MinimumDistance::IsOneElementTwice() const {
  return first_.mode == second_.mode && first_.mode != Mode::EdgeLimits &&
         ComparePathElements(&first_.selection, &second_.selection) != 0;
}

bool MinimumDistance::IsFineElementToBeIsolated() const {
  return EndsAtProductOrPart(first_.selection) || EndsAtProductOrPart(second_.selection);
}

bool MinimumDistance::IsMeasureWithProduct() const {
  return EndsAt(first_.selection, "ASMPRODUCT") && EndsAt(second_.selection, "ASMPRODUCT");
}

MeasuredGap MinimumDistance::MeasureSectionCurveLength() const {
  const ZORMathVector components = second_.pick - first_.pick;
  const ZORCurveSpan span = FacettedEngine(settings_)
                                .MeasureBetweenCurveCurve({reps1_, first_.extent, first_.pick},
                                                          {reps2_, second_.extent, second_.pick})
                                .value_or(ZORCurveSpan{.chord = components.Norm()});
  return {span.chord,   components,        first_.pick,
          second_.pick, Type::Approximate, span.lengthAlongCurve};
}

// On a whole part or product, the tessellation first finds the nearest faces. Its distance stands
// when they cannot be measured exactly.
std::optional<MeasuredGap> MinimumDistance::MeasureAsExactlyAsPossible() {
  if (calculationMode_ == ZORMeasModeOfCalc::ApproximateOnly) return std::nullopt;
  if (AreBothPickedPoints()) {
    const auto between = MeasureOn(reps1_, reps2_);
    return between ? GapOf(*between, Type::Exact) : kNoGap;
  }
  if (!IsFineElementToBeIsolated()) {
    return MeasureExactlyOn(first_.selection, second_.selection, false);
  }

  if (IsMeasureWithProduct() && !ZORGetEnv("MEASURE_EXACT_MODE_FOR_PRODUCT")) {
    calculationMode_ = ZORMeasModeOfCalc::ApproximateOnly;
  }
  const bool mayBeExact = calculationMode_ != ZORMeasModeOfCalc::ApproximateOnly;
  const auto nearest = MeasureOn(reps1_, reps2_);
  kMeasureTrace.TraPutLN("Facetted distance = ", nearest ? nearest->distance : kNoResult);
  if (!nearest) {
    return mayBeExact ? MeasureExactlyOn(first_.selection, second_.selection, true) : std::nullopt;
  }
  const MeasuredGap approximate = GapOf(*nearest, Type::Approximate);
  if (!mayBeExact) return approximate;
  return MeasureExactlyOn(*Isolate(nearest->element1, first_.selection, reps1_),
                          *Isolate(nearest->element2, second_.selection, reps2_), true)
      .value_or(approximate);
}

std::optional<MeasuredGap> MinimumDistance::MeasureExactlyOn(const ZORPathElement& object1,
                                                             const ZORPathElement& object2,
                                                             bool fineElements) const {
  const Operand operand1 = OperandOf(object1, first_.mode);
  const Operand operand2 = OperandOf(object2, second_.mode);
  const bool direct = operand1.operations && (operand2.operations || second_.IsPickedPoint());
  const bool swapped = !operand1.operations && operand2.operations && first_.IsPickedPoint();
  if (!direct && !swapped) return std::nullopt;

  if (operand1.leaf) kMeasureTrace.TraPutLN("Realised LeafElement1 is a ", operand1.leaf->IsA());
  if (operand2.leaf) kMeasureTrace.TraPutLN("Realised LeafElement2 is a ", operand2.leaf->IsA());
  if (direct) return AskOperations(settings_, first_, operand1, second_, operand2, fineElements);

  const Operand pointAlone(nullptr, Ditto::Ignore);
  auto gap = AskOperations(settings_, second_, operand2, first_, pointAlone, fineElements);
  if (!gap) return std::nullopt;
  std::swap(gap->point1, gap->point2);
  gap->components = gap->point2 - gap->point1;
  return gap;
}

std::optional<ZORFacettedGap> MinimumDistance::MeasureOn(const ZORRepPath& reps1,
                                                         const ZORRepPath& reps2) const {
  return FacettedEngine(settings_).MeasureBetween({reps1, first_.extent, first_.pick},
                                                  {reps2, second_.extent, second_.pick});
}

MeasuredGap MinimumDistance::MeasureApproximately() const {
  const ZORSiInMeasure facetted = FacettedEngine(settings_);
  const auto nearest =
      MeasureOn(CentreOrSelf(facetted, first_, reps1_), CentreOrSelf(facetted, second_, reps2_));
  const MeasuredGap gap = nearest ? GapOf(*nearest, Type::Approximate) : kNoGap;
  kMeasureTrace.TraPutLN(" Second time Facetted distance = ", gap.distance);
  return gap;
}
