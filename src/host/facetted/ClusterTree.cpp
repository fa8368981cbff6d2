#include "ClusterTree.h"

namespace facetted {

ClusterTree::ClusterTree(const Shape& shape) : roots_(Append(Cluster::Roots(shape))) {}

ClusterTree::Range ClusterTree::Parts(Id cluster) {
  if (!nodes_[cluster].parts) {
    const Range parts = Append(At(cluster).Split());
    nodes_[cluster].parts = parts;
  }
  return *nodes_[cluster].parts;
}

ClusterTree::Range ClusterTree::Elements(Id cluster) {
  if (!nodes_[cluster].elements) {
    Range range{static_cast<Id>(elements_.size()), 0};
    for (const Simplex& element : At(cluster).Elements()) elements_.emplace_back(element);
    range.end = static_cast<Id>(elements_.size());
    nodes_[cluster].elements = range;
  }
  return *nodes_[cluster].elements;
}

ClusterTree::Range ClusterTree::Append(std::vector<Cluster> clusters) {
  Range range{static_cast<Id>(nodes_.size()), 0};
  for (Cluster& cluster : clusters) nodes_.push_back({std::move(cluster), {}, {}});
  range.end = static_cast<Id>(nodes_.size());
  return range;
}

}  // namespace facetted
