/*
 * Finds the points where two selections meet and hands them over as an array that the caller owns.
 * The operations are asked first; if they find nothing and both extents are infinite, straight
 * edges are prolonged and tested for meeting. Failing that, the tessellation is intersected. A
 * second entry point intersects with infinite extents and keeps the point nearest to the pick on
 * the second selection.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "ClosestPointsOfSegments.h"
#include "MeasuredEdge.h"
#include "Protocol.h"
#include "ZORGeoFactory.h"
#include "ZORScope.h"

namespace {

using Points = std::vector<ZORMathPoint>;
using Type = ZORSiCalculationType;

// An infinite straight edge is prolonged by this many times its length at each end.
constexpr double kProlongation = 100;
// Large enough to let any pair pass, and to be recognised afterwards as no pair at all.
constexpr double kAnySquareDistance = 1e74;

// No operations or no answer counts as not being a surface.
bool IsSurface(const Operand& operand) {
  return Ask(operand.operations, &ZORISiMeasureOperations::IsASurface).value_or(false);
}

// Empty when the operations find nothing or cannot be asked. Results that are not points, such as
// curves, are passed over.
Points ExactPoints(const ZORMeasureEngineSettings& settings, const Operand& first, Operand second) {
  const ZORGeoFactory_var container = BRYCreateRootContainer();
  Points points;
  const auto call = [&](ZORISiMeasureOperations& operations, ZORBaseUnknown* other) {
    int count = 0;
    ZORBaseUnknown** found = nullptr;
    // Set up before the call that fills `found`, so the array is freed on every way out. The
    // points are copied as values, so they outlast the container.
    const ScopeExit free([&] { delete[] found; });
    operations.Intersect(other, second.position, container, count, &found);
    for (int i = 0; found && i < count; ++i) {
      if (const auto* point = Query<ZORPoint>(found[i])) points.push_back(point->GetMathPoint());
    }
  };
  MeasureExactly(settings, first, second, call, call);
  return points;
}

std::optional<MeasuredEdge> ProlongedLine(ZORMeasureCalculations& engine,
                                          ZORPathElement* selection) {
  MeasuredEdge edge;
  if (!engine.IsAnEdge(selection)) return std::nullopt;
  edge.Measure(engine, selection, ZORMeasModeOfCalc::ExactElseApproximate);
  if (edge.type != ZORSiMeasureEdgeType::Line) return std::nullopt;
  // An edge from x = 0 to x = 2 gives a `beyond` of 200 and then runs from -200 to 202. Lines that
  // meet farther out than that are not found to meet.
  const ZORMathVector beyond = (edge.end - edge.start) * kProlongation;
  edge.start += -beyond;
  edge.end += beyond;
  return edge;
}

// Lines that pass within the model's resolution of each other meet.
Points MeetingOfLines(ZORMeasureCalculations& engine, ZORPathElement* selection1,
                      ZORPathElement* selection2) {
  const auto first = ProlongedLine(engine, selection1);
  const auto second = ProlongedLine(engine, selection2);
  if (!first || !second) return {};
  ZORMathPointf onFirst;
  ZORMathPointf onSecond;
  double squareDistance = kAnySquareDistance;
  // The answer can be ignored: without a pair the squared distance stays at 1e74, whose root of
  // 1e37 is far above the resolution.
  ClosestPointsOfSegments(false, first->start, first->end, second->start, second->end, onFirst,
                          onSecond, squareDistance);
  if (std::sqrt(squareDistance) > kModelResolution) return {};
  return {onFirst};
}

// The caller must delete each point and then the array, as TakeOver does. With nothing found,
// `count` and `points` are left alone.
HRESULT HandOver(const Points& found, int& count, ZORMathPoint*** points) {
  if (found.empty()) return E_FAIL;
  count = static_cast<int>(found.size());
  *points = new ZORMathPoint*[found.size()];
  std::transform(found.begin(), found.end(), *points,
                 [](const ZORMathPoint& point) { return new ZORMathPoint(point); });
  return S_OK;
}

// The counterpart of HandOver: copies the points and frees both them and the array, which must not
// be used afterwards.
Points TakeOver(int count, ZORMathPoint** points) {
  Points found;
  for (const ZORMathPoint* point : std::span(points, static_cast<std::size_t>(count))) {
    found.push_back(*point);
    delete point;
  }
  delete[] points;
  return found;
}

}  // namespace

HRESULT ZORMeasureCalculations::Intersect(ZORPathElement* selection1, ZORExtent extent1,
                                          ZORPathElement* selection2, ZORExtent extent2, int& count,
                                          ZORMathPoint*** points, Type& calculationType) {
  // Set before the first return, so a failed call leaves a count of 0.
  count = 0;
  calculationType = Type::Approximate;
  if (!points) return E_FAIL;
  *points = nullptr;
  if (ComparePathElements(selection1, selection2) != 0) return E_FAIL;

  const Operand first(selection1, Ditto::Apply);
  const Operand second(selection2, Ditto::Apply);
  if (first.operations && second.operations) {
    // Two surfaces fail at once, without a try on the tessellation.
    if (IsSurface(first) && IsSurface(second)) return E_FAIL;
    Points exact = ExactPoints(settings_, first, second);
    // Prolonging is allowed only if both sides are infinite; a finite one must be met within its
    // own bounds.
    if (exact.empty() && extent1 == ZORExtent::Infinite && extent2 == ZORExtent::Infinite) {
      exact = MeetingOfLines(*this, selection1, selection2);
    }
    if (!exact.empty()) {
      calculationType = Type::Exact;
      return HandOver(exact, count, points);
    }
  }
  // Also reached when the exact ways found no point. The type is still Approximate from the start.
  const Points approximate = FacettedEngine(settings_).Intersect(
      {GetLeafRepPath(selection1), extent1}, {GetLeafRepPath(selection2), extent2});
  return HandOver(approximate, count, points);
}

HRESULT GetIntersectionPointNearPick(ZORPathElement* first, ZORPathElement* second,
                                     ZORMathPoint& point, Type& calculationType) {
  point = {};
  int count = 0;
  ZORMathPoint** points = nullptr;
  const HRESULT result = ZORMeasureCalculations().Intersect(
      first, ZORExtent::Infinite, second, ZORExtent::Infinite, count, &points, calculationType);
  if (FAILED(result)) return result;

  // Success means at least one point, as HandOver fails on none, so the minimum below exists.
  const Points found = TakeOver(count, points);
  // Without a pick in the second path, nearness is measured from a default point. Of equally near
  // points the first found wins.
  const ZORMathPoint pick = PointFromPathElement(second).value_or(ZORMathPoint());
  point = *std::min_element(found.begin(), found.end(), [&](const auto& a, const auto& b) {
    return a.SquareDistanceTo(pick) < b.SquareDistanceTo(pick);
  });
  return S_OK;
}
