/*
 * Applies a matrix and then a shift, to lines, planes, axes and other transformations. Moves
 * between two axes go through absolute coordinates.
 */
#include "ZORMathTransformation.h"

namespace {

constexpr double kRounding = 1e-12;

ZORMathTransformation ToAbsolute(const ZORMathAxis& axis) {
  return {ZORMath3x3Matrix::FromColumns(axis.first, axis.second, axis.third),
          axis.origin.AsVector()};
}

}  // namespace

// The inverse expresses a point in the coordinates of from, and the same coordinates are then laid
// out along to.
ZORMathTransformation::ZORMathTransformation(const ZORMathAxis& from, const ZORMathAxis& to)
    : ZORMathTransformation(ToAbsolute(to) * ToAbsolute(from).Inverse()) {}

ZORMathTransformation ZORMathTransformation::Rotation(const ZORMathVector& axis, double radians,
                                                      const ZORMathPoint& centre) {
  const auto matrix = ZORMath3x3Matrix::Rotation(axis, radians);
  // The shift undoes what the matrix does to the centre: a half turn about z around (1, 0, 0)
  // takes it to (-1, 0, 0), so the shift is (2, 0, 0).
  return {matrix, centre.AsVector() - matrix * centre.AsVector()};
}

bool ZORMathTransformation::IsIdentity() const {
  // An error in the matrix grows with the distance from the origin, so it is held to a tighter
  // bound than the shift.
  const auto keeps = [&](const ZORMathVector& v) { return (matrix_ * v - v).Norm() <= kRounding; };
  return vector_.Norm() <= kCoincidenceTolerance && keeps(ZORMathI) && keeps(ZORMathJ) &&
         keeps(ZORMathK);
}

ZORMathTransformation ZORMathTransformation::Inverse() const {
  // Throws when the matrix is singular.
  const ZORMath3x3Matrix inverse = matrix_.Inverse();
  return {inverse, -(inverse * vector_)};
}

ZORMathLine ZORMathTransformation::operator*(const ZORMathLine& line) const {
  // The line normalizes the moved direction, so a scale in the matrix does not stay in it.
  return {*this * line.GetOrigin(), *this * line.GetDirection()};
}

ZORMathPlane ZORMathTransformation::operator*(const ZORMathPlane& plane) const {
  return {*this * plane.GetOrigin(), *this * plane.GetFirstDirection(),
          *this * plane.GetSecondDirection()};
}

ZORMathAxis ZORMathTransformation::operator*(const ZORMathAxis& axis) const {
  return {*this * axis.origin, *this * axis.first, *this * axis.second, *this * axis.third};
}

ZORMathTransformation ZORMathTransformation::operator*(const ZORMathTransformation& child) const {
  // The child acts first, so its shift passes through this matrix as well.
  return {matrix_ * child.matrix_, matrix_ * child.vector_ + vector_};
}
