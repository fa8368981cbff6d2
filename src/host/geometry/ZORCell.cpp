/*
 * Wraps kernel vertices, edges, faces and volumes as cells and answers questions about their
 * geometry. MakeCell picks the class from the shape's type, and Copy goes through it again with
 * the same shared kernel shape. Curves and surfaces are read anew from the shape on each call, so
 * a cell holds no geometry of its own. Tangents and normals first project the given point and give
 * no result when it lies too far from the cell.
 */
#include "ZORCell.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <algorithm>

#include "Kernel.h"
#include "ZORDistanceOperators.h"
#include "search/ShapeIndex.h"

namespace {

// TopExp gives a null vertex for an edge that lacks that end, and BRep_Tool::Pnt must not see it.
ZORMathPoint PointOf(const TopoDS_Vertex& vertex) {
  if (vertex.IsNull()) throw ZORError("the edge has no end");
  return kernel::ToPoint(BRep_Tool::Pnt(vertex));
}

// Null stands for a degenerated edge, one shrunk to a point such as at the pole of a sphere;
// callers have to check for it. An edge that merely lacks a 3D curve is an error instead.
ZOREdgeCurve_var CurveOf(const TopoDS_Edge& edge) {
  if (BRep_Tool::Degenerated(edge)) return nullptr;
  ZORCrvLimits limits;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, limits.low, limits.high);
  if (curve.IsNull()) throw ZORError("the edge has no curve");
  // The adaptor strips a trimmed curve down to its basis; the edge's range survives in `limits`.
  const auto untrimmed = std::make_shared<const ZORKernelCurve>(GeomAdaptor_Curve(curve).Curve());
  return MakeRef<ZOREdgeCurve>(ZORGeometricType::EdgeCurve, untrimmed, limits);
}

double LengthOf(const TopoDS_Edge& edge) {
  const ZOREdgeCurve_var curve = CurveOf(edge);
  return curve ? curve->GetLength() : 0.0;
}

// Imported cells may lie farther from their own vertices than the resolution.
bool IsWithinTolerance(const ZORCell& cell, double distance) {
  // The cheap test comes first, so the vertices are only searched for their largest tolerance when
  // the distance exceeds the resolution.
  return distance <= kModelResolution ||
         distance <= BRep_Tool::MaxTolerance(kernel::ShapeOf(cell), TopAbs_VERTEX);
}

}  // namespace

ZORTopology::ZORTopology(ZORGeometricType type, Kernel kernel)
    : ZORGeometry(type), kernel_(std::move(kernel)) {}

bool ZORTopology::IsInfinite() const { return kernel_->isInfinite; }

ZORMathBox ZORTopology::GetBoundingBox() const {
  const Bnd_Box box =
      kernel::Call("bound a shape", [&] { return search::BoxAround(kernel_->shape); });
  // A void box has no corners, and the kernel throws when asked for them.
  if (box.IsVoid()) return {};
  return {kernel::ToPoint(box.CornerMin()), kernel::ToPoint(box.CornerMax())};
}

// Adds up the edges that are used just once among the faces. Two unit squares with a common edge
// have seven distinct edges; the common one counts two uses, so the border is 6 long. A closed
// shell has no such edge and gives no value rather than zero.
std::optional<double> ZORTopology::GetBorderLength() const {
  NCollection_IndexedDataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> uses;
  const TopTools_IndexedMapOfShape faces = kernel::MapCells(kernel_->shape, ZORCell::kFace);
  for (int i = 1; i <= faces.Extent(); ++i) {
    // A face runs along its seam twice.
    for (TopExp_Explorer edge(faces(i), TopAbs_EDGE); edge.More(); edge.Next()) {
      // Add leaves the count alone when the edge is already a key, and the map's keys ignore
      // orientation, so both directions of an edge share one count.
      ++uses(uses.Add(edge.Current(), 0));
    }
  }
  std::optional<double> length;
  for (int i = 1; i <= uses.Extent(); ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(uses.FindKey(i));
    // Without the test for degenerated edges, the poles of a full sphere would turn "no border"
    // into a border of length zero.
    if (uses(i) == 1 && !BRep_Tool::Degenerated(edge)) length = length.value_or(0) + LengthOf(edge);
  }
  return length;
}

ZORCell_var kernel::MakeCell(const ZORTopology::Kernel& cell) {
  switch (cell->shape.ShapeType()) {
    case TopAbs_VERTEX:
      return MakeRef<ZORVertex>(cell);
    case TopAbs_EDGE:
      return MakeRef<ZOREdge>(cell);
    case TopAbs_FACE:
      return MakeRef<ZORFace>(cell);
    // Whatever is not a vertex, edge or face becomes a volume, not only solids.
    default:
      return MakeRef<ZORVolume>(cell);
  }
}

