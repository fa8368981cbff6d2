#include "Search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "ClusterTree.h"

namespace facetted {
namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// A rival must be nearer by this many millimetres. Without the margin, rounding would have the
// search go through every pair of elements on two parallel faces.
constexpr double kTieMargin = 1e-10;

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

using Id = ClusterTree::Id;
using Range = ClusterTree::Range;

// A pair of clusters that a search left out, with the distance of their boxes.
struct LeftOut {
  Id first;
  Id second;
  double apart;
};

// Whether the capsules around the elements of two final clusters keep them farther apart than
// `limit`; `ones` and `others` are those elements.
bool CapsulesKeepApart(ClusterTree& firsts, Id first, const ClusterTree::Elements& ones,
                       ClusterTree& seconds, Id second, const ClusterTree::Elements& others,
                       double limit) {
  if (!Capsule::MayTell(ones.widest, others.widest, limit)) return false;
  const Capsule* one = firsts.CapsuleOf(first);
  const Capsule* other = seconds.CapsuleOf(second);
  return one && other && one->KeepsFartherThan(*other, limit);
}

// Visits the pairs of elements of two final clusters that their bounds do not keep `limit` apart.
// The box around all elements of a cluster comes no nearer than those of the elements in it.
template <class Visit>
void VisitElements(ClusterTree& firsts, Id first, ClusterTree& seconds, Id second,
                   const double& limit, const Visit& visit) {
  const ClusterTree::Elements ones = firsts.ElementsOf(first);
  const ClusterTree::Elements others = seconds.ElementsOf(second);
  if (ones.box.SquareGapTo(others.box) > limit * limit) return;
  if (CapsulesKeepApart(firsts, first, ones, seconds, second, others, limit)) return;
  for (const ElementBounds& one : ones.each) {
    // The limit may have shrunk with the pair before.
    if (one.Box().SquareGapTo(others.box) > limit * limit) continue;
    for (const ElementBounds& other : others.each) {
      if (one.SquareLowerBoundPasses(other, limit * limit)) continue;
      if (one.KeepApart(other, limit)) continue;
      visit(Element{firsts.At(first), one.Element()}, Element{seconds.At(second), other.Element()});
    }
  }
}

// Whether a search splits the first of a pair of clusters, the second, or neither: the larger of
// the two, for as long as one can be split.
enum class Split { First, Second, Neither };

Split WhichToSplit(const Cluster& first, const Cluster& second) {
  const bool firstIsLarger = first.Box().Radius() >= second.Box().Radius();
  if (!first.IsFinal() && (firstIsLarger || second.IsFinal())) return Split::First;
  return second.IsFinal() ? Split::Neither : Split::Second;
}

// Pairs of clusters, both in meshes, that a search leaves out, as numbers and as clusters, with the
// distance of their boxes.
using Leave = std::function<bool(Id, Id, const Cluster&, const Cluster&, double)>;

// The parts of pairs of clusters waiting to be gone down to, with the distance of their boxes.
using Waiting = std::vector<std::pair<double, Id>>;

// Goes down the pairs depth first, the nearer parts first at each level, in an order that the
// meeting points and the one of equally near pairs that are found depend on.
struct DepthFirst {
  ClusterTree& firsts;
  ClusterTree& seconds;
  const double& limit;
  const std::function<void(const Element&, const Element&)>& visit;
  const Leave* leave = nullptr;
  // How many more pairs of clusters it may go down to, where that is counted.
  std::size_t* allowance = nullptr;
  // Where set, the pairs of elements visited are those that their bounds do not keep this far
  // apart, no less than the limit.
  const double* reach = nullptr;
  // The parts waiting at every level, each level after the one above; no level allocates once
  // the deepest has been reached.
  Waiting waiting{};

  void Run(Range parts, Id second) {
    const std::size_t level = waiting.size();
    for (Id part = parts.begin; part < parts.end; ++part)
      waiting.emplace_back(seconds.BoxDistance(second, firsts, part), part);
    RunLevel(level, [&](Id part, double apart) { Descend(part, second, apart); });
  }

