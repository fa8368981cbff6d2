#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Cluster.h"
#include "ElementBounds.h"

namespace facetted {

// The clusters of one shape in its place in the scene, as a search meets them: each is split, and
// the bounds of its elements worked out, once for the whole search, however often its pairs come
// up. Clusters are known by their number, which stays while the tree grows; references into the
// tree do not. The shape must outlive it.
class ClusterTree {
 public:
  using Id = std::uint32_t;
  // Numbers from `begin` to before `end`.
  struct Range {
    Id begin = 0;
    Id end = 0;
  };

  explicit ClusterTree(const Shape& shape);

  // Together they hold the whole shape.
  Range Roots() const { return roots_; }
  const Cluster& At(Id cluster) const { return nodes_[cluster].cluster; }
  // Of a cluster that is not final.
  Range Parts(Id cluster);
  // Of a final cluster, in the coordinates of the scene.
  Range Elements(Id cluster);
  const ElementBounds& Element(Id element) const { return elements_[element]; }

 private:
  struct Node {
    Cluster cluster;
    std::optional<Range> parts;
    std::optional<Range> elements;
  };

  Range Append(std::vector<Cluster> clusters);

  std::vector<Node> nodes_;
  std::vector<ElementBounds> elements_;
  Range roots_;
};

}  // namespace facetted
