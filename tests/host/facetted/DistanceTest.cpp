#include <gtest/gtest.h>

#include <random>

#include "Capsule.h"
#include "ClusterTree.h"
#include "ElementBounds.h"
#include "FacettedScenes.h"
#include "Layer.h"
#include "MathChecks.h"
#include "Search.h"
#include "Simplex.h"
#include "ZOR3DBodyRep.h"
#include "ZORSiInDistanceMaxServices.h"
#include "ZORSiInMeasure.h"

using facetted::PointPair;
using facetted::Simplex;

namespace {

constexpr auto kFinite = ZORExtent::Finite;
constexpr auto kInfinite = ZORExtent::Infinite;

double DistanceOf(const Simplex& first, const Simplex& second) {
  return std::sqrt(ClosestPoints(first, second).SquareDistance());
}

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  double Number(double reach) { return std::uniform_real_distribution(-reach, reach)(engine_); }
  ZORMathVector Vector(double reach) { return {Number(reach), Number(reach), Number(reach)}; }
  ZORMathTransformation Placement(double reach) {
    const ZORMathVector axis = Vector(1);
    const auto turn = ZORMathTransformation::Rotation(axis, Number(ZORPI));
    return ZORMathTransformation(Vector(reach)) * turn;
  }
  Simplex AnySimplex(int corners, const ZORMathPoint& near) {
    return {{near + Vector(3), near + Vector(3), near + Vector(3)}, corners};
  }

 private:
  std::mt19937 engine_;
};

// A scene, and all its elements spelled out for brute force.
struct Scene {
  ZORRep_var rep;
  std::vector<Simplex> elements;
};

Scene RandomPart(Dice& dice) {
  Scene part;
  std::vector<ZORMeshRef> meshes;
  for (const int corners : {1, 2, 3}) {
    Points points;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < 12; ++i) {
      part.elements.push_back(dice.AnySimplex(corners, ZORMathPoint(dice.Vector(8))));
      for (const ZORMathPoint& corner : part.elements.back().Corners()) {
        indices.push_back(static_cast<std::uint32_t>(points.size()));
        points.push_back(corner);
      }
    }
    meshes.push_back(std::make_shared<ZORMesh>(static_cast<ZORMeshKind>(corners), points, indices,
                                               std::vector<ZORMathVector>()));
  }
  part.rep = MakeRef<ZOR3DGeomRep>(meshes);
  return part;
}

Scene Instances(const Scene& part, const std::vector<ZORMathTransformation>& placements) {
  Scene assembly;
  std::vector<ZORRep_var> instances;
  for (const ZORMathTransformation& placement : placements) {
    instances.push_back(Bag({part.rep}, placement));
    for (Simplex element : part.elements) {
      for (ZORMathPoint& corner : element.corner) corner = placement * corner;
      assembly.elements.push_back(element);
    }
  }
  assembly.rep = Bag(instances);
  return assembly;
}

Scene RandomAssembly(const Scene& part, Dice& dice) {
  const Scene inner = Instances(part, {dice.Placement(15), dice.Placement(15), dice.Placement(15)});
  return Instances(inner, {dice.Placement(25)});
}

// Two assemblies of copies of one part, the second placed farther off as the seed grows.
std::pair<Scene, Scene> RandomAssemblies(const Scene& part, Dice& dice, unsigned seed) {
  Scene first = RandomAssembly(part, dice);
  Scene second = Instances(RandomAssembly(part, dice), {dice.Placement(seed)});
  return {std::move(first), std::move(second)};
}

double BruteForce(const Scene& first, const Scene& second) {
  double least = ZORMathBox::kFar;
  for (const Simplex& one : first.elements) {
    for (const Simplex& other : second.elements) least = std::min(least, DistanceOf(one, other));
  }
  return least;
}

ZORFacettedGap Between(const ZORRep_var& first, const ZORRep_var& second,
                       ZORExtent extent1 = kFinite, ZORExtent extent2 = kFinite) {
  return ZORSiInMeasure()
      .MeasureBetween({ZORRepPath(first), extent1}, {ZORRepPath(second), extent2})
      .value();
}

// Two convex sets are nearest at p and q exactly when neither reaches past its point towards the
// other, which can be checked at their corners.
TEST(SimplexDistance, IsTheMinimumForEveryPairOfKinds) {
  Dice dice(1);
  int crossings = 0;
  for (int round = 0; round < 4500; ++round) {
    const Simplex first = dice.AnySimplex(1 + round % 3, {});
    const Simplex second = dice.AnySimplex(1 + round / 3 % 3, {});
    const auto [p, q] = ClosestPoints(first, second);
    ASSERT_TRUE(IsNear(ClosestPoint(first, p), p, 1e-9));
    ASSERT_TRUE(IsNear(ClosestPoint(second, q), q, 1e-9));
    for (const ZORMathPoint& corner : first.Corners()) ASSERT_LE((corner - p).Dot(q - p), 1e-9);
    for (const ZORMathPoint& corner : second.Corners()) ASSERT_LE((corner - q).Dot(p - q), 1e-9);
    crossings += p == q;
  }
  EXPECT_GT(crossings, 100);
}

