/*
 * Gives points and vectors in two dimensions, kept as separate types: the difference of two points
 * is a vector, and a point plus a vector is a point. A single-precision point converts to and from
 * the double one.
 */
#pragma once

#include <cmath>

struct ZORMathVector2D {
  double x = 0.0;
  double y = 0.0;

  // Compares exactly, with no tolerance, so results that differ by rounding are unequal.
  constexpr bool operator==(const ZORMathVector2D&) const = default;
  constexpr ZORMathVector2D operator+(const ZORMathVector2D& v) const { return {x + v.x, y + v.y}; }
  constexpr ZORMathVector2D operator-(const ZORMathVector2D& v) const { return {x - v.x, y - v.y}; }
  constexpr ZORMathVector2D operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr double Dot(const ZORMathVector2D& v) const { return x * v.x + y * v.y; }
  // Positive when v lies counter-clockwise from this vector: (1, 0) with (0, 1) gives 1. AngleTo
  // takes its sign from this.
  constexpr double Cross(const ZORMathVector2D& v) const { return x * v.y - y * v.x; }
  double Norm() const { return std::hypot(x, y); }
  // In radians, counter-clockwise, from 0 up to 2π.
  double AngleTo(const ZORMathVector2D& other) const;
};

struct ZORMathPoint2D {
  double x = 0.0;
  double y = 0.0;

  constexpr bool operator==(const ZORMathPoint2D&) const = default;
  constexpr ZORMathVector2D operator-(const ZORMathPoint2D& p) const { return {x - p.x, y - p.y}; }
  constexpr ZORMathPoint2D operator+(const ZORMathVector2D& v) const { return {x + v.x, y + v.y}; }
  double DistanceTo(const ZORMathPoint2D& p) const { return (*this - p).Norm(); }
};

struct ZORMathPoint2Df {
  float x = 0.0F;
  float y = 0.0F;

  constexpr ZORMathPoint2Df() = default;
  constexpr ZORMathPoint2Df(float px, float py) : x(px), y(py) {}
  // Explicit because narrowing loses digits: 0.1 does not come back as the same double.
  constexpr explicit ZORMathPoint2Df(const ZORMathPoint2D& p)
      : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)) {}
  // Each float is exactly representable as a double, so this conversion can be implicit.
  constexpr operator ZORMathPoint2D() const { return {x, y}; }
};
