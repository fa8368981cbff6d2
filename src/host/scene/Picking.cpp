#include "Picking.h"

#include <algorithm>
#include <utility>

namespace {

// A point or line this many pixels behind a face still lies on it: tessellations are rough.
constexpr double kOnFacePixels = 2;
// How much deeper than the face under the pointer, in radii of the beam, its edges may lie.
constexpr double kSlantAllowance = 8;

// An element of a mesh that the beam met. The point and the normal are in the mesh's frame.
struct Hit {
  std::vector<ZORRep*> reps;
  int subElement = 0;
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

// The deferred reps whose boxes the beam enters. Their boxes hold the meshes that they will have,
// so no other rep can hold a mesh that the beam meets.
void GatherDeferred(const ZORRep& bag, const Beam& beam, std::vector<const ZORRep*>& deferred) {
  const auto enter = [&](const ZORMathBox& box) { return beam.Enter(box); };
  bag.GetChildTree().Search(
      enter, [] { return kNever; },
      [&](std::uint32_t i) {
        const ZORRep& child = *bag.GetChildren()[i];
        if (!CanBePicked(child) || !child.HasDeferredBelow()) return;
        if (child.IsDeferred()) {
          deferred.push_back(&child);
        } else {
          GatherDeferred(child, child.GetMatrix() ? beam.Into(*child.GetMatrix()) : beam, deferred);
        }
      });
}

// Makes them before the cast walks the trees that making them changes, so that the cast meets the
// meshes and boxes that they keep.
void MakeDeferredAlong(const ZORRep& scene, const Beam& beam) {
  if (!scene.HasDeferredBelow()) return;
  std::vector<const ZORRep*> deferred;
  GatherDeferred(scene, beam, deferred);
  MakeDeferred(deferred);
}

// Follows a beam through the scene, front to back and up to a depth, looking at one kind of mesh.
class Cast {
 public:
  Cast(const ZORRep& scene, const Beam& beam, ZORMeshKind kind, double limit = kNever)
      : kind_(kind), limit_(limit) {
    MakeDeferredAlong(scene, beam);
    VisitChildren(scene, beam);
  }

  // The nearest triangle; or, of each mesh of points or segments, the element nearest to the axis.
  std::vector<Hit> hits;

 private:
  template <class Visitor>
  void Search(const ZORBoxTree& tree, const Beam& beam, const Visitor& visitor) {
    tree.Search([&](const ZORMathBox& box) { return beam.Enter(box); }, [&] { return limit_; },
                visitor);
  }

  void VisitChildren(const ZORRep& bag, const Beam& beam) {
    Search(bag.GetChildTree(), beam, [&](std::uint32_t i) { Visit(*bag.GetChildren()[i], beam); });
  }

  void Visit(ZORRep& rep, const Beam& beam) {
    if (!CanBePicked(rep) || (rep.IsBag() && beam.Enter(rep.GetBox()) >= limit_)) return;
    reps_.push_back(&rep);
    if (rep.IsBag()) VisitChildren(rep, rep.GetMatrix() ? beam.Into(*rep.GetMatrix()) : beam);
    for (int i = 0; i < rep.GetSubElementCount(); ++i) {
      const ZORMeshRef mesh = rep.GetMesh(i);
      if (!mesh || mesh->GetKind() != kind_) continue;
      if (kind_ == ZORMeshKind::Triangles)
        VisitTriangles(*mesh, i, beam);
      else
        VisitWire(*mesh, i, beam);
    }
    reps_.pop_back();
  }

  void VisitTriangles(const ZORMesh& mesh, int subElement, const Beam& beam) {
    Search(mesh.GetTree(), beam, [&](std::uint32_t i) {
      const auto at = beam.Pierce(mesh.GetCorner(i, 0), mesh.GetCorner(i, 1), mesh.GetCorner(i, 2));
      if (!at || at->depth >= limit_) return;
      limit_ = at->depth;
      const Beam::Approach approach{beam.origin + beam.direction * at->depth, at->depth};
      hits = {{reps_, subElement, approach, NormalAt(mesh, i, *at)}};
    });
  }

