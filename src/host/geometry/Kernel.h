#pragma once

// The bridge between the modeler's objects and Open CASCADE.

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ZORBody.h"
#include "ZORError.h"

struct ZORKernelCurve {
  Handle(Geom_Curve) curve;
};

struct ZORKernelSurface {
  Handle(Geom_Surface) surface;
};

// The cells of a body inherit its two marks.
struct ZORKernelShape {
  TopoDS_Shape shape;
  // The shape is one line or one plane on its maximal limits, or a part of it.
  bool isInfinite = false;
  std::optional<ZORMathPoint> axisSystemOrigin = {};
};

namespace kernel {

[[noreturn]] void ThrowFailure(std::string_view task, const Standard_Failure& failure);

// Runs `step`, and turns a failure of the kernel into a `ZORError`: "cannot <task>: <reason>".
template <class Step>
auto Call(std::string_view task, Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (const Standard_Failure& failure) {
    ThrowFailure(task, failure);
  }
}

inline const TopoDS_Shape& ShapeOf(const ZORTopology& topology) {
  return topology.GetKernel()->shape;
}

// A body in no factory. The shape is shared, not copied: its geometry must not change afterwards.
ZORBody_var MakeBody(const TopoDS_Shape& shape, bool isInfinite = false);

// A vertex, an edge, a face or a volume, as the shape is.
ZORCell_var MakeCell(const ZORTopology::Kernel& cell);

// The cells of one dimension. Entry `i + 1` of the map is `ZORBody::GetCell(dimension, i)`.
TopTools_IndexedMapOfShape MapCells(const TopoDS_Shape& shape, int dimension);

// The cell of `body` that is `shape`; null when it has none.
ZORCell_var CellOf(const ZORBody& body, const TopoDS_Shape& shape);

// One shape of loose cells: the faces as a shell, the edges as wires where they meet.
TopoDS_Shape Assemble(const std::vector<TopoDS_Shape>& cells);

// Each is of the class that fits the geometry: a `ZORLine`, a `ZORCylinder` and so on.
ZORCurve_var MakeCurve(const Handle(Geom_Curve) & curve, const ZORCrvLimits& limits);
ZORSurface_var MakeSurface(const Handle(Geom_Surface) & surface, const ZORSurLimits& limits);

inline gp_Pnt ToKernel(const ZORMathPoint& point) { return {point.x, point.y, point.z}; }
inline gp_Vec ToKernel(const ZORMathVector& vector) { return {vector.x, vector.y, vector.z}; }
gp_Ax3 ToKernel(const ZORMathPlane& plane);
// Throws a `ZORError` for a transformation that does not keep angles.
gp_Trsf ToKernel(const ZORMathTransformation& transformation);

inline ZORMathPoint ToPoint(const gp_Pnt& point) { return {point.X(), point.Y(), point.Z()}; }
inline ZORMathVector ToVector(const gp_Vec& vector) { return {vector.X(), vector.Y(), vector.Z()}; }
ZORMathPlane ToPlane(const gp_Ax3& frame);
ZORMathTransformation ToTransformation(const gp_Trsf& transformation);

}  // namespace kernel