  void Run(Id first, Range parts) {
    const std::size_t level = waiting.size();
    for (Id part = parts.begin; part < parts.end; ++part)
      waiting.emplace_back(firsts.BoxDistance(first, seconds, part), part);
    RunLevel(level, [&](Id part, double apart) { Descend(first, part, apart); });
  }

  template <class Descent>
  void RunLevel(std::size_t level, const Descent& descend) {
    const std::size_t end = waiting.size();
    // The two halves of a mesh's node are the most of what is sorted; no two parts are equal.
    if (end - level == 2) {
      if (waiting[level + 1] < waiting[level]) std::swap(waiting[level], waiting[level + 1]);
    } else {
      std::sort(waiting.begin() + static_cast<std::ptrdiff_t>(level), waiting.end());
    }
    for (std::size_t i = level; i < end; ++i) {
      const auto [price, part] = waiting[i];
      if (price < limit) descend(part, price);
    }
    waiting.resize(level);
  }

  // `apart` is the distance of the two clusters' boxes.
  void Descend(Id first, Id second, double apart) {
    if (allowance) {
      if (*allowance == 0) return;
      --*allowance;
    }
    const Cluster& one = firsts.At(first);
    const Cluster& other = seconds.At(second);
    const bool inMeshes = one.IsInMesh() && other.IsInMesh();
    if (leave && inMeshes && (*leave)(first, second, one, other, apart)) return;
    // Pairs left out below a bag must still be met.
    if (inMeshes && (RadiiKeepApart(first, second) || FinalKeepsApart(first, second))) return;
    if (!inMeshes && !leave && FinalKeepsApart(first, second)) return;
    switch (WhichToSplit(one, other)) {
      case Split::First:
        return Run(firsts.Parts(first), second);
      case Split::Second:
        return Run(first, seconds.Parts(second));
      case Split::Neither:
        return VisitElements(firsts, first, seconds, second, reach ? *reach : limit, visit);
    }
  }

  // Whether the elements of the final one of the two, when the other is not, keep beyond the limit
  // from the other's box, as the layer around them or each one alone tells: a pair in which no
  // pair of elements can come within the limit holds no pair that a search meets, nor, in two
  // meshes, any that it leaves out.
  bool FinalKeepsApart(Id first, Id second) const {
    const Cluster& one = firsts.At(first);
    const Cluster& other = seconds.At(second);
    if (one.IsFinal() == other.IsFinal()) return false;
    if (one.IsFinal()) return KeepsApart(firsts, first, other.Box());
    return KeepsApart(seconds, second, one.Box());
  }

  // Whether the radii about the centre or axis of a round mesh that holds either of the two keep
  // them beyond the limit: tight where the other lies all round it, and where both lie about one
  // centre or axis, around which their boxes and facets meet all along a band.
  bool RadiiKeepApart(Id first, Id second) const {
    return RoundKeepsApart(firsts, first, seconds, second) ||
           RoundKeepsApart(seconds, second, firsts, first);
  }

  // The radii of each are those of its box, but that the round one's reach no farther than its
  // whole mesh does, and those of a small mesh are those of all its elements.
  bool RoundKeepsApart(ClusterTree& rounds, Id round, ClusterTree& others, Id other) const {
    const Round* centre = rounds.RoundOf(round);
    if (!centre) return false;
    RadialSpan own = rounds.OwnSpanOf(round);
    RadialSpan span = others.BoxSpanAbout(other, *centre);
    if (own.GapTo(span) > limit) return true;
    // Elements reach at least as far each way as the corners of their mesh.
    const auto corners = others.CornerSpanAbout(other, *centre);
    if (!corners) return false;
    const auto ownCorners = rounds.CornerSpanAbout(round, *centre);
    const RadialSpan ownAtBest = ownCorners ? own.Within(*ownCorners) : own;
    if (!(ownAtBest.GapTo(span.Within(*corners)) > limit)) return false;
    // Less of either keeps them no nearer: the round one's whole mesh is gone through only where
    // the other's alone does not tell.
    span = span.Within(*others.MeshSpanAbout(other, *centre));
    if (own.GapTo(span) > limit) return true;
    const auto ownWhole = rounds.MeshSpanAbout(round, *centre);
    return ownWhole && own.Within(*ownWhole).GapTo(span) > limit;
  }

