#pragma once

#include "ZORMath3x3Matrix.h"
#include "ZORMathPlane.h"

// An axis system: an origin and three orthonormal directions. By default the absolute one.
struct ZORMathAxis {
  ZORMathPoint origin;
  ZORMathVector first = ZORMathI;
  ZORMathVector second = ZORMathJ;
  ZORMathVector third = ZORMathK;

  bool operator==(const ZORMathAxis&) const = default;
};

inline constexpr ZORMathAxis ZORMathOIJK{};

// Maps p to matrix · p + vector, and composes as parent * child. By default the identity.
class ZORMathTransformation {
 public:
  ZORMathTransformation() = default;
  explicit ZORMathTransformation(const ZORMathVector& translation) : vector_(translation) {}
  ZORMathTransformation(const ZORMath3x3Matrix& matrix, const ZORMathVector& vector)
      : matrix_(matrix), vector_(vector) {}
  // Carries `from` onto `to`. From `ZORMathOIJK`, it maps coordinates in `to` to absolute ones.
  ZORMathTransformation(const ZORMathAxis& from, const ZORMathAxis& to);
  // Counter-clockwise about `axis` through `centre`.
  static ZORMathTransformation Rotation(const ZORMathVector& axis, double radians,
                                        const ZORMathPoint& centre = {});

  const ZORMath3x3Matrix& GetMatrix() const { return matrix_; }
  const ZORMathVector& GetVector() const { return vector_; }
  bool operator==(const ZORMathTransformation&) const = default;
  // Rounding aside.
  bool IsIdentity() const;
  // Throws a `ZORError` when the matrix is singular.
  ZORMathTransformation Inverse() const;

  ZORMathPoint operator*(const ZORMathPoint& point) const {
    return ZORMathPoint(matrix_ * point.AsVector() + vector_);
  }
  ZORMathVector operator*(const ZORMathVector& vector) const { return matrix_ * vector; }
  ZORMathLine operator*(const ZORMathLine& line) const;
  ZORMathPlane operator*(const ZORMathPlane& plane) const;
  ZORMathAxis operator*(const ZORMathAxis& axis) const;
  ZORMathTransformation operator*(const ZORMathTransformation& child) const;

 private:
  ZORMath3x3Matrix matrix_;
  ZORMathVector vector_;
};
