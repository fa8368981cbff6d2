#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Pnt2d.hxx>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "Flat.h"
#include "Kernel.h"
#include "ZORDistanceOperators.h"
#include "search/Carrier.h"
#include "search/NearestGap.h"

namespace {

using kernel::Flat;

ZORDistanceEnd EndOnFlat(const ZORBody& body, const ZORMathPoint& point) {
  return {point, body.GetCell(body.GetDimension(), 0)};
}

// Of a vertex, an edge or a face.
int DimensionOf(const TopoDS_Shape& cell) {
  switch (cell.ShapeType()) {
    case TopAbs_VERTEX:
      return ZORCell::kVertex;
    case TopAbs_EDGE:
      return ZORCell::kEdge;
    default:
      return ZORCell::kFace;
  }
}

// The cell of the foot is one of `index`, which may be that of an earlier copy of the body.
ZORDistanceEnd EndOn(const ZORBody& body, const search::ShapeIndex& index,
                     const search::Foot& foot) {
  const ZORMathPoint point = kernel::ToPoint(foot.point);
  if (Flat::Of(body)) return EndOnFlat(body, point);
  const search::IndexedCell* cell = index.Find(foot.cell);
  return {point, cell ? body.GetCell(DimensionOf(foot.cell), cell->GetOrder()) : nullptr};
}

// The rounding in a file, or in a fit to a spline, tilts what was drawn parallel by up to this many
// radians. Such flats come nearest kilometres away, at a distance that says nothing of the model.
constexpr double kTiltFromRounding = 1e-4;
// In millimetres.
constexpr double kNearTheModel = 1000.0;

ZORMathPoint TrustedMeetingPoint(const Flat& first, const Flat& second) {
  const ZORMathPoint meeting = kernel::MeetingPoint(first, second);
  const ZORMathPoint atModel = first.Project(Midpoint(first.origin, second.origin));
  if (first.IsParallelTo(second, kTiltFromRounding) &&
      first.Project(meeting).DistanceTo(atModel) > kNearTheModel) {
    throw ZORError("cannot tell whether the two infinite elements are parallel");
  }
  return meeting;
}

thread_local double currentReach = std::numeric_limits<double>::infinity();
// Distances that differ by less than this many millimetres are equal, and one that comes this near
// to the reach does not beat it.
constexpr double kTie = 1e-9;

// The index of the cells of `body` that a search of it against `other` needs. A body that is no
// flat keeps its own cells, so a copy of it can share the index of an earlier copy; the piece of
// a flat is made anew each time.
std::shared_ptr<search::ShapeIndex> IndexNear(const ZORBody& body, bool isFlat,
                                              const ZORBody& other) {
  const TopoDS_Shape shape = kernel::ShapeNear(body, other);
  return isFlat ? std::make_shared<search::ShapeIndex>(shape) : search::SharedIndexOf(shape);
}

// The first shape of `type` in a walk of `shape`, the one that `kernel::MapCells` numbers first.
std::optional<TopoDS_Shape> FirstOfType(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
  if (shape.IsNull() || shape.ShapeType() > type) return std::nullopt;
  if (shape.ShapeType() == type) return shape;
  for (TopoDS_Iterator part(shape); part.More(); part.Next()) {
    if (std::optional<TopoDS_Shape> found = FirstOfType(part.Value(), type)) return found;
  }
  return std::nullopt;
}

// The cell that `body.GetCell(dimension, 0)` gives for the lowest dimension of the body. A rival
// that ends at the reach is dropped at once, and numbering all of its cells to name one cost more
// than the rest of its measure.
ZORCell_var FirstCellOfLowestDimension(const ZORBody& body) {
  for (const TopAbs_ShapeEnum type : {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE}) {
    const std::optional<TopoDS_Shape> first = FirstOfType(kernel::ShapeOf(body), type);
    if (!first) continue;
    return kernel::MakeCell(std::make_shared<const ZORKernelShape>(
        *first, body.IsInfinite(), body.GetKernel()->axisSystemOrigin));
  }
  return nullptr;
}

gp_Pnt PointOf(const TopoDS_Shape& vertex) { return BRep_Tool::Pnt(TopoDS::Vertex(vertex)); }

// A point of the body, on a cell of its lowest dimension, for a distance that stands for one no
// shorter.
ZORDistanceEnd AnyEnd(const ZORBody& body) {
  const ZORCell_var cell = FirstCellOfLowestDimension(body);
  if (!cell) return {};
  const TopoDS_Shape& shape = kernel::ShapeOf(*cell);
  // A vertex is its own carrier, without the adaptors of curves and surfaces.
  if (shape.ShapeType() == TopAbs_VERTEX) return {kernel::ToPoint(PointOf(shape)), cell};
  const search::Carrier carrier = search::Carrier::Of(shape);
  return {kernel::ToPoint(gp_Pnt(carrier.Value(carrier.Limits().low))), cell};
}

// The distance between the vertices, edges and faces of the two bodies.
ZORBodyDistance BetweenBorders(const ZORBody& first, const ZORBody& second) {
  const std::optional<Flat> firstFlat = Flat::Of(first);
  const std::optional<Flat> secondFlat = Flat::Of(second);
  if (firstFlat && secondFlat) {
    const ZORMathPoint meeting = TrustedMeetingPoint(*firstFlat, *secondFlat);
    const ZORMathPoint point1 = firstFlat->Project(meeting);
    const ZORMathPoint point2 = secondFlat->Project(meeting);
    return {point1.DistanceTo(point2), EndOnFlat(first, point1), EndOnFlat(second, point2)};
  }
  const auto firstIndex = IndexNear(first, firstFlat.has_value(), second);
  const auto secondIndex = IndexNear(second, secondFlat.has_value(), first);
  const double reach = ZORDistanceWithin::Reach();
  const std::optional<search::Gap> gap =
      search::NearestGap(*firstIndex, *secondIndex, reach - kTie);
  if (!gap && std::isfinite(reach) && !firstIndex->IsEmpty() && !secondIndex->IsEmpty())
    return {reach, AnyEnd(first), AnyEnd(second)};
  if (!gap) throw ZORError("cannot measure a distance to an empty body");
  return {gap->distance, EndOn(first, *firstIndex, gap->feet[0]),
          EndOn(second, *secondIndex, gap->feet[1])};
}

// The vertices of each cell of each domain. The cells of one domain need not touch each other.
std::vector<std::vector<TopoDS_Shape>> VerticesByCell(const ZORBody& body) {
  std::vector<std::vector<TopoDS_Shape>> pieces;
  for (const ZORDomain_var& domain : body.GetDomains()) {
    for (const ZORCell_var& cell : domain->GetCells()) {
      const auto vertices = kernel::MapCells(kernel::ShapeOf(*cell), ZORCell::kVertex);
      if (!vertices.IsEmpty()) pieces.emplace_back(vertices.cbegin(), vertices.cend());
    }
  }
  return pieces;
}

// The outward normal of a face of a solid at a point of one of its edges; none where the face has
// no normal.
std::optional<gp_XYZ> OutwardNormal(const TopoDS_Face& face, const TopoDS_Edge& edge, double at) {
  double first = 0.0;
  double last = 0.0;
  const Handle(Geom2d_Curve) onFace = BRep_Tool::CurveOnSurface(edge, face, first, last);
  if (onFace.IsNull()) return std::nullopt;
  const gp_Pnt2d uv = onFace->Value(at);
  gp_XYZ normal = search::Carrier::Of(face).ValueAndNormal({uv.X(), uv.Y()}).second;
  if (normal.Modulus() <= 0) return std::nullopt;
  if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
  return normal.Normalized();
}

// Tells whether points off the border of a solid lie inside it, by the nearest point of the
// border: a point is inside when it lies behind the outward normal of the face there. When that
// point is on an edge, the point lies in front of both faces of a convex edge or behind both of a
// concave one, and either settles it. Only where neither does, or the nearest point is a vertex,
// does the kernel cast its costlier rays.
class SolidClassifier {
 public:
  explicit SolidClassifier(const TopoDS_Shape& solid) : solid_(solid), border_(solid) {
    TopExp::MapShapesAndUniqueAncestors(solid, TopAbs_EDGE, TopAbs_FACE, facesOfEdges_);
  }