ZORGeometry_var ZORCell::Copy() const { return kernel::MakeCell(GetKernel()); }

ZORVertex::ZORVertex(Kernel kernel) : ZORCell(ZORGeometricType::Vertex, std::move(kernel)) {}

ZORMathPoint ZORVertex::GetPoint() const { return PointOf(TopoDS::Vertex(kernel::ShapeOf(*this))); }

ZOREdge::ZOREdge(Kernel kernel) : ZORCell(ZORGeometricType::Edge, std::move(kernel)) {}

ZORMathPoint ZOREdge::GetPoint() const {
  const ZOREdgeCurve_var curve = GetCurve();
  // Halfway by length, not by parameter. A degenerated edge has no curve, so its vertex serves.
  return curve ? curve->GetPointAtLength(curve->GetLength() / 2) : GetStartPoint();
}

ZOREdgeCurve_var ZOREdge::GetCurve() const { return CurveOf(TopoDS::Edge(kernel::ShapeOf(*this))); }

// The start and end follow the curve's parameter and ignore the edge's orientation; ZORWire swaps
// them for edges that run backwards.
ZORMathPoint ZOREdge::GetStartPoint() const {
  return PointOf(TopExp::FirstVertex(TopoDS::Edge(kernel::ShapeOf(*this))));
}

ZORMathPoint ZOREdge::GetEndPoint() const {
  return PointOf(TopExp::LastVertex(TopoDS::Edge(kernel::ShapeOf(*this))));
}

double ZOREdge::GetLength() const { return LengthOf(TopoDS::Edge(kernel::ShapeOf(*this))); }

// The tangent points along the curve's rising parameter, whatever the edge's orientation. A
// vanishing derivative has no direction and gives no result.
std::optional<ZORMathVector> ZOREdge::GetTangentAt(const ZORMathPoint& point) const {
  const ZOREdgeCurve_var curve = GetCurve();
  if (!curve) return std::nullopt;
  const double parameter = ZORDistanceMinPtCrv(*curve).Run(point);
  if (!IsWithinTolerance(*this, curve->EvalPoint(parameter).DistanceTo(point))) return std::nullopt;
  const ZORMathVector tangent = curve->EvalFirstDeriv(parameter);
  if (tangent.IsZero()) return std::nullopt;
  return tangent.Normalized();
}

ZORFace::ZORFace(Kernel kernel) : ZORCell(ZORGeometricType::Face, std::move(kernel)) {}

ZORMathPoint ZORFace::GetPoint() const {
  const ZORSurface_var surface = GetSurface();
  return surface->EvalPoint(surface->GetLimits().Middle());
}

ZORSurface_var ZORFace::GetSurface() const {
  return kernel::Call("read the surface of a face", [&] {
    const TopoDS_Face& face = TopoDS::Face(kernel::ShapeOf(*this));
    ZORSurLimits limits;
    BRepTools::UVBounds(face, limits.low.u, limits.high.u, limits.low.v, limits.high.v);
    return kernel::MakeSurface(BRep_Tool::Surface(face), limits);
  });
}

ZORSurface_var ZORFace::GetUnlimitedSurface() const {
  return kernel::Call("read the surface of a face", [&] {
    return kernel::MakeSurface(BRep_Tool::Surface(TopoDS::Face(kernel::ShapeOf(*this))), {});
  });
}

std::optional<ZORMathVector> ZORFace::GetNormalAt(const ZORMathPoint& point) const {
  const ZORSurface_var surface = GetSurface();
  // Nearest rather than Run, since a point slightly beyond the limits of the surface may still be
  // within tolerance.
  const ZORSurParam at = ZORDistanceMinPtSur(*surface).Nearest(point);
  if (!IsWithinTolerance(*this, surface->EvalPoint(at).DistanceTo(point))) return std::nullopt;
  const ZORMathVector normal = surface->EvalNormal(at);
  if (normal.IsZero()) return std::nullopt;
  // A reversed face uses its surface from the other side: a surface normal of (0, 0, 1) comes out
  // as (0, 0, -1).
  return kernel::ShapeOf(*this).Orientation() == TopAbs_REVERSED ? -normal : normal;
}

ZORVolume::ZORVolume(Kernel kernel) : ZORCell(ZORGeometricType::Volume, std::move(kernel)) {}
