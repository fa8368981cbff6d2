#include "Search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace facetted {
namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// A rival must be nearer by this many millimetres. Without the margin, rounding would have the
// search go through every pair of elements on two parallel faces.
constexpr double kTieMargin = 1e-10;

// Cheap lower bounds on the distance between two elements in the scene, far cheaper to tell than
// the distance itself: that of their axis-aligned boxes, and that of one element from the plane of
// a triangle when it lies wholly on one side. The second is the tight one for facing surfaces.
class ElementBounds {
 public:
  explicit ElementBounds(const Simplex& element) : element_(element) {
    const ZORMathPoint& first = element.corner[0];
    low_ = high_ = {first.x, first.y, first.z};
    double size = 0;
    for (const ZORMathPoint& corner : element.Corners()) {
      const std::array<double, 3> at{corner.x, corner.y, corner.z};
      for (int axis = 0; axis < 3; ++axis) {
        low_[axis] = std::min(low_[axis], at[axis]);
        high_[axis] = std::max(high_[axis], at[axis]);
        size = std::max(size, std::abs(at[axis]));
      }
    }
    // A signed distance to the plane is rounded by about this much; the bound gives it up.
    constexpr double kOperations = 16;
    rounding_ = kOperations * std::numeric_limits<double>::epsilon() * (size + 1);
    ZORMathVector sum;
    for (const ZORMathPoint& corner : element.Corners()) sum += corner.AsVector();
    centre_ = ZORMathPoint(sum / static_cast<double>(element.Corners().size()));
    for (const ZORMathPoint& corner : element.Corners())
      radius_ = std::max(radius_, corner.DistanceTo(centre_));
    if (!element.IsTriangle()) return;
    const ZORMathVector area = element.AreaVector();
    const double twiceArea = area.Norm();
    if (!(twiceArea > 0)) return;
    normal_ = area / twiceArea;
  }

  // Squared, so that it compares with a squared distance without a root.
  double SquareLowerBound(const ElementBounds& other) const {
    const double planeGap = std::max({PlaneGap(other), other.PlaneGap(*this), 0.0});
    return std::max(SquareBoxGap(other), planeGap * planeGap);
  }

  // Whether the two keep farther apart than `limit`, as the smaller one's ball around its centre
  // tells: tighter than the boxes beside a face that lies off to one side, and still far cheaper
  // than the distance itself.
  bool KeepFartherThan(const ElementBounds& other, double limit) const {
    const ElementBounds& small = radius_ <= other.radius_ ? *this : other;
    const ElementBounds& large = radius_ <= other.radius_ ? other : *this;
    const double gap = ClosestPoint(large.element_, small.centre_).DistanceTo(small.centre_);
    return gap - small.radius_ - small.rounding_ - large.rounding_ > limit;
  }

 private:
  double SquareBoxGap(const ElementBounds& other) const {
    double square = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const double gap =
          std::max({low_[axis] - other.high_[axis], other.low_[axis] - high_[axis], 0.0});
      square += gap * gap;
    }
    return square;
  }

  // Of the other element from the plane of this triangle; 0 or less when it tells nothing.
  double PlaneGap(const ElementBounds& other) const {
    if (!normal_) return 0;
    const ZORMathPoint& origin = element_.corner[0];
    double nearest = kNoLimit;
    double farthest = -kNoLimit;
    for (const ZORMathPoint& corner : other.element_.Corners()) {
      const double height = (corner - origin).Dot(*normal_);
      nearest = std::min(nearest, height);
      farthest = std::max(farthest, height);
    }
    const double gap = nearest > 0 ? nearest : -farthest;
    return gap - rounding_ - other.rounding_;
  }

  const Simplex& element_;
  std::array<double, 3> low_{};
  std::array<double, 3> high_{};
  std::optional<ZORMathVector> normal_;
  double rounding_ = 0;
  ZORMathPoint centre_;
  double radius_ = 0;  // Of the ball around the centre that holds the element.
};

std::vector<ElementBounds> BoundsOf(const std::vector<Simplex>& elements) {
  return {elements.begin(), elements.end()};
}

