#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <vector>

#include "Flat.h"
#include "Kernel.h"
#include "ZORDistanceOperators.h"
#include "search/NearestGap.h"

namespace {

using kernel::Flat;

ZORDistanceEnd EndOnFlat(const ZORBody& body, const ZORMathPoint& point) {
  return {point, body.GetCell(body.GetDimension(), 0)};
}

ZORDistanceEnd EndOn(const ZORBody& body, const search::Foot& foot) {
  const ZORMathPoint point = kernel::ToPoint(foot.point);
  return Flat::Of(body) ? EndOnFlat(body, point)
                        : ZORDistanceEnd{point, kernel::CellOf(body, foot.cell)};
}

// The distance between the vertices, edges and faces of the two bodies.
ZORBodyDistance BetweenBorders(const ZORBody& first, const ZORBody& second) {
  const std::optional<Flat> firstFlat = Flat::Of(first);
  const std::optional<Flat> secondFlat = Flat::Of(second);
  if (firstFlat && secondFlat) {
    const ZORMathPoint meeting = kernel::MeetingPoint(*firstFlat, *secondFlat);
    const ZORMathPoint point1 = firstFlat->Project(meeting);
    const ZORMathPoint point2 = secondFlat->Project(meeting);
    return {point1.DistanceTo(point2), EndOnFlat(first, point1), EndOnFlat(second, point2)};
  }
  search::ShapeIndex firstIndex(kernel::ShapeNear(first, second));
  search::ShapeIndex secondIndex(kernel::ShapeNear(second, first));
  const std::optional<search::Gap> gap = search::NearestGap(firstIndex, secondIndex);
  if (!gap) throw ZORError("cannot measure a distance to an empty body");
  return {gap->distance, EndOn(first, gap->feet[0]), EndOn(second, gap->feet[1])};
}

// The vertices of each connected piece of a shape.
std::vector<std::vector<gp_Pnt>> VerticesByPiece(const ZORBody& body) {
  std::vector<std::vector<gp_Pnt>> pieces;
  for (const ZORDomain_var& domain : body.GetDomains()) {
    // The cells of a shell or a wire that was put together need not touch each other.
    for (const ZORCell_var& cell : domain->GetCells()) {
      std::vector<gp_Pnt>& points = pieces.emplace_back();
      for (TopExp_Explorer vertex(kernel::ShapeOf(*cell), TopAbs_VERTEX); vertex.More();
           vertex.Next()) {
        points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current())));
      }
    }
  }
  return pieces;
}

// A point of `inner` in a solid of `outer`. Their borders are known not to meet, so each piece lies
// inside or outside as a whole.
std::optional<ZORMathPoint> PointInside(const ZORBody& inner, const ZORBody& outer) {
  if (inner.IsInfinite() || outer.GetCellCount(ZORCell::kVolume) == 0) return std::nullopt;
  const std::vector<std::vector<gp_Pnt>> pieces = VerticesByPiece(inner);
  for (const ZORCell_var& solid : outer.GetAllCells(ZORCell::kVolume)) {
    const Bnd_Box box = search::BoxAround(kernel::ShapeOf(*solid));
    std::optional<BRepClass3d_SolidClassifier> classifier;
    for (const std::vector<gp_Pnt>& points : pieces) {
      const auto isOut = [&](const gp_Pnt& point) { return box.IsOut(point); };
      if (points.empty() || std::ranges::any_of(points, isOut)) continue;
      if (!classifier) classifier.emplace(kernel::ShapeOf(*solid));
      classifier->Perform(points.front(), Precision::Confusion());
      if (classifier->State() == TopAbs_IN) return kernel::ToPoint(points.front());
    }
  }
  return std::nullopt;
}

}  // namespace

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
