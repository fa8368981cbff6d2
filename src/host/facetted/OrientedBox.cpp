#include "OrientedBox.h"

#include <algorithm>
#include <cmath>

namespace facetted {

OrientedBox::Frame OrientedBox::FrameOf(const ZORMathTransformation& toScene) {
  const ZORMath3x3Matrix& matrix = toScene.GetMatrix();
  Frame frame;
  frame[0] = matrix.Column(0).Normalized();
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
    halfSides_[axis] = matrix.Column(axis) * ((box.high[axis] - box.low[axis]) / 2);
  }
  radius_ = ZORMathVector(Reach(frame_[0]), Reach(frame_[1]), Reach(frame_[2])).Norm();
}

std::array<ZORMathPoint, 8> OrientedBox::Corners() const {
  std::array<ZORMathPoint, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    corners[i] = centre_;
    for (std::size_t axis = 0; axis < 3; ++axis) {
      corners[i] += (i >> axis) % 2 == 0 ? halfSides_[axis] : -halfSides_[axis];
    }
  }
  return corners;
}

double OrientedBox::DistanceTo(const ZORMathPoint& point) const {
  double sum = 0;
  for (const ZORMathVector& axis : frame_) {
    const double gap = std::max(0.0, std::abs(axis.Dot(point - centre_)) - Reach(axis));
    sum += gap * gap;
  }
  return std::sqrt(sum);
}

double OrientedBox::DistanceTo(const OrientedBox& other) const {
  return std::sqrt(std::max(SquareGapInOwnFrame(other), other.SquareGapInOwnFrame(*this)));
}

double OrientedBox::Reach(const ZORMathVector& direction) const {
  double reach = 0;
  for (const ZORMathVector& halfSide : halfSides_) reach += std::abs(halfSide.Dot(direction));
  return reach;
}

double OrientedBox::SquareGapInOwnFrame(const OrientedBox& other) const {
  double sum = 0;
  for (const ZORMathVector& axis : frame_) {
    const double apart = std::abs(axis.Dot(other.centre_ - centre_));
    const double gap = std::max(0.0, apart - Reach(axis) - other.Reach(axis));
    sum += gap * gap;
  }
  return sum;
}

}  // namespace facetted
