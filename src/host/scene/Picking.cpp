#include "Picking.h"

#include <algorithm>
#include <tuple>

#include "Beam.h"

namespace {

// A point or line this many pixels behind a face still lies on it: tessellations are rough.
constexpr double kOnFacePixels = 2;
// How much deeper than the face under the pointer, in radii of the beam, its edges may lie.
constexpr double kSlantAllowance = 8;

// An element of a mesh that the beam met. The point and the normal are in the mesh's frame.
struct Hit {
  std::vector<ZORRep*> reps;
  int subElement = 0;
  ZORMeshKind kind = ZORMeshKind::Triangles;
  Beam::Approach approach;
  ZORMathVector normal;
};

ZORMathVector NormalAt(const ZORMesh& mesh, std::size_t triangle, const Beam::Crossing& at) {
  const std::span<const ZORMathVector> normals = mesh.GetNormals();
  if (normals.empty()) {
    const ZORMathPoint& first = mesh.GetCorner(triangle, 0);
    return (mesh.GetCorner(triangle, 1) - first).Cross(mesh.GetCorner(triangle, 2) - first);
  }
  return normals[mesh.GetIndex(triangle, 0)] * (1 - at.u - at.v) +
         normals[mesh.GetIndex(triangle, 1)] * at.u + normals[mesh.GetIndex(triangle, 2)] * at.v;
}

// Follows a beam through the scene, front to back, as far as something can still be seen.
class Cast {
 public:
  Cast(const ZORRep& scene, const Beam& beam, bool seeThrough)
      : sceneBeam_(beam), seeThrough_(seeThrough) {
    VisitChildren(scene, beam);
  }

  // The nearest face.
  std::optional<Hit> face;
  // The nearest element of each mesh of points or segments; faces may hide some.
  std::vector<Hit> wires;

 private:
  double FaceDepth() const { return face ? face->approach.depth : kNever; }

  double Limit() const {
    if (!face || seeThrough_) return kNever;
    return FaceDepth() + kSlantAllowance * sceneBeam_.RadiusAt(FaceDepth());
  }

  void VisitChildren(const ZORRep& bag, const Beam& beam) {
    bag.GetChildTree().Search([&](const ZORMathBox& box) { return beam.Enter(box); },
                              [&] { return Limit(); },
                              [&](std::uint32_t child) { Visit(*bag.GetChildren()[child], beam); });
  }

  void Visit(ZORRep& rep, const Beam& beam) {
    if (!CanBePicked(rep) || beam.Enter(rep.GetBox()) >= Limit()) return;
    reps_.push_back(&rep);
    if (rep.IsBag()) VisitChildren(rep, rep.GetMatrix() ? beam.Into(*rep.GetMatrix()) : beam);
    for (int i = 0; i < rep.GetSubElementCount(); ++i) {
      const ZORMeshRef mesh = rep.GetMesh(i);
      if (!mesh) continue;
      if (mesh->GetKind() == ZORMeshKind::Triangles)
        VisitTriangles(*mesh, i, beam);
      else
        VisitWire(*mesh, i, beam);
    }
    reps_.pop_back();
  }

  void VisitTriangles(const ZORMesh& mesh, int subElement, const Beam& beam) {
    const Beam axis{beam.origin, beam.direction, 0, 0, beam.start};
    const auto test = [&](std::uint32_t i) {
      const auto at = axis.Pierce(mesh.GetCorner(i, 0), mesh.GetCorner(i, 1), mesh.GetCorner(i, 2));
      if (!at || at->depth >= FaceDepth()) return;
      const Beam::Approach approach{axis.origin + axis.direction * at->depth, at->depth};
      face = Hit{reps_, subElement, mesh.GetKind(), approach, NormalAt(mesh, i, *at)};
    };
    mesh.GetTree().Search([&](const ZORMathBox& box) { return axis.Enter(box); },
                          [&] { return FaceDepth(); }, test);
  }

  void VisitWire(const ZORMesh& mesh, int subElement, const Beam& beam) {
    std::optional<Beam::Approach> best;
    const auto test = [&](std::uint32_t i) {
      const auto at = beam.Pass(mesh.GetCorner(i, 0), mesh.GetCorner(i, mesh.GetCornerCount() - 1));
      if (at && at->depth < Limit() && (!best || at->miss < best->miss)) best = at;
    };
    mesh.GetTree().Search([&](const ZORMathBox& box) { return beam.Enter(box); },
                          [&] { return Limit(); }, test);
    if (best) wires.push_back({reps_, subElement, mesh.GetKind(), *best, -beam.direction});
  }

  Beam sceneBeam_;
  bool seeThrough_;
  std::vector<ZORRep*> reps_;
};

Beam BeamThrough(const PickQuery& query, const ZORMathPoint2D& pixel, double reach) {
  const ZOR3DViewpoint& camera = query.viewpoint;
  const ZORRay ray = camera.ComputeRayFromPixel(pixel, query.viewport);
  const double radius = reach * camera.GetPixelSize(camera.GetTarget(), query.viewport);
  if (camera.GetProjectionType() == ZORProjectionType::Parallel)
    return {ray.origin, ray.direction, radius};
  return {ray.origin, ray.direction, 0, radius / camera.GetFocusDistance(), 0};
}

ZORPickPath ToPickPath(const Hit& hit) {
  ZORRepPath path;
  for (ZORRep* rep : hit.reps) path.AddRep(rep);
  if (hit.reps.back()->GetSubElementCount() > 1) path.SetSubElementList({hit.subElement});
  const ZORMathTransformation matrix = path.GetMatrix();
  return {std::move(path), matrix * hit.approach.point, (matrix * hit.normal).Normalized()};
}

bool IsSeen(const ZORRep& scene, const PickQuery& query, const ZORMathPoint& point) {
  const ZOR3DViewpoint& camera = query.viewpoint;
  const Beam beam = BeamThrough(query, camera.ComputePixelFromModel(point, query.viewport), 0);
  const std::optional<Hit> face = Cast(scene, beam, false).face;
  const double allowance = kOnFacePixels * camera.GetPixelSize(point, query.viewport);
  return !face || face->approach.depth + allowance >= (point - beam.origin).Dot(beam.direction);
}

}  // namespace

std::vector<ZORPickPath> PickInScene(ZORRep& scene, const PickQuery& query) {
  std::vector<ZORPickPath> picks = PickScreenParts(scene, query);
  if (picks.size() >= query.maxCount) return picks;

  Cast cast(scene, BeamThrough(query, query.pixel, query.reach), query.seeThrough);
  std::ranges::stable_sort(cast.wires, {}, [](const Hit& hit) {
    return std::tuple(hit.kind, hit.approach.miss, hit.approach.depth);
  });
  for (const Hit& hit : cast.wires) {
    ZORPickPath pick = ToPickPath(hit);
    if (!query.seeThrough && !IsSeen(scene, query, pick.GetGlobalIntersection())) continue;
    picks.push_back(std::move(pick));
    if (picks.size() >= query.maxCount) return picks;
  }
  if (cast.face) picks.push_back(ToPickPath(*cast.face));
  return picks;
}