  bool KeepsApart(ClusterTree& finals, Id final, const OrientedBox& box) const {
    const Layer* layer = finals.LayerOf(final);
    if (layer && layer->KeepsFartherThan(box, limit)) return true;
    const std::span<const ElementBounds> elements = finals.ElementsOf(final).each;
    return std::all_of(elements.begin(), elements.end(), [&](const ElementBounds& element) {
      return element.KeepsFartherThan(box, limit);
    });
  }
};

// What one search has taken for its parts waiting, the next one takes again.
bool ComeWithin(ClusterTree& firsts, Id first, ClusterTree& seconds, Id second, double limit,
                Waiting& spare) {
  bool found = false;
  const std::function<void(const Element&, const Element&)> visit = [&](const Element& one,
                                                                        const Element& other) {
    if (found || ClosestPoints(one.simplex, other.simplex).SquareDistance() >= limit * limit)
      return;
    found = true;
    limit = 0;
  };
  // Depth first: where many pairs lie at one distance, as along facing surfaces, it reaches one of
  // them at once, where taking the nearest boxes first would go through all of them level by level.
  DepthFirst search{firsts, seconds, limit, visit};
  search.waiting = std::move(spare);
  search.Descend(first, second, 0);
  spare = std::move(search.waiting);
  return found;
}

// Whether some pair of elements lies no farther apart than a tolerance, from the roots down or
// below some pairs of clusters alone.
class Meeting {
 public:
  Meeting(ClusterTree& firsts, ClusterTree& seconds, double tolerance)
      : tolerance_(tolerance), search_{firsts, seconds, limit_, visit_} {}
  // The search holds the limit and the visitor of this one.
  Meeting(const Meeting&) = delete;
  Meeting& operator=(const Meeting&) = delete;

  bool FromRoots() {
    const Range roots = search_.firsts.Roots();
    for (Id root = roots.begin; root < roots.end; ++root)
      search_.Run(root, search_.seconds.Roots());
    return found_.has_value();
  }

  // As `FromRoots`, but nothing where the search gives up after that many pairs of clusters.
  std::optional<bool> FromRootsWithin(std::size_t pairs) {
    search_.allowance = &pairs;
    const bool found = FromRoots();
    search_.allowance = nullptr;
    if (!found && pairs == 0) return std::nullopt;
    return found;
  }

  // As a search from the roots would go below each pair where it meets it.
  bool Below(std::span<const LeftOut> pairs) {
    for (const LeftOut& pair : pairs) {
      if (found_) break;
      if (pair.apart < limit_) search_.Descend(pair.first, pair.second, pair.apart);
    }
    return found_.has_value();
  }

  // The first pair found that lies within the tolerance.
  const std::optional<NearestPair>& Found() const { return found_; }

 private:
  double tolerance_;
  std::optional<NearestPair> found_;
  // The search visits pairs nearer than its limit; one at the tolerance itself counts.
  double limit_ = std::nextafter(tolerance_, kNoLimit);
  std::function<void(const Element&, const Element&)> visit_ = [this](const Element& one,
                                                                      const Element& other) {
    if (found_) return;
    const PointPair points = ClosestPoints(one.simplex, other.simplex);
    if (points.SquareDistance() > tolerance_ * tolerance_) return;
    found_ = NearestPair{points, one.cluster, other.cluster, 0};
    limit_ = 0;
  };
  DepthFirst search_;
};

struct MeshPairSearch {
  ClusterTree& firsts;
  ClusterTree& seconds;
  double distance;
  const std::function<void(const Cluster&, const Cluster&)>& visit;
  Waiting waiting{};

