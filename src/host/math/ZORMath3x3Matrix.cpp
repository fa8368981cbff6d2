/*
 * Builds rotations, products, sums and inverses from whole rows or columns, each returned as a new
 * matrix.
 */
#include "ZORMath3x3Matrix.h"

#include "ZORError.h"

ZORMath3x3Matrix ZORMath3x3Matrix::Rotation(const ZORMathVector& axis, double radians) {
  // A zero axis does not fail here: Normalized turns it into ZORMathI.
  const ZORMathVector unit = axis.Normalized();
  const auto turned = [&](const ZORMathVector& v) {
    const ZORMathVector along = unit * unit.Dot(v);
    // Only the part across the axis turns. At a quarter turn the cosine is 0 and the sine 1, so v
    // - along gives way to unit.Cross(v).
    return along + (v - along) * std::cos(radians) + unit.Cross(v) * std::sin(radians);
  };
  return FromColumns(turned(ZORMathI), turned(ZORMathJ), turned(ZORMathK));
}

ZORMath3x3Matrix ZORMath3x3Matrix::operator*(const ZORMath3x3Matrix& other) const {
  return FromColumns(*this * other.Column(0), *this * other.Column(1), *this * other.Column(2));
}

ZORMath3x3Matrix ZORMath3x3Matrix::operator*(double factor) const {
  return FromRows(rows_[0] * factor, rows_[1] * factor, rows_[2] * factor);
}

ZORMath3x3Matrix ZORMath3x3Matrix::operator+(const ZORMath3x3Matrix& other) const {
  return FromRows(rows_[0] + other.rows_[0], rows_[1] + other.rows_[1], rows_[2] + other.rows_[2]);
}

ZORMath3x3Matrix ZORMath3x3Matrix::Inverse() const {
  const double determinant = Determinant();
  // Zero, subnormal, infinite and NaN determinants are all refused, which keeps the reciprocal
  // finite.
  if (!std::isnormal(determinant)) throw ZORError("a singular matrix has no inverse");
  const auto& [a, b, c] = rows_;
  return FromColumns(b.Cross(c), c.Cross(a), a.Cross(b)) * (1.0 / determinant);
}
