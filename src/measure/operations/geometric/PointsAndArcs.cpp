/*
 * Gives the points, ends, circle values and axis of an element. The ends come from the first form
 * that yields them, in the element's own coordinates, and the public methods then apply the
 * position. Radius, centre and angle ask `GetEdgeType` first and read circle data only from an
 * `Arc`; the angle alone has a second way, a sum over referenced arcs.
 */
#include <cmath>

#include "CircleData.h"
#include "ZORMathDegrees.h"
#include "ZORMeasureOperations_GeomObjects.h"
#include "ZORPoint.h"

namespace {

struct Ends {
  ZORMathPoint start;
  ZORMathPoint end;
};

template <class Run>
Ends EndsOf(const Run& run) {
  return {run.GetStartPoint(), run.GetEndPoint()};
}

std::optional<Ends> EndsOfReference(const ZORListPtrZORCell& members) {
  if (members.empty()) return std::nullopt;
  if (members.size() > 1) {
    // Several cells are joined into a body so that the ends are those of the whole chain. If
    // joining fails or gives no wire, the first cell alone decides.
    const ZORBody_var body = Attempt([&] { return ZORBody::FromCells(members); }).value_or(nullptr);
    if (const ZORWire_var wire = FirstWire(body)) return EndsOf(*wire);
  }
  const ZOREdge_var edge = members.front();
  // A first cell that is no edge gives no ends, and `EndsOfElement` goes on to the result body.
  return edge ? std::optional(EndsOf(*edge)) : std::nullopt;
}

// A whole circle ends on its very start, not a rounding error away from it.
Ends EndsOfCurve(ZORCurve& curve) {
  constexpr double kFullWithin = 1e-12;
  const std::optional<CircleData> circle = GetCurveCircleData(curve, {});
  // An arc that lacks 1e-13 degrees to the full turn counts as whole and ends on its start; one
  // that lacks 1e-9 keeps its own end.
  const bool isWhole = circle && std::abs(circle->degrees - kFullTurn) < kFullWithin;
  return {curve.GetStartPoint(), isWhole ? curve.GetStartPoint() : curve.GetEndPoint()};
}

// In the element's own coordinates.
std::optional<Ends> EndsOfElement(const GeometricElement& element) {
  // A reference comes first because it can span several edges, which a single curve or edge
  // further down cannot show.
  if (const std::optional<Ends> ends = EndsOfReference(element.ReferencedCells())) return ends;
  if (const ZORWire_var wire = FirstWire(element.ResultBody())) return EndsOf(*wire);
  if (auto* curve = element.As<ZORCurve>()) return EndsOfCurve(*curve);
  if (const ZORCurve_var curve = UnderlyingCurve(element.As<ZOREdge>())) return EndsOfCurve(*curve);
  return std::nullopt;
}

// The sum over the referenced edges that are stored as circles; none without such an edge.
std::optional<double> ReferencedArcDegrees(const GeometricElement& element) {
  std::optional<double> degrees;
  for (const ZOREdge_var& edge : element.Referenced<ZOREdge>()) {
    const ZORCurve_var curve = edge->GetCurve();
    const std::optional<CircleData> arc = curve ? GetCurveCircleData(*curve, {}) : std::nullopt;
    // The sum starts without a value, so that no arcs and a sum of zero stay distinct. Arcs of 90
    // and 45 degrees beside a straight edge give 135.
    if (arc) degrees = degrees.value_or(0.0) + arc->degrees;
  }
  return degrees;
}

std::optional<CircleData> CircleOf(ZORISiMeasureOperations& operations,
                                   const GeometricElement& element) {
  // Arcs around different centres have the type `Curve`, so they have no common radius or centre
  // and the callers for those throw.
  if (operations.GetEdgeType() != ZORSiMeasureEdgeType::Arc) return std::nullopt;
  return GetElementCircleData(element);
}

}  // namespace

ZORMathPoint ZORMeasureOperations_GeomObjects::GetPoint() {
  if (const auto* point = As<ZORPoint>()) return GetPosition() * point->GetMathPoint();
  if (const auto* vertex = As<ZORVertex>()) return GetPosition() * vertex->GetPoint();
  if (!IsAPoint()) throw CreateMeasureError();
  // The body and its vertex exist here: `IsAPoint` was true although the object is neither a point
  // nor a vertex, which leaves a result with exactly one vertex.
  return GetPosition() * Element().ResultBody()->GetCell(ZORCell::kVertex, 0)->GetPoint();
}

ZORMathPoint ZORMeasureOperations_GeomObjects::GetStartPoint() {
  return GetPosition() * ValueOrThrow(EndsOfElement(Element())).start;
}

ZORMathPoint ZORMeasureOperations_GeomObjects::GetEndPoint() {
  return GetPosition() * ValueOrThrow(EndsOfElement(Element())).end;
}

double ZORMeasureOperations_GeomObjects::GetRadius() {
  return ValueOrThrow(CircleOf(*this, Element())).radius;
}

ZORMathPoint ZORMeasureOperations_GeomObjects::GetCenterPoint() {
  return ValueOrThrow(CircleOf(*this, Element())).centre;
}

double ZORMeasureOperations_GeomObjects::GetAngle() {
  // This comes first so that arcs stored as splines count beside those stored as circles.
  if (const std::optional<CircleData> circle = CircleOf(*this, Element())) return circle->degrees;
  // Two referenced arcs of 90 degrees around different centres have no common circle and arrive
  // here, giving 180. Without a single stored circle this throws.
  return ValueOrThrow(ReferencedArcDegrees(Element()));
}

HRESULT ZORMeasureOperations_GeomObjects::GetAxis(ZORMathPoint& origin, ZORMathVector& direction) {
  ZORMathLine axis;
  if (const auto* line = As<ZORLine>()) {
    axis = line->GetMathLine();
  } else if (const auto* conic = As<ZORConic>()) {
    // The axis of a conic runs through its centre, at right angles to its plane.
    axis = ZORMathLine(conic->GetCenter(), conic->GetSupport().GetNormal());
  } else {
    // Both outputs are left untouched in this case.
    return E_FAIL;
  }
  origin = GetPosition() * axis.GetOrigin();
  direction = GetPosition() * axis.GetDirection();
  return S_OK;
}
