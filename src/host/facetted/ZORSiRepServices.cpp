/*
 * Sums the area or volume of a path's triangles and finds how thick a wall is, with hidden reps
 * included. Area and volume feed groups of triangles to `MassSums`, and a total of 0 gives an
 * empty result, as it has no centre. Thickness runs a line through the whole body, takes the
 * crossing at the start as the wall, and looks for the nearest crossing of the opposite sense on
 * the side where the material lies.
 */
#include "ZORSiRepServices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "MassSums.h"
#include "Search.h"

using namespace facetted;

namespace {

// A line meets a triangle, and two crossings are one wall, within this many millimetres.
constexpr double kWallTolerance = 1e-6;

struct Crossing {
  // Of the surface and not of its facet, whose sag may well be as large as a curved wall is thick.
  double parameter = 0;
  bool leavesMaterial = false;  // when going along the line's direction
  bool facetHoldsOrigin = false;
};

std::vector<Crossing> CrossingsOf(const Shape& shape, const ZORMathLine& line) {
  std::vector<Crossing> crossings;
  const auto cost = [&](const OrientedBox& box) {
    return line.DistanceTo(box.Centre()) - box.Radius();
  };
  Search(shape, cost, kWallTolerance, [&](const Cluster& cluster, const Simplex& element) {
    if (!element.IsTriangle()) return;
    const ZORMathVector normal = element.AreaVector();
    if (normal.IsOrthogonal(line.GetDirection())) return;
    const double slope = normal.Dot(line.GetDirection());
    const double parameter = normal.Dot(element.corner[0] - line.GetOrigin()) / slope;
    const ZORMathPoint point = line.EvalPoint(parameter);
    // The tolerance keeps a crossing on an edge from slipping between two triangles. Both may then
    // report it, which does no harm: they have the same sense, and `ZORSiThickRep` skips those.
    if (ClosestPoint(element, point).DistanceTo(point) > kWallTolerance) return;
    const double bulge = cluster.BulgeAt(point) * slope / normal.Norm();
    // Tested without the bulge, as the start may lie on the facet while the surface is a sag away.
    crossings.push_back({parameter + bulge, slope > 0, std::abs(parameter) <= kWallTolerance});
  });
  return crossings;
}

ZORRepPath WholeBodyOf(const ZORRepPath& path) {
  ZORRepPath body;
  for (const ZORRep_var& rep : path.GetReps()) {
    // Dropping what is no bag widens the path from a face to its body, whose other faces hold the
    // opposite wall. The first rep stays in any case, so a path without bags does not end up
    // empty.
    if (rep->IsBag() || body.IsEmpty()) body.AddRep(rep);
  }
  return body;
}

}  // namespace

ZORFacettedArea ZORSiAreaRep(const ZORRepPath& path, ZORAreaMode mode) {
  const Shape shape(path, true);
  MassSums sums(shape.Box().Centre());
  shape.ForEachGroup([&](const MeshGroup& group) {
    if (mode == ZORAreaMode::WetArea && !group.IsClosed()) return;
    group.ForEach(ZORMeshKind::Triangles, [&](const Simplex& triangle) { sums.AddArea(triangle); });
  });
  if (sums.Mass() == 0) return {};
  return {sums.Mass(), sums.Centre()};
}

ZORFacettedVolume ZORSiVolAndInertiaRep(const ZORRepPath& path) {
  const Shape shape(path, true);
  const ZORMathPoint base = shape.Box().Centre();
  MassSums sums(base);
  shape.ForEachGroup([&](const MeshGroup& group) {
    if (!group.IsClosed()) return;
    // Each body is summed alone because the sign of its cones depends on which way its triangles
    // face: bodies of 8 and -2 add up to 10, not 6.
    MassSums body(base);
    group.ForEach(ZORMeshKind::Triangles, [&](const Simplex& triangle) { body.AddCone(triangle); });
    sums.AddUnsigned(body);
  });
  if (sums.Mass() == 0) return {};
  return {sums.Mass(), sums.Centre(), sums.Inertia()};
}

std::optional<double> ZORSiThickRep(const ZORMathPoint& point, const ZORMathVector& direction,
                                    const ZORRepPath& path) {
  ZORMathLine line;
  if (!line.Set(point, point + direction)) return std::nullopt;
  std::vector<Crossing> crossings = CrossingsOf(Shape(WholeBodyOf(path), true), line);
  std::ranges::sort(crossings, {}, [](const Crossing& crossing) {
    return std::pair(!crossing.facetHoldsOrigin, std::abs(crossing.parameter));
  });
  // The point lies on the surface or on a facet, so the first crossing stands for its wall.
  for (const Crossing& crossing : crossings) {
    const Crossing& wall = crossings.front();
    const double ahead = crossing.parameter - wall.parameter;
    if (crossing.leavesMaterial == wall.leavesMaterial) continue;
    // Material lies ahead of a wall that is entered and behind one that is left. A plate of 10
    // gives 10 along a direction into it and -10 along the opposite one.
    if ((wall.leavesMaterial ? -ahead : ahead) > kWallTolerance) {
      // Off the facet, the point itself is taken to be on the surface, so the distance counts from
      // it.
      return wall.facetHoldsOrigin ? ahead : crossing.parameter;
    }
  }
  return std::nullopt;
}
