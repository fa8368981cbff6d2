#include "MinimumDistance.h"

#include <cmath>

#include "FineElements.h"
#include "MeasureTrace.h"
#include "ZOR3DGeomRep.h"
#include "ZORIPrtPart.h"
#include "ZORPoint.h"
#include "ZORSystem.h"

namespace {

using Mode = ZORMeasSelectionMode;
using Type = ZORSiCalculationType;

// What a road that found nothing hands on: the caller reports it as not computed.
const MeasuredGap kNotMeasured{
    kNoResult, {kNoResult, kNoResult, kNoResult}, {}, {}, Type::NotComputed};

MeasuredGap GapOf(const ZORFacettedGap& facetted, Type type) {
  return {facetted.distance, facetted.point2 - facetted.point1, facetted.point1, facetted.point2,
          type};
}

std::optional<ZORFacettedGap> FacettedGap(const ZORMeasureEngineSettings& settings,
                                          const DistanceOperand& first,
                                          const DistanceOperand& second) {
  return FacettedEngine(settings).MeasureBetween(first.Facetted(), second.Facetted());
}

bool EndsAt(const ZORPathElement& path, std::string_view lateType) {
  const ZORBaseUnknown* leaf = GetLeafElement(&path);
  return leaf && leaf->IsAKindOf(lateType);
}

bool EndsAtProductOrPart(const ZORPathElement& path) {
  return EndsAt(path, "ASMPRODUCT") || EndsAt(path, "MechanicalPart");
}

// The operations of these put nothing in the place of the other side, whatever its mode.
bool IgnoresSelectionModes(const ZORPathElement& path) {
  return EndsAtProductOrPart(path) || EndsAt(path, "PRTSketch") ||
         Query<ZORIBodyRequest>(GetLeafElement(&path));
}

ZORRepPath RepsOfPoint(const ZORMathPoint& point) {
  return ZORRepPath(MakeRef<ZOR3DPointRep>(point, ZORSymbolType::FullSquare));
}

void ReplaceByPoint(DistanceOperand& side, const std::optional<ZORMathPoint>& point) {
  if (!point) return;
  side.selection =
      MakeRef<ZORPathElement>(std::vector<ZORBaseUnknown_var>{MakeRef<ZORPoint>(*point)});
  side.reps = RepsOfPoint(*point);
}

std::optional<ZORMathPoint> OriginOfAxisSystem(const DistanceOperand& side) {
  const auto measurable = GetLeafMeasurable(side.selection, Ditto::Apply);
  if (!measurable || side.IsPickedPoint()) return std::nullopt;
  const auto axis = measurable->GetMeasuredAxisSystem();
  return axis ? std::optional(axis->origin) : std::nullopt;
}

// The centre or the end of an edge, when its mode names one and the edge knows it exactly.
std::optional<ZORMathPoint> PointNamedByMode(const DistanceOperand& side) {
  if (*side.mode < Mode::ArcCenter || *side.mode > Mode::EdgeEnd) return std::nullopt;
  const auto edge = GetLeafMeasurable(side.selection);
  if (!edge || edge->GetCalculationType() != Type::Exact) return std::nullopt;
  if (*side.mode != Mode::ArcCenter) return ChosenEnd(*edge, *side.mode, side.pick);
  return edge->GetMeasurableName() == ZORMeasurableName::Circle ? edge->GetCenter() : std::nullopt;
}

// An arc stands for its centre, unless the mode keeps the edge or the extent is infinite.
DistanceOperand CentreOrSelf(const ZORSiInMeasure& facetted, DistanceOperand side) {
  if (*side.mode == Mode::EdgeOnly || side.extent == ZORExtent::Infinite) return side;
  const auto edge = facetted.MeasureEdge(side.reps);
  if (edge && edge->type == ZORMeasureEdgeType::Arc) side.reps = RepsOfPoint(edge->centre);
  return side;
}

}  // namespace

HRESULT MinimumDistance::Measure(MeasuredGap& gap) {
  const bool alongSection = AreBothPickedPoints() && IsASectionResult(first_.selection) &&
                            IsASectionResult(second_.selection);
  if (!alongSection && IsOneElementTwice()) return S_OK;

  first_.reps = GetLeafRepPath(first_.selection);
  second_.reps = GetLeafRepPath(second_.selection);
  for (DistanceOperand* side : {&first_, &second_})
    ReplaceByPoint(*side, OriginOfAxisSystem(*side));
  gap = MeasureByBestRoad(alongSection);
  if (std::abs(gap.distance) < kNegligible) {
    gap.distance = 0;
    gap.point1 = gap.point2;
  }
  const bool mayApproximate = calculationMode_ != ZORMeasModeOfCalc::ExactOnly;
  return ResultOf(gap.type == Type::Exact || (gap.type == Type::Approximate && mayApproximate));
}

