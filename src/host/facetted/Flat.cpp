/*
 * Finds the line or plane that the mesh corners of an edge or surface lie on, and answers
 * nearest-point and angle questions on that endless support instead of on the mesh. `Flat::Of`
 * fits it within a tolerance relative to the extent of the corners, or gives nothing. The
 * support's origin is the projected mean of the corners, which `Leg` falls back on to tell the
 * side the element lies on. `AngleTo` rests on `Leg`, which in turn needs `LineTowards` and
 * `PointNearestTo`.
 */
#include "Flat.h"

#include <algorithm>
#include <cmath>

namespace facetted {
namespace {

// Needs at least one point, as the result of the search is dereferenced; `SpreadOf` turns empty
// sets away first.
template <class Distance>
const ZORMathPoint& Farthest(std::span<const ZORMathPoint> points, const Distance& distance) {
  return *std::max_element(points.begin(), points.end(),
                           [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

ZORMathPoint MeanOf(std::span<const ZORMathPoint> points) {
  // Summing offsets from the first point, not coordinates, keeps the digits of a small set far
  // from the origin.
  ZORMathVector sum;
  for (const ZORMathPoint& point : points) sum += point - points.front();
  return points.front() + sum / static_cast<double>(points.size());
}

// A widest triangle of a set of points: the line through the first and the one farthest from it,
// and the point farthest from that line.
struct Spread {
  ZORMathLine line;
  ZORMathPoint outlier;
  double tolerance = 0;

  bool IsStraight() const { return line.DistanceTo(outlier) <= tolerance; }
};

std::optional<Spread> SpreadOf(std::span<const ZORMathPoint> points) {
  if (points.empty()) return std::nullopt;
  const ZORMathPoint& start = points.front();
  const ZORMathPoint& end = Farthest(points, [&](const auto& p) { return p.DistanceTo(start); });
  Spread spread;
  if (!spread.line.Set(start, end)) return std::nullopt;
  spread.outlier = Farthest(points, [&](const auto& p) { return spread.line.DistanceTo(p); });
  // The tolerance scales with the set: `end` is at least half as far from `start` as any two
  // points are from each other.
  spread.tolerance = kFitTolerance * start.DistanceTo(end);
  return spread;
}

std::optional<ZORMathPlane> FacingPlane(const std::vector<Simplex>& triangles) {
  const auto plane = FitPlane(CornersOf(triangles));
  if (!plane) return std::nullopt;
  // The sign of the fitted normal depends on the order of the points, so the summed area vectors
  // decide which way the plane faces.
  ZORMathVector facing;
  for (const Simplex& triangle : triangles) facing += triangle.AreaVector();
  if (facing.Dot(plane->GetNormal()) >= 0) return plane;
  return ZORMathPlane(plane->GetOrigin(), -plane->GetNormal());
}

}  // namespace

std::optional<ZORMathLine> FitLine(std::span<const ZORMathPoint> points) {
  const auto spread = SpreadOf(points);
  if (!spread || !spread->IsStraight()) return std::nullopt;
  return ZORMathLine(spread->line.Project(MeanOf(points)), spread->line.GetDirection());
}

std::optional<ZORMathPlane> FitPlane(std::span<const ZORMathPoint> points) {
  const auto spread = SpreadOf(points);
  if (!spread || spread->IsStraight()) return std::nullopt;
  // The first point is on the line and the outlier is off it by more than the tolerance, so this
  // product is not zero and can be normalised.
  const ZORMathVector normal = spread->line.GetDirection().Cross(spread->outlier - points.front());
  ZORMathPlane plane(points.front(), normal.Normalized());
  const auto height = [&](const ZORMathPoint& p) { return std::abs(plane.SignedDistanceTo(p)); };
  if (height(Farthest(points, height)) > spread->tolerance) return std::nullopt;
  plane.SetOrigin(plane.Project(MeanOf(points)));
  return plane;
}

std::vector<ZORMathPoint> CornersOf(const std::vector<Simplex>& elements) {
  std::vector<ZORMathPoint> corners;
  for (const Simplex& element : elements) {
    corners.insert(corners.end(), element.Corners().begin(), element.Corners().end());
  }
  return corners;
}

std::optional<Flat> Flat::Of(const Shape& shape) {
  const ZORMeasureCategory category = shape.Category();
  if (category == ZORMeasureCategory::Edge) {
    if (auto line = FitLine(CornersOf(shape.Elements(ZORMeshKind::Segments)))) return Flat(*line);
  } else if (category == ZORMeasureCategory::Surface) {
    if (auto plane = FacingPlane(shape.Elements(ZORMeshKind::Triangles))) return Flat(*plane);
  }
  return std::nullopt;
}

ZORMathPoint Flat::Project(const ZORMathPoint& point) const {
  return std::visit([&](const auto& support) { return support.Project(point); }, support_);
}

Shape Flat::PieceUnder(const ZORMathBox& box) const {
  // The nearest side of the triangle below passes 3 / sqrt(17), about 0.73, of `reach` from the
  // centre, and no point of the box projects farther than half the diagonal. With a diagonal of
  // 10, `reach` is 11 and that side is 8.0 away, against 5 needed. The added 1 keeps the piece
  // from shrinking to a point under an empty extent.
  const double reach = box.Diagonal() + 1;
  const ZORMathVector across = Axis().AnyPerpendicular();
  const ZORMathAxis frame{Project(box.Centre()), across, Axis().Cross(across), Axis()};
  const ZORMeshRef mesh =
      Line() ? ZORMesh::MakeLines({{0, 0, -reach}, {0, 0, reach}})
             : ZORMesh::MakeTriangles({{-reach, -reach, 0}, {3 * reach, 0, 0}, {0, 3 * reach, 0}},
                                      {0, 1, 2});
  return {mesh, ZORMathTransformation(ZORMathOIJK, frame)};
}

ZORMathPoint Flat::PointNearestTo(const Flat& other, const ZORMathPoint& hint) const {
  if (Plane() && other.Line()) return Project(other.PointNearestTo(*this, hint));
  const auto line = LineTowards(other, hint);
  if (!line) return Project(hint);
  if (other.Plane()) return other.Plane()->Intersect(*line).value_or(Project(hint));
  if (Axis().IsParallel(other.Axis())) return Project(hint);
  // The plane of the other line and the common perpendicular cuts this line at its foot.
  const ZORMathVector normal = Axis().Cross(other.Axis()).Cross(other.Axis()).Normalized();
  return ZORMathPlane(other.Middle(), normal).Intersect(*line).value_or(Project(hint));
}

double Flat::AngleTo(const Flat& other, const ZORMathPoint& pick,
                     const ZORMathPoint& otherPick) const {
  if (support_.index() != other.support_.index()) {
    // A line at 120 degrees to the normal gives 30; the absolute value makes the sense of either
    // axis irrelevant.
    return std::abs(ZORPI / 2 - Axis().GetAngleTo(other.Axis())) * ZORRadianToDegree;
  }
  if (Axis().IsParallel(other.Axis())) return 0;
  // `Leg` unwraps a line that parallel planes do not have, so the parallel case must return before
  // this.
  return Leg(other, pick).GetAngleTo(other.Leg(*this, otherPick)) * ZORRadianToDegree;
}

ZORMathVector Flat::Axis() const { return Line() ? Line()->GetDirection() : Plane()->GetNormal(); }

const ZORMathPoint& Flat::Middle() const {
  return Line() ? Line()->GetOrigin() : Plane()->GetOrigin();
}

std::optional<ZORMathLine> Flat::LineTowards(const Flat& other, const ZORMathPoint& hint) const {
  if (Line()) return *Line();
  if (Axis().IsParallel(other.Axis())) return std::nullopt;
  // This direction is the part of the other axis that lies in this plane, square to the line where
  // two planes meet.
  return ZORMathLine(Project(hint), Axis().Cross(other.Axis()).Cross(Axis()).Normalized());
}

ZORMathVector Flat::Leg(const Flat& other, const ZORMathPoint& pick) const {
  const ZORMathVector direction = LineTowards(other, pick).value().GetDirection();
  const ZORMathPoint apex = PointNearestTo(other, pick);
  // Two lines crossing at 60 degrees give 60 or 120, depending on the sides picked here.
  double side = direction.Dot(pick - apex);
  // A pick at the apex chooses no side; the element itself then does.
  if (std::abs(side) < kCoincidenceTolerance) side = direction.Dot(Middle() - apex);
  return side < 0 ? -direction : direction;
}

}  // namespace facetted
