#include "Solids.h"

#include <cmath>

#include "ZOR3DBodyRep.h"

namespace facetted {
namespace {

// The solid angle that the triangle spans as seen from the point, signed by the triangle's sense.
double SolidAngle(const Simplex& triangle, const ZORMathPoint& point) {
  const ZORMathVector a = triangle.corner[0] - point;
  const ZORMathVector b = triangle.corner[1] - point;
  const ZORMathVector c = triangle.corner[2] - point;
  const double la = a.Norm();
  const double lb = b.Norm();
  const double lc = c.Norm();
  const double spanned = a.Dot(b.Cross(c));
  const double below = la * lb * lc + a.Dot(b) * lc + a.Dot(c) * lb + b.Dot(c) * la;
  return 2 * std::atan2(spanned, below);
}

// How many times the closed mesh winds about the point: 0 outside, 1 inside (-1 when the mesh is
// turned inside out).
double WindingNumber(const MeshGroup& group, const ZORMathPoint& point) {
  double angle = 0;
  group.ForEach(ZORMeshKind::Triangles,
                [&](const Simplex& triangle) { angle += SolidAngle(triangle, point); });
  return angle / (4 * ZORPI);
}

bool IsIn(const ZORMathBox& box, const ZORMathPoint& point) {
  return !box.IsEmpty() && box.SquareDistanceTo({point, point}) == 0;
}

// Closed meshes bound matter, but for those of a body that is known to be a shell.
bool BoundsMatter(const MeshGroup& group) {
  const auto* body = dynamic_cast<const ZOR3DBodyRep*>(group.holder);
  return (!body || body->HoldsMatter()) && group.IsClosed();
}

ZORMathBox BoxOf(const MeshGroup& group) {
  ZORMathBox box;
  group.ForEach(ZORMeshKind::Triangles, [&](const Simplex& triangle) {
    for (const ZORMathPoint& corner : triangle.Corners()) box.Add(corner);
  });
  return box;
}

}  // namespace

Solids::Solids(const Shape& shape) {
  shape.ForEachGroup([&](const MeshGroup& group) {
    if (BoundsMatter(group)) solids_.push_back({group, BoxOf(group)});
  });
}

bool Solids::Hold(const ZORMathPoint& point) const {
  for (const Solid& solid : solids_) {
    if (IsIn(solid.box, point) && std::abs(WindingNumber(solid.group, point)) > 0.5) return true;
  }
  return false;
}

std::optional<ZORMathPoint> Solids::Holding(const Shape& other) const {
  std::optional<ZORMathPoint> held;
  if (IsEmpty()) return held;
  other.ForEachGroup([&](const MeshGroup& group) {
    for (const ZORMeshRef& mesh : group.meshes) {
      const ZORMathPoint corner = ElementOf(*mesh, 0, group.toScene).corner[0];
      if (!held && Hold(corner)) held = corner;
    }
  });
  return held;
}

}  // namespace facetted
