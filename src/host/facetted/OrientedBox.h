#pragma once

#include <array>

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

  // Lower bounds.
  double DistanceTo(const ZORMathPoint& point) const;
  double DistanceTo(const OrientedBox& other) const;

 private:
  double SquareGapInOwnFrame(const OrientedBox& other) const;
  // Both ways at once, for boxes placed in one frame: each box's reaches along it are its own.
  double SquareGapInSharedFrame(const OrientedBox& other) const;

  ZORMathPoint centre_;
  std::array<ZORMathVector, 3> halfSides_;
  Frame frame_;
  std::array<double, 3> ownReach_{};  // along each direction of the frame
  double radius_ = 0;
};

}  // namespace facetted
