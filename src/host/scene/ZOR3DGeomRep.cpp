/*
 * Builds the meshes of basic 3D shapes: points, segments, curves, arcs, plane patches, axes and
 * cones. Each constructor makes its meshes up front and hands them to ZOR3DGeomRep, where GetMesh
 * finds them by sub-element. Arcs pass through ZORArcCircle, whose Sample strings PointAt results
 * into a polyline; Cone uses the same PointAt for its rim.
 */
#include "ZOR3DGeomRep.h"

#include <algorithm>
#include <cmath>

#include "ZORRender.h"

namespace {

constexpr double kTwoPi = 2 * ZORPI;
constexpr double kArcStep = kTwoPi / 96;

ZORMeshRef Segment(const ZORMathPoint& start, const ZORMathPoint& end) {
  return ZORMesh::MakeLines({start, end});
}

ZORMeshRef Cone(const ZORMathPoint& tip, const ZORMathPoint& base, double radius, int sides) {
  const ZORMathVector axis = tip - base;
  const ZORArcCircle rim{base, axis, radius, axis.AnyPerpendicular(), 0, kTwoPi};
  std::vector<ZORMathPoint> points{tip, base};
  std::vector<std::uint32_t> indices;
  const auto count = static_cast<std::uint32_t>(sides);
  for (std::uint32_t side = 0; side < count; ++side) {
    points.push_back(rim.PointAt(kTwoPi * side / count));
    // Points 0 and 1 are the tip and the base's centre, and the rim starts at 2. With four sides
    // the last one has here 5 and next 2, which closes the rim.
    const std::uint32_t here = 2 + side;
    const std::uint32_t next = 2 + (side + 1) % count;
    indices.insert(indices.end(), {0, here, next, 1, next, here});
  }
  return ZORMesh::MakeTriangles(std::move(points), std::move(indices));
}

}  // namespace

ZORMeshRef ZOR3DGeomRep::GetMesh(int subElement) const {
  const auto index = static_cast<std::size_t>(subElement);
  return index < meshes_.size() ? meshes_[index] : nullptr;
}

ZOR3DPointRep::ZOR3DPointRep(const ZORMathPoint& point, ZORSymbolType symbol)
    : ZOR3DGeomRep({ZORMesh::MakePoints({point})}), symbol_(symbol) {}

void ZOR3DPointRep::DrawContent(ZORRender& render) { render.DrawMarker(GetPoint(), symbol_); }

ZOR3DLineRep::ZOR3DLineRep(const ZORMathPoint& start, const ZORMathPoint& end)
    : ZOR3DGeomRep({Segment(start, end)}) {}

ZOR3DCurveRep::ZOR3DCurveRep(std::vector<ZORMathPoint> points)
    : ZOR3DGeomRep({ZORMesh::MakeLines(std::move(points))}) {}

ZORMathPoint ZORArcCircle::PointAt(double angle) const {
  // The start direction must be at a right angle to the normal, or second is shorter than a unit
  // and the arc is no circle.
  const ZORMathVector first = startDirection.Normalized();
  const ZORMathVector second = normal.Normalized().Cross(first);
  return center + (first * std::cos(angle) + second * std::sin(angle)) * radius;
}

std::vector<ZORMathPoint> ZORArcCircle::Sample() const {
  // The angles can come from a file: more than a turn, or no number at all, draws one turn.
  const double asked = endAngle - startAngle;
  // Written so that a NaN fails the comparison and takes the full turn.
  const double sweep = std::abs(asked) <= kTwoPi ? asked : kTwoPi;
  // A step is at most 3.75 degrees: a sweep of 20 needs 5.33, so 6 steps and 7 points. Even an
  // empty sweep gets 2 steps.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / kArcStep)));
  std::vector<ZORMathPoint> points;
  for (int step = 0; step <= steps; ++step)
    points.push_back(PointAt(startAngle + sweep * step / steps));
  return points;
}

ZOR3DArcCircleRep::ZOR3DArcCircleRep(const ZORArcCircle& arc)
    : ZOR3DGeomRep({ZORMesh::MakeLines(arc.Sample())}), arc_(arc) {}

// u and v reach from the centre to the middles of the sides, so the patch is twice as long each
// way.
ZOR3DPlanRep::ZOR3DPlanRep(const ZORMathPoint& origin, const ZORMathVector& u,
                           const ZORMathVector& v)
    : ZOR3DGeomRep({ZORMesh::MakeTriangles(
          {origin - u - v, origin + u - v, origin + u + v, origin - u + v}, {0, 1, 2, 0, 2, 3})}) {}

ZOR3DAxisRep::ZOR3DAxisRep(const ZORMathAxis& axis, double length)
    : ZOR3DGeomRep({Segment(axis.origin, axis.origin + axis.first * length),
                    Segment(axis.origin, axis.origin + axis.second * length),
                    Segment(axis.origin, axis.origin + axis.third * length)}) {}

ZOR3DSimpleConeRep::ZOR3DSimpleConeRep(const ZORMathPoint& tip, const ZORMathPoint& base,
                                       double radius, int sides)
    : ZOR3DGeomRep({Cone(tip, base, radius, sides)}) {}
