/*
 * Works out the edge type of a measured element. `TypeOfElement` tries the forms an element can
 * take in a fixed order: axis feature, reference with several cells, curve, edge, and last the
 * edges of the result body. A group of edges gets a type by first comparing the types of its edges
 * and then, where lines or arcs call for it, their places.
 */
#include <algorithm>
#include <cmath>

#include "CircleData.h"
#include "Recognition.h"
#include "ZORIBRepAccess.h"
#include "ZORMeasureOperations_GeomObjects.h"

namespace {

using enum ZORSiMeasureEdgeType;
using Edges = std::vector<ZOREdge_var>;

// In each coordinate, in millimetres.
constexpr double kConcentricWithin = 0.001;
// For cross products of whole edges, in square millimetres.
constexpr double kCollinearWithin = 0.001;

ZORSiMeasureEdgeType TypeOf(const ZOREdge& edge, const GeometricElement& element) {
  return RecognizeCurveEdgeType(edge.GetCurve(), element.geometryTypeStatus);
}

// The type that all edges have; `Curve` when they differ.
ZORSiMeasureEdgeType SharedType(const Edges& edges, const GeometricElement& element) {
  // Needs at least one edge; both callers answer `Undetermined` for an empty list before they come
  // here.
  const ZORSiMeasureEdgeType first = TypeOf(*edges.front(), element);
  const auto isAlike = [&](const ZOREdge_var& edge) { return TypeOf(*edge, element) == first; };
  return std::all_of(edges.begin() + 1, edges.end(), isAlike) ? first : Curve;
}

bool AreConcentric(const Edges& arcs, const ZORMathTransformation& position) {
  const std::optional<CircleData> reference = GetEdgeCircleData(*arcs.front(), position);
  // Each arc is compared with the first one, not with its neighbours. Centres at x = 0, 0.001 and
  // -0.001 pass in this order although the last two lie 0.002 apart. An arc without circle data
  // makes the answer false, even when it is the only one.
  return reference && std::all_of(arcs.begin() + 1, arcs.end(), [&](const ZOREdge_var& arc) {
           const std::optional<CircleData> circle = GetEdgeCircleData(*arc, position);
           if (!circle) return false;
           const ZORMathVector apart = circle->centre - reference->centre;
           return std::max({std::abs(apart.x), std::abs(apart.y), std::abs(apart.z)}) <=
                  kConcentricWithin;
         });
}

// The edges are read in their own coordinates, whatever position their operations were left at.
bool AreCollinear(const Edges& lines) {
  const ZORMathPoint firstStart = lines.front()->GetStartPoint();
  const ZORMathPoint firstEnd = lines.front()->GetEndPoint();
  return std::all_of(lines.begin() + 1, lines.end(), [&](const ZOREdge_var& line) {
    const ZORMathPoint start = line->GetStartPoint();
    const ZORMathVector along = line->GetEndPoint() - start;
    // The first product tests the direction, the second the sideways offset. Both grow with the
    // edge length: a parallel `line` of 10 mm that is 0.001 mm off gives 0.001 * 10 = 0.01 and
    // fails.
    return (firstEnd - firstStart).Cross(along).Norm() + (firstEnd - start).Cross(along).Norm() <=
           kCollinearWithin;
  });
}

// Several referenced edges are a line when collinear and a circle when concentric.
ZORSiMeasureEdgeType TypeOfMembers(const Edges& edges, const GeometricElement& element) {
  if (edges.empty()) return Undetermined;
  const ZORSiMeasureEdgeType type = SharedType(edges, element);
  if (type == Line && AreCollinear(edges)) return Line;
  // Edges that share another type, such as ellipses, end up as `Curve` here, whereas
  // `TypeOfResult` keeps their shared type.
  return type == Arc && AreConcentric(edges, element.position) ? Arc : Curve;
}

// Several edges of a result are never a line.
ZORSiMeasureEdgeType TypeOfResult(const Edges& edges, const GeometricElement& element) {
  if (edges.empty()) return Undetermined;
  const ZORSiMeasureEdgeType type = SharedType(edges, element);
  // A single edge keeps its type without the test for circle data that `AreConcentric` would make.
  if (edges.size() == 1) return type;
  if (type == Line || (type == Arc && !AreConcentric(edges, element.position))) return Curve;
  return type;
}

ZORSiMeasureEdgeType TypeOfCurve(const ZORCurve& curve, const GeometricElement& element) {
  const ZORMathForm form = curve.GetMathForm();
  // A curve whose mathematical form is a line or a circle is settled here, so the geometry type
  // status has no say in it.
  if (std::holds_alternative<ZORMathLine>(form)) return Line;
  if (std::holds_alternative<ZORMathCircle>(form)) return Arc;
  return RecognizeCurveEdgeType(&curve, element.geometryTypeStatus);
}

ZORSiMeasureEdgeType TypeOfElement(const GeometricElement& element) {
  if (element.As<ZORIBRepAccess>() && element.IsAxisFeature()) return Line;
  // A reference to just one cell goes on to the curve and edge tests below, which keep its own
  // type.
  if (element.ReferencedCells().size() > 1) {
    return TypeOfMembers(element.Referenced<ZOREdge>(), element);
  }
  if (const auto* curve = element.As<ZORCurve>()) return TypeOfCurve(*curve, element);
  if (const auto* edge = element.As<ZOREdge>()) return TypeOf(*edge, element);
  return TypeOfResult(element.ResultEdges(), element);
}

}  // namespace

// A failure while reading the geometry counts as `Curve`, while `Undetermined` is the answer for
// an element in which no edges were found.
ZORSiMeasureEdgeType ZORMeasureOperations_GeomObjects::GetEdgeType() {
  return Attempt([&] { return TypeOfElement(Element()); }).value_or(Curve);
}
