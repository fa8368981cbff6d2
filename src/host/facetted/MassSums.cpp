/*
 * Accumulates mass, first moment and second moment about a fixed base point, one triangle at a
 * time. The centre and the inertia are worked out from these sums only when asked for, so
 * triangles can come in any order.
 */
#include "MassSums.h"

namespace facetted {

void MassSums::AddArea(const Simplex& triangle) {
  const double area = triangle.AreaVector().Norm() / 2;
  mass_ += area;
  for (const ZORMathPoint& corner : triangle.Corners()) moment_ += (corner - base_) * (area / 3);
}

void MassSums::AddCone(const Simplex& triangle) {
  // The area vector is twice the area long, hence 6 and not 3. Corners one unit along each axis
  // from the base give 1 / 6.
  const double volume = (triangle.corner[0] - base_).Dot(triangle.AreaVector()) / 6;
  // Over a tetrahedron, x x' integrates to V / 20 times the squares of the corners and of their
  // sum.
  ZORMathVector sum;
  for (const ZORMathPoint& corner : triangle.Corners()) {
    sum += corner - base_;
    AddSquare(corner - base_, volume / 20);
  }
  AddSquare(sum, volume / 20);
  mass_ += volume;
  moment_ += sum * (volume / 4);
}

void MassSums::AddUnsigned(const MassSums& other) {
  const double sign = other.mass_ < 0 ? -1 : 1;
  mass_ += other.mass_ * sign;
  // Mass and moments change sign together, which leaves the centre where it was.
  moment_ += other.moment_ * sign;
  secondMoment_ = secondMoment_ + other.secondMoment_ * sign;
}

ZORMathPoint MassSums::Centre() const { return mass_ == 0 ? base_ : base_ + moment_ / mass_; }

ZORMath3x3Matrix MassSums::Inertia() const {
  const ZORMathVector arm = Centre() - base_;
  // Moves the second moment from the base point to the centre, by the parallel axis theorem.
  const ZORMath3x3Matrix central = secondMoment_ - ZORMath3x3Matrix::OuterProduct(arm, arm * mass_);
  return ZORMath3x3Matrix() * (central(0, 0) + central(1, 1) + central(2, 2)) - central;
}

void MassSums::AddSquare(const ZORMathVector& arm, double weight) {
  secondMoment_ = secondMoment_ + ZORMath3x3Matrix::OuterProduct(arm, arm * weight);
}

}  // namespace facetted
