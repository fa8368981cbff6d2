/*
 * Measures on exact geometry by turning each operand into a temporary body and handing the pair to
 * one of two operators. The selection mode may first replace an element by a vertex or an axis
 * line; otherwise its own geometry is duplicated at its position. Two surfaces go to the
 * topological operator, while a pair with an edge or a point is sampled on its second body. Host
 * errors end in an empty result, so the caller can keep its tessellated one.
 */
#include "ExactMaximum.h"

#include <algorithm>

#include "TemporaryGeometry.h"
#include "ZORCanonical.h"
#include "ZORDistanceOperators.h"
#include "ZORError.h"
#include "ZORICharacteristicAxis.h"
#include "ZORKelTessDistanceMax.h"
#include "ZORScope.h"
#include "ZORTopOperators.h"

namespace {

using Mode = ZORMeasSelectionMode;
using Name = ZORMeasurableName;
using Reference = std::optional<ZORMathPoint>;

// The throw leaves through `Measure` and becomes an empty result in `ComputeMaximumDistance`.
const ZORMathPoint& Required(const Reference& reference) {
  if (!reference) throw ZORError("The selection mode needs a point near the selection.");
  return *reference;
}

// On the curve's maximal limits.
ZORBody_var CurveToCanonicWire(ZORGeoFactory& factory, const ZORCurve_var& curve) {
  // A failed recognition and one that finds no canonic form both keep the curve as it is.
  const auto recognise = [&] { return ZORCreateCurveToCanonic(*curve, factory.GetResolution()); };
  const ZORCurve_var canonic = Attempt(recognise).value_or(nullptr);
  const ZORCurve& kept = canonic ? *canonic : *curve;
  return ZORCreateTopWire(factory, kept, kept.GetMaxLimits());
}

ZORBody_var VertexAt(ZORGeoFactory& factory, const std::optional<ZORMathPoint>& point) {
  return point ? ZORCreateTopVertex(factory, *point) : nullptr;
}

// Null means no substitute, and `BodyOf` then duplicates the element itself. A circle gives its
// centre and a characteristic axis its line, but just in the two modes let through below; the end
// modes do not look at the name.
ZORBody_var CurveToBody(ZORIMeasurableInContext& curve, Name name, Mode& mode,
                        ZORGeoFactory& factory, const Reference& reference) {
  // The test relies on the order of the enumerators from `EdgeLimits` to `EdgeEnd`. Of these,
  // `EdgeLimits` alone needs the hint; the others are given a default point.
  if (mode >= Mode::EdgeLimits && mode <= Mode::EdgeEnd) {
    const ZORMathPoint near = mode == Mode::EdgeLimits ? Required(reference) : ZORMathPoint();
    return VertexAt(factory, ChosenEnd(curve, mode, near));
  }
  if (mode != Mode::AnyGeometry && mode != Mode::ArcCenter) return nullptr;
  if (name == Name::Circle) return VertexAt(factory, curve.GetCenter());
  if (name != Name::Line || !curve.As<ZORICharacteristicAxis>()) return nullptr;
  const auto points = curve.GetPoints();
  if (!points) return nullptr;
  return CurveToCanonicWire(factory, factory.CreateLine(points->start, points->end));
}

// What the selection mode puts in the place of the element; null when it stays itself.
ZORBody_var ElementToBody(MaximumOperand& side, ZORGeoFactory& factory,
                          const Reference& reference) {
  const ZORIMeasurableInContext_var measurable = side.leaf;
  if (!measurable) {
    return side.mode == Mode::PickedPoint ? VertexAt(factory, Required(reference)) : nullptr;
  }
  // The axis system is read before the change and put back on each way out, a throw included,
  // because the measurable is the selection's own leaf and not a copy.
  const ScopeExit restore(
      [&, earlier = measurable->GetAxisSystem()] { measurable->SetAxisSystem(earlier); });
  measurable->SetAxisSystem(side.position * ZORMathOIJK);
  const Name name = measurable->GetMeasurableName().value_or(Name::Unknown);
  if (name < Name::Curve || name > Name::Line) return nullptr;
  return CurveToBody(*measurable, name, side.mode, factory, reference);
}

ZORBody_var BodyOf(MaximumOperand& side, TemporaryGeometry& scratch, const Reference& reference) {
  if (side.mode != Mode::WholeElement) {
    if (ZORBody_var substitute = ElementToBody(side, *scratch.Factory(), reference)) {
      return substitute;
    }
  }
  return side.operations->GetDuplicatedBody(scratch.Container(), scratch.Factory(), side.position,
                                            ToExtend(side.extent));
}

bool CanBeSampled(ZORISiMeasureOperations& operations) {
  return operations.IsASurface() || operations.IsAnEdge() || operations.IsAPoint();
}

std::optional<ZORMaximumGap> BetweenSurfaces(const ZORBody& first, const ZORBody& second,
                                             const Reference& hint) {
  const ZORMaximumDistance found = ZORCreateDistanceMaxTopo(first, second, hint);
  if (std::count(found.diagnoses.begin(), found.diagnoses.end(), kUnboundedMaximumDiagnosis) > 0) {
    return std::nullopt;
  }
  return ZORMaximumGap{found.distance, found.onFirst, found.onSecond};
}

std::optional<ZORMaximumGap> Measure(MaximumOperand& first, MaximumOperand& second,
                                     const std::optional<ZORMaximumGap>& hint) {
  if (!CanBeSampled(*first.operations) || !CanBeSampled(*second.operations)) return std::nullopt;
  // Declared before the bodies, so that the container they are built in is destroyed after them.
  TemporaryGeometry scratch = GetMeasureGeoFactory(*first.leaf);
  if (!scratch.Factory()) return std::nullopt;
  // The hint must follow the order of these operands: point 1 near the first, point 2 near the
  // second.
  const Reference near1 = hint ? Reference(hint->point1) : std::nullopt;
  const Reference near2 = hint ? Reference(hint->point2) : std::nullopt;
  const ZORBody_var body1 = BodyOf(first, scratch, near1);
  const ZORBody_var body2 = BodyOf(second, scratch, near2);
  if (!body1 || !body2) return std::nullopt;

  if (first.operations->IsASurface() && second.operations->IsASurface()) {
    return BetweenSurfaces(*body1, *body2, near2);
  }
  // The first body is searched and the second sampled, so swapping them can change the distance
  // and not just the order of the points.
  ZORKelTessDistanceMax sampled(*scratch.Factory(), body1, body2);
  sampled.Compute();
  return sampled.GetResult();
}

}  // namespace

std::optional<ZORMaximumGap> ComputeMaximumDistance(MaximumOperand& first, MaximumOperand& second,
                                                    const std::optional<ZORMaximumGap>& hint,
                                                    ZORSoftwareConfiguration* configuration) {
  if (!first.operations || !second.operations) return std::nullopt;
  first.operations->SetConfiguration(configuration);
  second.operations->SetConfiguration(configuration);
  return Attempt([&] { return Measure(first, second, hint); }).value_or(std::nullopt);
}
