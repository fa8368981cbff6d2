#pragma once

#include <span>
#include <vector>

#include "ZORMathVector.h"

namespace fit {

// Linear equations that need not all hold.
class LeastSquares {
 public:
  // Every equation has as many coefficients as there are unknowns.
  void AddEquation(std::vector<double> coefficients, double value);

  // The shortest of the solutions that fit best. A direction in which the equations are weaker than
  // `weakest` times their strongest one counts as left open.
  std::vector<double> Solve(double weakest = 1e-12) const;

 private:
  std::vector<std::vector<double>> rows_;
  std::vector<double> values_;
};

ZORMathVector Mean(std::span<const ZORMathVector> vectors);

// The unit vector along which `vectors` differ least from `centre`.
ZORMathVector LeastSpreadDirection(std::span<const ZORMathVector> vectors,
                                   const ZORMathVector& centre);

}  // namespace fit
