#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Shape.h"
#include "ZORBoxTree.h"

namespace facetted {

// The closed meshes of a shape, each taken for the solid that it bounds, but for those of a body
// that is a shell; and a corner of each of its meshes, to find it in the solids of another.
class Solids {
 public:
  // The shape must outlive it.
  explicit Solids(const Shape& shape);

  bool IsEmpty() const { return solids_.empty(); }
  // Whether the point lies in one of them. A point on a border may count either way.
  bool Hold(const ZORMathPoint& point) const;
  // A corner of `other` that lies in one of them. When no border of `other` meets one of theirs,
  // every piece of `other` (meshes that share corners) lies in a solid or out of all of them as a
  // whole, so one corner of each tells.
  std::optional<ZORMathPoint> Holding(const Solids& other) const;

 private:
  // A group of meshes, in their own frame, and how it is placed in that of a rep above it.
  struct PlacedGroup {
    const MeshGroup* group;
    ZORMathTransformation toFrame;
  };
  struct Solid {
    const MeshGroup* group;
    ZORMathTransformation toScene;
    ZORMathTransformation toMesh;
    ZORMathBox ownBox;  // in the frame of its meshes, tighter than one in the scene's
  };
  struct MeshCorner {
    ZORMathBox box;  // of the whole mesh that it is a corner of
    ZORMathPoint point;
  };

  std::vector<PlacedGroup> Gather(const ZORRep& rep);
  // Below a bag that several instances share, gathered once.
  const std::vector<PlacedGroup>& GroupsBelow(const ZORRep& bag);
  void AddMeshes(const ZORRep& leaf, MeshGroup& group) const;

  // Those whose boxes hold the box, until `visit` answers true.
  template <class Visit>
  void ForEachAround(const ZORMathBox& box, const Visit& visit) const;
  bool Holds(const Solid& solid, const ZORMathPoint& point) const;

  const Shape& shape_;
  std::deque<MeshGroup> groups_;  // of the reps that hold meshes, in their own frames
  std::unordered_map<const ZORRep*, std::vector<PlacedGroup>> below_;
  std::vector<Solid> solids_;
  std::vector<MeshCorner> corners_;  // one of each piece
  ZORBoxTree tree_;                  // over their boxes
};

}  // namespace facetted
