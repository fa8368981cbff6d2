/*
 * Builds the body of an axis system and recognises the cells taken from it. The body is a compound
 * of the origin, three edges and three square faces. Its kernel shape carries the origin, which
 * ZORBody::GetCell passes on to each cell, and that mark is what a cell is later asked for.
 */
#include "ZORAxisSystemGeometry.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <array>
#include <gp_Pln.hxx>

#include "Flat.h"
#include "Kernel.h"

namespace {

TopoDS_Shape AxisSystemShape(const ZORMathAxis& axis, double size) {
  const std::array directions{axis.first, axis.second, axis.third};
  const gp_Pnt origin = kernel::ToKernel(axis.origin);
  const BRep_Builder builder;
  TopoDS_Compound whole;
  builder.MakeCompound(whole);
  builder.Add(whole, BRepBuilderAPI_MakeVertex(origin).Shape());
  for (const ZORMathVector& direction : directions) {
    const gp_Pnt tip = kernel::ToKernel(axis.origin + direction * size);
    builder.Add(whole, BRepBuilderAPI_MakeEdge(origin, tip).Shape());
  }
  // Each face is spanned by the two directions other than `normal`, in cyclic order: 0 takes the
  // second and third, 1 the third and first, 2 the first and second.
  for (std::size_t normal = 0; normal < directions.size(); ++normal) {
    const ZORMathPlane plane(axis.origin, directions[(normal + 1) % 3],
                             directions[(normal + 2) % 3]);
    builder.Add(whole,
                BRepBuilderAPI_MakeFace(gp_Pln(kernel::ToKernel(plane)), 0, size, 0, size).Shape());
  }
  return whole;
}

}  // namespace

ZORBody_var ZORCreateAxisSystemBody(const ZORMathAxis& axis, double size) {
  const TopoDS_Shape shape =
      kernel::Call("make an axis system", [&] { return AxisSystemShape(axis, size); });
  return MakeRef<ZORBody>(std::make_shared<const ZORKernelShape>(shape, false, axis.origin));
}

std::optional<ZORMathPoint> IsElementFromAxisSystem(const ZORCell& cell) {
  return cell.GetKernel()->axisSystemOrigin;
}

// A cell that no flat carries becomes a body of just its own shape.
ZORBody_var GetInfiniteBodyFromAxisSystemElement(const ZORCell& cell) {
  const std::optional<kernel::Flat> flat = kernel::Flat::Carrying(cell);
  return flat ? flat->ToBody() : kernel::MakeBody(kernel::ShapeOf(cell));
}
