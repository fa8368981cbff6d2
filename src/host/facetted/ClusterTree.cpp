#include "ClusterTree.h"

#include <limits>

namespace facetted {
namespace {

// The storage of trees that have gone, for the next ones on the same thread: a search on two large
// meshes holds some megabytes for a moment, which the system would otherwise take back and give
// again, page by page, to the next search. Kept while it holds no more than this many clusters,
// or elements.
constexpr std::size_t kMostKept = std::size_t{1} << 15;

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
  if (items.capacity() <= kMostKept) Spares<Item>().push_back(std::move(items));
}

}  // namespace

ClusterTree::ClusterTree(const Shape& shape)
    : nodes_(TakeSpare<Node>()), elements_(TakeSpare<ElementBounds>()) {
  roots_ = Append(Cluster::Roots(shape));
}

ClusterTree::~ClusterTree() {
  GiveBack(nodes_);
  GiveBack(elements_);
}

ClusterTree::Range ClusterTree::Parts(Id cluster) {
  if (!nodes_[cluster].parts) {
    const Range parts = Append(At(cluster).Split());
    nodes_[cluster].parts = parts;
  }
  return *nodes_[cluster].parts;
}

ClusterTree::Elements ClusterTree::ElementsOf(Id cluster) {
  const Node& node = Known(cluster);
  const std::span<const ElementBounds> all = elements_;
  return {all.subspan(node.elements->begin, node.elements->end - node.elements->begin), node.box};
}

const Layer* ClusterTree::LayerOf(Id cluster) {
  const Node& node = Known(cluster);
  return node.layer ? &*node.layer : nullptr;
}

ClusterTree::Node& ClusterTree::Known(Id cluster) {
  Node& node = nodes_[cluster];
  if (node.elements) return node;
  constexpr double kNone = std::numeric_limits<double>::infinity();
  node.box = {{kNone, kNone, kNone}, {-kNone, -kNone, -kNone}};
  const auto begin = static_cast<Id>(elements_.size());
  node.cluster.ForEachElement(
      [&](const Simplex& element) { node.box.Add(elements_.emplace_back(element).Box()); });
  node.elements = Range{begin, static_cast<Id>(elements_.size())};
  node.layer = Layer::Around(std::span<const ElementBounds>(elements_).subspan(begin));
  return node;
}

ClusterTree::Range ClusterTree::Append(std::vector<Cluster> clusters) {
  Range range{static_cast<Id>(nodes_.size()), 0};
  for (Cluster& cluster : clusters) nodes_.push_back({std::move(cluster), {}, {}, {}, {}});
  range.end = static_cast<Id>(nodes_.size());
  return range;
}

}  // namespace facetted