// A search that only takes pairs within its limit must get, for those, the very points of the full
// measure, which it leaves to equal pairs to choose among.
TEST(SimplexDistance, WithinALimitGivesTheClosestPointsOrNothingNearer) {
  Dice dice(2);
  int within = 0;
  int beyond = 0;
  for (int round = 0; round < 4500; ++round) {
    const Simplex first = dice.AnySimplex(1 + round % 3, {});
    const Simplex second = dice.AnySimplex(1 + round / 3 % 3, ZORMathPoint(dice.Vector(4)));
    const PointPair closest = ClosestPoints(first, second);
    const double distance = std::sqrt(closest.SquareDistance());
    const double limit = distance * (1 + dice.Number(0.5));
    const auto found = facetted::ClosestPointsWithin(first, second, limit);
    if (distance < limit) {
      ASSERT_TRUE(found);
      ASSERT_EQ(found->first, closest.first);
      ASSERT_EQ(found->second, closest.second);
      ++within;
    } else {
      if (found) {
        ASSERT_GE(std::sqrt(found->SquareDistance()), limit);
      }
      ++beyond;
    }
  }
  EXPECT_GT(within, 1000);
  EXPECT_GT(beyond, 1000);
}

// The bounds that rule pairs of elements out may never pass their distance: long thin triangles
// side by side, end to end and across, nearly parallel or not, and elements of every kind. The
// bound of the segments they lie along must still rule out most thin ones that lie well apart.
TEST(SimplexDistance, BoundsNeverPassTheDistanceAndRuleOutThinTrianglesApart) {
  Dice dice(3);
  const auto sliver = [&](const ZORMathPoint& from) {
    const ZORMathVector along = dice.Vector(1).Normalized() * 20;
    const ZORMathVector across = dice.Vector(1) * 0.05;
    return Simplex::Triangle(from, from + along, from + along * std::abs(dice.Number(1)) + across);
  };
  int thinRuledOut = 0;
  int thinApart = 0;
  for (int round = 0; round < 6000; ++round) {
    const bool thin = round % 2 == 0;
    const ZORMathPoint near(dice.Vector(thin ? 25 : 4));
    Simplex first = thin ? sliver({}) : dice.AnySimplex(1 + round % 3, {});
    Simplex second = thin ? sliver(near) : dice.AnySimplex(1 + round / 3 % 3, near);
    if (round % 6 == 3) {
      // Crossing over each other at a very small angle, nearest in between their ends.
      const ZORMathVector along = dice.Vector(1).Normalized();
      const ZORMathVector up = along.AnyPerpendicular().Normalized();
      const ZORMathVector aside = along.Cross(up);
      first = Simplex::Segment(ZORMathPoint(near), near + along * 20);
      second = Simplex::Segment(near + up - aside * 5e-4, near + up + along * 20 + aside * 5e-4);
    }
    if (round % 6 == 0) {
      // Nearly along the other.
      first =
          Simplex::Triangle(second.corner[0] + dice.Vector(2), second.corner[1] + dice.Vector(1e-4),
                            second.corner[2] + dice.Vector(2));
    }
    const double distance = DistanceOf(first, second);
    const double limit = distance + 1e-12;
    const facetted::ElementBounds one(first);
    const facetted::ElementBounds other(second);
    ASSERT_LE(one.SquareLowerBound(other), limit * limit) << round;
    ASSERT_FALSE(one.KeepFartherThan(other, limit)) << round;
    ASSERT_FALSE(one.AxesKeepFartherThan(other, limit)) << round;
    ASSERT_FALSE(other.AxesKeepFartherThan(one, limit)) << round;
    if (thin && distance > 1) {
      ++thinApart;
      thinRuledOut += one.AxesKeepFartherThan(other, distance - 0.5);
    }
  }
  EXPECT_GT(thinApart, 1000);
  EXPECT_GT(thinRuledOut, thinApart * 9 / 10);
}

// The strips of a finely meshed cylinder lie in bundles that neither their boxes nor their layers
// keep apart, as along the legs of a table over another: the capsule around a bundle must never
// pass the distance between two of them, placed every way, nearly along each other too, and must
// rule out nearly all of those well apart, short of their distance by little more than its width.
TEST(SimplexDistance, CapsulesNeverPassTheDistanceAndRuleOutBundlesOfStripsApart) {
  Dice dice(5);
  // Strips one degree wide of a cylinder of radius 5 about the z axis, from `from` degrees.
  const auto bundle = [](double from, int strips, double length) {
    std::vector<Simplex> triangles;
    const auto at = [](double degrees, double z) {
      const double turn = degrees * ZORPI / 180;
      return ZORMathPoint(5 * std::cos(turn), 5 * std::sin(turn), z);
    };
    for (int i = 0; i < strips; ++i) {
      const double start = from + i;
      triangles.push_back(Simplex::Triangle(at(start, 0), at(start + 1, 0), at(start + 1, length)));
      triangles.push_back(
          Simplex::Triangle(at(start, 0), at(start + 1, length), at(start, length)));
    }
    return triangles;
  };
  const auto placed = [](std::vector<Simplex> elements, const ZORMathTransformation& toScene) {
    for (Simplex& element : elements) {
      for (ZORMathPoint& corner : element.corner) corner = toScene * corner;
    }
    return std::vector<facetted::ElementBounds>(elements.begin(), elements.end());
  };
  int apart = 0;
  int ruledOut = 0;
  for (int round = 0; round < 2000; ++round) {
    const auto first =
        placed(bundle(dice.Number(180), 1 + round % 4, 20 + std::abs(dice.Number(50))),
               dice.Placement(10));
    // Every other one stands along the same axis, shifted a little aside, above or below it.
    const ZORMathTransformation toScene =
        round % 2 == 0 ? dice.Placement(40)
                       : ZORMathTransformation(ZORMathVector(dice.Vector(0.5).x, dice.Vector(0.5).y,
                                                             dice.Number(120)));
    const auto second = placed(bundle(dice.Number(180), 1 + round / 4 % 4, 75), toScene);
    double distance = ZORMathBox::kFar;
    for (const facetted::ElementBounds& one : first) {
      for (const facetted::ElementBounds& other : second)
        distance = std::min(distance, DistanceOf(one.Element(), other.Element()));
    }
    const auto capsule = facetted::Capsule::Around(first);
    const auto otherCapsule = facetted::Capsule::Around(second);
    ASSERT_TRUE(capsule && otherCapsule) << round;
    ASSERT_FALSE(capsule->KeepsFartherThan(*otherCapsule, distance + 1e-12)) << round;
    ASSERT_FALSE(otherCapsule->KeepsFartherThan(*capsule, distance + 1e-12)) << round;
    if (distance > 10) {
      ++apart;
      ruledOut += capsule->KeepsFartherThan(*otherCapsule, distance - 1);
    }
  }
  EXPECT_GT(apart, 500);
  EXPECT_GT(ruledOut, apart * 9 / 10);
  // Triangles as wide as long are no bundle of strips.
  const std::vector<facetted::ElementBounds> wide{
      facetted::ElementBounds(Simplex::Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}))};
  EXPECT_FALSE(facetted::Capsule::Around(wide));
}