  void VisitWire(const ZORMesh& mesh, int subElement, const Beam& beam) {
    std::optional<Beam::Approach> best;
    Search(mesh.GetTree(), beam, [&](std::uint32_t i) {
      const auto at = beam.Pass(mesh.GetCorner(i, 0), mesh.GetCorner(i, mesh.GetCornerCount() - 1));
      if (at && at->depth < limit_ && (!best || at->miss < best->miss)) best = at;
    });
    if (best) hits.push_back({reps_, subElement, *best, -beam.direction});
  }

  ZORMeshKind kind_;
  double limit_;
  std::vector<ZORRep*> reps_;
};

ZORPickPath ToPickPath(const Hit& hit) {
  ZORRepPath path;
  for (ZORRep* rep : hit.reps) path.AddRep(rep);
  if (hit.reps.back()->GetSubElementCount() > 1) path.SetSubElementList({hit.subElement});
  const ZORMathTransformation matrix = path.GetMatrix();
  return {std::move(path), matrix * hit.approach.point, (matrix * hit.normal).Normalized()};
}

// Whether a face covers the place that lies so many pixels behind the point.
bool HasFaceBefore(const ZORRep& scene, PickQuery query, const ZORMathPoint& point, double pixels) {
  query.pixel = query.viewpoint.ComputePixelFromModel(point, query.viewport);
  const Beam beam = query.GetBeam(0);
  const double depth = beam.DepthOf(point) + pixels * query.GetPixelSize();
  return !Cast(scene, beam, ZORMeshKind::Triangles, depth).hits.empty();
}

// Appends the points or the lines that are seen, those nearest to the pointer first.
void PickWires(const ZORRep& scene, const PickQuery& query, ZORMeshKind kind, double limit,
               std::vector<ZORPickPath>& picks) {
  if (picks.size() >= query.maxCount) return;
  std::vector<Hit> hits = Cast(scene, query.GetBeam(query.reach), kind, limit).hits;
  std::ranges::stable_sort(
      hits, {}, [](const Hit& hit) { return std::pair(hit.approach.miss, hit.approach.depth); });
  for (auto hit = hits.begin(); hit != hits.end() && picks.size() < query.maxCount; ++hit) {
    ZORPickPath pick = ToPickPath(*hit);
    if (query.seeThrough ||
        !HasFaceBefore(scene, query, pick.GetGlobalIntersection(), -kOnFacePixels))
      picks.push_back(std::move(pick));
  }
}

bool IsNoDetail(const ZORPickPath& pick) {
  return std::ranges::none_of(pick.GetReps(),
                              [](const ZORRep_var& rep) { return rep->IsDetail(); });
}

}  // namespace

Beam PickQuery::GetBeam(double pixels) const {
  const ZORRay ray = viewpoint.ComputeRayFromPixel(pixel, viewport);
  return {ray.origin, ray.direction, pixels * GetPixelSize()};
}

std::optional<ZORPickPath> PickFace(const ZORRep& scene, const PickQuery& query) {
  const std::vector<Hit> hits = Cast(scene, query.GetBeam(0), ZORMeshKind::Triangles).hits;
  if (hits.empty()) return std::nullopt;
  return ToPickPath(hits.front());
}

std::vector<ZORPickPath> PickInScene(ZORRep& scene, const PickQuery& query) {
  std::vector<ZORPickPath> picks;
  std::vector<ZORPickPath> details;
  for (ZORPickPath& part : PickScreenParts(scene, query))
    (IsNoDetail(part) ? picks : details).push_back(std::move(part));

  const std::optional<ZORPickPath> face = PickFace(scene, query);
  double limit = kNever;
  if (face && !query.seeThrough) {
    const Beam beam = query.GetBeam(query.reach);
    limit = beam.DepthOf(face->GetGlobalIntersection()) + kSlantAllowance * beam.radius;
  }
  PickWires(scene, query, ZORMeshKind::Points, limit, picks);
  PickWires(scene, query, ZORMeshKind::Segments, limit, picks);

  const auto sunk = std::ranges::stable_partition(details, [&](const ZORPickPath& detail) {
    return !HasFaceBefore(scene, query, detail.GetGlobalIntersection(), kOnFacePixels);
  });
  if (face) details.insert(sunk.begin(), *face);
  picks.insert(picks.end(), details.begin(), details.end());
  return picks;
}
