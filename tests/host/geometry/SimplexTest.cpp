#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "search/Simplex.h"

namespace {

using search::Simplex;

Simplex Triangle(const gp_XYZ& a, const gp_XYZ& b, const gp_XYZ& c) { return {3, {a, b, c}}; }

// Over the inside, beside each side and beyond each corner of a right triangle, and on a segment
// and a point, from the closed forms of each.
TEST(SimplexDistance, OfAPointIsThatOfTheNearestPartOfTheSimplex) {
  const Simplex right = Triangle({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
  const struct {
    const char* name;
    Simplex simplex;
    gp_XYZ point;
    double distance;
  } cases[] = {
      {"over the inside", right, {1, 1, 3}, 3},
      {"on the inside", right, {1, 2, 0}, 0},
      {"beyond a corner", right, {-3, -4, 0}, 5},
      {"beyond the far corner", right, {0, 7, 4}, 5},
      {"beside a side", right, {2, -3, 4}, 5},
      {"beside the long side", right, {3, 3, 0}, std::sqrt(2.0)},
      {"a triangle in line", Triangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), {0, 0, 3}, std::sqrt(6.0)},
      {"a triangle in a point", Triangle({1, 1, 1}, {1, 1, 1}, {1, 1, 1}), {1, 1, 3}, 2},
      {"a segment", {2, {gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 10)}}, {3, 4, 5}, 5},
      {"beyond a segment", {2, {gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 10)}}, {0, 3, 14}, 5},
      {"a point", {1, {gp_XYZ(1, 2, 3)}}, {1, 2, 5}, 2},
  };
  for (const auto& known : cases) {
    SCOPED_TRACE(known.name);
    EXPECT_NEAR(DistanceTo(known.simplex, known.point), known.distance, 1e-12);
  }
}

// The direct way agrees with the search through all parts of the triangle, wherever the point lies.
TEST(SimplexDistance, OfAPointAgreesWithTheNearestPointsOfTheSimplexAndThePoint) {
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> coordinate(-10, 10);
  const auto any = [&] {
    return gp_XYZ(coordinate(engine), coordinate(engine), coordinate(engine));
  };
  for (int i = 0; i < 2000; ++i) {
    const Simplex triangle = Triangle(any(), any(), any());
    const gp_XYZ point = any();
    EXPECT_NEAR(DistanceTo(triangle, point), NearestPoints(triangle, {1, {point}}).distance, 1e-9);
  }
}

}  // namespace
