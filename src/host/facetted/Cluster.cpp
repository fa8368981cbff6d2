/*
 * Walks the nested box trees of a shape from its top down to single elements. `Enter` turns an
 * occurrence of a rep into clusters at the root of its trees; splitting then goes down one tree,
 * and at a leaf of a bag's tree it enters the children. Each occurrence shares its father, so the
 * chain that `Sag` and `Prolong` climb outlives the cluster that was split.
 */
#include "Cluster.h"

#include <algorithm>

#include "ZORBodyMesh.h"

namespace facetted {
namespace {

// Climbs first and adds on the way back, so the reps come from the outside in. The top is left
// out: for top, A, B it adds A, then B.
void AppendBelowTop(const Occurrence& place, ZORRepPath& path) {
  if (!place.father) return;
  AppendBelowTop(*place.father, path);
  path.AddRep(place.rep);
}

}  // namespace

// `Tree()` reads `mesh_` and `place_`, and the box reads `node_`, so the members must stay
// declared in this order.
Cluster::Cluster(const Shape& shape, Place place, const ZORMesh* mesh, int subElement)
    : shape_(&shape),
      place_(std::move(place)),
      mesh_(mesh),
      subElement_(subElement),
      node_(&Tree().Root()),
      box_(node_->box, place_->toScene, place_->frame) {}

std::vector<Cluster> Cluster::Roots(const Shape& shape) {
  std::vector<Cluster> roots;
  if (shape.Top()) {
    Enter(shape, std::make_shared<Occurrence>(Occurrence{shape.Top(), shape.ToScene(), {}}), roots);
  }
  return roots;
}

// Empty trees are skipped here, as a cluster starts at the root of its tree.
void Cluster::Enter(const Shape& shape, const Place& place, std::vector<Cluster>& clusters) {
  const ZORRep& rep = *place->rep;
  if (rep.IsBag()) {
    if (!rep.GetChildTree().IsEmpty()) clusters.push_back({shape, place, nullptr, 0});
    return;
  }
  for (const int subElement : shape.SubElementsOf(rep)) {
    const ZORMeshRef mesh = rep.GetMesh(subElement);
    if (mesh && !mesh->GetTree().IsEmpty()) {
      clusters.push_back({shape, place, mesh.get(), subElement});
    }
  }
}

// The sag goes by the size of a whole body, which no bag around its meshes is smaller than.
double Cluster::Sag() const {
  const ZORRep* bag = Rep();
  // A mesh that is itself the top has no father, so the shape's holder gives the size. Splitting
  // within a mesh does not lessen the sag.
  if (IsInMesh()) bag = place_->father ? place_->father->rep : shape_->Holder();
  return bag ? bag->GetBox().Diagonal() * kMeshSagRatio : 0;
}

Cluster::Cluster(const Cluster& tree, const ZORBoxTree::Node& node)
    : shape_(tree.shape_),
      place_(tree.place_),
      mesh_(tree.mesh_),
      subElement_(tree.subElement_),
      node_(&node),
      box_(node.box, place_->toScene, place_->frame) {}

std::vector<Cluster> Cluster::Split() const {
  std::vector<Cluster> parts;
  SplitInto(parts);
  return parts;
}

void Cluster::SplitInto(std::vector<Cluster>& parts) const {
  if (!node_->IsLeaf()) {
    parts.push_back(Cluster(*this, Tree().Left(*node_)));
    parts.push_back(Cluster(*this, Tree().Right(*node_)));
    return;
  }
  // These items are indices of children; in a mesh they would be elements, so callers stop at
  // `IsFinal`.
  for (const std::uint32_t item : Tree().Items(*node_)) {
    ZORRep& child = *Rep()->GetChildren()[item];
    // If no child counts or has a tree to enter, the split adds no parts.
    if (!shape_->Counts(child)) continue;
    const Occurrence below{&child, Below(place_->toScene, child), place_};
    Enter(*shape_, std::make_shared<Occurrence>(below), parts);
  }
}

std::vector<Simplex> Cluster::Elements() const {
  std::vector<Simplex> elements;
  elements.reserve(node_->count);
  for (const std::uint32_t item : Tree().Items(*node_)) {
    elements.push_back(ElementOf(*mesh_, item, place_->toScene));
  }
  return elements;
}

// Half the weighted mean of the heights of the corners' tangent planes, which is right to the
// second order.
double Cluster::BulgeAt(const ZORMathPoint& point) const {
  if (mesh_->GetNormals().empty()) return 0;
  const ZORMathPoint local = place_->toScene.Inverse() * point;
  const std::uint32_t item = std::ranges::min(Tree().Items(*node_), {}, [&](std::uint32_t each) {
    return ClosestPoint(ElementOf(*mesh_, each, {}), local).DistanceTo(local);
  });
  const Simplex triangle = ElementOf(*mesh_, item, {});
  const auto toCorner = [&](std::size_t i) { return triangle.corner[i % 3] - local; };
  double heights = 0;
  double weights = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const double weight = toCorner(i + 1).Cross(toCorner(i + 2)).Norm();
    // The weight is twice the area between the point and the other two corners, so the nearer
    // corner counts more. Midway along an edge of length 2 on a circle of radius 10, both heights
    // are 0.1, and half their mean is 0.05, close to the true 0.0501.
    heights += weight * mesh_->GetNormals()[mesh_->GetIndex(item, i)].Dot(toCorner(i));
    weights += weight;
  }
  // A triangle without area has no weights, and gives 0 instead of a division by zero.
  return weights > 0 ? heights / weights / 2 : 0;
}

ZORRepPath Cluster::Prolong(ZORRepPath path) const {
  AppendBelowTop(*place_, path);
  // Clears what the shape's own path selected, which would otherwise remain for a rep with a
  // single sub-element.
  path.SetSubElementList({});
  if (Rep()->GetSubElementCount() > 1) path.SetSubElementList({subElement_});
  return path;
}

const ZORBoxTree& Cluster::Tree() const { return mesh_ ? mesh_->GetTree() : Rep()->GetChildTree(); }

}  // namespace facetted