// Facets that face each other across a gap narrower than they are wide, as on two concentric
// spheres, and a long facet that lies off beyond a corner of another in their plane, as along the
// fans of a face with a hole, are ruled out short of their distance by a plane between them, where
// the ball around either reaches across.
TEST(SimplexDistance, BoundsRuleOutFacingAndSideBySideFacetsShortOfTheirDistance) {
  struct Case {
    Simplex first;
    Simplex second;
    double distance;
  };
  std::vector<Case> cases;
  const auto below = Simplex::Triangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
  for (const double height : {0.2, 0.5, 4.0}) {
    for (const double shift : {0.0, 0.4}) {
      const ZORMathVector up(shift, shift / 2, height);
      cases.push_back({below,
                       Simplex::Triangle(below.corner[0] + up, below.corner[2] + up,
                                         below.corner[1] + up + ZORMathVector(0, 0, 0.01)),
                       height});
    }
  }
  // Nearest from the corner (20, 0, 0) to the corner (23, 4, 0).
  cases.push_back({Simplex::Triangle({0, 0, 0}, {20, 0, 0}, {0, 2, 0}),
                   Simplex::Triangle({23, 4, 0}, {40, 4.5, 0}, {40, 5, 0}), 5});
  for (const auto& [first, second, distance] : cases) {
    ASSERT_NEAR(DistanceOf(first, second), distance, 1e-12);
    const facetted::ElementBounds one(first);
    const facetted::ElementBounds other(second);
    EXPECT_TRUE(one.KeepFartherThan(other, distance * 0.95)) << distance;
    EXPECT_FALSE(one.KeepFartherThan(other, distance)) << distance;
  }
}

// The distance from an element to the nearest of a grid of points in a box, which is no less than
// its distance to the box.
double GridDistance(const std::span<const Simplex> elements, const ZORMathBox& local,
                    const ZORMathTransformation& toScene) {
  constexpr int kSteps = 5;
  const auto step = [](int at) { return static_cast<double>(at % (kSteps + 1)) / kSteps; };
  double nearest = ZORMathBox::kFar;
  for (int i = 0; i < (kSteps + 1) * (kSteps + 1) * (kSteps + 1); ++i) {
    const ZORMathPoint point =
        toScene * ZORMathPoint(step(i) * local.high.x, step(i / (kSteps + 1)) * local.high.y,
                               step(i / (kSteps + 1) / (kSteps + 1)) * local.high.z);
    for (const Simplex& element : elements)
      nearest = std::min(nearest, ClosestPoint(element, point).DistanceTo(point));
  }
  return nearest;
}

// A search rules out a box of one side by each element of a final cluster of the other, and by the
// layer around them. Neither bound may pass the distance to the box, elements of every kind and
// boxes turned every way; the first must rule out most small boxes that lie well off to one side
// of a large triangle, and the second most of those over a gently curved patch.
TEST(SimplexDistance, BoundsFromABoxNeverPassItsDistance) {
  // Four triangles about the top of a sphere of radius 100 about (0, 0, -100), facing up.
  std::vector<Simplex> patch;
  const auto onSphere = [](double x, double y) {
    return ZORMathPoint(x, y, std::sqrt(100 * 100 - x * x - y * y) - 100);
  };
  for (const auto& [x, y] : {std::pair{5, 5}, {-5, 5}, {-5, -5}, {5, -5}})
    patch.push_back(Simplex::Triangle(onSphere(0, 0), onSphere(x, 0), onSphere(0, y)));
  for (Simplex& triangle : patch) {
    if (triangle.AreaVector().z < 0) std::swap(triangle.corner[1], triangle.corner[2]);
  }
  const std::vector<facetted::ElementBounds> patchBounds(patch.begin(), patch.end());
  const facetted::Layer layer = facetted::Layer::Around(patchBounds).value();
  const auto large = Simplex::Triangle({-20, -20, 0}, {20, -20, 0}, {0, 25, 1});

  Dice dice(4);
  int apart = 0;
  int ruledOut = 0;
  int over = 0;
  int layerRuledOut = 0;
  for (int round = 0; round < 3000; ++round) {
    const bool small = round % 2 == 0;
    const ZORMathVector sides = dice.Vector(small ? 1 : 4);
    const ZORMathBox local{{}, {std::abs(sides.x), std::abs(sides.y), std::abs(sides.z)}};
    const ZORMathTransformation toScene = dice.Placement(small ? 30 : 6);
    const facetted::OrientedBox box(local, toScene);
    const Simplex element = small ? large : dice.AnySimplex(1 + round % 3, {});
    const double distance = GridDistance({&element, 1}, local, toScene);
    const facetted::ElementBounds bounds(element);
    ASSERT_FALSE(bounds.KeepsFartherThan(box, distance)) << round;
    if (const auto alone = facetted::Layer::Around({&bounds, 1})) {
      ASSERT_FALSE(alone->KeepsFartherThan(box, distance)) << round;
    }
    const double patchDistance = GridDistance(patch, local, toScene);
    ASSERT_FALSE(layer.KeepsFartherThan(box, patchDistance)) << round;
    if (small && distance > 4 * box.Radius()) {
      ++apart;
      ruledOut += bounds.KeepsFartherThan(box, distance / 2);
    }
    // The same box over the patch.
    const ZORMathVector lift(0, 0, 2 + std::abs(dice.Number(20)));
    const ZORMathTransformation above =
        ZORMathTransformation(lift - box.Centre().AsVector()) * toScene;
    if (small) {
      ++over;
      const double overDistance = GridDistance(patch, local, above);
      layerRuledOut +=
          layer.KeepsFartherThan(facetted::OrientedBox(local, above), overDistance / 2);
    }
  }
  EXPECT_GT(apart, 1000);
  EXPECT_GT(ruledOut, apart * 9 / 10);
  EXPECT_GT(layerRuledOut, over * 9 / 10);
}

