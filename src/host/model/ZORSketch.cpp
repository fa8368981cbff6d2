/*
 * Makes sketch elements from 2D input and hands their geometry on in the part's coordinates. Each
 * Add method builds a body in the plane z = 0, and AddElement moves it onto the sketch's plane and
 * stores it in a new child. GetElements later sorts the children's bodies into lone points and
 * curves. GetResultBodies joins both in one body for measuring, while GetPlacedShapes keeps them
 * apart.
 */
#include "ZORSketch.h"

#include "ShapeSums.h"
#include "ZORGeoFactory.h"
#include "ZORShapeMakers.h"

namespace {

constexpr std::string_view kPlaneAttribute = "Plane";

const bool kRegistered =
    ZORDocumentObject::RegisterType<ZORSketch>(ZORSketch::kLateType) &&
    ZORDocumentObject::RegisterType<ZORSketchElement>(ZORSketchElement::kLateType) &&
    ZORDocumentObject::DeclarePlacement(ZORSketch::kLateType, kPlaneAttribute,
                                        ZORDocumentObject::Presence::Always);

ZORMathPoint Flat(const ZORMathPoint2D& point) { return {point.x, point.y, 0.0}; }

ZORGeometry_var EquivalentOf(ZORCell& cell, ZORGeoFactory& factory) {
  // The handle is empty unless the cell is an edge, so a vertex falls through to the point below.
  if (const ZOREdge_var edge = &cell) return factory.Hold(edge->GetCurve()->GetRefCurve());
  return factory.CreateCartesianPoint(cell.GetPoint());
}

}  // namespace

ZOREquivalentGeometries ZORSketchElement::GetEquivalentGeometry(ZORGeoFactory& factory) {
  const ZORShapeRef shape = GetShape();
  // A negative dimension marks an empty shape. The result then has `created` false, as there is
  // nothing for the caller to remove.
  if (shape->GetDimension() < 0) return {};
  // The highest dimension counts: a line has dimension 1 and gives its edge 0, not one of its end
  // points.
  return {{EquivalentOf(*shape->GetBody()->GetCell(shape->GetDimension(), 0), factory)}, true};
}

ZOREquivalentGeometries ZORSketchElement::GetEquivalentGeometries(ZORGeoFactory& factory) {
  const ZORShapeRef shape = GetShape();
  if (shape->GetDimension() < 0) return {};
  ZOREquivalentGeometries equivalents{{}, true};
  for (const ZORCell_var& cell : shape->GetBody()->GetAllCells(shape->GetDimension())) {
    equivalents.geometries.push_back(EquivalentOf(*cell, factory));
  }
  return equivalents;
}

ZORSketchElement& ZORSketch::AddPoint(const ZORMathPoint2D& point) {
  return AddElement(shapes::Point(Flat(point)), "Point");
}

ZORSketchElement& ZORSketch::AddLine(const ZORMathPoint2D& start, const ZORMathPoint2D& end) {
  return AddElement(shapes::Segment(Flat(start), Flat(end)), "Line");
}

ZORSketchElement& ZORSketch::AddArc(const ZORMathPoint2D& start, const ZORMathPoint2D& through,
                                    const ZORMathPoint2D& end) {
  return AddElement(shapes::Arc(Flat(start), Flat(through), Flat(end)), "Arc");
}

ZORSketchElement& ZORSketch::AddCircle(const ZORMathPoint2D& centre, double radius) {
  return AddElement(shapes::Circle(Flat(centre), ZORMathK, radius), "Circle");
}

ZORSketchElement& ZORSketch::AddElement(const ZORBody_var& flatBody, const std::string& kind) {
  // The placement maps the standard axes onto the sketch's plane. With a plane parallel to XY
  // through (0, 0, 10), the point (2, 3) is built at (2, 3, 0) and lands at (2, 3, 10).
  const ZORBody_var body = shapes::Placed(flatBody, {ZORMathOIJK, ReadAxis(kPlaneAttribute)});
  return AddChild<ZORSketchElement>(ZORSketchElement::kLateType, NextChildName(kind),
                                    [&](ZORSketchElement& element) { element.SetShape(body); });
}

// The lone points each in a body of their own, as the elements hold them, and all the curves.
struct ZORSketch::Elements {
  std::vector<ZORBody_var> points;
  ZORListPtrZORCell curves;
};

ZORSketch::Elements ZORSketch::GetElements() {
  Elements elements;
  // The base class's version is named on purpose: this class's own GetPlacedShapes calls
  // GetElements, and the two would recurse without end.
  for (const ZORBody_var& body : BodiesOf(ZORModelFeature::GetPlacedShapes())) {
    // Only a body that is nothing but vertices counts as a point. The end points of a curve are
    // not listed, as its body has dimension 1.
    if (body->GetDimension() == ZORCell::kVertex) elements.points.push_back(body);
    const ZORListPtrZORCell curves = body->GetAllCells(ZORCell::kEdge);
    elements.curves.insert(elements.curves.end(), curves.begin(), curves.end());
  }
  return elements;
}

// The operations of a sketch measure its last result body, which must then leave no element out.
std::vector<ZORBody_var> ZORSketch::GetResultBodies() {
  const Elements elements = GetElements();
  ZORListPtrZORCell cells = elements.curves;
  for (const ZORBody_var& point : elements.points) {
    const ZORListPtrZORCell vertices = point->GetAllCells(ZORCell::kVertex);
    cells.insert(cells.end(), vertices.begin(), vertices.end());
  }
  // An empty sketch gives no body at all rather than a body without cells. Two lines and a point
  // give one body, made from two edges and one vertex.
  if (cells.empty()) return {};
  return {ZORBody::FromCells(cells)};
}

// The curves make one shape apart from the points, so that the sketch reads as one chain of curves
// where it has one.
std::vector<ZORPlacedShape> ZORSketch::GetPlacedShapes() {
  const Elements elements = GetElements();
  std::vector<ZORPlacedShape> shapes;
  // One shape for each point and at most one for all curves: two lines and a point make two shapes
  // here.
  shapes.reserve(elements.points.size() + 1);
  for (const ZORBody_var& point : elements.points)
    shapes.push_back({std::make_shared<ZORShape>(point), {}});
  if (!elements.curves.empty())
    shapes.push_back({std::make_shared<ZORShape>(ZORBody::FromCells(elements.curves)), {}});
  return shapes;
}

// AddElement reads the plane at the moment it places a body, so set the plane before adding the
// elements that are to lie on it.
void ZORSketch::SetPlane(const ZORMathAxis& plane) { WriteAxis(kPlaneAttribute, plane); }
