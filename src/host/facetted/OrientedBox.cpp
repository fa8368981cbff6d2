/*
 * Places an axis-aligned box in the scene and gives lower bounds on its distance to points and
 * other boxes. The constructor turns the box into a centre, three half sides and its reaches along
 * an orthonormal frame. The distance methods project the vector between centres on such a frame,
 * take the reaches away and add up the squares of the gaps that remain.
 */
#include "OrientedBox.h"

#include <algorithm>
#include <cmath>

namespace facetted {

OrientedBox::Frame OrientedBox::FrameOf(const ZORMathTransformation& toScene) {
  const ZORMath3x3Matrix& matrix = toScene.GetMatrix();
  Frame frame;
  frame[0] = matrix.Column(0).Normalized();
  // Under shear the second column is not square to the first, so the normal of both comes first
  // and the middle direction is made from it.
  frame[2] = frame[0].Cross(matrix.Column(1)).Normalized();
  frame[1] = frame[2].Cross(frame[0]);
  return frame;
}

OrientedBox::OrientedBox(const ZORMathBox& box, const ZORMathTransformation& toScene)
    : OrientedBox(box, toScene, FrameOf(toScene)) {}

OrientedBox::OrientedBox(const ZORMathBox& box, const ZORMathTransformation& toScene,
                         const Frame& frame)
    : centre_(toScene * box.Centre()), frame_(frame) {
  const ZORMath3x3Matrix& matrix = toScene.GetMatrix();
  for (int axis = 0; axis < 3; ++axis) {
    // The half sides keep the matrix's scale and shear, so they need not lie along the frame. They
    // must all be set before Reach is called below.
    halfSides_[axis] = matrix.Column(axis) * ((box.high[axis] - box.low[axis]) / 2);
  }
  for (std::size_t axis = 0; axis < 3; ++axis) ownReach_[axis] = Reach(frame_[axis]);
  // The box lies inside the block that these reaches span along the frame, so half the diagonal of
  // that block holds every corner.
  radius_ = ZORMathVector(ownReach_[0], ownReach_[1], ownReach_[2]).Norm();
}

std::array<ZORMathPoint, 8> OrientedBox::Corners() const {
  std::array<ZORMathPoint, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    corners[i] = centre_;
    for (std::size_t axis = 0; axis < 3; ++axis) {
      // Each bit of the number picks the sign of one half side: corner 5, binary 101, takes minus,
      // plus, minus.
      corners[i] += (i >> axis) % 2 == 0 ? halfSides_[axis] : -halfSides_[axis];
    }
  }
  return corners;
}

double OrientedBox::DistanceTo(const ZORMathPoint& point) const {
  double sum = 0;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double apart = std::abs(frame_[axis].Dot(point - centre_));
    // Zero where the point is level with the box. Gaps of 3, 4 and 0 give a distance of 5.
    const double gap = std::max(0.0, apart - ownReach_[axis]);
    sum += gap * gap;
  }
  return std::sqrt(sum);
}

double OrientedBox::DistanceTo(const OrientedBox& other) const {
  return DistanceTo(other, [&](bool mine) {
    return mine ? ReachesAlong(other.frame_) : other.ReachesAlong(frame_);
  });
}

OrientedBox::Reaches OrientedBox::ReachesAlong(const Frame& frame) const {
  return {Reach(frame[0]), Reach(frame[1]), Reach(frame[2])};
}

double OrientedBox::Reach(const ZORMathVector& direction) const {
  double reach = 0;
  for (const ZORMathVector& halfSide : halfSides_) reach += std::abs(halfSide.Dot(direction));
  return reach;
}

double OrientedBox::SquareGapInOwnFrame(const OrientedBox& other,
                                        const Reaches& otherAlongMine) const {
  double sum = 0;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double apart = std::abs(frame_[axis].Dot(other.centre_ - centre_));
    // Overlap along one direction counts as zero and must not offset a gap along another. As the
    // directions are orthonormal, the sum never exceeds the true square distance.
    const double gap = std::max(0.0, apart - ownReach_[axis] - otherAlongMine[axis]);
    sum += gap * gap;
  }
  return sum;
}

// The same sums as the two gaps in their own frames, term by term, the larger of the two: the
// widths are taken away in the order that each frame takes them.
double OrientedBox::SquareGapInSharedFrame(const OrientedBox& other) const {
  double sum = 0;
  double otherSum = 0;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    // Seen from the other box this only changes sign, which the absolute value drops, so one
    // projection serves both sums.
    const double apart = std::abs(frame_[axis].Dot(other.centre_ - centre_));
    const double gap = std::max(0.0, apart - ownReach_[axis] - other.ownReach_[axis]);
    const double otherGap = std::max(0.0, apart - other.ownReach_[axis] - ownReach_[axis]);
    sum += gap * gap;
    otherSum += otherGap * otherGap;
  }
  return std::max(sum, otherSum);
}

}  // namespace facetted