template <class Cost, class Visit>
void CheapestFirst(const std::vector<Cluster>& clusters, const Cost& cost, const double& limit,
                   const Visit& visit) {
  std::vector<std::pair<double, const Cluster*>> order;
  order.reserve(clusters.size());
  for (const Cluster& cluster : clusters) order.emplace_back(cost(cluster.Box()), &cluster);
  std::sort(order.begin(), order.end());
  for (const auto& [price, cluster] : order) {
    if (price < limit) visit(*cluster);
  }
}

struct SingleSearch {
  const std::function<double(const OrientedBox&)>& cost;
  const double& limit;
  const std::function<void(const Cluster&, const Simplex&)>& visit;

  void Run(const std::vector<Cluster>& clusters) const {
    CheapestFirst(clusters, cost, limit, [&](const Cluster& cluster) {
      if (!cluster.IsFinal()) return Run(cluster.Split());
      for (const Simplex& element : cluster.Elements()) visit(cluster, element);
    });
  }
};

// Pairs of clusters, both in meshes, that a search leaves out.
using Leave = std::function<bool(const Cluster&, const Cluster&)>;

struct PairSearch {
  const double& limit;
  const std::function<void(const Element&, const Element&)>& visit;
  const Leave* leave = nullptr;

  static auto DistanceFrom(const Cluster& cluster) {
    return [&cluster](const OrientedBox& box) { return cluster.Box().DistanceTo(box); };
  }

  void Run(const std::vector<Cluster>& firsts, const Cluster& second) const {
    CheapestFirst(firsts, DistanceFrom(second), limit,
                  [&](const Cluster& first) { Descend(first, second); });
  }

  void Run(const Cluster& first, const std::vector<Cluster>& seconds) const {
    CheapestFirst(seconds, DistanceFrom(first), limit,
                  [&](const Cluster& second) { Descend(first, second); });
  }

  // Splits the larger of the two, for as long as one can be split.
  void Descend(const Cluster& first, const Cluster& second) const {
    if (leave && first.IsInMesh() && second.IsInMesh() && (*leave)(first, second)) return;
    const bool firstIsLarger = first.Box().Radius() >= second.Box().Radius();
    if (!first.IsFinal() && (firstIsLarger || second.IsFinal())) return Run(first.Split(), second);
    if (!second.IsFinal()) return Run(first, second.Split());
    const std::vector<Simplex> firsts = first.Elements();
    const std::vector<Simplex> seconds = second.Elements();
    const std::vector<ElementBounds> firstBounds = BoundsOf(firsts);
    const std::vector<ElementBounds> secondBounds = BoundsOf(seconds);
    for (std::size_t i = 0; i < firsts.size(); ++i) {
      for (std::size_t j = 0; j < seconds.size(); ++j) {
        // The limit may have shrunk with the pair before.
        if (firstBounds[i].SquareLowerBound(secondBounds[j]) > limit * limit) continue;
        if (firstBounds[i].KeepFartherThan(secondBounds[j], limit)) continue;
        visit({first, firsts[i]}, {second, seconds[j]});
      }
    }
  }
};

bool ComeWithin(const Cluster& first, const Cluster& second, double limit) {
  bool found = false;
  const auto visit = [&](const Element& one, const Element& other) {
    if (found || ClosestPoints(one.simplex, other.simplex).SquareDistance() >= limit * limit)
      return;
    found = true;
    limit = 0;
  };
  PairSearch{limit, visit}.Descend(first, second);
  return found;
}

struct MeshPairSearch {
  double distance;
  const std::function<void(const Cluster&, const Cluster&)>& visit;

  // Only bags are split, so that two meshes meet just once, and whole.
  void Descend(const Cluster& first, const Cluster& second) const {
    const double reach = distance + first.Sag() + second.Sag();
    if (first.Box().DistanceTo(second.Box()) >= reach) return;
    const bool firstIsLarger = first.Box().Radius() >= second.Box().Radius();
    if (!first.IsInMesh() && (firstIsLarger || second.IsInMesh())) {
      for (const Cluster& part : first.Split()) Descend(part, second);
    } else if (!second.IsInMesh()) {
      for (const Cluster& part : second.Split()) Descend(first, part);
    } else if (ComeWithin(first, second, reach)) {
      visit(first, second);
    }
  }
};

}  // namespace

void Search(const Shape& shape, const std::function<double(const OrientedBox&)>& cost,
            const double& limit, const std::function<void(const Cluster&, const Simplex&)>& visit) {
  SingleSearch{cost, limit, visit}.Run(Cluster::Roots(shape));
}

