#include "ClusterTree.h"

namespace facetted {
namespace {

// The storage of trees that have gone, for the next ones on the same thread: a search on two large
// meshes holds some megabytes for a moment, which the system would otherwise take back and give
// again, page by page, to the next search. Kept while it holds no more than this many clusters.
constexpr std::size_t kMostKeptClusters = std::size_t{1} << 15;

}  // namespace

ClusterTree::ClusterTree(const Shape& shape) : nodes_(TakeSpare()) {
  roots_ = Append(Cluster::Roots(shape));
}

ClusterTree::~ClusterTree() {
  nodes_.clear();
  if (nodes_.capacity() <= kMostKeptClusters) Spares().push_back(std::move(nodes_));
}

std::vector<std::vector<ClusterTree::Node>>& ClusterTree::Spares() {
  thread_local std::vector<std::vector<Node>> spares;
  return spares;
}

std::vector<ClusterTree::Node> ClusterTree::TakeSpare() {
  auto& spares = Spares();
  if (spares.empty()) return {};
  std::vector<Node> spare = std::move(spares.back());
  spares.pop_back();
  return spare;
}

ClusterTree::Range ClusterTree::Parts(Id cluster) {
  if (!nodes_[cluster].parts) {
    const Range parts = Append(At(cluster).Split());
    nodes_[cluster].parts = parts;
  }
  return *nodes_[cluster].parts;
}

std::span<const ElementBounds> ClusterTree::Elements(Id cluster) {
  if (elementsOf_ != cluster) {
    elements_.clear();
    At(cluster).ForEachElement([&](const Simplex& element) { elements_.emplace_back(element); });
    elementsOf_ = cluster;
  }
  return elements_;
}

ClusterTree::Range ClusterTree::Append(std::vector<Cluster> clusters) {
  Range range{static_cast<Id>(nodes_.size()), 0};
  for (Cluster& cluster : clusters) nodes_.push_back({std::move(cluster), {}});
  range.end = static_cast<Id>(nodes_.size());
  return range;
}

}  // namespace facetted
