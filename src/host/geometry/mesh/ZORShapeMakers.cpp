/*
 * Turns points, vectors, radii and existing bodies into new bodies through Open CASCADE's
 * builders, and bodies into bytes and back. A maker hands its builder call to Made as a lambda;
 * Made runs it, refuses a null shape and wraps the rest as a Body. Makers that take bodies work on
 * copies of the shapes, except Group, which shares them, and Placed, which returns the given body
 * for an identity.
 */
#include "ZORShapeMakers.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "Kernel.h"
#include "ShapeBytes.h"

namespace shapes {

namespace {

using kernel::ShapeOf;
using kernel::ToKernel;

// Open CASCADE is built to let many bad arguments pass, so those are refused here.
void Require(bool condition, const char* need) {
  if (!condition) throw ZORError(std::string("cannot make the shape: it needs ") + need);
}

template <class Make>
Body Made(Make make) {
  return kernel::Call("make the shape", [&] {
    const TopoDS_Shape shape = make();
    Require(!shape.IsNull(), "other arguments");
    return kernel::MakeBody(shape);
  });
}

// Only the direction of `axis` enters the frame, so a caller that needs its length passes that on
// separately. The kernel picks the X direction, from which angles are counted.
gp_Ax2 Frame(const ZORMathPoint& origin, const ZORMathVector& axis) {
  Require(axis.Norm() > Precision::Confusion(), "an axis of some length");
  return {ToKernel(origin), ToKernel(axis)};
}

TopoDS_Wire WireOf(const Handle(Geom_Curve) & curve) {
  return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(curve).Edge()).Wire();
}

// A point that falls on the one before it adds no edge, and the outline is done once it has one
// edge: A, A, B gives one edge, while A, A or a lone A is refused.
BRepBuilderAPI_MakePolygon Outline(const std::vector<ZORMathPoint>& points) {
  BRepBuilderAPI_MakePolygon outline;
  for (const ZORMathPoint& point : points) outline.Add(ToKernel(point));
  Require(outline.IsDone(), "two different points");
  return outline;
}

}  // namespace

Body Box(const ZORMathPoint& low, const ZORMathPoint& high) {
  return Made([&] { return BRepPrimAPI_MakeBox(ToKernel(low), ToKernel(high)).Solid(); });
}

Body Cylinder(const ZORMathPoint& base, const ZORMathVector& height, double radius) {
  return Made(
      [&] { return BRepPrimAPI_MakeCylinder(Frame(base, height), radius, height.Norm()).Solid(); });
}

Body Cone(const ZORMathPoint& base, const ZORMathVector& height, double baseRadius,
          double topRadius) {
  return Made([&] {
    return BRepPrimAPI_MakeCone(Frame(base, height), baseRadius, topRadius, height.Norm()).Solid();
  });
}

Body Sphere(const ZORMathPoint& centre, double radius) {
  return Made([&] { return BRepPrimAPI_MakeSphere(ToKernel(centre), radius).Solid(); });
}

Body Torus(const ZORMathPoint& centre, const ZORMathVector& axis, double majorRadius,
           double minorRadius) {
  return Made(
      [&] { return BRepPrimAPI_MakeTorus(Frame(centre, axis), majorRadius, minorRadius).Solid(); });
}

Body Cut(const Body& stock, const Body& tool) {
  // The operation may widen the tolerances of its operands, so it gets copies.
  const auto copy = [](const Body& body) { return BRepBuilderAPI_Copy(ShapeOf(*body)).Shape(); };
  return Made([&] { return BRepAlgoAPI_Cut(copy(stock), copy(tool)).Shape(); });
}

Body Polygon(const std::vector<ZORMathPoint>& corners) {
  return Made([&] {
    BRepBuilderAPI_MakePolygon outline = Outline(corners);
    // Adds the edge from the last corner back to the first, so the corners need not repeat the
    // first.
    outline.Close();
    BRepBuilderAPI_MakeFace face(outline.Wire(), /*OnlyPlane=*/true);
    Require(face.IsDone(), "corners that span one plane");
    return face.Face();
  });
}

// The result depends on the profile: a face sweeps out a solid, a wire a shell and an edge a face.
Body Extruded(const Body& profile, const ZORMathVector& sweep) {
  return Made([&] {
    return BRepPrimAPI_MakePrism(ShapeOf(*profile), ToKernel(sweep), /*Copy=*/true).Shape();
  });
}

// Joins the surfaces along edges that lie within the sewing's default tolerance. Surfaces that
// close up give a closed shell, not a solid.
Body Sewn(const std::vector<Body>& surfaces) {
  return Made([&] {
    BRepBuilderAPI_Sewing sewing;
    for (const Body& surface : surfaces) sewing.Add(BRepBuilderAPI_Copy(ShapeOf(*surface)).Shape());
    sewing.Perform();
    return sewing.SewedShape();
  });
}

