#pragma once

#include <cmath>

inline constexpr double ZORPI = 3.14159265358979323846;
inline constexpr double ZORRadianToDegree = 180.0 / ZORPI;
inline constexpr double ZORDegreeToRadian = ZORPI / 180.0;
// Directions less than this apart, in radians, count as the same.
inline constexpr double kAngularTolerance = 1e-7;
// Points less than this apart, in millimetres, span no line.
inline constexpr double kCoincidenceTolerance = 1e-9;

struct ZORMathVector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr ZORMathVector() = default;
  constexpr ZORMathVector(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}

  constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr bool operator==(const ZORMathVector&) const = default;

  constexpr ZORMathVector operator-() const { return {-x, -y, -z}; }
  constexpr ZORMathVector operator+(const ZORMathVector& v) const {
    return {x + v.x, y + v.y, z + v.z};
  }
  constexpr ZORMathVector operator-(const ZORMathVector& v) const {
    return {x - v.x, y - v.y, z - v.z};
  }
  constexpr ZORMathVector operator*(double factor) const {
    return {x * factor, y * factor, z * factor};
  }
  constexpr ZORMathVector operator/(double divisor) const {
    return {x / divisor, y / divisor, z / divisor};
  }
  constexpr ZORMathVector& operator+=(const ZORMathVector& v) { return *this = *this + v; }
  constexpr ZORMathVector& operator-=(const ZORMathVector& v) { return *this = *this - v; }
  constexpr ZORMathVector& operator*=(double factor) { return *this = *this * factor; }

  constexpr double Dot(const ZORMathVector& v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr ZORMathVector Cross(const ZORMathVector& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  constexpr double SquareNorm() const { return Dot(*this); }
  double Norm() const { return std::sqrt(SquareNorm()); }
  constexpr bool IsZero() const { return x == 0.0 && y == 0.0 && z == 0.0; }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  // The zero vector gives (1, 0, 0).
  ZORMathVector Normalized() const;
  void Normalize() { *this = Normalized(); }
  // Some unit vector at right angles to this one.
  ZORMathVector AnyPerpendicular() const;

  // In radians, from 0 to π; 0 with a zero vector.
  double GetAngleTo(const ZORMathVector& other) const;
  // In radians, counter-clockwise about `reference`, from 0 up to 2π.
  double AngleTo(const ZORMathVector& other, const ZORMathVector& reference) const;
  // Opposite vectors are parallel; a zero vector is both parallel and orthogonal to any other.
  bool IsParallel(const ZORMathVector& other, double tolerance = kAngularTolerance) const;
  bool IsOrthogonal(const ZORMathVector& other, double tolerance = kAngularTolerance) const;
};

constexpr ZORMathVector operator*(double factor, const ZORMathVector& v) { return v * factor; }

inline constexpr ZORMathVector ZORMathI{1.0, 0.0, 0.0};
inline constexpr ZORMathVector ZORMathJ{0.0, 1.0, 0.0};
inline constexpr ZORMathVector ZORMathK{0.0, 0.0, 1.0};