// Two boxes of one frame, or of two, keep at least their bound apart, whichever is asked, and the
// reaches of each along the other's frame, told once and kept, give the same bound to the last
// digit: the order of a search rests on it.
TEST(SimplexDistance, BoxesKeepTheirBoundApartWithReachesToldOrNot) {
  constexpr int kSteps = 4;
  const auto step = [](int at) { return static_cast<double>(at % (kSteps + 1)) / kSteps; };
  Dice dice(7);
  int apart = 0;
  for (int round = 0; round < 400; ++round) {
    const auto boxOf = [&] {
      const ZORMathVector sides = dice.Vector(3);
      return ZORMathBox{{}, {std::abs(sides.x), std::abs(sides.y), std::abs(sides.z)}};
    };
    const ZORMathBox local = boxOf();
    const ZORMathBox otherLocal = boxOf();
    const ZORMathTransformation toScene = dice.Placement(4);
    // Every third pair shares a frame, the way boxes of one place do.
    const ZORMathTransformation otherToScene =
        round % 3 == 0 ? ZORMathTransformation(dice.Vector(4)) * toScene : dice.Placement(4);
    const facetted::OrientedBox box(local, toScene);
    const facetted::OrientedBox other(otherLocal, otherToScene);
    const auto frame = facetted::OrientedBox::FrameOf(toScene);
    const auto otherFrame = facetted::OrientedBox::FrameOf(otherToScene);
    const auto mine = box.ReachesAlong(otherFrame);
    const auto theirs = other.ReachesAlong(frame);
    const double told = box.DistanceTo(other, [&](bool own) { return own ? mine : theirs; });
    const double bound = box.DistanceTo(other);
    EXPECT_EQ(told, bound) << round;
    EXPECT_EQ(other.DistanceTo(box), bound) << round;
    double nearest = ZORMathBox::kFar;
    for (int i = 0; i < (kSteps + 1) * (kSteps + 1) * (kSteps + 1); ++i) {
      const ZORMathPoint point =
          toScene * ZORMathPoint(step(i) * local.high.x, step(i / (kSteps + 1)) * local.high.y,
                                 step(i / (kSteps + 1) / (kSteps + 1)) * local.high.z);
      nearest = std::min(nearest, other.DistanceTo(point));
    }
    ASSERT_LE(bound, nearest + 1e-12) << round;
    apart += bound > 0;
  }
  EXPECT_GT(apart, 100);
}

