/*
 * Solves linear equations in the least-squares sense by singular value decomposition, and finds
 * the mean of vectors and the direction in which they scatter least. The shape fits build on
 * these.
 */
#include "LeastSquares.h"

#include <math_Jacobi.hxx>
#include <math_SVD.hxx>
#include <utility>

#include "ZORError.h"

namespace fit {

void LeastSquares::AddEquation(std::vector<double> coefficients, double value) {
  rows_.push_back(std::move(coefficients));
  values_.push_back(value);
}

std::vector<double> LeastSquares::Solve(double weakest) const {
  if (rows_.empty()) throw ZORError("cannot fit a shape to no points");
  // The first equation sets the number of unknowns, and that many coefficients are read from every
  // row.
  const int unknownCount = static_cast<int>(rows_.front().size());
  const int equationCount = static_cast<int>(rows_.size());
  // The decomposition wants no fewer equations than unknowns; empty ones change nothing.
  const int height = std::max(equationCount, unknownCount);
  math_Matrix matrix(1, height, 1, unknownCount, 0.0);
  math_Vector values(1, height, 0.0);
  for (int row = 0; row < equationCount; ++row) {
    values(row + 1) = values_[row];
    for (int i = 0; i < unknownCount; ++i) matrix(row + 1, i + 1) = rows_[row][i];
  }
  math_SVD decomposition(matrix);
  if (!decomposition.IsDone()) throw ZORError("cannot fit a shape to these points");
  std::vector<double> solution(unknownCount);
  // Lies over the storage of `solution`, so that the decomposition writes straight into the
  // returned vector.
  math_Vector view(solution.data(), 1, unknownCount);
  decomposition.Solve(values, view, weakest);
  return solution;
}

ZORMathVector Mean(std::span<const ZORMathVector> vectors) {
  ZORMathVector sum;
  for (const ZORMathVector& vector : vectors) sum += vector;
  // Needs at least one vector, as it divides by their count.
  return sum / static_cast<double>(vectors.size());
}

ZORMathVector LeastSpreadDirection(std::span<const ZORMathVector> vectors,
                                   const ZORMathVector& centre) {
  math_Matrix spread(1, 3, 1, 3, 0.0);
  for (const ZORMathVector& vector : vectors) {
    const ZORMathVector offset = vector - centre;
    for (int row = 0; row < 3; ++row) {
      for (int i = 0; i < 3; ++i) spread(row + 1, i + 1) += offset[row] * offset[i];
    }
  }
  const math_Jacobi eigen(spread);
  if (!eigen.IsDone()) throw ZORError("cannot fit a shape to these points");
  // An eigenvalue is the sum of the squared offsets along its eigenvector. For points in the XY
  // plane the least is 0 and its vector is along Z. The sign of that vector is arbitrary, so
  // callers that need a certain side must turn it themselves.
  const int least = eigen.Values().Min();
  return {eigen.Vectors()(1, least), eigen.Vectors()(2, least), eigen.Vectors()(3, least)};
}

}  // namespace fit
