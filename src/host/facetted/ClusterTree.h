#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Cluster.h"
#include "ElementBounds.h"

namespace facetted {

// The clusters of one shape in its place in the scene, as a search meets them: each is split once
// for the whole search, however often its pairs come up, and the bounds of the elements of the
// last final one are kept while the search goes through its pairs. Clusters are known by their
// number, which stays while the tree grows; references into the tree do not. The shape must
// outlive it.
class ClusterTree {
 public:
  using Id = std::uint32_t;
  // Numbers from `begin` to before `end`.
  struct Range {
    Id begin = 0;
    Id end = 0;
  };

  explicit ClusterTree(const Shape& shape);
  ClusterTree(const ClusterTree&) = delete;
  ClusterTree& operator=(const ClusterTree&) = delete;
  ~ClusterTree();

  // Together they hold the whole shape.
  Range Roots() const { return roots_; }
  const Cluster& At(Id cluster) const { return nodes_[cluster].cluster; }
  // Of a cluster that is not final.
  Range Parts(Id cluster);
  // Of a final cluster, in the coordinates of the scene; until the elements of another are asked.
  std::span<const ElementBounds> Elements(Id cluster);

 private:
  struct Node {
    Cluster cluster;
    std::optional<Range> parts;
  };

  Range Append(std::vector<Cluster> clusters);
  static std::vector<std::vector<Node>>& Spares();
  static std::vector<Node> TakeSpare();

  std::vector<Node> nodes_;
  Range roots_;
  std::optional<Id> elementsOf_;
  // Kept at the size of the largest cluster so far, so that no cluster allocates them anew.
  std::vector<ElementBounds> elements_;
};

}  // namespace facetted