TEST(SimplexDistance, HandlesDegenerateAndCoplanarCases) {
  const auto triangle = Simplex::Triangle({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
  const std::pair<Simplex, double> cases[] = {
      {Simplex::Triangle({1, 1, 0}, {2, 1, 0}, {1, 2, 0}), 0},
      {Simplex::Triangle({-1, -1, 4}, {20, -1, 4}, {-1, 20, 4}), 4},
      {Simplex::Triangle({1, 1, 2}, {2, 2, 2}, {3, 3, 2}), 2},
      {Simplex::Triangle({-3, -4, 0}, {-3, -4, 0}, {-3, -4, 0}), 5},
      {Simplex::Segment({-5, 2, 0}, {15, 2, 0}), 0},
      {Simplex::Segment({5, 0, -1}, {5, 0, 1}), 0},
      {Simplex::Segment({2, -3, 0}, {7, -3, 0}), 3},
  };
  for (const auto& [other, distance] : cases) {
    EXPECT_NEAR(DistanceOf(triangle, other), distance, 1e-12);
    EXPECT_NEAR(DistanceOf(other, triangle), distance, 1e-12);
  }
}

TEST(FacettedDistance, AgreesWithBruteForceApartTouchingAndCrossing) {
  int apart = 0;
  int crossing = 0;
  for (unsigned seed = 0; seed < 24; ++seed) {
    SCOPED_TRACE(seed);
    Dice dice(seed);
    const auto [first, second] = RandomAssemblies(RandomPart(dice), dice, seed);
    const ZORFacettedGap gap = Between(first.rep, second.rep);
    EXPECT_NEAR(gap.distance, BruteForce(first, second), 1e-9);
    ++(gap.distance > 0 ? apart : crossing);

    const Scene touching = Instances(second, {ZORMathTransformation(gap.point1 - gap.point2)});
    EXPECT_NEAR(Between(first.rep, touching.rep).distance, 0, 1e-9);
  }
  EXPECT_GE(apart, 3);
  EXPECT_GE(crossing, 3);
}

// Copies shifted without turning share the directions of their boxes, each copy with its own frame,
// among copies turned another way: the reaches of one tree's boxes along the other's frames, kept
// from one cluster to the next, must give the bound of the boxes themselves to the last digit,
// whichever clusters came before.
TEST(FacettedDistance, TreesTellTheBoundsOfTheirBoxesWhereCopiesShareATurnAmongOthers) {
  for (unsigned seed = 0; seed < 6; ++seed) {
    SCOPED_TRACE(seed);
    Dice dice(seed);
    const Scene part = RandomPart(dice);
    const ZORMathTransformation turn = dice.Placement(0);
    const ZORMathTransformation other = dice.Placement(0);
    const auto shifted = [&](const ZORMathTransformation& placement) {
      return ZORMathTransformation(dice.Vector(40)) * placement;
    };
    const Scene first =
        Instances(part, {shifted(turn), shifted(other), shifted(turn), shifted(other)});
    const Scene second = Instances(part, {shifted(other), shifted(turn), dice.Placement(40)});
    const facetted::Shape firstShape(ZORRepPath(first.rep), true);
    const facetted::Shape secondShape(ZORRepPath(second.rep), true);
    facetted::ClusterTree firsts(firstShape);
    facetted::ClusterTree seconds(secondShape);
    const auto everyCluster = [](facetted::ClusterTree& tree) {
      std::vector<facetted::ClusterTree::Id> all;
      for (auto id = tree.Roots().begin; id < tree.Roots().end; ++id) all.push_back(id);
      for (std::size_t at = 0; at < all.size(); ++at) {
        if (tree.At(all[at]).IsFinal()) continue;
        const auto parts = tree.Parts(all[at]);
        for (auto id = parts.begin; id < parts.end; ++id) all.push_back(id);
      }
      return all;
    };
    const auto ones = everyCluster(firsts);
    const auto others = everyCluster(seconds);
    ASSERT_GT(ones.size() * others.size(), 1000u);
    for (const auto one : ones) {
      for (const auto another : others) {
        const double bound = firsts.At(one).Box().DistanceTo(seconds.At(another).Box());
        ASSERT_EQ(firsts.BoxDistance(one, seconds, another), bound) << one << " " << another;
      }
    }
  }
}

// A rough gap is one between points of the sides, and leads to the faces that are nearest where
// one pair stands out; sides nest in it as they do in the nearest gap.
TEST(FacettedDistance, RoughlyFindsAGapNoShorterThanTheNearestOnTheSameFaces) {
  const auto rough = [](const ZORRep_var& first, const ZORRep_var& second) {
    return ZORSiInMeasure()
        .MeasureRoughlyBetween({ZORRepPath(first)}, {ZORRepPath(second)})
        .value();
  };
  for (unsigned seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    Dice dice(seed);
    const auto [first, second] = RandomAssemblies(RandomPart(dice), dice, seed);
    const ZORFacettedGap gap = rough(first.rep, second.rep);
    EXPECT_GE(gap.distance, BruteForce(first, second) - 1e-9);
    EXPECT_NEAR(gap.distance, gap.point1.DistanceTo(gap.point2), 1e-12);
  }
  const ZORRep_var block = Block({10, 10, 10});
  const ZORRep_var above = Bag({Block({10, 10, 10})}, ZORMathTransformation({2, 3, 15}));
  const ZORFacettedGap nearest = Between(block, above);
  const ZORFacettedGap found = rough(block, above);
  EXPECT_NEAR(found.distance, 5, 1e-9);
  EXPECT_EQ(found.element1.GetReps(), nearest.element1.GetReps());
  EXPECT_EQ(found.element2.GetReps(), nearest.element2.GetReps());

  const ZORFacettedGap nested = rough(Dot({2, 3, 4}), block);
  EXPECT_EQ(nested.distance, 0);
  EXPECT_EQ(nested.nesting, ZORNesting::FirstInSecond);
}

// One pairing of two sides serves a rough measure and the search for the elements near it, in
// either order, with the answers that each gives on its own: what one search works out on the trees
// must not lead the next astray, nor change the order in which it finds its pairs.
TEST(FacettedDistance, APairingAnswersAsFreshMeasuresDoWhateverCameBefore) {
  const auto same = [](const std::vector<ZORElementPair>& found,
                       const std::vector<ZORElementPair>& fresh) {
    ASSERT_EQ(found.size(), fresh.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].element1.GetReps(), fresh[i].element1.GetReps());
      EXPECT_EQ(found[i].element1.GetSubElementList(), fresh[i].element1.GetSubElementList());
      EXPECT_EQ(found[i].element2.GetReps(), fresh[i].element2.GetReps());
      EXPECT_EQ(found[i].element2.GetSubElementList(), fresh[i].element2.GetSubElementList());
    }
  };
  const ZORSiInMeasure measure;
  int withRivals = 0;
  for (unsigned seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    Dice dice(seed);
    const auto [first, second] = RandomAssemblies(RandomPart(dice), dice, seed);
    const ZORRepPath path1(first.rep);
    const ZORRepPath path2(second.rep);
    const ZORFacettedGap rough = measure.MeasureRoughlyBetween({path1}, {path2}).value();
    const double reach = rough.distance + 2;
    const auto fresh = measure.FindElementsWithin({path1}, {path2}, reach);
    if (fresh.size() > 1) ++withRivals;

    ZORFacettedPairing roughFirst(measure, {path1}, {path2});
    const ZORFacettedGap found = roughFirst.MeasureRoughlyBetween().value();
    EXPECT_EQ(found.distance, rough.distance);
    EXPECT_EQ(found.element1.GetReps(), rough.element1.GetReps());
    EXPECT_EQ(found.element2.GetReps(), rough.element2.GetReps());
    same(roughFirst.FindElementsWithin(reach), fresh);
    same(roughFirst.FindElementsWithin(rough.distance),
         measure.FindElementsWithin({path1}, {path2}, rough.distance));

    ZORFacettedPairing withinFirst(measure, {path1}, {path2});
    same(withinFirst.FindElementsWithin(reach), fresh);
    EXPECT_EQ(withinFirst.MeasureRoughlyBetween().value().distance, rough.distance);
    EXPECT_EQ(withinFirst.MeasureBetween().value().distance,
              measure.MeasureBetween({path1}, {path2}).value().distance);
  }
  EXPECT_GE(withRivals, 3);
}

