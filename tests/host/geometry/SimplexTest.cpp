/*
 * Checks the distances from a point to a simplex and between two simplices, against closed forms
 * and against each other. A simplex is a count and that many corners: one for a point, two for a
 * segment, three for a triangle. Two tests walk tables of cases worked out by hand, while the
 * random one compares the direct point routine with the general one. The general routine also
 * answers with weights, which PointAt turns back into points, so that distance and weights are
 * checked apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "search/Simplex.h"

namespace {

using search::Simplex;

Simplex Triangle(const gp_XYZ& a, const gp_XYZ& b, const gp_XYZ& c) { return {3, {a, b, c}}; }

// Over the inside, beside each side and beyond each corner of a right triangle, and on a segment
// and a point, from the closed forms of each.
TEST(SimplexDistance, OfAPointIsThatOfTheNearestPartOfTheSimplex) {
  // Its legs of 4 lie along X and Y in the plane Z = 0, its long side on x + y = 4. From (0, 7, 4)
  // the nearest part is the corner (0, 4, 0), leaving (0, 3, 4) and so 5; from (3, 3, 0) it is (2,
  // 2, 0) on the long side, leaving the root of 2.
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
  // The fixed seed draws the same numbers on each run, so a failure can be repeated.
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> coordinate(-10, 10);
  const auto any = [&] {
    return gp_XYZ(coordinate(engine), coordinate(engine), coordinate(engine));
  };
  for (int i = 0; i < 2000; ++i) {
    const Simplex triangle = Triangle(any(), any(), any());
    const gp_XYZ point = any();
    // The point goes in as a simplex of one corner. The tolerance is wider than for the closed
    // forms, as both sides here are computed and carry rounding.
    EXPECT_NEAR(DistanceTo(triangle, point), NearestPoints(triangle, {1, {point}}).distance, 1e-9);
  }
}

// Sums the corners by their weights, starting from zero. Only the first `size` weights are read,
// so what stands behind them has no effect. Weights of 0.5 and 0.5 on the segment from (0, 0, 0)
// to (2, 0, 0) give (1, 0, 0).
gp_XYZ PointAt(const Simplex& simplex, const search::Weights& weights) {
  gp_XYZ point;
  for (int i = 0; i < simplex.size; ++i) point += simplex.corners[i] * weights[i];
  return point;
}

// Between corners, sides and insides of triangles, segments and points, both ways round, from the
// closed forms of each: the nearest points lie where the weights put them, on both simplices.
TEST(SimplexDistance, BetweenSimplicesIsThatOfTheirNearestParts) {
  const Simplex right = Triangle({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
  const struct {
    const char* name;
    Simplex first;
    Simplex second;
    double distance;
    std::optional<std::pair<gp_XYZ, gp_XYZ>> points;  // Where they are the only nearest.
  } cases[] = {
      {"a corner over the inside", right, Triangle({1, 1, 3}, {5, 5, 9}, {1, 1, 8}), 3,
       std::pair{gp_XYZ(1, 1, 0), gp_XYZ(1, 1, 3)}},
      {"sides across each other", Triangle({-1, 0, 0}, {1, 0, 0}, {0, 0, -3}),
       Triangle({0, -1, 2}, {0, 1, 2}, {0, 0, 5}), 2, std::pair{gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 2)}},
      {"a side beside a corner", right, Triangle({6, 6, 0}, {9, 6, 0}, {6, 9, 0}),
       4 * std::sqrt(2.0), std::pair{gp_XYZ(2, 2, 0), gp_XYZ(6, 6, 0)}},
      {"triangles through each other", Triangle({-1, -1, 0}, {1, -1, 0}, {0, 2, 0}),
       Triangle({0, 0, -1}, {0, 0, 1}, {0, 5, 0}), 0, std::nullopt},
      {"parallel triangles", right, Triangle({1, 1, 0.5}, {5, 1, 0.5}, {1, 5, 0.5}), 0.5,
       std::nullopt},
      {"skew segments",
       {2, {gp_XYZ(0, 0, 0), gp_XYZ(2, 0, 0)}},
       {2, {gp_XYZ(1, -1, 5), gp_XYZ(1, 1, 5)}},
       5,
       std::pair{gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 5)}},
      {"a segment's end over the inside",
       right,
       {2, {gp_XYZ(1, 1, 2), gp_XYZ(1, 1, 7)}},
       2,
       std::pair{gp_XYZ(1, 1, 0), gp_XYZ(1, 1, 2)}},
      {"a point beside a segment",
       {1, {gp_XYZ(0, 3, 4)}},
       {2, {gp_XYZ(-5, 0, 0), gp_XYZ(5, 0, 0)}},
       5,
       std::pair{gp_XYZ(0, 3, 4), gp_XYZ(0, 0, 0)}},
      {"a triangle without area",
       Triangle({0, 0, 0}, {2, 0, 0}, {4, 0, 0}),
       {1, {gp_XYZ(3, 0, 1)}},
       1,
       std::pair{gp_XYZ(3, 0, 0), gp_XYZ(3, 0, 1)}},
  };
  for (const auto& known : cases) {
    // The second round exchanges the simplices, so an answer whose weights come back in the wrong
    // order fails.
    for (const bool swapped : {false, true}) {
      SCOPED_TRACE(std::string(known.name) + (swapped ? ", swapped" : ""));
      const Simplex& first = swapped ? known.second : known.first;
      const Simplex& second = swapped ? known.first : known.second;
      const search::SimplexGap gap = NearestPoints(first, second);
      EXPECT_NEAR(gap.distance, known.distance, 1e-12);
      const gp_XYZ point1 = PointAt(first, gap.first);
      const gp_XYZ point2 = PointAt(second, gap.second);
      // This holds even where many pairs are equally near: whichever pair the weights choose must
      // lie as far apart as the distance says.
      EXPECT_NEAR((point2 - point1).Modulus(), known.distance, 1e-12);
      if (!known.points) continue;
      // The expected points change sides along with the simplices.
      const auto [near1, near2] =
          swapped ? std::pair{known.points->second, known.points->first} : *known.points;
      EXPECT_NEAR((point1 - near1).Modulus(), 0, 1e-12);
      EXPECT_NEAR((point2 - near2).Modulus(), 0, 1e-12);
    }
  }
}

}  // namespace
