#pragma once

#include "Simplex.h"
#include "ZORMath3x3Matrix.h"

namespace facetted {

// The integrals of 1, x and x x' over triangles or over the cones that they span with a base point.
// Coordinates count from that point: chosen near the geometry, it keeps large terms from
// cancelling.
class MassSums {
 public:
  explicit MassSums(const ZORMathPoint& base) : base_(base) {}

  // Adds to the mass and the centre only.
  void AddArea(const Simplex& triangle);
  // Over a closed mesh the cones add up to its volume, negative when it is turned inside out.
  void AddCone(const Simplex& triangle);
  // Adds sums from the same base point, taking their mass as positive.
  void AddUnsigned(const MassSums& other);

  double Mass() const { return mass_; }
  // The base point while there is no mass.
  ZORMathPoint Centre() const;
  // About the centre, at density 1.
  ZORMath3x3Matrix Inertia() const;

 private:
  void AddSquare(const ZORMathVector& arm, double weight);

  ZORMathPoint base_;
  double mass_ = 0;
  ZORMathVector moment_;
  ZORMath3x3Matrix secondMoment_ = ZORMath3x3Matrix::Zero();
};

}  // namespace facetted
