#include "ZORTopOperators.h"

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Precision.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include "Flat.h"
#include "Kernel.h"
#include "search/Crossings.h"

namespace {

using kernel::Flat;

// An arc of the curves in which two bodies meet ends in two crossings.
constexpr int kEndsOfAnArc = 2;

ZORBody_var PointBody(const ZORMathPoint& point) {
  if (!point.IsFinite()) throw ZORError("cannot make a vertex at a point that is not finite");
  return kernel::MakeBody(BRepBuilderAPI_MakeVertex(kernel::ToKernel(point)));
}

std::vector<TopoDS_Shape> VerticesAt(const std::vector<gp_XYZ>& points) {
  std::vector<TopoDS_Shape> vertices;
  vertices.reserve(points.size());
  for (const gp_XYZ& point : points) vertices.push_back(BRepBuilderAPI_MakeVertex(point).Shape());
  return vertices;
}

ZORBody_var EmptyBody() { return kernel::MakeBody(kernel::Assemble({})); }

ZORBody_var IntersectFlats(const Flat& first, const Flat& second, double resolution) {
  const ZORMathPoint meeting = kernel::MeetingPoint(first, second);
  if (first.Project(meeting).DistanceTo(second.Project(meeting)) > resolution) return EmptyBody();

  const bool parallel = first.IsParallelTo(second, kernel::kParallelFlats);
  if (first.isPlane && second.isPlane) {
    if (parallel) return EmptyBody();
    return Flat{meeting, first.direction.Cross(second.direction).Normalized()}.ToBody();
  }
  if (parallel) return (first.isPlane ? second : first).ToBody();
  return PointBody(meeting);
}

ZORBody_var IntersectShapes(const TopoDS_Shape& first, const TopoDS_Shape& second) {
  // The kernel would take a shape that is given twice for one operand.
  const TopoDS_Shape tool = first.IsSame(second) ? BRepBuilderAPI_Copy(second).Shape() : second;
  BRepAlgoAPI_Section section(first, tool, /*PerformNow=*/false);
  section.SetNonDestructive(true);
  section.SetToFillHistory(false);
  section.Build();
  if (!section.IsDone() || section.HasErrors()) throw ZORError("cannot intersect the two bodies");
  return kernel::MakeBody(section.Shape());
}

}  // namespace

ZORBody_var ZORCreateTopVertex(ZORGeoFactory& factory, const ZORMathPoint& point) {
  return factory.Hold(PointBody(point));
}

ZORBody_var ZORCreateTopWire(ZORGeoFactory& factory, const ZORCurve& curve,
                             const ZORCrvLimits& limits) {
  const bool isInfinite =
      std::holds_alternative<ZORMathLine>(curve.GetMathForm()) && limits == curve.GetMaxLimits();
  return factory.Hold(kernel::Call("make a wire on the curve", [&] {
    BRepBuilderAPI_MakeEdge edge(curve.GetKernel()->curve, limits.low, limits.high);
    return kernel::MakeBody(edge.Shape(), isInfinite);
  }));
}

ZORBody_var ZORCreateTopSkin(ZORGeoFactory& factory, const ZORSurface& surface,
                             const ZORSurLimits& limits) {
  const bool isInfinite =
      surface.IsATypeOf(ZORGeometricType::Plane) && limits == ZORPlane::kMaxLimits;
  return factory.Hold(kernel::Call("make a face on the surface", [&] {
    BRepBuilderAPI_MakeFace face(surface.GetKernel()->surface, limits.low.u, limits.high.u,
                                 limits.low.v, limits.high.v, Precision::Confusion());
    return kernel::MakeBody(face.Shape(), isInfinite);
  }));
}

ZORBody_var ZORCreateDynTransformation(ZORGeoFactory& factory, const ZORBody& body,
                                       const ZORMathTransformation& transformation) {
  return factory.Hold(kernel::Call("move the body", [&] {
    // A rigid move shares the geometry; only a scale or a mirror copies it.
    BRepBuilderAPI_Transform moved(kernel::ShapeOf(body), kernel::ToKernel(transformation));
    return kernel::MakeBody(moved.Shape(), body.IsInfinite());
  }));
}

ZORBody_var ZORCreateTopIntersect(ZORGeoFactory& factory, const ZORBody& first,
                                  const ZORBody& second) {
  return factory.Hold(kernel::Call("intersect the two bodies", [&] {
    const std::optional<Flat> firstFlat = Flat::Of(first);
    const std::optional<Flat> secondFlat = Flat::Of(second);
    if (firstFlat && secondFlat) {
      return IntersectFlats(*firstFlat, *secondFlat, factory.GetResolution());
    }
    return IntersectShapes(kernel::ShapeNear(first, second), kernel::ShapeNear(second, first));
  }));
}

ZORBody_var ZORCreateTopCrossings(ZORGeoFactory& factory, const ZORBody& first,
                                  const ZORBody& second) {
  return factory.Hold(kernel::Call("intersect the two bodies", [&] {
    search::ShapeIndex firstIndex(kernel::ShapeOf(first));
    search::ShapeIndex secondIndex(kernel::ShapeOf(second));
    const std::vector<gp_XYZ> crossings =
        search::Crossings(firstIndex, secondIndex, factory.GetResolution());
    return kernel::MakeBody(kernel::Assemble(VerticesAt(crossings)));
  }));
}

ZORBody_var ZORCreateTopCorners(ZORGeoFactory& factory, const ZORBody& first,
                                const ZORBody& second) {
  if (first.IsInfinite() || second.IsInfinite())
    return ZORCreateTopIntersect(factory, first, second);
  // Where the corners cannot be found, the kernel's section may still cut the two.
  const std::optional<std::vector<gp_XYZ>> corners =
      Attempt([&] {
        return kernel::Call("find where the two bodies cross", [&] {
          search::ShapeIndex firstIndex(kernel::ShapeOf(first));
          search::ShapeIndex secondIndex(kernel::ShapeOf(second));
          return search::AllCorners(firstIndex, secondIndex, factory.GetResolution());
        });
      }).value_or(std::nullopt);
  // Fewer crossings than the ends of one arc: the bodies touch, or meet along closed curves only.
  if (!corners || std::ssize(*corners) < kEndsOfAnArc)
    return ZORCreateTopIntersect(factory, first, second);
  return factory.Hold(kernel::MakeBody(kernel::Assemble(VerticesAt(*corners))));
}