// A part with a point far out has meshes whose tessellation is taken to stray far, so that a rough
// search soon stops. What it tells as the least gap must still be no more than the nearest.
TEST(FacettedDistance, RoughSearchBoundsTheNearestGapFromBelow) {
  int stoppedShort = 0;
  for (unsigned seed = 0; seed < 24; ++seed) {
    SCOPED_TRACE(seed);
    Dice dice(seed);
    Scene part = RandomPart(dice);
    const ZORMathPoint farOut(2000, 0, 0);
    part.rep = Bag({part.rep, Dot(farOut)});
    part.elements.push_back({{farOut, farOut, farOut}, 1});
    const auto [first, second] = RandomAssemblies(part, dice, seed);
    const facetted::Shape one(ZORRepPath(first.rep), false);
    const facetted::Shape other(ZORRepPath(second.rep), false);
    const auto near = facetted::FindNearPair(one, other, 0.001).value();
    const double nearest = BruteForce(first, second);
    const double found = std::sqrt(near.points.SquareDistance());
    EXPECT_GE(found, nearest - 1e-9);
    EXPECT_LE(near.least, nearest + 1e-9);
    if (found > nearest + 1e-9) ++stoppedShort;
  }
  EXPECT_GE(stoppedShort, 3);
}

// Whether the borders meet within a tolerance is told by the nearest facets, the tolerance itself
// included, whatever the boxes around them.
TEST(FacettedDistance, TellsWhetherTwoShapesComeWithinATolerance) {
  const ZORRep_var block = Block({10, 10, 10});
  const struct {
    double gap;
    bool within;
  } cases[]{{0, true}, {0.0005, true}, {0.001, true}, {0.0011, false}, {3, false}};
  for (const auto& known : cases) {
    const ZORRep_var above = Bag({Block({4, 4, 4})}, ZORMathTransformation({2, 3, 10 + known.gap}));
    const facetted::Shape one(ZORRepPath(block), false);
    const facetted::Shape other(ZORRepPath(above), false);
    EXPECT_EQ(facetted::ComeWithin(one, other, 0.001), known.within) << known.gap;
    EXPECT_EQ(facetted::ComeWithin(other, one, 0.001), known.within) << known.gap;
  }
}

