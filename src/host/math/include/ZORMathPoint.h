/*
 * Keeps positions apart from displacements: subtracting two points gives a vector, and only a
 * vector can be added to a point. The arithmetic is done by the vector type, to which AsVector
 * leads and from which an explicit constructor leads back. The single-precision template serves
 * both kinds and turns into its wide type without a cast.
 */
#pragma once

#include "ZORMathVector.h"

// In millimetres.
struct ZORMathPoint {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr ZORMathPoint() = default;
  constexpr ZORMathPoint(double px, double py, double pz) : x(px), y(py), z(pz) {}
  constexpr explicit ZORMathPoint(const ZORMathVector& v) : x(v.x), y(v.y), z(v.z) {}

  // An axis other than 0 or 1 gives z; nothing checks the range.
  constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr bool operator==(const ZORMathPoint&) const = default;

  // From the origin to this point.
  constexpr ZORMathVector AsVector() const { return {x, y, z}; }
  constexpr ZORMathVector operator-(const ZORMathPoint& p) const {
    return AsVector() - p.AsVector();
  }
  constexpr ZORMathPoint operator+(const ZORMathVector& v) const {
    return ZORMathPoint(AsVector() + v);
  }
  constexpr ZORMathPoint operator-(const ZORMathVector& v) const {
    return ZORMathPoint(AsVector() - v);
  }
  constexpr ZORMathPoint& operator+=(const ZORMathVector& v) { return *this = *this + v; }

  double DistanceTo(const ZORMathPoint& p) const { return (*this - p).Norm(); }
  // Spares the square root, so a limit compared with it must be squared as well.
  constexpr double SquareDistanceTo(const ZORMathPoint& p) const {
    return (*this - p).SquareNorm();
  }
  bool IsFinite() const { return AsVector().IsFinite(); }
};

constexpr ZORMathPoint Midpoint(const ZORMathPoint& a, const ZORMathPoint& b) {
  // Opposite infinities, as in the corners of an empty box, would add up to NaN;
  // ZORMathBox::Centre therefore tests for emptiness first.
  return ZORMathPoint((a.AsVector() + b.AsVector()) / 2.0);
}

// The single-precision forms widen by themselves and narrow only on request.
template <class Wide>
struct ZORMathSingle {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;

  constexpr ZORMathSingle() = default;
  constexpr ZORMathSingle(float sx, float sy, float sz) : x(sx), y(sy), z(sz) {}
  // Explicit because digits get lost: 16777217.0 becomes 16777216.0F.
  constexpr explicit ZORMathSingle(const Wide& wide)
      : x(static_cast<float>(wide.x)),
        y(static_cast<float>(wide.y)),
        z(static_cast<float>(wide.z)) {}

  constexpr operator Wide() const { return {x, y, z}; }
  constexpr bool operator==(const ZORMathSingle&) const = default;
};

using ZORMathPointf = ZORMathSingle<ZORMathPoint>;
using ZORMathVectorf = ZORMathSingle<ZORMathVector>;

// A unit vector in single precision.
struct ZORMathDirectionf : ZORMathVectorf {
  // Normalises in double precision and narrows afterwards, so the length is 1 only to within float
  // rounding. A zero vector ends up as the X axis.
  explicit ZORMathDirectionf(const ZORMathVector& v = ZORMathI) : ZORMathVectorf(v.Normalized()) {}
};