  bool IsInside(const gp_Pnt& point) {
    if (const std::optional<bool> inside = InsideByNearestPoint(point)) return *inside;
    if (!kernel_) kernel_.emplace(solid_);
    kernel_->Perform(point, Precision::Confusion());
    return kernel_->State() == TopAbs_IN;
  }

 private:
  // The nearest point is found to within a micrometre, which turns the direction to it by less
  // than a hundredth of a radian from this far on. A side is told only by a cosine beyond that.
  static constexpr double kLeastDistance = 1e-3;  // In millimetres.
  static constexpr double kLeastCosine = 0.02;

  std::optional<bool> InsideByNearestPoint(const gp_Pnt& point) {
    std::optional<search::Gap> gap;
    try {
      gap = search::NearestGap(border_, point.XYZ());
    } catch (const ZORError&) {
      return std::nullopt;  // The kernel may still tell.
    } catch (const Standard_Failure&) {
      return std::nullopt;
    }
    if (!gap || gap->distance < kLeastDistance) return std::nullopt;
    const search::Foot& foot = gap->feet[0];
    const gp_XYZ away = (point.XYZ() - foot.point).Normalized();
    std::vector<gp_XYZ> normals;
    if (foot.cell.ShapeType() == TopAbs_FACE) {
      gp_XYZ normal = search::Carrier::Of(foot.cell).ValueAndNormal(foot.params).second;
      if (normal.Modulus() <= 0) return std::nullopt;
      if (foot.cell.Orientation() == TopAbs_REVERSED) normal.Reverse();
      normals.push_back(normal.Normalized());
    } else if (foot.cell.ShapeType() == TopAbs_EDGE) {
      const TopTools_ListOfShape* faces = facesOfEdges_.Seek(foot.cell);
      if (faces == nullptr || faces->Extent() != 2) return std::nullopt;
      for (const TopoDS_Shape& face : *faces) {
        const auto normal =
            OutwardNormal(TopoDS::Face(face), TopoDS::Edge(foot.cell), foot.params[0]);
        if (!normal) return std::nullopt;
        normals.push_back(*normal);
      }
    } else {
      return std::nullopt;
    }
    const auto isInFront = [&](const gp_XYZ& normal) { return away.Dot(normal) > kLeastCosine; };
    const auto isBehind = [&](const gp_XYZ& normal) { return away.Dot(normal) < -kLeastCosine; };
    if (std::ranges::all_of(normals, isInFront)) return false;
    if (std::ranges::all_of(normals, isBehind)) return true;
    return std::nullopt;
  }