  // Only bags are split, so that two meshes meet just once, and whole.
  void Descend(Id first, Id second) {
    const Cluster& one = firsts.At(first);
    const Cluster& other = seconds.At(second);
    const double reach = distance + one.Sag() + other.Sag();
    if (firsts.BoxDistance(first, seconds, second) >= reach) return;
    const bool firstIsLarger = one.Box().Radius() >= other.Box().Radius();
    if (!one.IsInMesh() && (firstIsLarger || other.IsInMesh())) {
      const Range parts = firsts.Parts(first);
      for (Id part = parts.begin; part < parts.end; ++part) Descend(part, second);
    } else if (!other.IsInMesh()) {
      const Range parts = seconds.Parts(second);
      for (Id part = parts.begin; part < parts.end; ++part) Descend(first, part);
    } else if (ComeWithin(firsts, first, seconds, second, reach, waiting)) {
      visit(firsts.At(first), seconds.At(second));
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
  ClusterTree firsts(first);
  ClusterTree seconds(second);
  DepthFirst search{firsts, seconds, limit, visit};
  const Range roots = firsts.Roots();
  for (Id root = roots.begin; root < roots.end; ++root) search.Run(root, seconds.Roots());
}

void SearchMeshPairs(const Shape& first, const Shape& second, double distance,
                     const std::function<void(const Cluster&, const Cluster&)>& visit) {
  PairSearch(first, second).MeshPairs(distance, visit);
}

bool ComeWithin(const Shape& first, const Shape& second, double tolerance) {
  ClusterTree firsts(first);
  ClusterTree seconds(second);
  return Meeting(firsts, seconds, tolerance).FromRoots();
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

namespace {

std::optional<NearestPair> NearestPairOf(ClusterTree& firsts, ClusterTree& seconds) {
  std::optional<NearestPair> nearest;
  double limit = kNoLimit;
  const std::function<void(const Element&, const Element&)> visit = [&](const Element& one,
                                                                        const Element& other) {
    const auto points = ClosestPointsWithin(one.simplex, other.simplex, limit);
    if (!points) return;
    const double distance = std::sqrt(points->SquareDistance());
    if (!(distance < limit)) return;
    limit = distance - kTieMargin;
    nearest = {*points, one.cluster, other.cluster, std::max(limit, 0.0)};
  };
  DepthFirst search{firsts, seconds, limit, visit};
  const Range roots = firsts.Roots();
  for (Id root = roots.begin; root < roots.end; ++root) search.Run(root, seconds.Roots());
  return nearest;
}

std::optional<NearPair> NearPairOf(ClusterTree& firsts, ClusterTree& seconds, double tolerance);

}  // namespace

std::optional<NearestPair> FindNearestPair(const Shape& first, const Shape& second) {
  return PairSearch(first, second).Nearest();
}

std::optional<NearPair> FindNearPair(const Shape& first, const Shape& second, double tolerance) {
  return PairSearch(first, second).Near(tolerance);
}

PairSearch::PairSearch(const Shape& first, const Shape& second)
    : firsts_(std::make_unique<ClusterTree>(first)),
      seconds_(std::make_unique<ClusterTree>(second)) {}

PairSearch::~PairSearch() = default;

std::optional<NearestPair> PairSearch::Nearest() { return NearestPairOf(*firsts_, *seconds_); }

std::optional<NearPair> PairSearch::Near(double tolerance) {
  return NearPairOf(*firsts_, *seconds_, tolerance);
}

void PairSearch::MeshPairs(double distance,
                           const std::function<void(const Cluster&, const Cluster&)>& visit) {
  MeshPairSearch search{*firsts_, *seconds_, distance, visit};
  const Range roots = firsts_->Roots();
  const Range others = seconds_->Roots();
  for (Id root = roots.begin; root < roots.end; ++root) {
    for (Id other = others.begin; other < others.end; ++other) search.Descend(root, other);
  }
}

namespace {

// Once a pair of meshes has held the nearest pair so far, or a pair that the tessellation cannot
// tell from it, the rest of them is left to the exact measure of their faces, which finds its own
// nearest points there, even after another pair has taken the lead. What is left out may be nearer
// than what is found, by as much as the bounds of its boxes tell.
//
// Every pair of elements that is not left out keeps at least the last limit apart. Where that is
// clearly beyond the tolerance, only what was left out can meet within it, which spares looking
// again at all the rest, as along facing surfaces whose boxes meet.
std::optional<NearPair> NearPairOf(ClusterTree& firsts, ClusterTree& seconds, double tolerance) {
  // Two that meet well within the tolerance, as touching and crossing parts do, are mostly told so
  // far sooner than a near pair is found, which would then count for nothing: the search for
  // whether they meet would find such a pair at the end. Where boxes meet all along facing
  // surfaces, that search may take as long as the near one, and gives up.
  constexpr std::size_t kFirstLook = 256;  // pairs of clusters
  Meeting wellWithin(firsts, seconds, tolerance / 2);
  if (wellWithin.FromRootsWithin(kFirstLook).value_or(false))
    return NearPair{*wellWithin.Found(), true};
  std::optional<NearPair> near;
  double limit = kNoLimit;
  double leftOut = kNoLimit;
  std::vector<LeftOut> left;
  // The pairs of meshes that have held the nearest pair so far.
  std::vector<std::pair<Cluster, Cluster>> held;
  const auto holds = [&](const Cluster& one, const Cluster& other) {
    return std::any_of(held.begin(), held.end(), [&](const std::pair<Cluster, Cluster>& pair) {
      return one.SharesMeshWith(pair.first) && other.SharesMeshWith(pair.second);
    });
  };
  // The search meets one pair of meshes many times over before it goes on to the next, and what
  // one cluster of a mesh shares with another every other cluster of it at that place shares too.
  struct Asked {
    Id firstMesh = ClusterTree::kNoMesh;
    Id secondMesh = ClusterTree::kNoMesh;
    std::size_t held = 0;  // how many had held it when asked
    bool holds = false;
  } asked;
  const auto meshesHold = [&](Id first, Id second, const Cluster& one, const Cluster& other) {
    const Id firstMesh = firsts.MeshOf(first);
    const Id secondMesh = seconds.MeshOf(second);
    if (firstMesh != asked.firstMesh || secondMesh != asked.secondMesh || held.size() != asked.held)
      asked = {firstMesh, secondMesh, held.size(), holds(one, other)};
    return asked.holds;
  };
  const Leave leave = [&](Id first, Id second, const Cluster& one, const Cluster& other,
                          double apart) {
    if (!meshesHold(first, second, one, other)) return false;
    leftOut = std::min(leftOut, apart);
    left.push_back({first, second, apart});
    return true;
  };
  // The distance of the nearest pair so far; the limit falls short of it by the sags of its meshes.
  double nearest = kNoLimit;
  const auto visit = [&](const Element& one, const Element& other) {
    const auto points = ClosestPointsWithin(one.simplex, other.simplex, nearest);
    if (!points) return;
    const double distance = std::sqrt(points->SquareDistance());
    // A pair that the tessellation cannot tell from the nearest leaves the rest of its meshes to
    // the exact measure too, which meets them among the rivals.
    if (!(distance < limit)) {
      if (distance <= nearest && !holds(one.cluster, other.cluster))
        held.emplace_back(one.cluster, other.cluster);
      return;
    }
    nearest = distance;
    limit = distance - std::max(kTieMargin, one.cluster.Sag() + other.cluster.Sag());
    near = NearPair{{*points, one.cluster, other.cluster, 0}};
    if (!holds(one.cluster, other.cluster)) held.emplace_back(one.cluster, other.cluster);
  };
  DepthFirst search{firsts, seconds, limit, visit, &leave, nullptr, &nearest};
  const Range roots = firsts.Roots();
  for (Id root = roots.begin; root < roots.end; ++root) search.Run(root, seconds.Roots());
  if (!near) return near;
  near->least = std::max(std::min(limit, leftOut), 0.0);
  if (near->least <= tolerance) {
    // The bounds that kept the rest at the limit are rounded by far less than the tolerance.
    constexpr double kClearlyBeyond = 2;
    Meeting meeting(firsts, seconds, tolerance);
    near->meets = limit > kClearlyBeyond * tolerance ? meeting.Below(left) : meeting.FromRoots();
  }
  return near;
}

}  // namespace

}  // namespace facetted
