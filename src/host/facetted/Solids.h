#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Shape.h"

namespace facetted {

// Whether a solid of the shape may be wide enough to hold a ball of that radius, going by the
// boxes of its reps alone. What lies in a solid and keeps `radius` from all of its borders needs
// one.
bool HasRoomFor(const Shape& shape, double radius);

// Whether a solid of `holder` may hold a piece of `held` that keeps `room` from its borders, going
// by one corner of each mesh and the boxes of the solids alone: every point of such a piece lies
// that far inside the box of the meshes that bound the solid.
bool MayHold(const Shape& holder, const Shape& held, double room);

// The closed meshes of a shape, each taken for the solid that it bounds, but for those of a body
// that is a shell; and a corner of each of its meshes, to find it in the solids of another.
class Solids {
 public:
  // What a search needs of a shape: its solids to hold another's pieces, the corners of its own
  // pieces to be held, or both.
  enum class Gather { Both, SolidsOnly, CornersOnly };

  // The shape must outlive it.
  explicit Solids(const Shape& shape, Gather gather = Gather::Both);

  // Whether no meshes of it may bound a solid.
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
  // A group of meshes that bounds a solid where it is closed, which is told only for a point that
  // it would hold otherwise: most points lie outside, and telling takes longer than the ray.
  struct Solid {
    const MeshGroup* group;
    ZORMathBox ownBox;  // in the frame of its meshes, tighter than one in the scene's
    mutable std::optional<bool> closed{};

    bool IsClosed() const;
  };

  std::vector<PlacedGroup> GroupsOf(const ZORRep& rep);
  // Below a bag that several instances share, gathered once.
  const std::vector<PlacedGroup>& GroupsBelow(const ZORRep& bag);
  void AddMeshes(const ZORRep& leaf, MeshGroup& group) const;

  // Looks for the point through the trees of the reps' children, which are kept with the reps.
  // `toScene` leads from the frame of the rep's meshes and children.
  bool HoldBelow(const ZORRep& rep, const ZORMathTransformation& toScene,
                 const ZORMathPoint& point) const;
  // `toMesh` is the inverse of `toScene`.
  static bool Holds(const Solid& solid, const ZORMathTransformation& toScene,
                    const ZORMathTransformation& toMesh, const ZORMathPoint& point);

  const Shape& shape_;
  std::deque<MeshGroup> groups_;  // of the reps that hold meshes, in their own frames
  std::unordered_map<const ZORRep*, std::vector<PlacedGroup>> below_;
  std::unordered_map<const ZORRep*, Solid> solids_;  // by the rep whose group bounds one
  std::vector<ZORMathPoint> corners_;                // one of each piece
};

}  // namespace facetted
