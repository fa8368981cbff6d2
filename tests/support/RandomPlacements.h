#pragma once

#include <random>

#include "ZORMathTransformation.h"

// Rigid moves that are the same in every run.
class RandomPlacements {
 public:
  explicit RandomPlacements(unsigned seed) : generator_(seed) {}

  // Each component lies between `-reach` and `reach`.
  ZORMathVector Vector(double reach) {
    const double x = Next();
    const double y = Next();
    return ZORMathVector(x, y, Next()) * reach;
  }

  // Any turn about the origin, then such a shift.
  ZORMathTransformation Placement(double reach) {
    const ZORMathVector axis = Vector(1.0);
    const ZORMath3x3Matrix turn = ZORMath3x3Matrix::Rotation(axis, Next() * ZORPI);
    return {turn, Vector(reach)};
  }

 private:
  double Next() { return std::uniform_real_distribution(-1.0, 1.0)(generator_); }

  std::mt19937 generator_;
};
