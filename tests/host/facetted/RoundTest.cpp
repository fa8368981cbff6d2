#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "FacettedScenes.h"
#include "Round.h"
#include "Search.h"
#include "Simplex.h"
#include "ZORSiInMeasure.h"

using facetted::RadialSpan;
using facetted::Round;
using facetted::Simplex;

namespace {

struct Tessellation {
  Points points;
  std::vector<ZORMathVector> normals;
  std::vector<std::uint32_t> indices;

  ZORMeshRef Mesh(bool withNormals = true) const {
    return ZORMesh::MakeTriangles(points, indices, withNormals ? normals : decltype(normals){});
  }
  std::vector<Simplex> Elements(const ZORMathTransformation& placement = {}) const {
    std::vector<Simplex> elements;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      elements.push_back(Simplex::Triangle(placement * points[indices[i]],
                                           placement * points[indices[i + 1]],
                                           placement * points[indices[i + 2]]));
    }
    return elements;
  }
};

// About the Z axis, from z = 0 to `height`, with `rings` rings of `sides` points each; the normals
// point outwards, or inwards for a hole.
Tessellation Cylinder(double radius, double height, int sides, int rings, bool hole = false) {
  Tessellation cylinder;
  for (int ring = 0; ring < rings; ++ring) {
    for (int side = 0; side < sides; ++side) {
      const double angle = 2 * ZORPI * side / sides;
      const ZORMathVector out(std::cos(angle), std::sin(angle), 0);
      cylinder.points.emplace_back(radius * out.x, radius * out.y, height * ring / (rings - 1));
      cylinder.normals.push_back(hole ? -out : out);
    }
  }
  const auto at = [&](int ring, int side) {
    return static_cast<std::uint32_t>(ring * sides + side % sides);
  };
  for (int ring = 0; ring + 1 < rings; ++ring) {
    for (int side = 0; side < sides; ++side) {
      cylinder.indices.insert(cylinder.indices.end(),
                              {at(ring, side), at(ring, side + 1), at(ring + 1, side + 1),
                               at(ring, side), at(ring + 1, side + 1), at(ring + 1, side)});
    }
  }
  return cylinder;
}

// About `centre`, between the latitudes of `fromDegrees` and `toDegrees`.
Tessellation Sphere(const ZORMathPoint& centre, double radius, int fromDegrees, int toDegrees) {
  Tessellation sphere;
  constexpr int kSides = 24;
  const int rings = (toDegrees - fromDegrees) / 10 + 1;
  for (int ring = 0; ring < rings; ++ring) {
    const double latitude = (fromDegrees + 10 * ring) * ZORDegreeToRadian;
    for (int side = 0; side < kSides; ++side) {
      const double longitude = 2 * ZORPI * side / kSides;
      const ZORMathVector out(std::cos(latitude) * std::cos(longitude),
                              std::cos(latitude) * std::sin(longitude), std::sin(latitude));
      sphere.points.push_back(centre + out * radius);
      sphere.normals.push_back(out);
    }
  }
  const auto at = [&](int ring, int side) {
    return static_cast<std::uint32_t>(ring * kSides + side % kSides);
  };
  for (int ring = 0; ring + 1 < rings; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      sphere.indices.insert(sphere.indices.end(),
                            {at(ring, side), at(ring, side + 1), at(ring + 1, side + 1),
                             at(ring, side), at(ring + 1, side + 1), at(ring + 1, side)});
    }
  }
  return sphere;
}

ZORMathTransformation Turned(const ZORMathVector& by) {
  return ZORMathTransformation(by) * ZORMathTransformation::Rotation({1, 2, 3}, 0.7);
}

