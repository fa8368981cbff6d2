/*
 * Stores three row vectors, so that a product with a vector and the determinant come down to dot
 * and cross products of rows. FromColumns, Zero, OuterProduct and Transposed all build through
 * FromRows, which fixes the order of the storage for them.
 */
#pragma once

#include <array>

#include "ZORMathVector.h"

// Acts on column vectors. By default the identity.
class ZORMath3x3Matrix {
 public:
  constexpr ZORMath3x3Matrix() = default;

  static constexpr ZORMath3x3Matrix FromRows(const ZORMathVector& a, const ZORMathVector& b,
                                             const ZORMathVector& c) {
    ZORMath3x3Matrix matrix;
    matrix.rows_ = {a, b, c};
    return matrix;
  }
  static ZORMath3x3Matrix FromColumns(const ZORMathVector& a, const ZORMathVector& b,
                                      const ZORMathVector& c) {
    return FromRows(a, b, c).Transposed();
  }
  // A default matrix is the identity, so a sum has to start from this one instead.
  static constexpr ZORMath3x3Matrix Zero() { return FromRows({}, {}, {}); }
  // a · bᵀ
  static constexpr ZORMath3x3Matrix OuterProduct(const ZORMathVector& a, const ZORMathVector& b) {
    // Row i is b scaled by coordinate i of a: (1, 2, 0) and (3, 4, 5) give the rows (3, 4, 5), (6,
    // 8, 10) and (0, 0, 0).
    return FromRows(b * a.x, b * a.y, b * a.z);
  }
  // Counter-clockwise about `axis`.
  static ZORMath3x3Matrix Rotation(const ZORMathVector& axis, double radians);

  // The row must be 0, 1 or 2, as the array does not check it; a column other than 0 or 1 reads z.
  constexpr double operator()(int row, int column) const { return rows_[row][column]; }
  constexpr double& operator()(int row, int column) { return rows_[row][column]; }
  constexpr ZORMathVector Column(int i) const { return {rows_[0][i], rows_[1][i], rows_[2][i]}; }
  constexpr bool operator==(const ZORMath3x3Matrix&) const = default;

  constexpr ZORMathVector operator*(const ZORMathVector& v) const {
    return {rows_[0].Dot(v), rows_[1].Dot(v), rows_[2].Dot(v)};
  }
  ZORMath3x3Matrix operator*(const ZORMath3x3Matrix& other) const;
  ZORMath3x3Matrix operator*(double factor) const;
  ZORMath3x3Matrix operator+(const ZORMath3x3Matrix& other) const;
  ZORMath3x3Matrix operator-(const ZORMath3x3Matrix& other) const { return *this + other * -1.0; }

  ZORMath3x3Matrix Transposed() const { return FromRows(Column(0), Column(1), Column(2)); }
  // 0 when the rows lie in one plane. Rows (2, 0, 0), (0, 3, 0), (0, 0, 4) give (2, 0, 0) · (12,
  // 0, 0) = 24.
  double Determinant() const { return rows_[0].Dot(rows_[1].Cross(rows_[2])); }
  // Throws a `ZORError` for a singular matrix.
  ZORMath3x3Matrix Inverse() const;

 private:
  std::array<ZORMathVector, 3> rows_ = {ZORMathI, ZORMathJ, ZORMathK};
};
