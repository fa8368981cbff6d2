/*
 * Finds the centre, radius and swept angle of circular elements. GetElementCircleData tries the
 * referenced edges, then the result edges, then the element itself as a curve or an edge. Within a
 * list the angles add up, and one edge that is no circle voids the whole sum, so that the next
 * source is tried.
 */
#include "CircleData.h"

#include <algorithm>

#include "ZORCanonical.h"
#include "ZORError.h"
#include "ZORMathDegrees.h"

namespace {

std::optional<CircleData> StoredOrCanonical(ZORCurve& curve,
                                            const ZORMathTransformation& position) {
  if (const std::optional<CircleData> stored = GetCurveCircleData(curve, position)) return stored;
  // Conversion runs only when the stored form is no circle, and an error in it counts as having no
  // canonical form.
  const ZORCurve_var canonical =
      Attempt([&] { return ZORCreateCurveToCanonic(curve); }).value_or(nullptr);
  return canonical ? GetCurveCircleData(*canonical, position) : std::nullopt;
}

// The circle of the last edge with the angle of all.
std::optional<CircleData> Summed(const std::vector<ZOREdge_var>& edges,
                                 const ZORMathTransformation& position) {
  std::optional<CircleData> sum;
  for (const ZOREdge_var& edge : edges) {
    // The total is saved first because the next line replaces the whole record. Arcs of 90 and 120
    // degrees end as 210 with the centre of the second. An empty list leaves the sum empty.
    const double before = sum ? sum->degrees : 0.0;
    sum = GetEdgeCircleData(*edge, position);
    if (!sum) return std::nullopt;
    sum->degrees += before;
  }
  return sum;
}

}  // namespace

std::optional<CircleData> GetCurveCircleData(ZORCurve& curve,
                                             const ZORMathTransformation& position) {
  const ZORMathForm form = curve.GetMathForm();
  const auto* circle = std::get_if<ZORMathCircle>(&form);
  if (circle == nullptr) return std::nullopt;
  const auto* drawn = curve.As<ZORPCircle>();
  // The difference keeps its sign: a p-circle from 90 to 0 degrees gives -90. Other curves use the
  // span of their limits.
  const double radians =
      drawn != nullptr ? drawn->GetEndAngle() - drawn->GetStartAngle() : curve.GetLimits().Span();
  return CircleData{position * circle->GetCenter(), circle->radius, radians * ZORRadianToDegree};
}

std::optional<CircleData> GetEdgeCircleData(const ZOREdge& edge,
                                            const ZORMathTransformation& position) {
  const ZORCurve_var curve = UnderlyingCurve(&edge);
  return curve ? StoredOrCanonical(*curve, position) : std::nullopt;
}

std::optional<CircleData> GetElementCircleData(const GeometricElement& element) {
  const std::vector<ZOREdge_var> members = element.Referenced<ZOREdge>();
  if (std::optional<CircleData> sum = Summed(members, element.position)) {
    // A sum exists only if the list has edges and each gave data, so both front() and the arrow
    // are valid here. The centre stays that of the last edge.
    sum->radius = GetEdgeCircleData(*members.front(), element.position)->radius;
    return sum;
  }
  if (std::optional<CircleData> sum = Summed(element.ResultEdges(), element.position)) {
    // Two result edges of 200 degrees each add up to 400 and come out as a full turn. The sum over
    // referenced edges has no such cap.
    sum->degrees = std::min(sum->degrees, kFullTurn);
    return sum;
  }
  if (auto* curve = element.As<ZORCurve>()) return StoredOrCanonical(*curve, element.position);
  const auto* edge = element.As<ZOREdge>();
  return edge != nullptr ? GetEdgeCircleData(*edge, element.position) : std::nullopt;
}
