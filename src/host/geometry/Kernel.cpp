/*
 * Converts between the modeler's objects and those of the kernel, and builds and takes apart
 * kernel shapes. Cells are numbered by one recursive walk, whose order is the order of a body's
 * cells, so a change to the walk renumbers them. Loose cells are assembled into a compound, with
 * edges first chained into wires. Transformations are checked before they reach the kernel, and
 * what cannot be converted ends in a ZORError.
 */
#include "Kernel.h"

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <array>
#include <cmath>
#include <string>

#include "EdgeChains.h"

namespace kernel {
namespace {

// How far a matrix may be from a rotation times a scale, and a scale from 1, by rounding alone.
constexpr double kMatrixTolerance = 1e-6;

// A rotation times a scale, multiplied by its transpose and divided by the squared scale, gives
// the identity. A mirror passes too, as its scale of -1 squares to 1. A singular matrix divides by
// zero, and the comparison then fails.
bool KeepsAngles(const ZORMath3x3Matrix& matrix, double scale) {
  const ZORMath3x3Matrix error =
      matrix * matrix.Transposed() * (1 / (scale * scale)) - ZORMath3x3Matrix();
  return error.Column(0).Norm() + error.Column(1).Norm() + error.Column(2).Norm() <
         3 * kMatrixTolerance;
}

// The shapes of `type` at and under `shape`, in the order of the kernel's explorer, which a
// body's cells keep: without its stack of iterators, and not looking into shapes too simple to
// hold one.
void AddShapesOfType(const TopoDS_Shape& shape, TopAbs_ShapeEnum type,
                     TopTools_IndexedMapOfShape& found) {
  if (shape.IsNull()) return;
  if (shape.ShapeType() == type) {
    // The map ignores a shape it already holds, whatever its orientation, so an edge shared by two
    // faces keeps its first number.
    found.Add(shape);
    return;
  }
  // The kernel's enumeration runs from compound down to vertex, so a greater value is a simpler
  // shape: a search for faces stops at a wire.
  if (shape.ShapeType() > type) return;
  for (TopoDS_Iterator part(shape); part.More(); part.Next())
    AddShapesOfType(part.Value(), type, found);
}

}  // namespace

void ThrowFailure(std::string_view task, const Standard_Failure& failure) {
  const std::string reason = failure.GetMessageString();
  throw ZORError("cannot " + std::string(task) + ": " +
                 (reason.empty() ? failure.DynamicType()->Name() : reason));
}

ZORBody_var MakeBody(const TopoDS_Shape& shape, bool isInfinite) {
  if (shape.IsNull()) throw ZORError("cannot make a body without a shape");
  return MakeRef<ZORBody>(std::make_shared<const ZORKernelShape>(shape, isInfinite));
}

TopTools_IndexedMapOfShape MapCells(const TopoDS_Shape& shape, int dimension) {
  // Indexed by dimension, 0 to 3; any other makes `at` throw.
  constexpr std::array kTypes{TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};
  TopTools_IndexedMapOfShape cells;
  AddShapesOfType(shape, kTypes.at(dimension), cells);
  return cells;
}

TopoDS_Shape Assemble(const std::vector<TopoDS_Shape>& cells) {
  const BRep_Builder builder;
  TopoDS_Compound whole;
  builder.MakeCompound(whole);
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  std::vector<TopoDS_Shape> edges;
  for (const TopoDS_Shape& cell : cells) {
    if (cell.ShapeType() == TopAbs_FACE) {
      builder.Add(shell, cell);
    } else if (cell.ShapeType() == TopAbs_EDGE) {
      // A chain follows its earliest edge, so the orientation an edge had in its former shape is
      // dropped first.
      edges.push_back(cell.Oriented(TopAbs_FORWARD));
    } else {
      builder.Add(whole, cell);
    }
  }
  // Faces and edges join the whole after all other cells, whatever their place in the input.
  if (shell.NbChildren() > 0) builder.Add(whole, shell);
  for (const EdgeChain& chain : ChainEdges(edges)) {
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (const TopoDS_Edge& edge : chain) builder.Add(wire, edge);
    builder.Add(whole, wire);
  }
  return whole;
}

gp_Ax3 ToKernel(const ZORMathPlane& plane) {
  return {ToKernel(plane.GetOrigin()), ToKernel(plane.GetNormal()),
          ToKernel(plane.GetFirstDirection())};
}

gp_Trsf ToKernel(const ZORMathTransformation& transformation) {
  const ZORMath3x3Matrix& m = transformation.GetMatrix();
  const ZORMathVector& shift = transformation.GetVector();
  // The determinant of a rotation times a scale is the cube of the scale: 8 gives 2. The cube root
  // also keeps the sign of a mirror.
  const double scale = std::cbrt(m.Determinant());
  if (!KeepsAngles(m, scale) || !shift.IsFinite()) {
    throw ZORError("cannot place geometry by a transformation that distorts it");
  }
  gp_Trsf result;
  result.SetValues(m(0, 0), m(0, 1), m(0, 2), shift.x,  //
                   m(1, 0), m(1, 1), m(1, 2), shift.y,  //
                   m(2, 0), m(2, 1), m(2, 2), shift.z);
  // The kernel takes a move for rigid only when its scale is exactly 1.
  if (std::abs(scale - 1.0) < kMatrixTolerance / 10) result.SetScaleFactor(1.0);
  return result;
}

ZORMathPlane ToPlane(const gp_Ax3& frame) {
  return {ToPoint(frame.Location()), ToVector(frame.XDirection()), ToVector(frame.YDirection())};
}

ZORMathTransformation ToTransformation(const gp_Trsf& transformation) {
  // This part includes the scale, so a scaled move keeps its size. Its rows count from 1.
  const gp_Mat matrix = transformation.VectorialPart();
  return {ZORMath3x3Matrix::FromRows(ToVector(matrix.Row(1)), ToVector(matrix.Row(2)),
                                     ToVector(matrix.Row(3))),
          ToVector(transformation.TranslationPart())};
}

}  // namespace kernel
