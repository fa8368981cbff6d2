#include "Solids.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>
#include <unordered_map>

#include "PointKey.h"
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
// turned inside out). It needs every triangle, so it only settles what a ray leaves open.
double WindingNumber(const MeshGroup& group, const ZORMathPoint& point) {
  double angle = 0;
  group.ForEach(ZORMeshKind::Triangles,
                [&](const Simplex& triangle) { angle += SolidAngle(triangle, point); });
  return angle / (4 * ZORPI);
}

// Along no axis, face diagonal or space diagonal, so that a ray from a point of a model seldom
// meets an edge of its facets.
const ZORMathVector kRayDirection = ZORMathVector(0.5406, 0.3203, 0.7781).Normalized();

// A hit this near an edge of a triangle, as a share of it, may be counted on both sides of the
// edge.
constexpr double kGrazing = 1e-9;

struct Ray {
  ZORMathPoint origin;
  ZORMathVector direction;

  bool Meets(const ZORMathBox& box) const {
    double entry = 0;
    double exit = ZORMathBox::kFar;
    for (int axis = 0; axis < 3; ++axis) {
      if (direction[axis] == 0) {
        if (origin[axis] < box.low[axis] || origin[axis] > box.high[axis]) return false;
        continue;
      }
      const double first = (box.low[axis] - origin[axis]) / direction[axis];
      const double second = (box.high[axis] - origin[axis]) / direction[axis];
      entry = std::max(entry, std::min(first, second));
      exit = std::min(exit, std::max(first, second));
    }
    return entry <= exit;
  }
};

struct Crossings {
  int count = 0;
  bool grazed = false;

  void Add(const Ray& ray, const ZORMathPoint& a, const ZORMathPoint& b, const ZORMathPoint& c) {
    const ZORMathVector ab = b - a;
    const ZORMathVector ac = c - a;
    const ZORMathVector across = ray.direction.Cross(ac);
    const double determinant = ab.Dot(across);
    if (determinant == 0) return;
    const ZORMathVector fromA = ray.origin - a;
    const double u = fromA.Dot(across) / determinant;
    const ZORMathVector up = fromA.Cross(ab);
    const double v = ray.direction.Dot(up) / determinant;
    const double along = ac.Dot(up) / determinant;
    if (along <= 0 || u < -kGrazing || v < -kGrazing || u + v > 1 + kGrazing) return;
    if (u < kGrazing || v < kGrazing || u + v > 1 - kGrazing) grazed = true;
    ++count;
  }
};

// Whether a ray from the point leaves the closed mesh an odd number of times; nothing when it
// grazes an edge on its way. The group is in the frame of its meshes, which `toMesh` leads into.
std::optional<bool> RayLeavesOddly(const MeshGroup& group, const ZORMathTransformation& toMesh,
                                   const ZORMathPoint& point) {
  const ZORMathPoint origin = toMesh * point;
  const Ray ray{origin, toMesh * (point + kRayDirection) - origin};
  Crossings crossings;
  for (const ZORMeshRef& mesh : group.meshes) {
    if (mesh->GetKind() != ZORMeshKind::Triangles) continue;
    const auto cost = [&](const ZORMathBox& box) { return ray.Meets(box) ? 0.0 : 1.0; };
    mesh->GetTree().Search(
        cost, [] { return 0.5; },
        [&](std::uint32_t triangle) {
          crossings.Add(ray, mesh->GetCorner(triangle, 0), mesh->GetCorner(triangle, 1),
                        mesh->GetCorner(triangle, 2));
        });
  }
  if (crossings.grazed) return std::nullopt;
  return crossings.count % 2 == 1;
}

bool IsIn(const ZORMathBox& box, const ZORMathPoint& point) {
  for (int axis = 0; axis < 3; ++axis) {
    if (!(box.low[axis] <= point[axis] && point[axis] <= box.high[axis])) return false;
  }
  return true;
}

// Closed meshes bound matter, but for those of a body that is known to be a shell.
bool MayBoundMatter(const MeshGroup& group) {
  const auto* body = dynamic_cast<const ZOR3DBodyRep*>(group.holder);
  return !body || body->HoldsMatter();
}

// The points of the mesh that another mesh can share: for triangles, which meet others only along
// their outline, those on it. As many sides of the outline leave each of its points as reach it.
template <class Visit>
void ForEachSharedPoint(const ZORMesh& mesh, Visit visit) {
  const std::span<const ZORMathPoint> points = mesh.GetPoints();
  if (mesh.GetKind() != ZORMeshKind::Triangles) {
    for (const ZORMathPoint& point : points) visit(point);
    return;
  }
  for (const ZORMesh::Side& side : mesh.GetOutline()) visit(points[side.from]);
}

// Each shared point of the meshes, with its mesh and the first mesh that holds it.
struct SharedPoint {
  PointKey key;
  std::size_t mesh;
  std::size_t owner;
};

