#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "Capsule.h"
#include "Cluster.h"
#include "ElementBounds.h"
#include "Layer.h"
#include "Round.h"

namespace facetted {

// The clusters of one shape in its place in the scene, as a search meets them: each is split, and
// the bounds of a final one's elements are worked out, once for the whole search, however often
// its pairs come up. Clusters are known by their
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
  struct Elements {
    std::span<const ElementBounds> each;
    AxisBox box;        // around all of them
    double widest = 0;  // of their widths
  };
  // Of a final cluster, in the coordinates of the scene; the span holds until the elements of a
  // cluster not asked before are asked.
  Elements ElementsOf(Id cluster);
  // Of a final cluster: the layer around its elements, or null when they have none.
  const Layer* LayerOf(Id cluster);
  // Of a final cluster: the capsule around its elements, or null when they have none.
  const Capsule* CapsuleOf(Id cluster);
  // The number of the mesh at its place that a cluster lies in, the same for all the clusters of
  // that mesh there; `kNoMesh` for a cluster of a bag.
  static constexpr Id kNoMesh = ~Id{0};
  Id MeshOf(Id cluster) const { return nodes_[cluster].mesh; }
  // Of a cluster in a mesh: the centre or axis of that mesh where it is round, else null. It holds
  // as long as the tree.
  const Round* RoundOf(Id cluster) {
    const std::optional<const Round*>& known = AskedOf(cluster).round;
    return known ? *known : LookForRound(cluster);
  }
  // Of a cluster in a round mesh: the most radius of that whole mesh about its centre or axis.
  double HighestRadiusOf(Id cluster);
  // Of a cluster in a round mesh: the radii of its box about that mesh's centre or axis, the most
  // no more than `HighestRadiusOf`. Told once for the whole search, however often it is asked.
  RadialSpan OwnSpanOf(Id cluster);
  // The radii of a cluster's box about `round`, which must outlive the tree; told once for each
  // round in a row that asks.
  RadialSpan BoxSpanAbout(Id cluster, const Round& round);
  // Of a cluster in a mesh of few elements: the radii of the points of that whole mesh about
  // `round`, which must outlive the tree; else nothing.
  std::optional<RadialSpan> CornerSpanAbout(Id cluster, const Round& round);
  // The same, of all its elements.
  std::optional<RadialSpan> MeshSpanAbout(Id cluster, const Round& round);
  // The distance of the boxes of a cluster of this tree and one of another, as
  // `OrientedBox::DistanceTo` tells it, with the reaches of each box along the other's frame told
  // once for each frame in a row that it meets.
  double BoxDistance(Id cluster, ClusterTree& others, Id other) {
    const Cluster& one = At(cluster);
    const Cluster& another = others.At(other);
    return one.Box().DistanceTo(another.Box(), [&](bool mine) -> const OrientedBox::Reaches& {
      return mine ? ReachesAlong(cluster, another.Frame())
                  : others.ReachesAlong(other, one.Frame());
    });
  }

 private:
  // What is known of a final cluster once its elements have been asked.
  struct Final {
    Range elements;  // in `elements_`
    AxisBox box;     // around them
    double widest = 0;
    std::optional<Layer> layer;
    // Once looked for: only pairs of final clusters need it.
    std::optional<std::optional<Capsule>> capsule;
  };
  // What is known of one mesh at one place, once asked.
  struct Radii {
    const Round* about;
    RadialSpan corners;
    std::optional<RadialSpan> whole;
  };
  struct MeshPlace {
    std::optional<std::optional<Round>> round;
    std::vector<Radii> radii;
  };
  static constexpr Id kNotKnown = ~Id{0};
  // The radii of a box about one centre or axis, once told.
  struct BoxSpan {
    const Round* about = nullptr;
    RadialSpan span;
  };
  // What is known of a node once asked.
  struct Asked {
    // Of its own mesh, once looked for.
    std::optional<const Round*> round;
    BoxSpan own;
    BoxSpan other;
    // Along the frame of the clusters of the other tree last met.
    const OrientedBox::Frame* reachFrame = nullptr;
    OrientedBox::Reaches reaches{};
  };
  struct Node {
    Cluster cluster;
    std::optional<Range> parts;
    Id final = kNotKnown;  // in `finals_`
    Id mesh = kNoMesh;     // in `meshes_`, of a cluster in a mesh
    Asked asked{};
  };
  Asked& AskedOf(Id cluster) { return nodes_[cluster].asked; }
  const Round* LookForRound(Id cluster);
  const OrientedBox::Reaches& ReachesAlong(Id cluster, const OrientedBox::Frame& frame) {
    Asked& asked = AskedOf(cluster);
    // Clusters at different places often share one turn, each with its own frame.
    if (asked.reachFrame != &frame && !(asked.reachFrame && *asked.reachFrame == frame)) {
      asked.reaches = At(cluster).Box().ReachesAlong(frame);
      asked.reachFrame = &frame;
    }
    return asked.reaches;
  }

  // Empties `clusters`, the parts of `father` or the roots.
  Range Append(std::vector<Cluster>& clusters, Id father = kNotKnown);
  Final& Known(Id cluster);
  Radii& RadiiAbout(Id cluster, const Round& round);

  std::vector<Node> nodes_;
  Range roots_;
  std::vector<Final> finals_;
  // Of the final clusters so far, each one's together.
  std::vector<ElementBounds> elements_;
  // Of the meshes met so far; what is handed out of them stays in place.
  std::deque<MeshPlace> meshes_;
  // The parts of the cluster being split, before they join the tree.
  std::vector<Cluster> parts_;
};

}  // namespace facetted