  TopoDS_Shape solid_;
  search::ShapeIndex border_;
  TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges_;
  std::optional<BRepClass3d_SolidClassifier> kernel_;
};

// No piece meets the border of the solid, so each lies inside or outside as a whole. Classifying a
// point is costly, and needless for a piece that leaves the box or touches one known to be outside.
std::optional<ZORMathPoint> PointInSolid(const std::vector<std::vector<TopoDS_Shape>>& pieces,
                                         const TopoDS_Shape& solid) {
  const Bnd_Box box = search::BoxAroundCells(solid);
  std::optional<SolidClassifier> classifier;
  TopTools_MapOfShape outside;
  const auto isKnownOutside = [&](const TopoDS_Shape& vertex) {
    return outside.Contains(vertex) || box.IsOut(PointOf(vertex));
  };
  for (const std::vector<TopoDS_Shape>& vertices : pieces) {
    if (std::ranges::none_of(vertices, isKnownOutside)) {
      if (!classifier) classifier.emplace(solid);
      if (classifier->IsInside(PointOf(vertices.front())))
        return kernel::ToPoint(PointOf(vertices.front()));
    }
    for (const TopoDS_Shape& vertex : vertices) outside.Add(vertex);
  }
  return std::nullopt;
}

// A point of `inner` in a solid of `outer`, whose borders are known not to meet.
std::optional<ZORMathPoint> PointInside(const ZORBody& inner, const ZORBody& outer) {
  if (inner.IsInfinite() || outer.GetCellCount(ZORCell::kVolume) == 0) return std::nullopt;
  const std::vector<std::vector<TopoDS_Shape>> pieces = VerticesByCell(inner);
  for (const ZORCell_var& solid : outer.GetAllCells(ZORCell::kVolume)) {
    if (const auto point = PointInSolid(pieces, kernel::ShapeOf(*solid))) return point;
  }
  return std::nullopt;
}

}  // namespace

ZORDistanceWithin::ZORDistanceWithin(double reach) : outer_(currentReach) { currentReach = reach; }

ZORDistanceWithin::~ZORDistanceWithin() { currentReach = outer_; }

double ZORDistanceWithin::Reach() { return currentReach; }

ZORBodyDistance ZORCreateDistanceBodyBody(const ZORBody& first, const ZORBody& second) {
  return kernel::Call("measure the distance", [&] {
    ZORBodyDistance result = BetweenBorders(first, second);
    if (result.distance <= Precision::Confusion()) {
      result.distance = 0.0;
      result.second.point = result.first.point;
      return result;
    }
    std::optional<ZORMathPoint> inside = PointInside(second, first);
    if (!inside) inside = PointInside(first, second);
    return inside ? ZORBodyDistance{0.0, {*inside, nullptr}, {*inside, nullptr}} : result;
  });
}
