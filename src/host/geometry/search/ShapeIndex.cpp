#include "ShapeIndex.h"

#include <BRepBndLib.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <gp_Pnt2d.hxx>
#include <utility>

#include "CellMemory.h"
#include "Clearance.h"

namespace search {
namespace {

constexpr std::array<TopAbs_ShapeEnum, 3> kCellTypes{TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE};

// The kernel boxes some splines from samples, which may miss a bulge between them.
constexpr double kSplineBoxMargin = 0.01;

bool IsCollapsedEdge(const TopoDS_Shape& cell) {
  return cell.ShapeType() == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(cell));
}

GeomAbs_SurfaceType SurfaceTypeOf(const TopoDS_Shape& face) {
  TopLoc_Location place;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(TopoDS::Face(face), place);
  return surface.IsNull() ? GeomAbs_Plane : GeomAdaptor_Surface(surface).GetType();
}

GeomAbs_CurveType CurveTypeOf(const TopoDS_Shape& edge) {
  TopLoc_Location place;
  double low = 0.0;
  double high = 0.0;
  const Handle(Geom_Curve)& curve = BRep_Tool::Curve(TopoDS::Edge(edge), place, low, high);
  return curve.IsNull() ? GeomAbs_Line : GeomAdaptor_Curve(curve).GetType();
}

// The kernel's box of such an edge or face can be several percent too small.
bool OutgrowsKernelBox(const TopoDS_Shape& cell) {
  if (cell.ShapeType() == TopAbs_EDGE) {
    const GeomAbs_CurveType type = CurveTypeOf(cell);
    return type == GeomAbs_Hyperbola || type == GeomAbs_Parabola || type > GeomAbs_BSplineCurve;
  }
  const GeomAbs_SurfaceType type = SurfaceTypeOf(cell);
  return type == GeomAbs_Torus || type > GeomAbs_BSplineSurface;
}

Bnd_Box CellBox(const TopoDS_Shape& cell) {
  Bnd_Box box = BoxAround(cell);
  if (box.IsVoid() || box.IsOpen()) throw Standard_ConstructionError("a cell has no bounds");
  if (cell.ShapeType() == TopAbs_FACE && SurfaceTypeOf(cell) == GeomAbs_BSplineSurface) {
    box.Enlarge(kSplineBoxMargin * std::sqrt(box.SquareExtent()));
  }
  return box;
}

bool AreConfused(const Params& a, const Params& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1]) < Precision::PConfusion();
}

}  // namespace

Bnd_Box BoxAround(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box, /*useTriangulation=*/false);
  if (box.IsOpen()) return box;
  for (const TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_FACE}) {
    for (TopExp_Explorer cell(shape, type); cell.More(); cell.Next()) {
      if (OutgrowsKernelBox(cell.Current())) box.Add(RememberedFacetting(cell.Current())->GetBox());
    }
  }
  return box;
}

Bnd_Box BoxAroundCells(const TopoDS_Shape& shape) {
  Bnd_Box box;
  // The cells of the highest dimension hold all the others.
  for (auto type = kCellTypes.rbegin(); type != kCellTypes.rend() && box.IsVoid(); ++type) {
    TopTools_IndexedMapOfShape cells;
    TopExp::MapShapes(shape, *type, cells);
    for (int i = 1; i <= cells.Extent(); ++i) {
      if (IsCollapsedEdge(cells(i))) continue;
      box.Add(RememberedBox(cells(i), [&] { return CellBox(cells(i)); }));
    }
  }
  return box;
}

IndexedCell::IndexedCell(TopoDS_Shape shape, int rank) : shape_(std::move(shape)), rank_(rank) {}

IndexedCell::IndexedCell(Carrier carrier)
    : facetting_(std::make_shared<Facetting>(std::move(carrier))) {}

Facetting& IndexedCell::GetFacetting() {
  if (!facetting_) facetting_ = RememberedFacetting(shape_);
  return *facetting_;
}

bool IndexedCell::Holds(const Params& at) {
  if (shape_.IsNull()) return true;
  const Carrier& carrier = GetFacetting().GetCarrier();
  for (int i = 0; i < carrier.Dimension(); ++i) {
    if (at[i] <= carrier.Limits().low[i] || at[i] >= carrier.Limits().high[i]) return false;
  }
  if (carrier.Dimension() < 2) return true;
  if (lastOutside_ && AreConfused(at, *lastOutside_)) return false;
  if (lastInside_ && AreConfused(at, *lastInside_)) return true;
  if (Classifier().Classify(at, Precision::PConfusion()) == TopAbs_IN) {
    lastInside_ = at;
    return true;
  }
  lastOutside_ = at;
  return false;
}

double IndexedCell::ClearanceFrom(const gp_XYZ& point) {
  if (shape_.IsNull() || shape_.ShapeType() != TopAbs_FACE) return 0.0;
  if (lastClearance_ && lastClearance_->first.IsEqual(point, 0.0)) return lastClearance_->second;
  const double clearance = PlaneFaceClearance(
      GetFacetting().GetCarrier(), [this]() -> FaceClassifier& { return Classifier(); }, point);
  lastClearance_.emplace(point, clearance);
  return clearance;
}

FaceClassifier& IndexedCell::Classifier() {
  if (!classifier_) classifier_ = RememberedClassifier(TopoDS::Face(shape_));
  return *classifier_;
}

ShapeIndex::ShapeIndex(const TopoDS_Shape& shape) {
  for (std::size_t dimension = 0; dimension < kCellTypes.size(); ++dimension) {
    TopTools_IndexedMapOfShape cells;
    TopExp::MapShapes(shape, kCellTypes[dimension], cells);
    for (int i = 1; i <= cells.Extent(); ++i) {
      if (IsCollapsedEdge(cells(i))) continue;
      const Bnd_Box box = RememberedBox(cells(i), [&] { return CellBox(cells(i)); });
      const int item = static_cast<int>(cells_.size());
      trees_[dimension].Add(item, box.CornerMin().XYZ(), box.CornerMax().XYZ());
      cells_.emplace_back(cells(i), item);
    }
  }
}

ShapeIndex::ShapeIndex(const Carrier& carrier) {
  // A point bounds itself; the facets of a curve or a surface do the pruning for it.
  const gp_XYZ centre = carrier.Value(carrier.Limits().low);
  const double reach = carrier.Dimension() == 0 ? 0.0 : Precision::Infinite();
  const gp_XYZ margin(reach, reach, reach);
  trees_[carrier.Dimension()].Add(0, centre - margin, centre + margin);
  cells_.emplace_back(carrier);
}

}  // namespace search