// A square of `count` by `count` quads from `corner` along `u` and `v`, as one mesh, with the point
// at the middle moved by `bump`.
ZORRep_var Grid(const ZORMathPoint& corner, const ZORMathVector& u, const ZORMathVector& v,
                int count, const ZORMathVector& bump = {}) {
  Points points;
  for (int i = 0; i <= count; ++i) {
    for (int j = 0; j <= count; ++j) {
      const bool middle = 2 * i == count && 2 * j == count;
      points.push_back(corner + u * (double(i) / count) + v * (double(j) / count) +
                       (middle ? bump : ZORMathVector()));
    }
  }
  std::vector<std::uint32_t> indices;
  const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(i * (count + 1) + j); };
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      indices.insert(indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1)});
      indices.insert(indices.end(), {at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  return Bag({MakeRef<ZOR3DFaceRep>(ZORMesh::MakeTriangles(points, indices))});
}

// Where the least gap of a near pair leaves it open, the near search tells whether the two come
// within the tolerance. Two grids facing each other aslant, 1 mm apart, have boxes that meet all
// along; a point of one moved towards the other closes the gap there alone.
TEST(FacettedDistance, NearSearchTellsWhetherTheShapesComeWithinATolerance) {
  constexpr double kTolerance = 0.001;
  const ZORMathVector normal = ZORMathVector(1, 1, 1).Normalized();
  const ZORMathVector u = ZORMathVector(1, -1, 0).Normalized() * 20;
  const ZORMathVector v = normal.Cross(u);
  const ZORRep_var below = Grid({}, u, v, 16);
  const struct {
    double closest;  // of the moved point to the grid below
    bool within;
  } cases[]{{1, false}, {0.002, false}, {0.001, true}, {0.0004, true}, {0, true}};
  for (const auto& known : cases) {
    SCOPED_TRACE(known.closest);
    const ZORRep_var above = Grid(ZORMathPoint(normal), u, v, 16, normal * (known.closest - 1));
    const facetted::Shape one(ZORRepPath(below), false);
    const facetted::Shape other(ZORRepPath(above), false);
    const auto near = facetted::FindNearPair(one, other, kTolerance).value();
    EXPECT_LE(near.least, kTolerance);
    EXPECT_EQ(near.meets, known.within);
    EXPECT_EQ(facetted::ComeWithin(one, other, kTolerance), known.within);
  }
}

TEST(FacettedDistance, EndsItsPathsAtTheNearestElementAndKeepsToWhatIsAsked) {
  const ZORRep_var block = Block({10, 10, 10});
  const ZORRep_var raised = Bag({block}, ZORMathTransformation({0, 0, 20}));
  const ZORRepPath both(Bag({block, raised}));
  const ZORRepPath probe(Dot({5, 5, 33}));
  ZORSiInMeasure measure;

  const ZORFacettedGap gap = measure.MeasureBetween({both}, {probe}).value();
  EXPECT_TRUE(IsNear(gap.point1, {5, 5, 30}));
  EXPECT_EQ(gap.element1.GetReps(),
            (std::vector<ZORRep_var>{both.GetLeaf(), raised, block, block->GetChildren().front()}));

  raised->SetHidden(true);
  EXPECT_DOUBLE_EQ(measure.MeasureBetween({both}, {probe})->distance, 23);
  EXPECT_FALSE(measure.MeasureBetween({gap.element1}, {probe}));
  EXPECT_FALSE(measure.MeasureBetween({ZORRepPath()}, {probe}));
  measure.SetIsNoShow(true);
  EXPECT_DOUBLE_EQ(measure.MeasureBetween({both}, {probe})->distance, 3);

  ZORRepPath pair(MakeRef<ZOR3DGeomRep>(
      std::vector{ZORMesh::MakePoints({{5, 5, 0}}), ZORMesh::MakePoints({{5, 5, 32}})}));
  EXPECT_EQ(measure.MeasureBetween({pair}, {probe})->element1.GetSubElementList(), std::vector{1});
  pair.SetSubElementList({0});
  EXPECT_DOUBLE_EQ(measure.MeasureBetween({pair}, {probe})->distance, 33);
}

// The same faces as a block of matter, and as a shell that bounds none.
ZORRep_var ShellOf(const ZORRep_var& block) {
  const auto shell = MakeRef<ZOR3DBodyRep>();
  for (const ZORRep_var& face : block->GetChildren()) shell->AddFace(face->GetMesh(0));
  return shell;
}

// In a 10 mm block, whatever lies apart from its faces touches it, at its own point, middle or
// centre; in the shell of the same faces it stays where its borders are.
TEST(FacettedDistance, TouchesWhatLiesInTheMatterOfASolid) {
  const ZORRep_var block = Block({10, 10, 10});
  const ZORRep_var shell = ShellOf(block);
  const ZORRep_var arc = Bag({Curve(ArcPoints(2, 2, 180))}, ZORMathTransformation({5, 3, 4}));
  const struct {
    const char* name;
    ZORRep_var inner;
    ZORMathPoint standIn;
    double fromFaces;
  } cases[] = {
      {"point", Dot({2, 3, 4}), {2, 3, 4}, 2},
      {"segment", Curve({{1, 5, 5}, {9, 5, 5}}), {5, 5, 5}, 1},
      {"arc", arc, {5, 5, 4}, 3},
      {"square", Rectangle({2, 2, 3}, {6, 0, 0}, {0, 6, 0}), {5, 5, 3}, 2},
      {"cube", Bag({Block({2, 2, 2})}, ZORMathTransformation({6, 7, 1})), {7, 8, 2}, 1},
      // Only the second piece lies within the block: the first one's corner is no sign of the rest.
      {"point in, point out", Bag({Dot({20, 5, 5}), Dot({2, 3, 4})}), {2, 3, 4}, 2},
  };
  for (const auto& known : cases) {
    SCOPED_TRACE(known.name);
    for (const bool innerFirst : {true, false}) {
      const ZORFacettedGap gap =
          innerFirst ? Between(known.inner, block) : Between(block, known.inner);
      EXPECT_EQ(gap.distance, 0);
      EXPECT_EQ(gap.nesting, innerFirst ? ZORNesting::FirstInSecond : ZORNesting::SecondInFirst);
      EXPECT_TRUE(IsNear(gap.point1, known.standIn) && IsNear(gap.point2, known.standIn));

      const ZORFacettedGap apart =
          innerFirst ? Between(known.inner, shell) : Between(shell, known.inner);
      EXPECT_NEAR(apart.distance, known.fromFaces, 1e-9);
      EXPECT_EQ(apart.nesting, ZORNesting::None);
    }
  }
  // Beside the block, and in a hollow that its faces do not close.
  EXPECT_NEAR(Between(Dot({12, 5, 5}), block).distance, 2, 1e-9);
  const ZORRep_var open = Bag({block->GetChildren().begin() + 1, block->GetChildren().end()});
  EXPECT_NEAR(Between(Dot({5, 5, 8}), open).distance, 5, 1e-9);
}

// The middle of a solid keeps half its width from the nearest faces, as far as a point inside it
// can, however the solid is turned or stretched within the bag that holds it.
TEST(FacettedDistance, TouchesThePointAtTheMiddleOfASolidHoweverItIsPlaced) {
  const auto turned = ZORMathTransformation::Rotation({1, 2, 3}, 0.7, {4, -2, 9});
  const auto stretched =
      ZORMathTransformation(ZORMath3x3Matrix::FromRows({2, 0, 0}, {0, 3, 0}, {0, 0, 1.5}), {});
  const struct {
    const char* name;
    ZORMathTransformation placement;
  } cases[] = {
      {"upright", {}},
      {"turned", turned},
      {"turned and stretched", turned * stretched},
  };
  for (const auto& [name, placement] : cases) {
    SCOPED_TRACE(name);
    const ZORRep_var block = Bag({Bag({Block({10, 10, 10})}, placement)});
    const ZORRep_var middle = Dot(placement * ZORMathPoint(5, 5, 5));
    EXPECT_EQ(Between(middle, block).distance, 0);
    EXPECT_EQ(Between(block, middle).distance, 0);
  }
}

TEST(FacettedDistance, ExtendsOnlyStraightAndFlatSides) {
  const ZORRep_var alongX = Curve({{0, 0, 0}, {1, 0, 0}});
  const ZORRep_var floor = Rectangle({0, 0, -2}, ZORMathI, ZORMathJ);
  const struct {
    ZORRep_var infinite;
    ZORRep_var other;
    ZORExtent otherExtent;
    double distance;
  } cases[] = {
      {alongX, Dot({5000, 3, 4}), kFinite, 5},
      {alongX, Curve({{70, 5, 2}, {70, 6, 2}}), kInfinite, 2},
      {alongX, Curve({{70, 5, 0}, {71, 5, 0}}), kInfinite, 5},
      {floor, Bag({Block({30, 30, 30})}, ZORMathTransformation({-900, 700, 5})), kFinite, 7},
      {floor, alongX, kInfinite, 2},
      {floor, Curve({{50, 0, 9}, {51, 0, 10}}), kInfinite, 0},
      {floor, Rectangle({50, 0, 9}, ZORMathJ, {1, 0, 1}), kInfinite, 0},
      {Curve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), Dot({9, 0, 0}), kFinite, 8},
  };
  for (const auto& [infinite, other, otherExtent, distance] : cases) {
    EXPECT_NEAR(Between(infinite, other, kInfinite, otherExtent).distance, distance, 1e-9);
    EXPECT_NEAR(Between(other, infinite, otherExtent, kInfinite).distance, distance, 1e-9);
  }
}

