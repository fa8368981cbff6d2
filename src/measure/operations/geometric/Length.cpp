/*
 * Measures the length of an element and finds the point at a given ratio along it. `LengthOf`
 * prefers referenced cells, then the edges of the result body, then the object itself as a curve
 * or an edge. `GetPointAtParam` treats the middle apart from other ratios, and its helpers work in
 * the element's own coordinates, so the position is applied once, at the end.
 */
#include "GeometricElement.h"
#include "ZORAxisSystemGeometry.h"
#include "ZORMeasureOperations_GeomObjects.h"

namespace {

constexpr double kNoLength = -1.0;
constexpr double kMiddle = 0.5;

double TotalLength(const ZORListPtrZORCell& cells) {
  double length = 0.0;
  // Cells that are no edges are skipped, so a reference to faces alone gives 0 and not
  // `kNoLength`.
  for (const ZOREdge_var& edge : GeometricElement::Only<ZOREdge>(cells))
    length += edge->GetLength();
  return length;
}

double LengthOf(const GeometricElement& element) {
  const ZORListPtrZORCell members = element.ReferencedCells();
  if (!members.empty()) return TotalLength(members);
  const ZORBody_var body = element.ResultBody();
  // The dimension is not tested: a face in the result gives the total length of its edges.
  if (body && body->GetCellCount(ZORCell::kEdge) > 0) {
    return TotalLength(body->GetAllCells(ZORCell::kEdge));
  }
  if (const auto* curve = element.As<ZORCurve>()) return curve->GetLength();
  const auto* edge = element.As<ZOREdge>();
  // An element without any length gives -1 as an ordinary value; `GetLength` throws only when
  // reading the geometry fails.
  return edge != nullptr ? edge->GetLength() : kNoLength;
}

// An axis of an axis system has no middle: it gives the point one millimetre from the origin.
ZORMathPoint MiddleOfCell(const ZORCell& cell) {
  const std::optional<ZORMathPoint> origin = IsElementFromAxisSystem(cell);
  if (!origin) return cell.GetPoint();
  const ZOREdge_var line = GetInfiniteBodyFromAxisSystemElement(cell)->GetCell(ZORCell::kEdge, 0);
  const ZORMathPoint farEnd = line ? line->GetEndPoint() : ZORMathPoint();
  // With the origin at (5, 0, 0) and the far end at (1005, 0, 0) the direction becomes (1, 0, 0)
  // and the point (6, 0, 0).
  return *origin + (farEnd - *origin).Normalized();
}

// The point of the first edge or vertex of a body that holds no more than that.
std::optional<ZORMathPoint> GetCellPointOfBody(const ZORBody& body) {
  const int dimension = body.GetDimension();
  if (dimension != ZORCell::kEdge && dimension != ZORCell::kVertex) return std::nullopt;
  return Attempt([&] { return body.GetCell(dimension, 0)->GetPoint(); });
}

std::optional<ZORMathPoint> GetPointAtLengthOnBody(const ZORBody& body, double length) {
  const ZORWire_var wire = FirstWire(&body);
  if (!wire) return std::nullopt;
  return Attempt([&] { return wire->GetPointAtLength(length); });
}

// The order matters: an object that is itself a curve or an edge wins over its result body, and
// that over its first referenced cell. Null when none of them leads to a curve.
ZORCurve_var CurveToEvaluate(const GeometricElement& element) {
  if (auto* curve = element.As<ZORCurve>()) return curve;
  ZOREdge_var edge = element.As<ZOREdge>();
  const ZORBody_var body = element.ResultBody();
  if (!edge && body) edge = body->GetCell(ZORCell::kEdge, 0);
  const ZORListPtrZORCell members = element.ReferencedCells();
  if (!edge && !members.empty()) edge = members.front();
  return UnderlyingCurve(edge);
}

}  // namespace

double ZORMeasureOperations_GeomObjects::GetLength() {
  return ValueOrThrow(Attempt([&] { return LengthOf(Element()); }));
}

ZORMathPoint ZORMeasureOperations_GeomObjects::GetPointAtParam(double ratio) {
  const GeometricElement element = Element();
  // The comparison is exact, and 0.5 has an exact binary form. A ratio of 0.4999 already takes the
  // route over the curve below.
  if (ratio == kMiddle && !element.IsAxisFeature()) {
    const ZORListPtrZORCell members = element.ReferencedCells();
    if (!members.empty()) return element.position * MiddleOfCell(*members.front());
    const ZORBody_var body = element.ResultBody();
    const int edgeCount = body ? body->GetCellCount(ZORCell::kEdge) : 0;
    if (edgeCount > 0) {
      // Edges of 10, 20 and 30 mm have a length of 60, so the point is sought 30 mm along the
      // wire. Without a wire, or when that fails, the point of the first cell is used instead.
      const std::optional<ZORMathPoint> halfway =
          edgeCount > 1 ? GetPointAtLengthOnBody(*body, GetLength() / 2) : std::nullopt;
      return element.position * (halfway ? *halfway : ValueOrThrow(GetCellPointOfBody(*body)));
    }
  }
  const ZORCurve_var curve = CurveToEvaluate(element);
  if (!curve) throw CreateMeasureError();
  // The ratio divides the curve's parameter range and not its length, so equal steps in ratio need
  // not be equally long.
  return element.position * curve->EvalPoint(curve->GetLimits().AtRatio(ratio));
}