void SearchPairs(const Shape& first, const Shape& second, const double& limit,
                 const std::function<void(const Element&, const Element&)>& visit) {
  const std::vector<Cluster> seconds = Cluster::Roots(second);
  for (const Cluster& root : Cluster::Roots(first)) PairSearch{limit, visit}.Run(root, seconds);
}

void SearchMeshPairs(const Shape& first, const Shape& second, double distance,
                     const std::function<void(const Cluster&, const Cluster&)>& visit) {
  const std::vector<Cluster> seconds = Cluster::Roots(second);
  for (const Cluster& root : Cluster::Roots(first)) {
    for (const Cluster& other : seconds) MeshPairSearch{distance, visit}.Descend(root, other);
  }
}

bool ComeWithin(const Shape& first, const Shape& second, double tolerance) {
  bool found = false;
  // The search visits pairs nearer than its limit; one at the tolerance itself counts.
  double limit = std::nextafter(tolerance, kNoLimit);
  SearchPairs(first, second, limit, [&](const Element& one, const Element& other) {
    if (found || ClosestPoints(one.simplex, other.simplex).SquareDistance() > tolerance * tolerance)
      return;
    found = true;
    limit = 0;
  });
  return found;
}

std::optional<NearestElement> FindNearest(const Shape& shape, const ZORMathPoint& point) {
  std::optional<NearestElement> nearest;
  double limit = kNoLimit;
  const auto cost = [&](const OrientedBox& box) { return box.DistanceTo(point); };
  Search(shape, cost, limit, [&](const Cluster& cluster, const Simplex& element) {
    const ZORMathPoint foot = ClosestPoint(element, point);
    const double distance = foot.DistanceTo(point);
    if (!(distance < limit)) return;
    nearest = {foot, distance, element, cluster.Rep()};
    limit = distance - kTieMargin;
  });
  return nearest;
}

std::optional<NearestPair> FindNearestPair(const Shape& first, const Shape& second) {
  std::optional<NearestPair> nearest;
  double limit = kNoLimit;
  SearchPairs(first, second, limit, [&](const Element& one, const Element& other) {
    const PointPair points = ClosestPoints(one.simplex, other.simplex);
    const double distance = std::sqrt(points.SquareDistance());
    if (!(distance < limit)) return;
    limit = distance - kTieMargin;
    nearest = {points, one.cluster, other.cluster, std::max(limit, 0.0)};
  });
  return nearest;
}

// Once a pair of meshes has held the nearest pair so far, the rest of them is left to the exact
// measure of their faces, which finds its own nearest points there, even after another pair has
// taken the lead. What is left out may be nearer
// than what is found, by as much as the bounds of its boxes tell.
std::optional<NearestPair> FindNearPair(const Shape& first, const Shape& second) {
  std::optional<NearestPair> near;
  double limit = kNoLimit;
  double leftOut = kNoLimit;
  // The pairs of meshes that have held the nearest pair so far.
  std::vector<std::pair<Cluster, Cluster>> held;
  const Leave leave = [&](const Cluster& one, const Cluster& other) {
    const auto holds = [&](const std::pair<Cluster, Cluster>& pair) {
      return one.SharesMeshWith(pair.first) && other.SharesMeshWith(pair.second);
    };
    if (std::none_of(held.begin(), held.end(), holds)) return false;
    leftOut = std::min(leftOut, one.Box().DistanceTo(other.Box()));
    return true;
  };
  const auto visit = [&](const Element& one, const Element& other) {
    const PointPair points = ClosestPoints(one.simplex, other.simplex);
    const double distance = std::sqrt(points.SquareDistance());
    if (!(distance < limit)) return;
    limit = distance - std::max(kTieMargin, one.cluster.Sag() + other.cluster.Sag());
    near = {points, one.cluster, other.cluster, 0};
    held.emplace_back(one.cluster, other.cluster);
  };
  const std::vector<Cluster> seconds = Cluster::Roots(second);
  for (const Cluster& root : Cluster::Roots(first))
    PairSearch{limit, visit, &leave}.Run(root, seconds);
  if (near) near->least = std::max(std::min(limit, leftOut), 0.0);
  return near;
}

}  // namespace facetted
