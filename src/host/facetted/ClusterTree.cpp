#include "ClusterTree.h"

#include <algorithm>
#include <limits>

#include "ZORMesh.h"

namespace facetted {
namespace {

// The storage of trees that have gone, for the next ones on the same thread: a search on two large
// meshes holds some megabytes for a moment, which the system would otherwise take back and give
// again, page by page, to the next search. Each kept while it holds no more than this many bytes.
constexpr std::size_t kMostKeptBytes = std::size_t{8} << 20;

template <class Item>
std::vector<std::vector<Item>>& Spares() {
  thread_local std::vector<std::vector<Item>> spares;
  return spares;
}

template <class Item>
std::vector<Item> TakeSpare() {
  auto& spares = Spares<Item>();
  if (spares.empty()) return {};
  std::vector<Item> spare = std::move(spares.back());
  spares.pop_back();
  return spare;
}

template <class Item>
void GiveBack(std::vector<Item>& items) {
  items.clear();
  if (items.capacity() * sizeof(Item) <= kMostKeptBytes) Spares<Item>().push_back(std::move(items));
}

}  // namespace

ClusterTree::ClusterTree(const Shape& shape)
    : nodes_(TakeSpare<Node>()),
      finals_(TakeSpare<Final>()),
      elements_(TakeSpare<ElementBounds>()) {
  std::vector<Cluster> roots = Cluster::Roots(shape);
  roots_ = Append(roots);
}

ClusterTree::~ClusterTree() {
  GiveBack(nodes_);
  GiveBack(finals_);
  GiveBack(elements_);
}

ClusterTree::Range ClusterTree::Parts(Id cluster) {
  if (!nodes_[cluster].parts) {
    // Split before appending: that may move the cluster.
    At(cluster).SplitInto(parts_);
    const Range parts = Append(parts_, cluster);
    nodes_[cluster].parts = parts;
  }
  return *nodes_[cluster].parts;
}

ClusterTree::Elements ClusterTree::ElementsOf(Id cluster) {
  const Final& final = Known(cluster);
  const std::span<const ElementBounds> all = elements_;
  return {all.subspan(final.elements.begin, final.elements.end - final.elements.begin), final.box,
          final.widest};
}

const Layer* ClusterTree::LayerOf(Id cluster) {
  const Final& final = Known(cluster);
  return final.layer ? &*final.layer : nullptr;
}

const Capsule* ClusterTree::CapsuleOf(Id cluster) {
  Final& final = Known(cluster);
  if (!final.capsule) final.capsule = Capsule::Around(ElementsOf(cluster).each);
  return *final.capsule ? &**final.capsule : nullptr;
}

ClusterTree::Final& ClusterTree::Known(Id cluster) {
  Node& node = nodes_[cluster];
  if (node.final != kNotKnown) return finals_[node.final];
  constexpr double kNone = std::numeric_limits<double>::infinity();
  Final final{{}, {{kNone, kNone, kNone}, {-kNone, -kNone, -kNone}}, 0, {}, {}};
  final.elements.begin = static_cast<Id>(elements_.size());
  node.cluster.ForEachElement([&](const Simplex& element) {
    const ElementBounds& bounds = elements_.emplace_back(element);
    final.box.Add(bounds.Box());
    final.widest = std::max(final.widest, bounds.Width());
  });
  final.elements.end = static_cast<Id>(elements_.size());
  const auto elements = std::span<const ElementBounds>(elements_).subspan(final.elements.begin);
  final.layer = Layer::Around(elements);
  node.final = static_cast<Id>(finals_.size());
  return finals_.emplace_back(final);
}

const Round* ClusterTree::LookForRound(Id cluster) {
  std::optional<const Round*>& known = AskedOf(cluster).round;
  known = nullptr;
  const Node& node = nodes_[cluster];
  if (node.mesh == kNotKnown) return nullptr;
  MeshPlace& place = meshes_[node.mesh];
  if (!place.round) place.round = Round::Of(*node.cluster.Mesh(), node.cluster.ToScene());
  if (*place.round) known = &**place.round;
  return *known;
}

RadialSpan ClusterTree::OwnSpanOf(Id cluster) {
  if (const BoxSpan& own = AskedOf(cluster).own; own.about) return own.span;
  const Round& round = *RoundOf(cluster);
  RadialSpan span = round.SpanOf(At(cluster).Box());
  span.high = std::min(span.high, HighestRadiusOf(cluster));
  AskedOf(cluster).own = {&round, span};
  return span;
}

RadialSpan ClusterTree::BoxSpanAbout(Id cluster, const Round& round) {
  BoxSpan& other = AskedOf(cluster).other;
  if (other.about != &round) other = {&round, round.SpanOf(At(cluster).Box())};
  return other.span;
}

namespace {

// A pass over the points or elements of a larger mesh would take longer than the boxes that it
// might spare.
constexpr std::size_t kFewElements = 1024;

}  // namespace

double ClusterTree::HighestRadiusOf(Id cluster) {
  return RadiiAbout(cluster, *RoundOf(cluster)).corners.high;
}

std::optional<RadialSpan> ClusterTree::CornerSpanAbout(Id cluster, const Round& round) {
  if (nodes_[cluster].cluster.Mesh()->GetElementCount() > kFewElements) return std::nullopt;
  return RadiiAbout(cluster, round).corners;
}

std::optional<RadialSpan> ClusterTree::MeshSpanAbout(Id cluster, const Round& round) {
  const Cluster& at = nodes_[cluster].cluster;
  if (at.Mesh()->GetElementCount() > kFewElements) return std::nullopt;
  Radii& radii = RadiiAbout(cluster, round);
  if (!radii.whole) radii.whole = round.SpanOf(*at.Mesh(), at.ToScene());
  return radii.whole;
}

ClusterTree::Radii& ClusterTree::RadiiAbout(Id cluster, const Round& round) {
  const Node& node = nodes_[cluster];
  std::vector<Radii>& known = meshes_[node.mesh].radii;
  for (Radii& radii : known) {
    if (radii.about == &round) return radii;
  }
  return known.emplace_back(&round, round.CornersOf(*node.cluster.Mesh(), node.cluster.ToScene()),
                            std::nullopt);
}

ClusterTree::Range ClusterTree::Append(std::vector<Cluster>& clusters, Id father) {
  Range range{static_cast<Id>(nodes_.size()), 0};
  // The parts of a cluster in a mesh lie in the same mesh; those of a bag each start one.
  const Id fathersMesh = father == kNotKnown ? kNotKnown : nodes_[father].mesh;
  for (Cluster& cluster : clusters) {
    Id mesh = fathersMesh;
    if (cluster.IsInMesh() && mesh == kNotKnown) {
      mesh = static_cast<Id>(meshes_.size());
      meshes_.emplace_back();
    }
    nodes_.emplace_back(std::move(cluster), std::nullopt, kNotKnown, mesh);
  }
  clusters.clear();
  range.end = static_cast<Id>(nodes_.size());
  return range;
}

}  // namespace facetted
