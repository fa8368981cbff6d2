#pragma once

#include <array>
#include <cstddef>

// The place of a result in the table. A point or a vector takes three entries, x first, and goes
// by the name of the first.
enum class ZORMeasParamRhu {
  Length = 0,
  Angle = 1,
  Radius = 2,
  Area = 3,
  Volume = 4,
  Gx = 5,
  Gy = 6,
  Gz = 7,
  Point1 = 8,
  Point2 = 11,
  Direction = 14,
  Center = 17,
  Perimeter = 20,
  DistanceMax = 21,
  PointMax1 = 22,
  PointMax2 = 25,
  Point3 = 28,
  ProjAngleXY = 31,
  ProjAngleYZ = 32,
  ProjAngleZX = 33,
};

// The results of one measure on their way to its parameters, in mm, degrees, m² and m³.
struct ZORKelMeasureResultTable {
  static constexpr std::size_t kSize = 34;
  static constexpr double kValid = 1.0;

  struct Entry {
    double flag = 0.0;
    double value = 0.0;

    constexpr bool IsValid() const { return flag == kValid; }
  };

  // `offset` reaches the y and z of a point or a vector.
  constexpr Entry& At(ZORMeasParamRhu result, std::size_t offset = 0) {
    return entries.at(static_cast<std::size_t>(result) + offset);
  }
  constexpr const Entry& At(ZORMeasParamRhu result, std::size_t offset = 0) const {
    return entries.at(static_cast<std::size_t>(result) + offset);
  }

  std::array<Entry, kSize> entries{};
};
