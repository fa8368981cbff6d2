/*
 * Handles infinite lines and planes as an origin and a direction, with one flag to tell them
 * apart. A flat is read from a cell or an infinite body, compared and projected in closed form,
 * and turned into a bounded kernel shape only when one is asked for. Two flats meet by least
 * squares, while a flat against another body is replaced by a piece sized from that body's box.
 */
#include "Flat.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <vector>

#include "Kernel.h"
#include "fit/LeastSquares.h"

namespace kernel {
namespace {

// Unit vectors that span what is at right angles to the flat.
std::vector<ZORMathVector> NormalsOf(const Flat& flat) {
  if (flat.isPlane) return {flat.direction};
  const ZORMathVector across = flat.direction.AnyPerpendicular();
  return {across, flat.direction.Cross(across)};
}

}  // namespace

std::optional<Flat> Flat::Carrying(const ZORCell& cell) {
  if (const auto* face = dynamic_cast<const ZORFace*>(&cell)) {
    const ZORPlane_var plane = face->GetSurface();
    if (plane) return Flat{plane->GetPlane().GetOrigin(), plane->GetPlane().GetNormal(), true};
  } else if (const auto* edge = dynamic_cast<const ZOREdge*>(&cell); edge && edge->GetCurve()) {
    const ZORMathForm form = edge->GetCurve()->GetMathForm();
    const auto* line = std::get_if<ZORMathLine>(&form);
    if (line) return Flat{line->GetOrigin(), line->GetDirection(), false};
  }
  return std::nullopt;
}

std::optional<Flat> Flat::Of(const ZORBody& body) {
  if (!body.IsInfinite()) return std::nullopt;
  return Carrying(*body.GetCell(body.GetDimension(), 0));
}

// In the mixed case a line is parallel to a plane when it is at right angles to the normal.
bool Flat::IsParallelTo(const Flat& other, double radians) const {
  return isPlane == other.isPlane ? direction.IsParallel(other.direction, radians)
                                  : direction.IsOrthogonal(other.direction, radians);
}

// For the point (1, 2, 5) and the direction z through the origin, the part along is (0, 0, 5): a
// plane gives (1, 2, 0), a line (0, 0, 5).
ZORMathPoint Flat::Project(const ZORMathPoint& point) const {
  const ZORMathVector along = direction * direction.Dot(point - origin);
  return isPlane ? point - along : origin + along;
}

TopoDS_Shape Flat::PieceAround(const ZORMathPoint& centre, double reach) const {
  const gp_Pnt foot = ToKernel(Project(centre));
  if (!isPlane) return BRepBuilderAPI_MakeEdge(gp_Lin(foot, ToKernel(direction)), -reach, reach);
  return BRepBuilderAPI_MakeFace(gp_Pln(foot, ToKernel(direction)), -reach, reach, -reach, reach);
}

ZORBody_var Flat::ToBody() const {
  return MakeBody(PieceAround(origin, kMaximalLimit), /*isInfinite=*/true);
}

ZORMathPoint MeetingPoint(const Flat& first, const Flat& second) {
  const ZORMathPoint between = Midpoint(first.origin, second.origin);
  fit::LeastSquares shift;
  for (const Flat& flat : {first, second}) {
    for (const ZORMathVector& normal : NormalsOf(flat)) {
      // The shift from the midpoint must reach the flat along each normal: one equation for a
      // plane, two for a line.
      shift.AddEquation({normal.x, normal.y, normal.z}, normal.Dot(flat.origin - between));
    }
  }
  // For flats at a small angle the weakest singular value is half that angle times the strongest.
  const std::vector<double> solution = shift.Solve(kParallelFlats / 2);
  return between + ZORMathVector(solution[0], solution[1], solution[2]);
}

TopoDS_Shape ShapeNear(const ZORBody& body, const ZORBody& other) {
  const std::optional<Flat> flat = Flat::Of(body);
  if (!flat) return ShapeOf(body);
  constexpr double kMargin = 1.0;
  const ZORMathBox box = other.GetBoundingBox();
  // The box centre may lie off the flat, so that gap adds to the reach. With a diagonal of 5 and a
  // gap of 10 the reach is 16: a point of the box is at most 12.5 from its foot, but at least 13.5
  // from the border.
  const double away = flat->Project(box.Centre()).DistanceTo(box.Centre());
  return flat->PieceAround(box.Centre(), box.Diagonal() + away + kMargin);
}

}  // namespace kernel
