/*
 * Gathers the meshes below a placed rep, or one mesh alone, into groups and hands out their
 * elements in scene coordinates. The constructors settle the top and its placement; ForEachGroup
 * walks down from there, building up the matrix bag by bag, and both Elements and Category are
 * visitors of that walk. Triangles count as a volume instead of a surface when a hash summed over
 * their group's outlines comes to zero.
 */
#include "Shape.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <span>
#include <unordered_map>

#include "PointKey.h"
#include "ZOR3DGeomRep.h"

namespace facetted {
namespace {

// The finaliser of the SplitMix64 generator: every bit of the input affects every bit of the
// output.
std::uint64_t Scramble(std::uint64_t bits) {
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
  return bits ^ (bits >> 31);
}

std::uint64_t HashOf(const ZORMathPoint& point) {
  // Scramble maps 0 to 0, so a hash begun at 0 would stay there through steps whose bits are all
  // zero.
  std::uint64_t hash = 1;
  for (const double step : KeyOf(point)) hash = Scramble(hash + std::bit_cast<std::uint64_t>(step));
  return hash;
}

// A sum over the sides of all triangles in which opposite sides cancel; an open mesh is taken for
// closed once in 2^64 times. Those that cancel by index are left out of the mesh's outline
// already; the copies of a point along a seam cancel by its key.
std::uint64_t OutlineHash(const ZORMesh& mesh) {
  // Scrambling `from` once more than `to` tells the two directions apart; a plain sum would be the
  // same both ways, and open sides would cancel too.
  const auto directed = [](std::uint64_t from, std::uint64_t to) {
    return Scramble(Scramble(from) + to);
  };
  const std::span<const ZORMathPoint> points = mesh.GetPoints();
  std::uint64_t sum = 0;
  for (const ZORMesh::Side& side : mesh.GetOutline()) {
    const std::uint64_t from = HashOf(points[side.from]);
    const std::uint64_t to = HashOf(points[side.to]);
    // A side from a to b adds exactly the negative of one from b to a, in whatever order they
    // come, as unsigned sums wrap. Two sides that run the same way do not cancel, so neighbouring
    // triangles must be wound alike to close.
    sum += directed(from, to) - directed(to, from);
  }
  return sum;
}

bool IsSymbol(const ZORRep& rep) {
  return !rep.IsBag() &&
         (dynamic_cast<const ZOR3DPlanRep*>(&rep) || dynamic_cast<const ZOR3DAxisRep*>(&rep));
}

// None gives way to the other and Complex absorbs it, so the order of mixing does not matter: Edge
// with Edge stays Edge, Edge with Point becomes Complex.
ZORMeasureCategory Mix(ZORMeasureCategory first, ZORMeasureCategory second) {
  if (first == ZORMeasureCategory::None || first == second) return second;
  return second == ZORMeasureCategory::None ? first : ZORMeasureCategory::Complex;
}

ZORMeasureCategory CategoryOf(const MeshGroup& group) {
  auto category = ZORMeasureCategory::None;
  if (group.Holds(ZORMeshKind::Triangles)) {
    category = group.IsClosed() ? ZORMeasureCategory::Volume : ZORMeasureCategory::Surface;
  }
  if (group.Holds(ZORMeshKind::Segments)) category = Mix(category, ZORMeasureCategory::Edge);
  if (group.Holds(ZORMeshKind::Points)) category = Mix(category, ZORMeasureCategory::Point);
  return category;
}

}  // namespace

Simplex ElementOf(const ZORMesh& mesh, std::size_t element, const ZORMathTransformation& toScene) {
  Simplex simplex;
  simplex.count = static_cast<int>(mesh.GetCornerCount());
  for (std::size_t corner = 0; corner < mesh.GetCornerCount(); ++corner) {
    simplex.corner[corner] = toScene * mesh.GetCorner(element, corner);
  }
  return simplex;
}

ZORMathTransformation Below(const ZORMathTransformation& father, const ZORRep& rep) {
  return rep.GetMatrix() ? father * *rep.GetMatrix() : father;
}

bool MeshGroup::Holds(ZORMeshKind kind) const {
  return std::any_of(meshes.begin(), meshes.end(),
                     [&](const ZORMeshRef& mesh) { return mesh->GetKind() == kind; });
}

bool MeshGroup::IsClosed() const {
  // One sum over all triangle meshes lets a side of one face cancel against its neighbour's, so
  // faces that are open alone can close together.
  std::uint64_t outline = 0;
  for (const ZORMeshRef& mesh : meshes) {
    if (mesh->GetKind() == ZORMeshKind::Triangles) outline += OutlineHash(*mesh);
  }
  // Without triangles the sum is zero as well, hence the second test.
  return outline == 0 && Holds(ZORMeshKind::Triangles);
}

void MeshGroup::ForEach(ZORMeshKind kind, const std::function<void(const Simplex&)>& visit) const {
  for (const ZORMeshRef& mesh : meshes) {
    if (mesh->GetKind() != kind) continue;
    for (std::size_t i = 0; i < mesh->GetElementCount(); ++i) visit(ElementOf(*mesh, i, toScene));
  }
}

// A hidden path leaves the top null unless hidden reps are included; the shape then has a default
// box and no groups.
Shape::Shape(const ZORRepPath& path, bool includeHidden)
    : top_(includeHidden || !path.IsHidden() ? path.GetLeaf() : nullptr),
      holder_(path.Size() > 1 ? path.GetReps().end()[-2] : nullptr),
      toScene_(path.GetMatrix()),
      subElements_(path.GetSubElementList()),
      includeHidden_(includeHidden) {
  // The search walks the boxes below the top, which making a deferred body's cells changes.
  if (top_) MakeDeferredBelow(*top_);
}

Shape::Shape(const ZORMeshRef& mesh, const ZORMathTransformation& toScene)
    : top_(MakeRef<ZOR3DGeomRep>(std::vector{mesh})), toScene_(toScene) {}

ZORMathBox Shape::Box() const {
  if (!top_) return {};
  if (!top_->IsBag()) return top_->GetBox().Transformed(toScene_);
  const ZORBoxTree& tree = top_->GetChildTree();
  return tree.IsEmpty() ? ZORMathBox() : tree.Root().box.Transformed(toScene_);
}

// The walk asks this of children only, so a leaf at the top gives its meshes even if it is a
// symbol.
bool Shape::Counts(const ZORRep& rep) const {
  return !rep.IsBoundary() && (includeHidden_ || !rep.IsHidden()) && !IsSymbol(rep);
}

std::vector<int> Shape::SubElementsOf(const ZORRep& leaf) const {
  // The path's selection narrows the top alone; every other leaf gives all its sub-elements.
  if (&leaf == Top() && !subElements_.empty()) return subElements_;
  std::vector<int> all(static_cast<std::size_t>(leaf.GetSubElementCount()));
  std::iota(all.begin(), all.end(), 0);
  return all;
}

void Shape::AddMeshes(const ZORRep& leaf, MeshGroup& group) const {
  for (const int subElement : SubElementsOf(leaf)) {
    ZORMeshRef mesh = leaf.GetMesh(subElement);
    if (mesh && mesh->GetElementCount() > 0) group.meshes.push_back(std::move(mesh));
  }
}

void Shape::ForEachGroup(const std::function<void(const MeshGroup&)>& visit) const {
  if (top_) ForEachGroupAt(*top_, toScene_, visit);
}

// Leaves directly below one bag share a group and its placement, while a bag below starts a group
// of its own, visited before this one.
void Shape::ForEachGroupAt(const ZORRep& rep, const ZORMathTransformation& toScene,
                           const std::function<void(const MeshGroup&)>& visit) const {
  MeshGroup group{&rep, {}, toScene};
  if (!rep.IsBag()) AddMeshes(rep, group);
  for (const ZORRep_var& child : rep.GetChildren()) {
    if (!Counts(*child)) continue;
    if (child->IsBag()) {
      ForEachGroupAt(*child, Below(toScene, *child), visit);
    } else {
      AddMeshes(*child, group);
    }
  }
  if (!group.meshes.empty()) visit(group);
}

std::vector<Simplex> Shape::Elements(ZORMeshKind kind) const {
  std::vector<Simplex> elements;
  ForEachGroup([&](const MeshGroup& group) {
    group.ForEach(kind, [&](const Simplex& element) { elements.push_back(element); });
  });
  return elements;
}

ZORMeasureCategory Shape::Category(int* pointCount) const {
  auto category = ZORMeasureCategory::None;
  int points = 0;
  // Instances share their part's reps, which are looked at once.
  std::unordered_map<const ZORRep*, ZORMeasureCategory> known;
  ForEachGroup([&](const MeshGroup& group) {
    const auto [entry, isNew] = known.try_emplace(group.holder);
    if (isNew) entry->second = CategoryOf(group);
    category = Mix(category, entry->second);
    // Points are counted at each visit, outside the cache: a part with 3 points placed twice
    // counts 6.
    group.ForEach(ZORMeshKind::Points, [&](const Simplex&) { ++points; });
  });
  if (pointCount) *pointCount = points;
  return category;
}

}  // namespace facetted
