/*
 * Answers measuring questions about an object from the shapes placed in it. A query first keeps
 * the shapes of the highest dimension and moves them into the context, then either adds them up
 * or, where only one shape can answer, reads that one. An empty result means that the question
 * does not fit the shapes or that the kernel failed. The form and its name are found by the same
 * cases, so the interface offered agrees with what can be measured.
 */
#include "ZORShapeMeasurable.h"

#include <algorithm>

#include "ShapeSums.h"
#include "ZORError.h"

namespace {

// Nothing without shapes, or when the kernel fails on one.
template <class Value>
std::optional<double> Total(const std::vector<ZORPlacedShape>& shapes, Value valueOf) {
  if (shapes.empty()) return std::nullopt;
  return Attempt([&] {
    double total = 0;
    // The position is left out, as placing a shape does not change its lengths.
    for (const ZORPlacedShape& placed : shapes) total += valueOf(*placed.shape->GetBody());
    return total;
  });
}

double LengthOf(const ZORBody& body) {
  double length = 0;
  for (const ZORCell_var& edge : body.GetAllCells(ZORCell::kEdge))
    length += ZOREdge_var(edge)->GetLength();
  return length;
}

// A single edge keeps the sense of its curve, about which the axis of an arc is given.
ZORMeasuredCurvePoints PointsOf(const ZORBody& body) {
  if (body.GetCellCount(ZORCell::kEdge) == 1) {
    const ZOREdge_var edge = body.GetCell(ZORCell::kEdge, 0);
    return {edge->GetStartPoint(), edge->GetPoint(), edge->GetEndPoint()};
  }
  // Curves in several separate pieces have no common start and end. GetPoints catches this error
  // and returns nothing.
  if (body.GetSoleDomainDimension() != ZORCell::kEdge)
    throw ZORError("the curves are not connected");
  const ZORWire_var wire = body.GetDomains().front();
  // The middle is taken by length, not by edge: on edges of 30 and 10 it lies 20 along the first.
  return {wire->GetStartPoint(), wire->GetPointAtLength(LengthOf(body) / 2), wire->GetEndPoint()};
}

}  // namespace

std::vector<ZORPlacedShape> ZORShapeMeasurable::MainShapes() {
  std::vector<ZORPlacedShape> shapes = GetPlacedShapes();
  const std::optional<int> highest = HighestDimension(shapes);
  // A solid, a face and an edge together leave only the solid. Without shapes there is no highest
  // dimension, and nothing to erase either.
  std::erase_if(shapes, [&](const ZORPlacedShape& placed) {
    return placed.shape->GetDimension() != highest;
  });
  const ZORMathTransformation context = GetContext();
  // The shape's own placement applies first and the context after it, so the order of the product
  // matters.
  for (ZORPlacedShape& placed : shapes) placed.position = context * placed.position;
  return shapes;
}

// The dimension must be the highest one present: a solid with a loose edge beside it has no length
// to give, rather than that of the edge.
std::vector<ZORPlacedShape> ZORShapeMeasurable::MainShapes(int dimension) {
  std::vector<ZORPlacedShape> shapes = MainShapes();
  if (HighestDimension(shapes) != dimension) shapes.clear();
  return shapes;
}

ZORShapeForm ZORShapeMeasurable::FormInContext() {
  const std::vector<ZORPlacedShape> shapes = MainShapes();
  if (shapes.empty()) return {};
  // Several shapes share no axis or radius, so two cylindrical faces count as a plain Surface.
  if (shapes.size() > 1) return ZORShapeForm::OfDimension(shapes.front().shape->GetDimension());
  return shapes.front().shape->GetForm().Placed(shapes.front().position);
}

// Follows the cases of FormInContext but asks for the name alone, which spares a plane its
// integration. A change to the cases of one must be made in the other.
ZORMeasurableName ZORShapeMeasurable::NameInContext() {
  const std::vector<ZORPlacedShape> shapes = MainShapes();
  if (shapes.empty()) return ZORMeasurableName::Unknown;
  if (shapes.size() > 1)
    return ZORShapeForm::OfDimension(shapes.front().shape->GetDimension()).name;
  return shapes.front().shape->GetFormName();
}

std::optional<ZORMeasurableName> ZORShapeMeasurable::GetMeasurableName() {
  const ZORMeasurableName name = NameInContext();
  return name == ZORMeasurableName::Unknown ? std::nullopt : std::optional(name);
}

std::string_view ZORShapeMeasurable::GetInterfaceName() {
  switch (NameInContext()) {
    case ZORMeasurableName::Surface:
      return ZORIMeasurableSurface::ClassName();
    case ZORMeasurableName::Cylinder:
      return ZORIMeasurableCylinder::ClassName();
    case ZORMeasurableName::Sphere:
      return ZORIMeasurableSphere::ClassName();
    case ZORMeasurableName::Cone:
      return ZORIMeasurableCone::ClassName();
    case ZORMeasurableName::Plane:
      return ZORIMeasurablePlane::ClassName();
    case ZORMeasurableName::Circle:
      return ZORIMeasurableCircle::ClassName();
    case ZORMeasurableName::Line:
      return ZORIMeasurableLine::ClassName();
    case ZORMeasurableName::AxisSystem:
      return ZORIMeasurableAxisSystem::ClassName();
    // Names such as Curve, Point and Volume have no interface of their own here and give an empty
    // name.
    default:
      return {};
  }
}

std::optional<double> ZORShapeMeasurable::GetLength() {
  return Total(MainShapes(ZORCell::kEdge), LengthOf);
}

std::optional<ZORMeasuredCurvePoints> ZORShapeMeasurable::GetPoints() {
  const std::vector<ZORPlacedShape> curves = MainShapes(ZORCell::kEdge);
  // Edges from separate shapes are not joined into one curve, even where they touch.
  if (curves.size() != 1) return std::nullopt;
  return Attempt([&] {
    const auto [start, middle, end] = PointsOf(*curves.front().shape->GetBody());
    const ZORMathTransformation& position = curves.front().position;
    return ZORMeasuredCurvePoints{position * start, position * middle, position * end};
  });
}

// The positions count here, unlike for a length, because the centre depends on where each shape
// lies.
std::optional<ZORMeasuredArea> ZORShapeMeasurable::GetArea() {
  const std::optional<ZORMeasureInertia> sum =
      SumInertia(MainShapes(), ZORSiMeasureItemType::Surface);
  if (!sum) return std::nullopt;
  return ZORMeasuredArea{sum->area, sum->centre};
}

// A body that gives no border length adds 0 instead of voiding the total.
std::optional<double> ZORShapeMeasurable::GetPerimeter() {
  return Total(MainShapes(ZORCell::kFace),
               [](const ZORBody& body) { return body.GetBorderLength().value_or(0.0); });
}

std::optional<ZORMathPlane> ZORShapeMeasurable::GetPlane() {
  const ZORShapeForm form = FormInContext();
  if (form.name != ZORMeasurableName::Plane) return std::nullopt;
  // Both can be read without a check: a form keeps the name Plane only with its centre found, and
  // its axis is always set along with that name.
  return ZORMathPlane(*form.point, *form.axis);
}

std::optional<ZORMeasuredVolume> ZORShapeMeasurable::GetVolume() {
  const std::optional<ZORMeasureInertia> sum =
      SumInertia(MainShapes(), ZORSiMeasureItemType::Volume);
  // Volume, area and centre come from one sum, so they are present or missing together.
  if (!sum) return std::nullopt;
  return ZORMeasuredVolume{sum->volume, sum->area, sum->centre};
}
