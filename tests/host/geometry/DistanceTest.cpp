#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <TopExp_Explorer.hxx>
#include <cmath>
#include <gp_Hypr.hxx>
#include <gp_Parab.hxx>
#include <limits>

#include "Kernel.h"
#include "MathChecks.h"
#include "RandomPlacements.h"
#include "ZORDistanceOperators.h"
#include "ZORShapeMakers.h"
#include "ZORTopOperators.h"
#include "search/Facetting.h"

namespace {

using namespace shapes;

ZORBody_var InfiniteLine(const ZORMathPoint& start, const ZORMathPoint& end) {
  ZORGeoFactory factory;
  const ZORLine_var line = factory.CreateLine(start, end);
  return ZORCreateTopWire(factory, *line, line->GetMaxLimits());
}

ZORBody_var InfinitePlane(const ZORMathPoint& origin, const ZORMathVector& normal) {
  ZORGeoFactory factory;
  return ZORCreateTopSkin(factory, *factory.CreatePlane({origin, normal}), ZORPlane::kMaxLimits);
}

ZORBody_var Moved(const ZORBody_var& body, const ZORMathTransformation& position) {
  return ZORCreateDynTransformation(*BRYCreateRootContainer(), *body, position);
}

ZORBody_var Skin(const ZORBody_var& body) {
  return ZORBody::FromCells(body->GetAllCells(ZORCell::kFace));
}

// The curve y² = 4x.
Body Parabola(double lowY, double highY) {
  return kernel::MakeBody(BRepBuilderAPI_MakeEdge(gp_Parab(gp::XOY(), 1), lowY, highY));
}

// A branch of x² − y² = 1.
Body Hyperbola() {
  return kernel::MakeBody(BRepBuilderAPI_MakeEdge(gp_Hypr(gp::XOY(), 1, 1), -2, 3));
}

struct Case {
  const char* name;
  Body first;
  Body second;
  double distance;
};

std::vector<Case> ClosedForms() {
  const Body torus = Torus({}, ZORMathK, 20, 5);
  const Body drilled = Cut(Box({-20, -20, 0}, {20, 20, 10}), Cylinder({0, 0, -1}, {0, 0, 12}, 8));
  const Body ellipse = Ellipse({}, ZORMathK, {10, 0, 0}, 6);
  return {
      {"spheres", Sphere({}, 5), Sphere({3, 4, 12}, 2), 6},
      {"spheres pole to pole", Sphere({}, 5), Sphere({0, 0, 12}, 2), 5},
      {"spheres that touch", Sphere({}, 5), Sphere({3, 4, 12}, 8), 0},
      {"ball above a torus", torus, Sphere({0, 0, 15}, 3), 25 - 5 - 3},
      {"ball in the ring", torus, Sphere({3, 4, 0}, 2), 15 - 5 - 2},
      {"linked tori", torus, Torus({0, 17, 0}, ZORMathI, 20, 3), 17 - 5 - 3},
      {"cone and ball", Cone({}, {0, 0, 40}, 30, 0), Sphere({0, 31, 32}, 5), 20 - 5},
      {"tip of a cone", Cone({}, {0, 0, 40}, 30, 0), Box({-9, -9, 43}, {9, 9, 50}), 3},
      {"crossed shafts", Cylinder({-30, 0, 0}, {60, 0, 0}, 4),
       Cylinder({3, -30, 10}, {0, 60, 0}, 2), 4},
      {"shaft off centre in a hole", drilled, Cylinder({0.6, 0.8, -5}, {0, 0, 20}, 5), 2},
      {"shaft centred in a hole", drilled, Cylinder({0, 0, -5}, {0, 0, 20}, 5), 3},
      {"ball over a hole", drilled, Sphere({0, 0, 16}, 7), 3},
      {"ellipse and a point on its axis", ellipse, Point({3.2, 0, 0}), 6 * std::sqrt(1 - 0.16)},
      {"circles in planes at right angles", Circle({}, ZORMathK, 10),
       Circle({0, 30, 0}, ZORMathI, 7), 13},
      {"parabola and a point on its axis", Parabola(-9, 5), Point({5, 0, 0}), 4},
      {"hyperbola and a point on its axis", Hyperbola(), Point({6, 0, 0}), std::sqrt(17.0)},
      {"circles that are all but one", Circle({}, ZORMathK, 20),
       Circle({6e-5, 8e-5, 0}, ZORMathK, 20.0005), 0.0004},
      {"skew segments", Segment({-5, 0, 0}, {5, 0, 0}), Segment({1, -5, 2}, {2, 5, 2}), 2},
      {"crossing faces", Polygon({{0, 0, 0}, {9, 0, 0}, {0, 9, 0}}),
       Polygon({{2, 2, -1}, {2, 2, 5}, {9, 9, 5}}), 0},
      {"hollow ball around a ball", Skin(Sphere({}, 10)), Sphere({1, 2, 2}, 4), 3},
      {"concentric spheres", Skin(Sphere({}, 12)), Skin(Sphere({}, 11.95)), 0.05},
      {"shaft in a coaxial ring", torus, Cylinder({0, 0, -20}, {0, 0, 40}, 10), 20 - 5 - 10},
      {"plates stacked", Box({0, 0, 0}, {30, 20, 2}), Box({5, 5, 9}, {25, 15, 12}), 7},
      {"tube around a coaxial shaft",
       Cut(Cylinder({}, {0, 0, 30}, 12), Cylinder({0, 0, -1}, {0, 0, 32}, 9)),
       Cylinder({0, 0, 5}, {0, 0, 10}, 7), 2},
  };
}

TEST(MinimumDistance, MatchesClosedFormsInAnyFrameAndAsSplines) {
  RandomPlacements random(1);
  for (const Case& known : ClosedForms()) {
    SCOPED_TRACE(known.name);
    for (const bool asSplines : {false, true}) {
      for (const ZORMathTransformation& frame : {ZORMathTransformation(), random.Placement(500)}) {
        const Body first = Moved(asSplines ? AsNurbs(known.first) : known.first, frame);
        const Body second = Moved(asSplines ? AsNurbs(known.second) : known.second, frame);
        const ZORBodyDistance gap = ZORCreateDistanceBodyBody(*first, *second);
        EXPECT_NEAR(gap.distance, known.distance, 1e-7) << "splines: " << asSplines;
        EXPECT_NEAR(gap.first.point.DistanceTo(gap.second.point), known.distance, 1e-7);
      }
    }
  }
}

// A ball or a dome against splines: those that turn about an axis through its centre keep one
// distance from it all round a band, which is what they keep from the centre less the radius.
TEST(MinimumDistance, MatchesClosedFormsOfSpheresAgainstSplines) {
  const Body ring = AsNurbs(Torus({}, ZORMathK, 20, 5));
  const struct {
    const char* name;
    Body sphere;
    Body spline;
    double distance;
  } cases[]{
      {"a dome under a spline dome", Cut(Sphere({}, 10), Box({-20, -20, -20}, {20, 20, 0})),
       Skin(AsNurbs(Sphere({}, 13))), 3},
      {"a ball in a spline ring", Sphere({}, 5), ring, 20 - 5 - 5},
      {"a ball over a spline ring", Sphere({0, 0, 15}, 3), ring, 25 - 5 - 3},
      {"a ball beside a spline shaft", Sphere({20, 0, 5}, 3), AsNurbs(Cylinder({}, {0, 0, 10}, 8)),
       20 - 8 - 3},
      // The ball's seam runs along x, where it comes 0.003 and 0.014 farther than the ball does.
      {"a ball in a spline circle, beside its seam",
       Sphere({std::cos(5 * ZORDegreeToRadian), std::sin(5 * ZORDegreeToRadian), 0}, 3),
       AsNurbs(Circle({}, ZORMathK, 12)), 12 - 1 - 3},
      {"a ball beside a spline shaft, off its seam", Sphere({}, 3),
       AsNurbs(Cylinder({12, 1, -10}, {0, 0, 20}, 5)), std::sqrt(145) - 5 - 3},
      // The rim of the cap, at radius 8 under z = -6, lies on its sphere, and its point 10 degrees
      // round from its seam is the nearest to the ball's centre, 15 from the sphere's. The seam's
      // vertex comes only 0.28 farther.
      {"a spline ball beside a cap's rim", Cut(Sphere({}, 10), Box({-20, -20, -6}, {20, 20, 20})),
       AsNurbs(Sphere(
           {12 * std::cos(10 * ZORDegreeToRadian), 12 * std::sin(10 * ZORDegreeToRadian), -9}, 2)),
       15 - 10 - 2},
  };
  RandomPlacements random(61);
  for (const auto& known : cases) {
    SCOPED_TRACE(known.name);
    for (const ZORMathTransformation& frame : {ZORMathTransformation(), random.Placement(500)}) {
      const Body sphere = Moved(known.sphere, frame);
      const Body spline = Moved(known.spline, frame);
      for (const auto& [first, second] : {std::pair{sphere, spline}, std::pair{spline, sphere}}) {
        const ZORBodyDistance gap = ZORCreateDistanceBodyBody(*first, *second);
        EXPECT_NEAR(gap.distance, known.distance, 1e-7);
        EXPECT_NEAR(gap.first.point.DistanceTo(gap.second.point), known.distance, 1e-7);
      }
    }
  }
}

// The line passes over the circle twice within a few degrees, and is lower on one of the passes.
// A search that only asks whether a pair beats a distance gets the exact gap where it does, and a
// distance no shorter where it does not or only ties with it, in either order.
TEST(MinimumDistance, NeedsOnlyBeExactWithinTheReachOfItsScope) {
  const Body ball = Sphere({}, 5);
  const Body other = Sphere({3, 4, 12}, 2);  // 6 apart.
  for (const auto& [first, second] : {std::pair{ball, other}, std::pair{other, ball}}) {
    {
      const ZORDistanceWithin within(6.5);
      const ZORBodyDistance gap = ZORCreateDistanceBodyBody(*first, *second);
      EXPECT_NEAR(gap.distance, 6, 1e-9);
      EXPECT_NEAR(gap.first.point.DistanceTo(gap.second.point), 6, 1e-9);
      {
        // Nothing comes within it, which the closed forms of the spheres tell at once. The ends
        // of the distance that stands for it still lie on cells of their bodies.
        const ZORDistanceWithin nearer(5.5);
        const ZORBodyDistance ended = ZORCreateDistanceBodyBody(*first, *second);
        EXPECT_GE(ended.distance, 5.5);
        EXPECT_LT(ended.distance, 6);
        for (const auto& [end, body] : {std::pair{ended.first, first}, {ended.second, second}}) {
          ASSERT_NE(end.support, nullptr);
          EXPECT_GE(body->IndexOf(*end.support), 0);
          const bool onBall = std::abs(end.point.DistanceTo({}) - 5) < 1e-9;
          const bool onOther = std::abs(end.point.DistanceTo({3, 4, 12}) - 2) < 1e-9;
          EXPECT_TRUE(body == ball ? onBall : onOther);
        }
      }
      {
        // A gap that only ties with the reach does not beat it, and need not be searched.
        const ZORDistanceWithin tied(6 + 0.5e-9);
        EXPECT_GE(ZORCreateDistanceBodyBody(*first, *second).distance, 6 + 0.5e-9);
      }
      EXPECT_NEAR(ZORCreateDistanceBodyBody(*first, *second).distance, 6, 1e-9);
    }
    EXPECT_EQ(ZORDistanceWithin::Reach(), std::numeric_limits<double>::infinity());
  }
}

TEST(MinimumDistance, TakesTheDeeperOfTwoDipsThatLieCloseTogether) {
  const Body circle = Circle({}, ZORMathK, 100);
  for (int degrees = 0; degrees < 24; ++degrees) {
    const auto turn = ZORMathTransformation::Rotation(ZORMathK, degrees * ZORDegreeToRadian);
    const ZORMathPoint onCircle(std::sqrt(100 * 100 - 8 * 8), 8, 0);
    const ZORMathVector along(0, 40, 0.2);
    const Body line = Moved(Segment(onCircle - along, onCircle + along), turn);
    EXPECT_NEAR(ZORCreateDistanceBodyBody(*circle, *line).distance, 0, 1e-7) << degrees;
  }
}

// A search passes over a cell whose box is too far, so the box may leave no part of it out.
TEST(BoundingBox, HoldsTheBulgesOfTiltedRingsAndOpenConics) {
  const auto farthestOut = [](const ZORMathBox& box, const ZORMathPoint& point) {
    return std::sqrt(box.SquareDistanceTo({point, point}));
  };
  RandomPlacements random(5);
  for (int i = 0; i < 10; ++i) {
    const ZORMathTransformation frame = random.Placement(50);
    for (const Body& conic : {Moved(Parabola(-9, 5), frame), Moved(Hyperbola(), frame)}) {
      const ZORCurve_var curve = ZOREdge_var(conic->GetCell(ZORCell::kEdge, 0))->GetCurve();
      for (double ratio = 0; ratio < 1; ratio += 0.02) {
        EXPECT_EQ(farthestOut(conic->GetBoundingBox(),
                              curve->EvalPoint(curve->GetLimits().AtRatio(ratio))),
                  0);
      }
    }
    const ZORMathVector axis = frame * ZORMathK;
    const double top = 10 * std::hypot(axis.x, axis.y) + 8;
    EXPECT_GE(Torus({}, axis, 10, 8)->GetBoundingBox().high.z, top);
  }
}

double KernelDistance(const ZORTopology& first, const ZORTopology& second) {
  return BRepExtrema_DistShapeShape(kernel::ShapeOf(first), kernel::ShapeOf(second)).Value();
}

// The kernel's own search can miss the minimum, but what it finds is real.
TEST(MinimumDistance, EndsOnItsSupportsAndIsNeverBeatenByTheKernel) {
  const std::vector<Body> bodies{
      Cut(Box({-8, -6, -4}, {8, 6, 4}), Sphere({8, 6, 4}, 7)), Cone({0, 0, -5}, {0, 0, 12}, 7, 2),
      Torus({}, ZORMathK, 8, 2), Ellipse({}, ZORMathK, {12, 0, 0}, 4),
      Extruded(Spline({{-9, 0, 0}, {-3, 4, 0}, {2, -3, 0}, {9, 2, 0}}), {0, 0, 8})};
  RandomPlacements random(2);
  for (const Body& first : bodies) {
    for (const Body& unplaced : bodies) {
      const Body second = Moved(unplaced, random.Placement(20));
      const ZORBodyDistance gap = ZORCreateDistanceBodyBody(*first, *second);
      EXPECT_LE(gap.distance, KernelDistance(*first, *second) + 1e-6);
      for (const ZORDistanceEnd& end : {gap.first, gap.second}) {
        EXPECT_LT(KernelDistance(*end.support, *Point(end.point)), 1e-6);
      }
    }
  }
}

TEST(MinimumDistance, ChoosesAmongEqualSolutionsAlikeInEveryFrameAndOrder) {
  const Body first = Box({0, 0, 0}, {10, 10, 10});
  const Body second = Box({25, 2, 3}, {30, 8, 7});
  const ZORBodyDistance reference = ZORCreateDistanceBodyBody(*first, *second);
  EXPECT_EQ(reference.first.support->GetDimension(), ZORCell::kFace);
  EXPECT_EQ(reference.second.support->GetDimension(), ZORCell::kVertex);

  RandomPlacements random(3);
  for (int i = 0; i < 10; ++i) {
    const ZORMathTransformation frame = random.Placement(1000);
    const ZORBodyDistance gap =
        ZORCreateDistanceBodyBody(*Moved(second, frame), *Moved(first, frame));
    EXPECT_TRUE(IsNear(gap.second.point, frame * reference.first.point));
  }
}

TEST(MinimumDistance, FindsABodyInsideASolidButNotInItsCavity) {
  const Body hollow = Cut(Box({0, 0, 0}, {30, 30, 30}), Box({10, 10, 10}, {20, 20, 20}));
  const Body parts = Group({Box({100, 0, 0}, {110, 10, 10}), hollow});
  const Body inMatter = Group({Point({-50, 0, 0}), Sphere({5, 5, 5}, 2)});

  for (const ZORBodyDistance& gap : {ZORCreateDistanceBodyBody(*parts, *inMatter),
                                     ZORCreateDistanceBodyBody(*inMatter, *parts)}) {
    EXPECT_EQ(gap.distance, 0.0);
    EXPECT_FALSE(gap.first.support || gap.second.support);
    EXPECT_NEAR(gap.first.point.DistanceTo({5, 5, 5}), 2, 1e-9);
  }
  EXPECT_NEAR(ZORCreateDistanceBodyBody(*parts, *Sphere({15, 15, 15}, 2)).distance, 3, 1e-9);
  EXPECT_THROW(ZORCreateDistanceBodyBody(*parts, *Group({})), ZORError);
}

// The point's nearest place on the border of an L-shaped solid lies inside a face, on a convex
// edge, on the concave edge of the notch or at a corner.
TEST(MinimumDistance, TellsAPointInsideASolidFromOneOutside) {
  const Body notched = Cut(Box({0, 0, 0}, {20, 20, 10}), Box({10, 10, -1}, {21, 21, 11}));
  struct PointCase {
    const char* name;
    ZORMathPoint point;
    double distance;  // 0 inside
  };
  const std::vector<PointCase> cases{
      {"behind the floor", {5, 5, 2}, 0},
      {"under the floor", {5, 5, -3}, 3},
      {"behind a wall beside a convex edge", {1, 2, 5}, 0},
      {"off a convex edge", {-3, -4, 5}, 5},
      {"off the concave edge, inside", {9, 9, 5}, 0},
      {"in the notch", {12, 13, 5}, 2},
      {"off a corner", {-3, -4, -12}, 13},
  };
  RandomPlacements random(7);
  for (const PointCase& known : cases) {
    const ZORMathTransformation frame = random.Placement(100);
    const Body solid = Moved(notched, frame);
    const Body point = Point(frame * known.point);
    for (const ZORBodyDistance& gap :
         {ZORCreateDistanceBodyBody(*solid, *point), ZORCreateDistanceBodyBody(*point, *solid)}) {
      EXPECT_NEAR(gap.distance, known.distance, 1e-9) << known.name;
      if (known.distance == 0) {
        EXPECT_TRUE(IsNear(gap.first.point, frame * known.point)) << known.name;
      }
    }
  }
}

// A sphere's face as the search cuts it into facets.
struct BallFacets {
  std::size_t count = 0;
  // The farthest that a point of the face lies from its facet, over the facet's sag; at most 1.
  double worstSag = 0;
};

BallFacets FacetBall(const ZORMathPoint& centre, double radius) {
  const TopExp_Explorer face(kernel::ShapeOf(*Sphere(centre, radius)), TopAbs_FACE);
  const search::Facetting facetting(search::Carrier::Of(face.Current()));
  // Away from the points where the sag was sampled.
  constexpr std::array<search::Weights, 4> kProbes{
      {{0.25, 0.25, 0.5}, {0.6, 0.2, 0.2}, {0.1, 0.45, 0.45}, {0.8, 0.1, 0.1}}};
  BallFacets facets{facetting.FacetCount()};
  for (std::size_t index = 0; index < facets.count; ++index) {
    const search::Facet& facet = facetting.GetFacet(static_cast<int>(index));
    for (const search::Weights& probe : kProbes) {
      const gp_XYZ point = facetting.GetCarrier().Value(facet.ParamsAt(probe));
      facets.worstSag = std::max(facets.worstSag, DistanceTo(facet.simplex, point) / facet.sag);
    }
  }
  return facets;
}

// Far from the origin a millimetre is below the rounding of a coordinate, so that every pair of
// facets ties with every other, and a face cut until rounding no longer shows as sag would be cut
// as finely as the search allows. One far away takes no more facets than one near the origin, and
// they still bound it though rounding moves each of its points.
TEST(MinimumDistance, EndsForAFaceMovedFarAway) {
  const ZORMathPoint centre{50, 30, 45};
  const BallFacets near = FacetBall(centre, 10);
  const Body top = Polygon({{0, 0, 10}, {100, 0, 10}, {100, 60, 10}, {0, 60, 10}});
  for (const double away : {1e14, 1e15, 1e17}) {
    const ZORMathPoint far = centre + ZORMathVector(away, 0, 0);
    const BallFacets farFacets = FacetBall(far, 10);
    EXPECT_LE(farFacets.count, near.count) << away;
    EXPECT_LE(farFacets.worstSag, 1.0) << away;

    const double expected = std::hypot(away - 50, 35) - 10;
    const Body moved = Moved(Skin(Sphere(centre, 10)), ZORMathTransformation({away, 0, 0}));
    for (const Body& ball : {moved, Skin(Sphere(far, 10))}) {
      EXPECT_NEAR(ZORCreateDistanceBodyBody(*top, *ball).distance, expected, 1e-14 * away) << away;
    }
  }
}

// Each measure of a face against a rival takes a copy of the face of its own, and a later copy at
// the same place shares what the search learnt of the first. Its ends still lie on cells of the
// copy that was measured, the one that holds the point, and a copy elsewhere lies where it is.
TEST(MinimumDistance, EndsOnTheCellsOfEachCopyOfAFace) {
  const Body block = Box({0, 0, 0}, {20, 10, 5});
  ZORCell_var side;
  for (const ZORCell_var& face : block->GetAllCells(ZORCell::kFace)) {
    const ZORMathBox box = face->GetBoundingBox();
    if (std::abs(box.low.x - 20) < 1e-3 && std::abs(box.high.x - 20) < 1e-3) side = face;
  }
  ASSERT_TRUE(side);
  struct Near {
    const char* name;
    ZORMathPoint centre;   // Of a ball of radius 4.
    ZORMathPoint nearest;  // On the side x = 20 where it is not moved.
    int dimension;
  };
  const std::vector<Near> cases{
      {"inside the face", {30, 5, 2.5}, {20, 5, 2.5}, ZORCell::kFace},
      {"beside an edge", {30, 15, 2.5}, {20, 10, 2.5}, ZORCell::kEdge},
      {"beyond a corner", {30, 15, 9}, {20, 10, 5}, ZORCell::kVertex},
  };
  for (const Near& near : cases) {
    const Body ball = Sphere(near.centre, 4);
    for (const double shift : {0.0, -7.0, 0.0, -7.0, 0.0}) {
      const Body copy = Moved(ZORBody::FromCells({side}), ZORMathTransformation({shift, 0, 0}));
      const ZORMathPoint nearest = near.nearest + ZORMathVector(shift, 0, 0);
      const ZORBodyDistance gap = ZORCreateDistanceBodyBody(*copy, *ball);
      EXPECT_NEAR(gap.distance, nearest.DistanceTo(near.centre) - 4, 1e-9) << near.name << shift;
      EXPECT_LT(gap.first.point.DistanceTo(nearest), 1e-7) << near.name << shift;
      ASSERT_TRUE(gap.first.support) << near.name << shift;
      EXPECT_EQ(gap.first.support->GetDimension(), near.dimension) << near.name << shift;
      EXPECT_GE(copy->IndexOf(*gap.first.support), 0) << near.name << shift;
      const Body support = ZORBody::FromCells({gap.first.support});
      EXPECT_LT(ZORCreateDistanceBodyBody(*support, *Point(nearest)).distance, 1e-7)
          << near.name << shift;
    }
  }
}

TEST(MinimumDistance, MeasuresInfiniteElementsNearTheModel) {
  const Body axis = InfiniteLine({}, {1, 0, 0});
  const Body ground = InfinitePlane({}, ZORMathK);
  const std::vector<Case> cases{
      {"parallel lines", axis, InfiniteLine({7, 3, 4}, {9, 3, 4}), 5},
      {"lines parallel but for noise", axis, InfiniteLine({0, 60, 0}, {100, 60 - 1e-8, 0}), 60},
      {"skew lines", axis, InfiniteLine({500, 9, 2}, {501, 10, 2}), 2},
      {"line along a plane", InfiniteLine({0, 0, 3}, {1, 1, 3}), ground, 3},
      {"line through a plane", InfiniteLine({0, 0, 3}, {100, 0, 2}), ground, 0},
      {"parallel planes", ground, InfinitePlane({40, 0, -6}, -ZORMathK), 6},
      {"line and a far ball", axis, AsNurbs(Sphere({900, 6, 8}, 4)), 6},
      {"plane and a tilted ring", ground, Torus({300, 0, 20}, {3, 0, 4}, 10, 2), 20 - 6 - 2},
      {"line along a box", axis, Box({50, 3, 4}, {60, 9, 9}), 5},
  };
  RandomPlacements random(4);
  for (const Case& known : cases) {
    const ZORMathTransformation frame = random.Placement(100);
    const ZORBodyDistance gap =
        ZORCreateDistanceBodyBody(*Moved(known.first, frame), *Moved(known.second, frame));
    EXPECT_NEAR(gap.distance, known.distance, 1e-7) << known.name;
    EXPECT_LT(gap.first.point.AsVector().Norm(), 2000) << known.name;
  }

  const Body tiltedByRounding = InfiniteLine({0, 60, 0}, {10, 60 - 1e-4, 0});
  EXPECT_THROW(ZORCreateDistanceBodyBody(*axis, *tiltedByRounding), ZORError);
}

TEST(MaximumDistance, SeeksTheFarthestPointOfTheSecondBody) {
  const Body plate = Polygon({{-50, -50, 0}, {50, -50, 0}, {50, 50, 0}, {-50, 50, 0}});
  const Body ball =
      Placed(Skin(Sphere({}, 10)), {ZORMath3x3Matrix::Rotation({1, 2, 0}, 1), {0, 0, 30}});

  const ZORMaximumDistance toBall = ZORCreateDistanceMaxTopo(*plate, *ball);
  EXPECT_NEAR(toBall.distance, 40, 1e-6);
  EXPECT_TRUE(IsNear(toBall.onSecond, {0, 0, 40}, 1e-2));
  EXPECT_TRUE(toBall.diagnoses.empty());
  EXPECT_NEAR(ZORCreateDistanceMaxTopo(*ball, *plate).distance, std::hypot(50, 50, 30) - 10, 1e-6);
  EXPECT_EQ(ZORCreateDistanceMaxTopo(*ball, *InfinitePlane({}, ZORMathK)).diagnoses,
            std::vector{std::string(kUnboundedMaximumDiagnosis)});
}

TEST(PointProjection, GivesPerpendicularFeetOnlyWithinTheLimits) {
  ZORGeoFactory factory;
  ZORDistanceMinPtCrv onArc(*factory.CreateCircle(10, {}, 0, ZORPI / 2));
  EXPECT_NEAR(onArc.Run({30, 30, 5}), ZORPI / 4, 1e-9);
  EXPECT_EQ(onArc.Run({30, -5, 0}), 0.0);

  const ZORCylinder_var cylinder = factory.CreateCylinder({}, 5, 0, 10);
  ZORDistanceMinPtSur onCylinder(*cylinder);
  EXPECT_TRUE(IsNear(cylinder->EvalPoint(onCylinder.Run({-6, -8, 4}).value()), {-3, -4, 4}));
  EXPECT_TRUE(IsNear(cylinder->EvalPoint(onCylinder.RunFrom({6, 8, 4}, {1, 1})), {3, 4, 4}));
  EXPECT_FALSE(onCylinder.Run({6, 8, 12}));
}

TEST(Intersection, GivesTheCommonCellsOfFiniteAndInfiniteBodies) {
  struct Meeting {
    const char* name;
    Body first;
    Body second;
    int edgeCount;
    std::vector<ZORMathPoint> points;
  };
  const Body axis = InfiniteLine({100, 0, 0}, {101, 0, 0});
  const Body ground = InfinitePlane({}, ZORMathK);
  const std::vector<Meeting> cases{
      {"lines", axis, InfiniteLine({5, 1, 0}, {5, 2, 0}), 0, {{5, 0, 0}}},
      {"skew lines", axis, InfiniteLine({5, 1, 1}, {5, 2, 1}), 0, {}},
      {"line and plane", InfiniteLine({0, 0, 3}, {1, 0, 2}), ground, 0, {{3, 0, 0}}},
      {"line and circle", axis, Circle({0, 3, 0}, ZORMathK, 5), 0, {{4, 0, 0}, {-4, 0, 0}}},
      {"line and ball", axis, AsNurbs(Sphere({0, 3, 0}, 5)), 0, {{4, 0, 0}, {-4, 0, 0}}},
      {"parallel planes", ground, InfinitePlane({0, 0, 1}, ZORMathK), 0, {}},
      {"overlapping segments",
       Segment({}, {5, 0, 0}),
       Segment({3, 0, 0}, {9, 0, 0}),
       1,
       {{3, 0, 0}, {5, 0, 0}}},
  };
  ZORGeoFactory factory;
  for (const Meeting& known : cases) {
    const Body common = ZORCreateTopIntersect(factory, *known.first, *known.second);
    EXPECT_EQ(common->GetCellCount(ZORCell::kEdge), known.edgeCount) << known.name;
    ASSERT_EQ(common->GetCellCount(ZORCell::kVertex), std::ssize(known.points)) << known.name;
    for (const ZORMathPoint& point : known.points) {
      EXPECT_LT(ZORCreateDistanceBodyBody(*common, *Point(point)).distance, 1e-6) << known.name;
    }
  }

  const Body fold = ZORCreateTopIntersect(factory, *ground, *InfinitePlane({4, 0, 3}, {3, 0, -4}));
  EXPECT_TRUE(fold->GetCell(ZORCell::kVertex, 1)->IsInfinite());
  EXPECT_NEAR(ZORCreateDistanceBodyBody(*fold, *Point({2, 77, 0})).distance, 2, 1e-9);
}

TEST(Intersection, CrossingsAreTheCornersOfAContactAndNoPointsAlongIt) {
  ZORGeoFactory factory;
  const Body plate = Box({0, 0, 0}, {10, 10, 2});
  const auto count = [&](const Body& other) {
    return ZORCreateTopCrossings(factory, *plate, *other)->GetCellCount(ZORCell::kVertex);
  };
  EXPECT_EQ(count(Box({3, 4, 2}, {20, 8, 5})), 4);
  EXPECT_EQ(count(AsNurbs(Sphere({5, -1, -1}, 2))), 2);
  EXPECT_EQ(count(Box({3, 4, 3}, {20, 8, 5})), 0);
}

// The one face of a solid that holds the point.
Body FaceThrough(const Body& solid, const ZORMathPoint& point) {
  for (const ZORCell_var& face : solid->GetAllCells(ZORCell::kFace)) {
    Body alone = ZORBody::FromCells({face});
    if (ZORCreateDistanceBodyBody(*alone, *Point(point)).distance < 1e-9) return alone;
  }
  return nullptr;
}

TEST(Intersection, CornersAreTheVerticesOfTheWholeIntersectionWhereFacesCrossOrTouch) {
  struct Meeting {
    const char* name;
    Body first;
    Body second;
    std::vector<ZORMathPoint> corners;
  };
  const Body plate = Polygon({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  const Body roller = Cylinder({2, 5, 2}, {6, 0, 0}, 2);
  const ZORMathTransformation quarterTurn =
      ZORMathTransformation::Rotation(ZORMathI, ZORPI / 2, {0, 5, 2});
  const std::vector<Meeting> cases{
      {"a wall through a plate",
       plate,
       Polygon({{2, 5, -3}, {20, 5, -3}, {20, 5, 3}, {2, 5, 3}}),
       {{2, 5, 0}, {10, 5, 0}}},
      {"two walls at an angle through a plate",
       plate,
       Polygon({{-1, 1, -3}, {11, 3, -3}, {11, 3, 3}, {-1, 1, 3}}),
       {{0, 1 + 1.0 / 6, 0}, {10, 2 + 5.0 / 6, 0}}},
      // The roller touches the plate along a line, its seam either on that line or above it.
      {"a roller lying on a plate", plate, FaceThrough(roller, {5, 5, 0}), {{2, 5, 0}, {8, 5, 0}}},
      {"a roller turned on a plate",
       plate,
       FaceThrough(Placed(roller, quarterTurn), {5, 5, 0}),
       {{2, 5, 0}, {8, 5, 0}}},
  };
  ZORGeoFactory factory;
  for (const Meeting& known : cases) {
    ASSERT_TRUE(known.second) << known.name;
    const Body corners = ZORCreateTopCorners(factory, *known.first, *known.second);
    const Body whole = ZORCreateTopIntersect(factory, *known.first, *known.second);
    ASSERT_EQ(corners->GetCellCount(ZORCell::kVertex), std::ssize(known.corners)) << known.name;
    EXPECT_EQ(whole->GetCellCount(ZORCell::kVertex), std::ssize(known.corners)) << known.name;
    for (const ZORMathPoint& point : known.corners) {
      EXPECT_LT(ZORCreateDistanceBodyBody(*corners, *Point(point)).distance, 1e-9) << known.name;
    }
  }
}

// A rod that grazes a shaft crosses it twice close together, where descents from the same facets
// may all come to rest at one of the two.
TEST(Intersection, CrossingsOfARodThatGrazesAShaftAreBoth) {
  constexpr double kRadius = 4;
  const Body shaft = FaceThrough(Cylinder({}, {0, 0, 5}, kRadius), {0, kRadius, 1});
  ASSERT_TRUE(shaft);
  ZORGeoFactory factory;
  for (const double depth : {0.03, 0.01, 0.003}) {
    for (const double degrees : {15, 95, 195, 285}) {
      SCOPED_TRACE(std::to_string(depth) + " deep at " + std::to_string(degrees) + " degrees");
      // The rod passes `depth` inside the shaft's surface, square to the radius at `degrees`.
      const double angle = degrees * ZORDegreeToRadian;
      const ZORMathVector radial(std::cos(angle), std::sin(angle), 0);
      const ZORMathVector along(-std::sin(angle), std::cos(angle), 0);
      const ZORMathPoint middle = ZORMathPoint(0, 0, 1) + radial * (kRadius - depth);
      const double half = std::sqrt(depth * (2 * kRadius - depth));
      const Body rod = Segment(middle + along * -9, middle + along * 9);
      const Body crossings = ZORCreateTopCrossings(factory, *rod, *shaft);
      EXPECT_EQ(crossings->GetCellCount(ZORCell::kVertex), 2);
      for (const double side : {-half, half}) {
        EXPECT_LT(ZORCreateDistanceBodyBody(*crossings, *Point(middle + along * side)).distance,
                  1e-9);
      }
    }
  }
}

// Beside two crossings, curved pieces that touch or meet along a closed curve hold corners of the
// intersection through which no edge passes.
TEST(Intersection, CornersHoldTheContactsOfCurvedPiecesThatNoEdgeCrosses) {
  const Body ball = FaceThrough(Sphere({}, 5), {0, 5, 0});
  // A strip through the ball, its edges crossing it at (-√24, ±1, 0).
  const Body strip = Polygon({{-10, -1, 0}, {-2, -1, 0}, {-2, 1, 0}, {-10, 1, 0}});
  const Body plate = Polygon({{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}});
  const Body fin = Polygon({{-5, 0, 1}, {-1, 0, -1}, {-5, 0, -1}});
  const Body roller =
      FaceThrough(Placed(Cylinder({2, 5, 2}, {6, 0, 0}, 2),
                         ZORMathTransformation::Rotation(ZORMathI, ZORPI / 2, {0, 5, 2})),
                  {5, 5, 0});
  struct Contact {
    const char* name;
    Body first;
    Body second;
    std::vector<ZORMathPoint> touches;
  };
  const std::vector<Contact> cases{
      {"a ball against a wall, a strip through it",
       ball,
       Group({Polygon({{-10, -5, -10}, {10, -5, -10}, {10, -5, 10}, {-10, -5, 10}}), strip}),
       {{0, -5, 0}}},
      {"a roller lying on a plate, a fin through it",
       Group({roller, fin}),
       plate,
       {{2, 5, 0}, {8, 5, 0}}},
      {"a ring standing on a plate, two pins through it",
       Group({Circle({0, 3, 2}, ZORMathJ, 2), Segment({5, 0, -1}, {5, 0, 1}),
              Segment({6, 0, -1}, {6, 0, 1})}),
       plate,
       {{0, 3, 0}}},
      {"a rod tangent to a ball, a rod through it",
       Group({Segment({-5, 5, 0}, {5, 5, 0}), Segment({0, 0, -6}, {0, 0.5, 6})}),
       ball,
       {{0, 5, 0}}},
  };
  ZORGeoFactory factory;
  for (const Contact& known : cases) {
    ASSERT_TRUE(known.first && known.second) << known.name;
    const Body corners = ZORCreateTopCorners(factory, *known.first, *known.second);
    for (const ZORMathPoint& touch : known.touches) {
      EXPECT_LT(ZORCreateDistanceBodyBody(*corners, *Point(touch)).distance, 1e-6) << known.name;
    }
  }

  // A wall cuts the ball along the circle y = 3, x² + z² = 16, which the whole intersection marks
  // with one vertex.
  const Body wall = Polygon({{-10, 3, -10}, {10, 3, -10}, {10, 3, 10}, {-10, 3, 10}});
  const Body cut = ZORCreateTopCorners(factory, *ball, *Group({wall, strip}));
  const auto onCircle = [](const ZORCell_var& vertex) {
    const ZORMathPoint point = vertex->GetPoint();
    return std::abs(point.y - 3) < 1e-9 && std::abs(point.DistanceTo({0, 3, 0}) - 4) < 1e-9;
  };
  EXPECT_EQ(std::ranges::count_if(cut->GetAllCells(ZORCell::kVertex), onCircle), 1);
  EXPECT_EQ(cut->GetCellCount(ZORCell::kVertex), 3);

  // Where two curved faces cross, the kernel may split their curve of intersection where no edge
  // passes, here at (7/6, -2√2/3, 0): the corners are the vertices of the whole intersection.
  const Body tube = Skin(Cylinder({0, 0, -2}, {0, 0, 4}, 1.5));
  const Body half = Skin(Sphere({1.5, 0, 0}, 1));
  const Body corners = ZORCreateTopCorners(factory, *tube, *half);
  const Body whole = ZORCreateTopIntersect(factory, *tube, *half);
  EXPECT_EQ(corners->GetCellCount(ZORCell::kVertex), whole->GetCellCount(ZORCell::kVertex));
  for (const ZORCell_var& vertex : whole->GetAllCells(ZORCell::kVertex)) {
    EXPECT_LT(ZORCreateDistanceBodyBody(*corners, *Point(vertex->GetPoint())).distance, 1e-9);
  }
}

// Both bodies have the same vertices to the last bit, in any order.
void ExpectSameVertices(const Body& found, const Body& whole, const char* name) {
  ASSERT_EQ(found->GetCellCount(ZORCell::kVertex), whole->GetCellCount(ZORCell::kVertex)) << name;
  for (const ZORCell_var& vertex : whole->GetAllCells(ZORCell::kVertex)) {
    const ZORMathPoint point = vertex->GetPoint();
    EXPECT_TRUE(
        std::ranges::any_of(found->GetAllCells(ZORCell::kVertex),
                            [&](const ZORCell_var& corner) { return corner->GetPoint() == point; }))
        << name;
  }
}

// Where a spline face and a curved face cross, the corners are found without cutting the faces
// wherever that gives the same vertices as the kernel's whole section: each is one of its own.
TEST(Intersection, CornersOfASplineAndACurvedFaceAreThoseOfTheWholeSection) {
  const Body plate = AsNurbs(Polygon({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
  const Body post = FaceThrough(Cylinder({0, 5, -1}, {0, 0, 2}, 2), {0, 7, 0});
  const Body tube = AsNurbs(Skin(Cylinder({0, 0, -5}, {0, 0, 10}, 3)));
  // It crosses the seam of the tube; a bar through both walls meets the other one in a closed
  // curve that only its own seam crosses, which the kernel splits.
  const Body bar = FaceThrough(Cylinder({0, 0, 1}, {5, 0, 0}, 0.5), {2, 0, 1.5});
  const Body crossbar = FaceThrough(Cylinder({-5, 0, 1}, {10, 0, 0}, 0.5), {0, 0, 1.5});
  // The inside of the ring meets the tube in a closed curve about (-3, 0, 0) that no edge
  // crosses, and the rod crosses the tube at (0, ±3, 2).
  const Body ring = FaceThrough(Torus({0.6, 0, 0}, ZORMathK, 5, 1.5), {-2.9, 0, 0});
  const Body rod = Segment({0, -5, 2}, {0, 5, 2});
  // The curve through the pole of the ball is split there.
  const Body shaft = Skin(Cylinder({0, 0, -2}, {0, 0, 4}, 1.5));
  const Body ball = AsNurbs(Skin(Sphere({1.5, 0.1, 0.05}, 1)));
  struct Meeting {
    const char* name;
    Body first;
    Body second;
  };
  const std::vector<Meeting> cases{
      {"a post through the border of a spline plate", plate, post},
      {"a bar through the wall of a spline tube", tube, bar},
      {"a bar through both walls of a spline tube", tube, crossbar},
      {"a ring through a spline tube beside a rod", tube, Group({ring, rod})},
      {"a shaft through the pole of a spline ball", shaft, ball},
  };
  ZORGeoFactory factory;
  for (const Meeting& known : cases) {
    ASSERT_TRUE(known.first && known.second) << known.name;
    const Body corners = ZORCreateTopCorners(factory, *known.first, *known.second);
    const Body whole = ZORCreateTopIntersect(factory, *known.first, *known.second);
    ExpectSameVertices(corners, whole, known.name);
  }
}

// The points of the vertices of the body, in its order.
std::vector<ZORMathPoint> VertexPoints(const Body& body) {
  std::vector<ZORMathPoint> points;
  for (const ZORCell_var& vertex : body->GetAllCells(ZORCell::kVertex))
    points.push_back(vertex->GetPoint());
  return points;
}

// Where the corners take the kernel's whole section, they are its vertices to the last bit and in
// its order, though the kernel is spared meeting cells that lie apart: here the inner rim of a
// washer, a millimetre inside the wall of a hole that stands on it.
TEST(Intersection, CornersThatTakeTheWholeSectionAreItsVerticesInItsOrder) {
  const Body washer = FaceThrough(
      Cut(Box({-20, -20, -3}, {20, 20, 0}), Cylinder({0, 0, -4}, {0, 0, 5}, 9)), {15, 0, 0});
  const Body wall = FaceThrough(Cylinder({0, 0, 0}, {0, 0, 6}, 10), {10, 0, 3});
  const Body tube = FaceThrough(Cylinder({0, 0, -2}, {0, 0, 4}, 12), {12, 0, 1});
  const Body ball = FaceThrough(Sphere({15, 0, 3}, 3), {15, 0, 0});
  struct Meeting {
    const char* name;
    Body first;
    Body second;
    std::size_t leastVertices;
  };
  const std::vector<Meeting> cases{
      {"a hole's wall standing on a washer", wall, washer, 1},
      {"a hole's wall standing on a spline washer", wall, AsNurbs(washer), 1},
      {"a tube through a washer", tube, washer, 1},
      {"a ball resting on a washer", ball, washer, 0},
  };
  ZORGeoFactory factory;
  for (const Meeting& known : cases) {
    ASSERT_TRUE(known.first && known.second) << known.name;
    const std::vector<ZORMathPoint> whole =
        VertexPoints(ZORCreateTopIntersect(factory, *known.first, *known.second));
    EXPECT_GE(whole.size(), known.leastVertices) << known.name;
    EXPECT_EQ(VertexPoints(ZORCreateTopCorners(factory, *known.first, *known.second)), whole)
        << known.name;
    EXPECT_EQ(VertexPoints(ZORCreateTopCornersNear(factory, *known.first, *known.second, {})),
              whole)
        << known.name;
  }
}

// Where a plane square to the axis of a cylinder or a cone cuts it along the rim of the curved
// face, the corners are found without cutting the two faces, and they are still the vertices of the
// whole section, also where the rim crosses the plane's border or lies on it; where another plane
// cuts the face elsewhere, the faces are cut.
TEST(Intersection, CornersOfARimOnAPlaneAreThoseOfTheWholeSection) {
  const Body washer = FaceThrough(
      Cut(Box({-20, -20, -3}, {20, 20, 0}), Cylinder({0, 0, -4}, {0, 0, 5}, 9)), {15, 0, 0});
  const Body collar = FaceThrough(
      Cut(Box({-20, -20, 3}, {20, 20, 4}), Cylinder({0, 0, 2}, {0, 0, 3}, 9)), {15, 0, 3});
  const Body wall = FaceThrough(Cylinder({0, 0, 0}, {0, 0, 6}, 10), {10, 0, 3});
  const Body shiftedWall = FaceThrough(Cylinder({1.5, 0.5, 0}, {0, 0, 6}, 10), {11.5, 0.5, 3});
  const Body disc = FaceThrough(Cylinder({0, 0, -2}, {0, 0, 2}, 10), {0, 0, 0});
  const Body halfWall = FaceThrough(
      Cut(Cylinder({0, 0, 0}, {0, 0, 6}, 10), Box({-11, -11, -1}, {0, 11, 7})), {10, 0, 3});
  const Body countersink = FaceThrough(Cone({0, 0, 0}, {0, 0, 4}, 12, 10), {11, 0, 2});
  // Below its rim on the one side, the wall reaches across the plane on the other.
  const Body steppedWall = FaceThrough(
      Cut(Cylinder({0, 0, -3}, {0, 0, 9}, 10), Box({-11, -11, -4}, {0, 11, 0})), {10, 0, 3});
  // A triangle whose tip lies just inside the wall, by its seam: the wall crosses both sides at
  // points that the kernel takes as one.
  const auto tip = [](double inside) {
    return Polygon({{10 - inside, 0, 0}, {25, -5, 0}, {25, 5, 0}});
  };
  struct Meeting {
    const char* name;
    Body first;
    Body second;
  };
  const std::vector<Meeting> cases{
      {"a wall whose rim lies within a washer", wall, washer},
      {"a wall whose rim runs across a washer's border", shiftedWall, washer},
      {"a half wall standing on a washer", halfWall, washer},
      {"a countersink standing on a washer", countersink, washer},
      {"a wall on a washer, through a collar", wall, Group({washer, collar})},
      {"a wall standing on a disc as wide", wall, disc},
      {"a wall whose rim crosses a triangle just short of its tip", wall, tip(1e-6)},
      {"a triangle whose tip a stepped wall crosses just short of it", tip(3e-6), steppedWall},
  };
  ZORGeoFactory factory;
  for (const Meeting& known : cases) {
    ASSERT_TRUE(known.first && known.second) << known.name;
    const Body whole = ZORCreateTopIntersect(factory, *known.first, *known.second);
    const Body corners = ZORCreateTopCorners(factory, *known.first, *known.second);
    ExpectSameVertices(corners, whole, known.name);
  }
}

// The first of the vertices nearest to the point, in the order of the body.
ZORMathPoint FirstNearest(const Body& body, const ZORMathPoint& point) {
  const ZORListPtrZORCell vertices = body->GetAllCells(ZORCell::kVertex);
  const auto nearest = std::ranges::min_element(vertices, {}, [&](const ZORCell_var& vertex) {
    return vertex->GetPoint().DistanceTo(point);
  });
  return (*nearest)->GetPoint();
}

// Where corners found without cutting the faces tie for the nearest to the pick, the first of
// them is the first of the kernel's whole section, whose order they do not keep.
TEST(Intersection, CornersNearAPickTieAsThoseOfTheWholeSection) {
  const Body plate = AsNurbs(Polygon({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
  // The post crosses the plate's edge at (0, 3, 0) and (0, 7, 0), and its seam the plate at
  // (2, 5, 0): all three are 2 from (0, 5, 0).
  const Body post = FaceThrough(Cylinder({0, 5, -1}, {0, 0, 2}, 2), {0, 7, 0});
  ASSERT_TRUE(post);
  ZORGeoFactory factory;
  const Body whole = ZORCreateTopIntersect(factory, *plate, *post);
  for (const ZORMathPoint& pick : {ZORMathPoint(0, 5, 0), ZORMathPoint(0, 5, 1)}) {
    const Body near = ZORCreateTopCornersNear(factory, *plate, *post, pick);
    EXPECT_EQ(FirstNearest(near, pick), FirstNearest(whole, pick));
  }
}

}  // namespace
