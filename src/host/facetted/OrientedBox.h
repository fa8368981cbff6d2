#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "ZORMathBox.h"
#include "ZORMathTransformation.h"

namespace facetted {

// A box of a part's tree as it stands in the scene. Keeping its directions keeps the bounds on its
// distance as tight in a turned assembly as in an upright one.
class OrientedBox {
 public:
  // Orthonormal directions that a matrix turns the axes into, also when it is not orthonormal
  // itself. All boxes placed by one matrix share them.
  using Frame = std::array<ZORMathVector, 3>;
  static Frame FrameOf(const ZORMathTransformation& toScene);

  OrientedBox(const ZORMathBox& box, const ZORMathTransformation& toScene);
  OrientedBox(const ZORMathBox& box, const ZORMathTransformation& toScene, const Frame& frame);

  const ZORMathPoint& Centre() const { return centre_; }
  // Of a sphere about the centre that holds the box.
  double Radius() const { return radius_; }
  std::array<ZORMathPoint, 8> Corners() const;

  // Half the box's width along a unit direction.
  double Reach(const ZORMathVector& direction) const;
  // Half its widths along the directions of a frame.
  using Reaches = std::array<double, 3>;
  Reaches ReachesAlong(const Frame& frame) const;
  bool SharesFrameWith(const OrientedBox& other) const { return frame_ == other.frame_; }

  // Lower bounds.
  double DistanceTo(const ZORMathPoint& point) const;
  double DistanceTo(const OrientedBox& other) const;
  // The same, with the reaches of a box in another frame along this one's frame, and of this one
  // along the other's, told by `reachesAlong(mine)`, which may keep them: a box meets many in the
  // other frame.
  template <class ReachesAlong>
  double DistanceTo(const OrientedBox& other, const ReachesAlong& reachesAlong) const {
    if (SharesFrameWith(other)) return std::sqrt(SquareGapInSharedFrame(other));
    return std::sqrt(std::max(SquareGapInOwnFrame(other, reachesAlong(false)),
                              other.SquareGapInOwnFrame(*this, reachesAlong(true))));
  }

 private:
  // `otherAlongMine` holds the other's reaches along this frame.
  double SquareGapInOwnFrame(const OrientedBox& other, const Reaches& otherAlongMine) const;
  // Both ways at once, for boxes placed in one frame: each box's reaches along it are its own.
  double SquareGapInSharedFrame(const OrientedBox& other) const;

  ZORMathPoint centre_;
  std::array<ZORMathVector, 3> halfSides_;
  Frame frame_;
  std::array<double, 3> ownReach_{};  // along each direction of the frame
  double radius_ = 0;
};

}  // namespace facetted