bool MinimumDistance::IsOneElementTwice() const {
  return *first_.mode == *second_.mode && *first_.mode != Mode::EdgeLimits &&
         ComparePathElements(first_.selection, second_.selection) != 0;
}

bool MinimumDistance::IsFineElementToBeIsolated() const {
  return EndsAtProductOrPart(*first_.selection) || EndsAtProductOrPart(*second_.selection);
}

bool MinimumDistance::IsMeasureWithProduct() const {
  return EndsAt(*first_.selection, "ASMPRODUCT") && EndsAt(*second_.selection, "ASMPRODUCT");
}

MeasuredGap MinimumDistance::MeasureByBestRoad(bool alongSection) {
  if (alongSection) return MeasureSectionCurveLength();
  const bool mayBeExact = calculationMode_ != ZORMeasModeOfCalc::ApproximateOnly;
  if (mayBeExact && AreBothPickedPoints()) return MeasureBetweenPicks();
  if (auto best = MeasureAsExactlyAsPossible()) return *best;
  return MeasureApproximately();
}

MeasuredGap MinimumDistance::MeasureSectionCurveLength() const {
  const ZORMathVector components = second_.pick - first_.pick;
  const ZORCurveSpan span = FacettedEngine(settings_)
                                .MeasureBetweenCurveCurve(first_.Facetted(), second_.Facetted())
                                .value_or(ZORCurveSpan{.chord = components.Norm()});
  return {span.chord,   components,        first_.pick,
          second_.pick, Type::Approximate, span.lengthAlongCurve};
}

// A picked point is where it lies on the tessellation, so nothing measures it more exactly.
MeasuredGap MinimumDistance::MeasureBetweenPicks() const {
  const auto between = FacettedGap(settings_, first_, second_);
  return between ? GapOf(*between, Type::Exact) : kNotMeasured;
}

std::optional<MeasuredGap> MinimumDistance::MeasureAsExactlyAsPossible() {
  if (calculationMode_ == ZORMeasModeOfCalc::ApproximateOnly) return std::nullopt;
  if (IgnoresSelectionModes(*second_.selection)) ReplaceByPoint(first_, PointNamedByMode(first_));
  if (IgnoresSelectionModes(*first_.selection)) ReplaceByPoint(second_, PointNamedByMode(second_));
  if (IsFineElementToBeIsolated()) return MeasureOnFineElements();
  return ExactDistance(settings_, first_, second_, false);
}

// On a whole part or product, the tessellation first finds faces to measure exactly: near enough to
// the nearest to start from. The nearest on the tessellation stands when they cannot be measured
// exactly.
std::optional<MeasuredGap> MinimumDistance::MeasureOnFineElements() {
  if (IsMeasureWithProduct() && !ZORGetEnv("MEASURE_EXACT_MODE_FOR_PRODUCT")) {
    calculationMode_ = ZORMeasModeOfCalc::ApproximateOnly;
  }
  if (calculationMode_ == ZORMeasModeOfCalc::ApproximateOnly) {
    const auto nearest = FacettedGap(settings_, first_, second_);
    kMeasureTrace.TraPutLN("Facetted distance = ", nearest ? nearest->distance : kNoResult);
    return nearest ? std::optional(GapOf(*nearest, Type::Approximate)) : std::nullopt;
  }
  // The search for rivals of the faces found goes through the same trees of the meshes.
  ZORFacettedPairing facetted(FacettedEngine(settings_), first_.Facetted(), second_.Facetted());
  const auto near = facetted.MeasureRoughlyBetween();
  // The trace tells the nearest on the tessellation, which the faces found need not hold.
  const auto traced = kMeasureTrace.IsActive() ? FacettedGap(settings_, first_, second_) : near;
  kMeasureTrace.TraPutLN("Facetted distance = ", traced ? traced->distance : kNoResult);
  if (!near) return ExactDistance(settings_, first_, second_, true);
  // A side inside a solid of the other has no nearest element: it touches that solid as a whole.
  const bool nested = near->nesting != ZORNesting::None;
  auto exact = nested ? ExactDistance(settings_, first_, second_, true)
                      : DistanceOfFineElements(settings_, first_, second_, *near, facetted);
  if (exact) return exact;
  const auto nearest = nested ? near : FacettedGap(settings_, first_, second_);
  return GapOf(nearest.value_or(*near), Type::Approximate);
}

MeasuredGap MinimumDistance::MeasureApproximately() const {
  const ZORSiInMeasure facetted = FacettedEngine(settings_);
  const auto nearest =
      FacettedGap(settings_, CentreOrSelf(facetted, first_), CentreOrSelf(facetted, second_));
  const MeasuredGap gap = nearest ? GapOf(*nearest, Type::Approximate) : kNotMeasured;
  kMeasureTrace.TraPutLN(" Second time Facetted distance = ", gap.distance);
  return gap;
}