Body Segment(const ZORMathPoint& start, const ZORMathPoint& end) { return Polyline({start, end}); }

Body Polyline(const std::vector<ZORMathPoint>& points) {
  return Made([&] { return Outline(points).Wire(); });
}

// `through` decides which way round the arc runs: from (1, 0, 0) to (-1, 0, 0) it takes the upper
// half of the unit circle through (0, 1, 0) and the lower half through (0, -1, 0).
Body Arc(const ZORMathPoint& start, const ZORMathPoint& through, const ZORMathPoint& end) {
  return Made([&] {
    const GC_MakeArcOfCircle arc(ToKernel(start), ToKernel(through), ToKernel(end));
    Require(arc.IsDone(), "three points that are not in line");
    return WireOf(arc.Value());
  });
}

Body Circle(const ZORMathPoint& centre, const ZORMathVector& normal, double radius) {
  return Made([&] { return WireOf(new Geom_Circle(Frame(centre, normal), radius)); });
}

Body Ellipse(const ZORMathPoint& centre, const ZORMathVector& normal,
             const ZORMathVector& majorAxis, double minorRadius) {
  return Made([&] {
    gp_Ax2 frame = Frame(centre, normal);
    // The kernel turns this direction into the plane across `normal`, so a leaning `majorAxis`
    // still gives an ellipse in that plane, with the vector's full length as its major radius.
    // That length must not be less than `minorRadius`.
    frame.SetXDirection(ToKernel(majorAxis));
    return WireOf(new Geom_Ellipse(frame, majorAxis.Norm(), minorRadius));
  });
}

Body Spline(const std::vector<ZORMathPoint>& through) {
  // Counted before the array is made, whose bounds would run from 1 to 0 for an empty list.
  Require(through.size() > 1, "two different points");
  return Made([&] {
    const Handle(TColgp_HArray1OfPnt) points =
        new TColgp_HArray1OfPnt(1, static_cast<int>(through.size()));
    int rank = 0;
    for (const ZORMathPoint& point : through) points->SetValue(++rank, ToKernel(point));
    GeomAPI_Interpolate spline(points, /*PeriodicFlag=*/false, Precision::Confusion());
    spline.Perform();
    return WireOf(spline.Curve());
  });
}

Body Chain(const std::vector<Body>& curves) {
  return Made([&] {
    BRepBuilderAPI_MakeWire wire;
    for (const Body& curve : curves) {
      const TopoDS_Shape copy = BRepBuilderAPI_Copy(ShapeOf(*curve)).Shape();
      for (TopExp_Explorer edges(copy, TopAbs_EDGE); edges.More(); edges.Next()) {
        wire.Add(TopoDS::Edge(edges.Current()));
        // An edge must touch the wire built so far, so the order of the curves matters: A-B, C-D,
        // B-C fails at C-D, though the three would form one chain as A-B, B-C, C-D.
        Require(wire.Error() == BRepBuilderAPI_WireDone, "curves that meet");
      }
    }
    return wire.Wire();
  });
}

Body Point(const ZORMathPoint& point) {
  return Made([&] { return BRepBuilderAPI_MakeVertex(ToKernel(point)).Vertex(); });
}

Body Group(const std::vector<Body>& members) {
  return Made([&] {
    const BRep_Builder builder;
    TopoDS_Compound group;
    builder.MakeCompound(group);
    // The compound refers to the members' own shapes. An empty list gives an empty compound, which
    // is not null and so passes Made.
    for (const Body& member : members) builder.Add(group, ShapeOf(*member));
    return group;
  });
}

Body Placed(const Body& body, const ZORMathTransformation& position) {
  if (position.IsIdentity()) return body;
  return Made([&] {
    return BRepBuilderAPI_Transform(ShapeOf(*body), ToKernel(position), /*Copy=*/true).Shape();
  });
}

Body AsNurbs(const Body& body) {
  return Made([&] { return BRepBuilderAPI_NurbsConvert(ShapeOf(*body), /*Copy=*/true).Shape(); });
}

std::string ToBytes(const ZORBody& body) {
  return kernel::Call("store a shape", [&] { return BytesOfShape(ShapeOf(body)); });
}

Body FromBytes(std::string_view bytes) {
  return kernel::Call("read a stored shape", [&] {
    const TopoDS_Shape shape = ShapeOfBytes(std::string(bytes));
    // Checked here rather than through Made, so that the error speaks of the stored bytes and not
    // of a maker's arguments.
    if (shape.IsNull()) throw ZORError("a stored shape is damaged");
    return kernel::MakeBody(shape);
  });
}

}  // namespace shapes
