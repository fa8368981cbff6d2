#pragma once

#include <array>
#include <gp_XYZ.hxx>

namespace mass {

// The integrals of 1, x, y, z, xx, yy, zz, xy, xz and yz over some matter.
struct Moments {
  static constexpr int kFirstOrder = 1;
  static constexpr int kSquares = 4;
  static constexpr int kProducts = 7;

  std::array<double, 10> values{};

  // Of a point, with a weight for each order.
  static Moments Of(const gp_XYZ& point, double zeroth, double first, double second) {
    const double x = point.X();
    const double y = point.Y();
    const double z = point.Z();
    return {{zeroth, first * x, first * y, first * z, second * x * x, second * y * y,
             second * z * z, second * x * y, second * x * z, second * y * z}};
  }

  double Mass() const { return values[0]; }

  void Add(const Moments& other, double factor) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] += factor * other.values[i];
  }
};

// What a piece of surface adds to a skin, and to the solid that it bounds.
struct FaceMoments {
  Moments skin;
  Moments solid;

  void Add(const FaceMoments& other, double factor = 1.0) {
    skin.Add(other.skin, factor);
    solid.Add(other.solid, factor);
  }
};

}  // namespace mass