TEST(FacettedDistance, FollowsASectionCurveBetweenTwoPicks) {
  const ZORRepPath loop(Curve({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}, {0, 0, 0}}));
  const auto along = [&](const ZORMathPoint& from, const ZORMathPoint& to) {
    return ZORSiInMeasure().MeasureBetweenCurveCurve({loop, kFinite, from}, {loop, kFinite, to});
  };
  EXPECT_DOUBLE_EQ(along({0, 0, 0}, {3, 4, 0})->chord, 5);
  EXPECT_DOUBLE_EQ(along({0, 0, 0}, {3, 4, 0})->lengthAlongCurve, 7);
  EXPECT_DOUBLE_EQ(along({1, 0, 0}, {0, 2, 0})->lengthAlongCurve, 3);
  EXPECT_DOUBLE_EQ(along({3, 1, 0}, {3, 3, 0})->lengthAlongCurve, 2);
  const ZORRepPath elsewhere(Curve({{9, 0, 0}, {9, 1, 0}}));
  EXPECT_FALSE(ZORSiInMeasure().MeasureBetweenCurveCurve({loop}, {elsewhere}));
}

TEST(FacettedMaximum, SeeksTheFarthestPointOnItsSecondArgumentAlsoBetweenCorners) {
  const ZORRepPath origin(Dot({}));
  const ZORRepPath edge(Curve({{3, 0, 0}, {3, 4, 0}}));
  const auto outward = ZORSiInDistanceMaxServices::DistanceMax(origin, edge).value();
  EXPECT_DOUBLE_EQ(outward.distance, 5);
  EXPECT_TRUE(IsNear(outward.point2, {3, 4, 0}));
  EXPECT_DOUBLE_EQ(ZORSiInDistanceMaxServices::DistanceMax(edge, origin)->distance, 3);
  EXPECT_FALSE(ZORSiInDistanceMaxServices::DistanceMax({}, edge));

  // Every corner of the plate lies on the rails; the farthest points are 3.5 from both.
  const ZORRepPath rails(Bag({Curve({{0, 0, 0}, {10, 0, 0}}), Curve({{0, 3, 0}, {10, 3, 0}}),
                              Curve({{0, 10, 0}, {10, 10, 0}})}));
  const ZORRepPath plate(Rectangle({}, {10, 0, 0}, {0, 10, 0}));
  const auto inside = ZORSiInDistanceMaxServices::DistanceMax(rails, plate).value();
  EXPECT_NEAR(inside.distance, 3.5, 0.01);
  EXPECT_NEAR(inside.point2.y, 6.5, 0.01);
}

// A point in the matter of the block is its own nearest point; in the shell, its nearest point is
// on the nearest face. The corners of the block are as far from what it holds as ever.
TEST(FacettedMaximum, TakesWhatLiesInASolidForItsOwnNearestPoint) {
  const ZORRep_var block = Block({10, 10, 10});
  const ZORRep_var cube = Bag({Block({2, 2, 2})}, ZORMathTransformation({4, 4, 3}));
  const auto held = ZORSiInDistanceMaxServices::DistanceMax(PathOf({block}), PathOf({cube}));
  EXPECT_EQ(held.value().distance, 0);
  EXPECT_TRUE(IsNear(held->point1, held->point2));
  const auto inShell =
      ZORSiInDistanceMaxServices::DistanceMax(PathOf({ShellOf(block)}), PathOf({cube})).value();
  EXPECT_NEAR(inShell.distance, 5, 1e-6);
  EXPECT_TRUE(IsNear(inShell.point2, {5, 5, 5}));

  // The four top corners, 4, 4 and 5 away from the cube.
  const auto corner = ZORSiInDistanceMaxServices::DistanceMax(PathOf({cube}), PathOf({block}));
  EXPECT_NEAR(corner.value().distance, std::sqrt(57.0), 1e-6);
  EXPECT_EQ(corner->point2.z, 10);
}

}  // namespace