// In the order in which the meshes hold them. Sorting them once costs far less than a tree of
// their keys.
std::vector<SharedPoint> SharedPointsOf(const MeshGroup& group) {
  std::vector<SharedPoint> points;
  for (std::size_t mesh = 0; mesh < group.meshes.size(); ++mesh) {
    ForEachSharedPoint(*group.meshes[mesh], [&](const ZORMathPoint& point) {
      points.push_back({KeyOf(point), mesh, mesh});
    });
  }
  std::vector<std::size_t> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return points[a].key < points[b].key; });
  for (std::size_t i = 1; i < order.size(); ++i) {
    const SharedPoint& before = points[order[i - 1]];
    if (points[order[i]].key == before.key) points[order[i]].owner = before.owner;
  }
  return points;
}

// One mesh of each set of meshes that share corners. What keeps apart from the borders of a solid
// lies in it or out of it as such a set. The sets are joined in the order of the points, which
// decides the mesh that stands for each.
std::vector<std::size_t> OneMeshOfEachPiece(const MeshGroup& group) {
  std::vector<std::size_t> leader(group.meshes.size());
  std::iota(leader.begin(), leader.end(), 0);
  const auto find = [&](std::size_t mesh) {
    while (leader[mesh] != mesh) mesh = leader[mesh] = leader[leader[mesh]];
    return mesh;
  };
  for (const SharedPoint& point : SharedPointsOf(group)) {
    if (point.owner != point.mesh) leader[find(point.mesh)] = find(point.owner);
  }
  std::vector<std::size_t> pieces;
  for (std::size_t mesh = 0; mesh < leader.size(); ++mesh) {
    if (find(mesh) == mesh) pieces.push_back(mesh);
  }
  return pieces;
}

// At least the most that the move lengthens a vector: the root of the largest eigenvalue of MᵀM,
// bounded by its greatest row sum. It is 1 for a rotation, rounding aside.
double LargestStretch(const ZORMathTransformation& move) {
  const ZORMath3x3Matrix& matrix = move.GetMatrix();
  const ZORMath3x3Matrix square = matrix.Transposed() * matrix;
  double largest = 0;
  for (int row = 0; row < 3; ++row) {
    double sum = 0;
    for (int column = 0; column < 3; ++column) sum += std::abs(square(row, column));
    largest = std::max(largest, sum);
  }
  return std::sqrt(largest);
}

bool IsAtLeastAsWide(const ZORMathBox& box, double width) {
  if (box.IsEmpty()) return false;
  for (int axis = 0; axis < 3; ++axis) {
    if (box.high[axis] - box.low[axis] < width) return false;
  }
  return true;
}

// `toScene` leads from the frame of the rep's meshes and children. In it, a ball of that radius in
// the scene holds one of `radius / stretch`, and only boxes twice as wide along every axis can
// hold it. Leaves carry no matrix, so the box of a child bounds the meshes that a solid takes
// from it.
bool HasRoomBelow(const ZORRep& rep, const ZORMathTransformation& toScene, double radius) {
  const double width = 2 * radius / LargestStretch(toScene);
  ZORMathBox own;
  for (int subElement = 0; subElement < rep.GetSubElementCount(); ++subElement) {
    if (const ZORMeshRef mesh = rep.GetMesh(subElement)) own.Add(mesh->GetBox());
  }
  if (IsAtLeastAsWide(own, width)) return true;
  bool found = false;
  const auto cost = [&](const ZORMathBox& box) { return IsAtLeastAsWide(box, width) ? 0.0 : 1.0; };
  const auto limit = [&] { return found ? 0.0 : 0.5; };
  rep.GetChildTree().Search(cost, limit, [&](std::uint32_t item) {
    const ZORRep& child = *rep.GetChildren()[item];
    if (!found) found = !child.IsBag() || HasRoomBelow(child, Below(toScene, child), radius);
  });
  return found;
}

// The boxes in the scene of the groups of meshes, as a solid takes them in the frame of its
// meshes, less `margin` on every side.
std::vector<ZORMathBox> InnerBoxesOf(const Shape& shape, double margin) {
  std::vector<ZORMathBox> boxes;
  shape.ForEachGroup([&](const MeshGroup& group) {
    ZORMathBox own;
    for (const ZORMeshRef& mesh : group.meshes) own.Add(mesh->GetBox());
    if (own.IsEmpty()) return;
    ZORMathBox box = own.Transformed(group.toScene);
    for (int axis = 0; axis < 3; ++axis) {
      box.low[axis] += margin;
      box.high[axis] -= margin;
    }
    boxes.push_back(box);
  });
  return boxes;
}

}  // namespace

bool MayHold(const Shape& holder, const Shape& held, double room) {
  // Far more than moving a point into the frame of a solid and back changes it.
  constexpr double kRounding = 1e-6;  // millimetres
  const std::vector<ZORMathBox> solids = InnerBoxesOf(holder, room - kRounding);
  if (solids.empty()) return false;
  bool may = false;
  held.ForEachGroup([&](const MeshGroup& group) {
    for (const ZORMeshRef& mesh : group.meshes) {
      if (may) return;
      const ZORMathPoint corner = ElementOf(*mesh, 0, group.toScene).corner[0];
      may = std::any_of(solids.begin(), solids.end(),
                        [&](const ZORMathBox& solid) { return IsIn(solid, corner); });
    }
  });
  return may;
}