// The radii of points all over the elements, which the spans must hold.
void ExpectSpansHold(const Round& round, const std::vector<Simplex>& elements,
                     const RadialSpan& whole) {
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> share(0, 1);
  for (const Simplex& element : elements) {
    const RadialSpan span = round.SpanOf(element);
    for (int i = 0; i < 8; ++i) {
      double u = share(engine);
      double v = share(engine);
      if (u + v > 1) u = 1 - u, v = 1 - v;
      const ZORMathPoint point = element.corner[0] + (element.corner[1] - element.corner[0]) * u +
                                 (element.corner[2] - element.corner[0]) * v;
      const double radius = round.RadiusOf(point);
      EXPECT_LE(span.low, radius);
      EXPECT_GE(span.high, radius);
      EXPECT_LE(whole.low, radius);
      EXPECT_GE(whole.high, radius);
    }
  }
}

// A sphere is told by its centre, a cylinder by its axis, also where its points lie on two rims
// alone, which keep one distance from the middle of the axis too; a plane, a mesh without normals
// and one that a placement stretches are not round.
TEST(RoundMesh, IsTheCentreOfASphereOrTheAxisOfACylinder) {
  const ZORMathTransformation placement = Turned({5, -3, 8});
  const auto sphere = Round::Of(*Sphere({1, 2, 3}, 10, -40, 70).Mesh(), placement);
  ASSERT_TRUE(sphere);
  EXPECT_NEAR(sphere->RadiusOf(placement * ZORMathPoint(1, 2, 3)), 0, 1e-9);
  EXPECT_NEAR(sphere->RadiusOf(placement * ZORMathPoint(1, 2, 13)), 10, 1e-9);

  for (const int rings : {2, 5}) {
    SCOPED_TRACE(rings);
    const auto cylinder = Round::Of(*Cylinder(4, 30, 32, rings).Mesh(), placement);
    ASSERT_TRUE(cylinder);
    EXPECT_NEAR(cylinder->RadiusOf(placement * ZORMathPoint(0, 0, -50)), 0, 1e-9);
    EXPECT_NEAR(cylinder->RadiusOf(placement * ZORMathPoint(4, 0, 80)), 4, 1e-9);
  }

  const Tessellation plane{
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {0, 1, 2}};
  EXPECT_FALSE(Round::Of(*plane.Mesh(), placement));
  EXPECT_FALSE(Round::Of(*Cylinder(4, 30, 32, 3).Mesh(false), placement));
  ZORMath3x3Matrix stretch = ZORMath3x3Matrix::FromRows({2, 0, 0}, {0, 1, 0}, {0, 0, 1});
  EXPECT_FALSE(Round::Of(*Sphere({}, 10, -40, 70).Mesh(), ZORMathTransformation(stretch, {})));
}

// The facets of a cylinder of n sides keep between r cos(pi / n) and r from its axis.
TEST(RoundMesh, SpansHoldEveryPointAndAreTightOnTheFacetsOfARoundMesh) {
  const ZORMathTransformation placement = Turned({-2, 7, 1});
  const Tessellation hole = Cylinder(10, 20, 36, 4, true);
  const auto axis = Round::Of(*hole.Mesh(), placement);
  ASSERT_TRUE(axis);
  const RadialSpan whole = axis->SpanOf(*hole.Mesh(), placement);
  // Short of the rounding that they give up.
  constexpr double kRounding = 1e-7;
  const double least = 10 * std::cos(ZORPI / 36);
  EXPECT_LE(whole.low, least);
  EXPECT_GE(whole.low, least - kRounding);
  EXPECT_GE(whole.high, 10);
  EXPECT_LE(whole.high, 10 + kRounding);
  // Its points all lie on the cylinder.
  const RadialSpan corners = axis->CornersOf(*hole.Mesh(), placement);
  EXPECT_NEAR(corners.low, 10, kRounding);
  EXPECT_GE(corners.high, 10);
  EXPECT_LE(corners.high, 10 + kRounding);
  ExpectSpansHold(*axis, hole.Elements(placement), whole);

  // About the same axis, the radii of a sphere's facets, and of a box around them. The facets'
  // radii differ from one to the next: a whole mesh reaches just as far each way as the nearest and
  // the farthest of them.
  const Tessellation ball = Sphere({0, 0, 5}, 6, -80, 80);
  const RadialSpan ballSpan = axis->SpanOf(*ball.Mesh(), placement);
  ExpectSpansHold(*axis, ball.Elements(placement), ballSpan);
  RadialSpan each{ZORMathBox::kFar, 0};
  for (const Simplex& element : ball.Elements(placement))
    each = {std::min(each.low, axis->SpanOf(element).low),
            std::max(each.high, axis->SpanOf(element).high)};
  EXPECT_NEAR(ballSpan.low, each.low, kRounding);
  EXPECT_NEAR(ballSpan.high, each.high, kRounding);
  const ZORMathBox box(ZORMathPoint(-6, -6, -1), ZORMathPoint(6, 6, 11));
  const RadialSpan boxed = axis->SpanOf(facetted::OrientedBox(box, placement));
  for (const Simplex& element : ball.Elements(placement)) {
    for (const ZORMathPoint& corner : element.Corners()) {
      EXPECT_LE(boxed.low, axis->RadiusOf(corner));
      EXPECT_GE(boxed.high, axis->RadiusOf(corner));
    }
  }
}

