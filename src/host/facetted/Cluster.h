#pragma once

#include <memory>
#include <vector>

#include "OrientedBox.h"
#include "Shape.h"

namespace facetted {

// One occurrence of a rep below the top of a shape.
struct Occurrence {
  ZORRep* rep = nullptr;
  ZORMathTransformation toScene;             // from the frame of its meshes or children
  std::shared_ptr<const Occurrence> father;  // null for the top
  OrientedBox::Frame frame = OrientedBox::FrameOf(toScene);  // of the boxes below it
};

// A node of one of the trees below a shape, in its place in the scene. The trees of bags and meshes
// nest, so splitting leads from the whole shape down to a few elements. The shape must outlive it.
class Cluster {
 public:
  // Together they hold the whole shape.
  static std::vector<Cluster> Roots(const Shape& shape);

  const OrientedBox& Box() const { return box_; }
  // How far the exact geometry may be from the tessellation anywhere in it.
  double Sag() const;
  bool IsInMesh() const { return mesh_ != nullptr; }
  // Whether it holds elements, and cannot be split.
  bool IsFinal() const { return IsInMesh() && node_->IsLeaf(); }
  std::vector<Cluster> Split() const;
  // The same, after what `parts` holds already.
  void SplitInto(std::vector<Cluster>& parts) const;
  // Of a final cluster, in the coordinates of the scene.
  std::vector<Simplex> Elements() const;
  template <class Visit>
  void ForEachElement(const Visit& visit) const {
    for (const std::uint32_t item : Tree().Items(*node_))
      visit(ElementOf(*mesh_, item, place_->toScene));
  }
  // Of a final cluster of triangles, for a point on one of them: how far outside of it the surface
  // runs, as the normals at its corners tell. 0 without normals.
  double BulgeAt(const ZORMathPoint& point) const;
  // Of a final cluster: the size of the whole mesh that it lies in.
  double MeshDiagonal() const { return mesh_->GetBox().Diagonal(); }

  // Whether both lie in one mesh at one place in the scene.
  bool SharesMeshWith(const Cluster& other) const {
    return mesh_ == other.mesh_ && subElement_ == other.subElement_ &&
           (place_ == other.place_ || place_->toScene == other.place_->toScene);
  }

  // Of a cluster in a mesh: that mesh, as it stands in the scene.
  const ZORMesh* Mesh() const { return mesh_; }
  const ZORMathTransformation& ToScene() const { return place_->toScene; }
  // That of its box, shared by all the clusters at its place; it holds as long as the cluster.
  const OrientedBox::Frame& Frame() const { return place_->frame; }

  ZORRep* Rep() const { return place_->rep; }
  // The shape's own path, prolonged to this cluster's mesh.
  ZORRepPath Prolong(ZORRepPath path) const;

 private:
  using Place = std::shared_ptr<const Occurrence>;

  Cluster(const Shape& shape, Place place, const ZORMesh* mesh, int subElement);
  // A node of the same tree.
  Cluster(const Cluster& tree, const ZORBoxTree::Node& node);
  static void Enter(const Shape& shape, const Place& place, std::vector<Cluster>& clusters);
  const ZORBoxTree& Tree() const;

  const Shape* shape_;
  Place place_;
  const ZORMesh* mesh_;  // null in the tree of a bag
  int subElement_;
  const ZORBoxTree::Node* node_;
  OrientedBox box_;
};

}  // namespace facetted