bool HasRoomFor(const Shape& shape, double radius) {
  return shape.Top() && HasRoomBelow(*shape.Top(), shape.ToScene(), radius);
}

Solids::Solids(const Shape& shape, Gather gather) : shape_(shape) {
  const bool ofSolids = gather != Gather::CornersOnly;
  const bool ofCorners = gather != Gather::SolidsOnly;
  // Instances share their part's reps, which are looked at once.
  std::unordered_map<const ZORRep*, std::vector<std::size_t>> pieces;
  if (!shape.Top()) return;
  for (const PlacedGroup& placed : GroupsOf(*shape.Top())) {
    const MeshGroup& group = *placed.group;
    const ZORMathTransformation toScene = shape.ToScene() * placed.toFrame;
    const auto [entry, isNew] = pieces.try_emplace(group.holder);
    if (isNew) {
      if (ofCorners) entry->second = OneMeshOfEachPiece(group);
      if (ofSolids && MayBoundMatter(group)) {
        ZORMathBox own;
        for (const ZORMeshRef& mesh : group.meshes) own.Add(mesh->GetBox());
        solids_.emplace(group.holder, Solid{&group, own});
      }
    }
    for (const std::size_t mesh : entry->second) {
      corners_.push_back(ElementOf(*group.meshes[mesh], 0, toScene).corner[0]);
    }
  }
}

// The groups that `Shape::ForEachGroup` visits, in its order and in the frame of the rep's own
// meshes or children.
std::vector<Solids::PlacedGroup> Solids::GroupsOf(const ZORRep& rep) {
  std::vector<PlacedGroup> groups;
  MeshGroup own{&rep, {}, {}};
  if (!rep.IsBag()) AddMeshes(rep, own);
  for (const ZORRep_var& child : rep.GetChildren()) {
    if (!shape_.Counts(*child)) continue;
    if (!child->IsBag()) {
      AddMeshes(*child, own);
      continue;
    }
    const ZORMathTransformation toRep = Below({}, *child);
    for (const PlacedGroup& placed : GroupsBelow(*child)) {
      groups.push_back({placed.group, toRep * placed.toFrame});
    }
  }
  if (!own.meshes.empty()) groups.push_back({&groups_.emplace_back(std::move(own)), {}});
  return groups;
}

const std::vector<Solids::PlacedGroup>& Solids::GroupsBelow(const ZORRep& bag) {
  const auto found = below_.find(&bag);
  if (found != below_.end()) return found->second;
  std::vector<PlacedGroup> groups = GroupsOf(bag);
  return below_.emplace(&bag, std::move(groups)).first->second;
}

void Solids::AddMeshes(const ZORRep& leaf, MeshGroup& group) const {
  for (const int subElement : shape_.SubElementsOf(leaf)) {
    ZORMeshRef mesh = leaf.GetMesh(subElement);
    if (mesh && mesh->GetElementCount() > 0) group.meshes.push_back(std::move(mesh));
  }
}

bool Solids::HoldBelow(const ZORRep& rep, const ZORMathTransformation& toScene,
                       const ZORMathPoint& point) const {
  const ZORMathTransformation toFrame = toScene.Inverse();
  const auto solid = solids_.find(&rep);
  if (solid != solids_.end() && Holds(solid->second, toScene, toFrame, point)) return true;
  const ZORMathPoint inFrame = toFrame * point;
  bool held = false;
  const auto cost = [&](const ZORMathBox& box) { return IsIn(box, inFrame) ? 0.0 : 1.0; };
  const auto limit = [&] { return held ? 0.0 : 0.5; };
  rep.GetChildTree().Search(cost, limit, [&](std::uint32_t item) {
    const ZORRep& child = *rep.GetChildren()[item];
    if (held || !child.IsBag() || !shape_.Counts(child)) return;
    held = HoldBelow(child, Below(toScene, child), point);
  });
  return held;
}

bool Solids::Holds(const Solid& solid, const ZORMathTransformation& toScene,
                   const ZORMathTransformation& toMesh, const ZORMathPoint& point) {
  if (!IsIn(solid.ownBox, toMesh * point)) return false;
  bool inside = false;
  if (const auto odd = RayLeavesOddly(*solid.group, toMesh, point)) {
    inside = *odd;
  } else {
    const MeshGroup placed{solid.group->holder, solid.group->meshes, toScene};
    inside = std::abs(WindingNumber(placed, point)) > 0.5;
  }
  return inside && solid.IsClosed();
}

bool Solids::Solid::IsClosed() const {
  if (!closed) closed = group->IsClosed();
  return *closed;
}

bool Solids::Hold(const ZORMathPoint& point) const {
  return !IsEmpty() && HoldBelow(*shape_.Top(), shape_.ToScene(), point);
}

std::optional<ZORMathPoint> Solids::Holding(const Solids& other) const {
  if (IsEmpty()) return std::nullopt;
  for (const ZORMathPoint& corner : other.corners_) {
    if (Hold(corner)) return corner;
  }
  return std::nullopt;
}

}  // namespace facetted