double BruteForce(const std::vector<Simplex>& first, const std::vector<Simplex>& second) {
  double least = ZORMathBox::kFar;
  for (const Simplex& one : first) {
    for (const Simplex& other : second)
      least = std::min(least, std::sqrt(ClosestPoints(one, other).SquareDistance()));
  }
  return least;
}

// Round meshes about one centre or axis, a little off it, and others beside them: the radii may
// keep apart only what no nearer pair lies in.
TEST(RoundMesh, SearchesFindTheNearestFacetsAboutACommonCentreOrAxis) {
  struct Case {
    const char* name;
    Tessellation first;
    Tessellation second;
    ZORMathVector offset;
  };
  const Case cases[] = {
      {"pin in a hole", Cylinder(9, 30, 40, 3), Cylinder(10, 20, 36, 3, true), {0, 0, 5}},
      {"pin off the hole's axis",
       Cylinder(9, 30, 40, 3),
       Cylinder(10, 20, 36, 3, true),
       {0.3, 0, 5}},
      {"ball in its seat", Sphere({}, 10, -80, 80), Sphere({}, 10.05, -80, -20), {}},
      {"ball off its seat", Sphere({}, 10, -80, 80), Sphere({}, 10.05, -80, -20), {0, 0.02, 0.1}},
      {"ball beside a pin", Sphere({}, 10, -80, 80), Cylinder(3, 30, 24, 3), {25, 0, -15}},
      {"pin through a ball", Cylinder(3, 30, 24, 3), Sphere({}, 10, -80, 80), {0, 0, 15}},
  };
  const ZORMathTransformation placement = Turned({3, 1, -4});
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const ZORMathTransformation secondPlacement = placement * ZORMathTransformation(each.offset);
    const ZORRep_var first =
        Bag({MakeRef<ZOR3DGeomRep>(std::vector{each.first.Mesh()})}, placement);
    const ZORRep_var second =
        Bag({MakeRef<ZOR3DGeomRep>(std::vector{each.second.Mesh()})}, secondPlacement);
    const double nearest =
        BruteForce(each.first.Elements(placement), each.second.Elements(secondPlacement));
    const auto gap = ZORSiInMeasure().MeasureBetween({ZORRepPath(first)}, {ZORRepPath(second)});
    ASSERT_TRUE(gap);
    EXPECT_NEAR(gap->distance, nearest, 1e-9);
    const auto rough =
        ZORSiInMeasure().MeasureRoughlyBetween({ZORRepPath(first)}, {ZORRepPath(second)});
    ASSERT_TRUE(rough);
    EXPECT_GE(rough->distance, nearest - 1e-9);
    const facetted::Shape one(ZORRepPath(first), false);
    const facetted::Shape other(ZORRepPath(second), false);
    EXPECT_TRUE(facetted::ComeWithin(one, other, nearest + 1e-6));
    if (nearest > 1e-6) {
      EXPECT_FALSE(facetted::ComeWithin(one, other, nearest - 1e-6));
    }
  }
}

}  // namespace
