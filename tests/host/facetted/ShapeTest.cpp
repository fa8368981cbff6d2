/*
 * Puts hand-made faceted scenes, whose sizes and angles can be worked out by hand, through the
 * measuring services and compares the answers with those values. A scene reaches a service wrapped
 * in a ZORRepPath, and a placement on a bag has to show in the result. Arcs given by bare points
 * go to static functions that need no scene. Much of the checking is of refusals: look-alike
 * curves, surfaces that are not closed, skew edges and degenerate input must give an empty, zero
 * or more general answer. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "FacettedScenes.h"
#include "MathChecks.h"
#include "ZORSiInMeasure.h"
#include "ZORSiRepServices.h"

namespace {

using Category = ZORMeasureCategory;

// The value() call makes an edge that is not recognised throw, which fails the calling test, so
// this suits only reps that must measure as an edge.
ZORFacettedEdge EdgeOf(const ZORRep_var& rep) {
  return ZORSiInMeasure().MeasureEdge(ZORRepPath(rep)).value();
}

// Block puts its top first, so starting at the second child leaves five faces with a hole at the
// top. The children are shared with the block, not copied.
ZORRep_var OpenBlock() {
  const ZORRep_var block = Block({1, 2, 3});
  return Bag({block->GetChildren().begin() + 1, block->GetChildren().end()});
}

// The faces as one mesh, with a copy of each corner for every face that meets at it, a little
// apart from the others as along a seam.
ZORRep_var AsOneMesh(const ZORRep_var& faces) {
  constexpr double kRounding = 1e-10;
  Points points;
  std::vector<std::uint32_t> triangles;
  for (const ZORRep_var& face : faces->GetChildren()) {
    const ZORMeshRef mesh = face->GetMesh(0);
    // Taken before this face's points are appended, so it is the number of points already there.
    // With four points to a face the third face starts at 8, and its index 2 becomes 10.
    const auto first = static_cast<std::uint32_t>(points.size());
    for (const std::uint32_t index : mesh->GetIndices()) triangles.push_back(first + index);
    // Grows with the face, from 0 for the first to 2e-9 for the sixth, so corners that belong
    // together are close but unequal. Whoever looks for a closed skin has to join them by
    // nearness, not by equality.
    const ZORMathVector shift(kRounding * first, 0, -kRounding * first);
    for (const ZORMathPoint& point : mesh->GetPoints()) points.push_back(point + shift);
  }
  return MakeRef<ZOR3DFaceRep>(ZORMesh::MakeTriangles(points, triangles));
}

TEST(FacettedCategory, TellsWhatAPathShows) {
  const ZORRep_var line = Curve({{0, 0, 0}, {1, 0, 0}});
  const ZORRep_var border = Curve({{0, 0, 0}, {1, 0, 0}});
  border->SetBoundary(true);
  const ZORRep_var block = Block({1, 2, 3});
  // The mixed bags fix what counts. A boundary curve and an axis beside a solid leave it a Volume,
  // while a free curve or an open surface makes it Complex. A boundary curve on its own is still
  // an Edge.
  const std::pair<ZORRep_var, Category> cases[] = {
      {nullptr, Category::None},
      {Bag({Bag({})}), Category::None},
      {Dot({}), Category::Point},
      {line, Category::Edge},
      {border, Category::Edge},
      {OpenBlock(), Category::Surface},
      {AsOneMesh(block), Category::Volume},
      {AsOneMesh(OpenBlock()), Category::Surface},
      {Bag({block, border, MakeRef<ZOR3DAxisRep>(ZORMathOIJK, 5.0)}), Category::Volume},
      {Bag({block, line}), Category::Complex},
      {Bag({block, OpenBlock()}), Category::Complex},
  };
  for (const auto& [rep, category] : cases) {
    EXPECT_EQ(ZORSiInMeasure().DetermineCategory(ZORRepPath(rep)), category);
  }
  // Both dots are counted although one sits in a nested bag.
  int points = 0;
  ZORSiInMeasure().DetermineCategory(ZORRepPath(Bag({Dot({}), Bag({Dot({1, 0, 0})})})), &points);
  EXPECT_EQ(points, 2);
}

TEST(FacettedEdge, RecognisesLinesAndArcsButNoLookAlikes) {
  // Two curves that both start at x = 2 and run opposite ways must join into one edge from 1 to 5,
  // of length 4. The directions at both ends point out of the edge, hence -X at the start.
  const ZORFacettedEdge line =
      EdgeOf(Bag({Curve({{2, 0, 0}, {5, 0, 0}}), Curve({{2, 0, 0}, {1, 0, 0}})}));
  EXPECT_EQ(line.type, ZORMeasureEdgeType::Straight);
  EXPECT_TRUE(IsNear(line.start, {1, 0, 0}));
  EXPECT_TRUE(IsNear(line.startDirection, {-1, 0, 0}));
  EXPECT_TRUE(IsNear(line.endDirection, {1, 0, 0}));
  EXPECT_DOUBLE_EQ(line.length, 4);

  for (const int degrees : {40, 180, 270, 360}) {
    // A quarter turn about the line through (0, 7, 0) along X takes the centre from the origin to
    // (0, 7, -7) and the Z axis to -Y.
    const auto upright = ZORMathTransformation::Rotation(ZORMathI, ZORPI / 2, {0, 7, 0});
    const ZORFacettedEdge arc = EdgeOf(Bag({Curve(ArcPoints(10, 10, degrees))}, upright));
    ASSERT_EQ(arc.type, ZORMeasureEdgeType::Arc);
    EXPECT_NEAR(arc.angle, degrees, 1e-9);
    // This is the length of the true arc, not of its chords: 40 degrees at radius 10 give 6.981,
    // where the four chords add up to only 6.972.
    EXPECT_NEAR(arc.length, 10 * degrees * ZORDegreeToRadian, 1e-9);
    EXPECT_TRUE(IsNear(arc.centre, {0, 7, -7}));
    EXPECT_TRUE(IsNear(arc.axis, {0, -1, 0}));
    EXPECT_TRUE(IsNear(arc.startDirection, {0, 0, -1}));
  }

  // Lying on a circle is not enough to be an arc. The corners of the 3 by 4 rectangle, and the
  // three points of the bent line, all lie on a circle of radius 2.5. The first curve misses being
  // a circle by one percent in one radius.
  for (const Points& points : {ArcPoints(10, 10.1, 360), Points{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}},
                               Points{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}, {0, 0, 0}}}) {
    EXPECT_EQ(EdgeOf(Curve(points)).type, ZORMeasureEdgeType::Curve);
  }
  EXPECT_FALSE(ZORSiInMeasure().MeasureEdge(ZORRepPath(OpenBlock())));
}

TEST(FacettedArc, TakesItsSenseFromTheEndsAndTheAxisOnlyWhenTheyAreInLine) {
  const auto middle = [](const ZORMathPoint& end, double angle, const ZORMathVector& axis) {
    return ZORSiInMeasure::PtOnArc({2, 0, 0}, end, {}, angle, 2, axis, 0.5);
  };
  const double diagonal = std::sqrt(2.0);
  // The ends settle the sense here: 90 degrees from (2, 0, 0) to (0, 2, 0) can only run
  // counter-clockwise, so the contrary axis is ignored. With 270 degrees the same ends force the
  // clockwise way round.
  EXPECT_TRUE(IsNear(middle({0, 2, 0}, 90, -ZORMathK), {diagonal, diagonal, 0}));
  EXPECT_TRUE(IsNear(middle({0, 2, 0}, 270, ZORMathK), {-diagonal, -diagonal, 0}));
  // Opposite ends fit both half circles, so only the axis can choose. About -Z the arc runs
  // clockwise, through (0, -2, 0).
  EXPECT_TRUE(IsNear(middle({-2, 0, 0}, 180, -ZORMathK), {0, -2, 0}));

  // The middle point picks the long way round: from 0 degrees through -90 to -270, at radius 2,
  // which gives a length of 3 pi.
  const ZORArcSection arc = ZORSiInMeasure::MeasureArcSection({3, 1, 5}, {1, -1, 5}, {1, 3, 5});
  EXPECT_TRUE(IsNear(arc.centre, {1, 1, 5}));
  EXPECT_NEAR(arc.angle, 270, 1e-9);
  EXPECT_NEAR(arc.length, 3 * ZORPI, 1e-9);
  // Neither three points in line nor a middle point equal to the start fix a circle. The result is
  // then an angle of zero with a finite centre, not a division by zero.
  for (const ZORMathPoint& between : {ZORMathPoint(1, 0, 0), ZORMathPoint()}) {
    const ZORArcSection none = ZORSiInMeasure::MeasureArcSection({}, between, {2, 0, 0});
    EXPECT_EQ(none.angle, 0);
    EXPECT_TRUE(none.centre.IsFinite());
  }
}

TEST(FacettedAngle, IsThatOfTheSectorThatHoldsThePicks) {
  const ZORRep_var alongX = Curve({{-9, 0, 0}, {9, 0, 0}});
  // Drawn from high to low and one unit aside in y, so the angle may depend neither on the drawing
  // direction nor on the lines meeting.
  const ZORRep_var slope = Curve({{9, 1, 9}, {-9, 1, -9}});
  const ZORRep_var floor = Rectangle({-9, -9, 0}, {18, 0, 0}, {0, 18, 0});
  const ZORRep_var ramp = Rectangle({-9, 0, -9}, {18, 0, 18}, ZORMathJ);
  const struct {
    ZORRep_var first;
    ZORMathPoint pick;
    ZORRep_var second;
    std::optional<double> angle;
  } cases[] = {
      {alongX, {4, 0, 0}, slope, 45}, {alongX, {-4, 0, 0}, slope, 135},
      {floor, {4, 3, 0}, ramp, 45},   {floor, {-4, 3, 0}, ramp, 135},
      {floor, {-4, 3, 0}, slope, 45}, {ramp, {}, slope, 0},
      {slope, {}, slope, 0},          {Curve(ArcPoints(5, 5, 90)), {}, slope, std::nullopt},
  };
  // Between two lines or two planes, moving the first pick across the crossing turns 45 into 135
  // degrees. Between a plane and a line the angle stays the acute one, as floor and slope show.
  for (const auto& [first, pick, second, angle] : cases) {
    const auto found =
        ZORSiInMeasure().MeasureAngleBetween({ZORRepPath(first), ZORExtent::Finite, pick},
                                             {ZORRepPath(second), ZORExtent::Finite, {5, 1, 5}});
    // The fallback on both sides lets one comparison also cover the arc, which has no direction to
    // measure and must give no angle.
    EXPECT_NEAR(found.value_or(kNoResult), angle.value_or(kNoResult), 1e-9);
  }
}

TEST(FacettedPlanes, AreFoundForFlatSurfacesAndCoplanarEdgesOnly) {
  const ZORSiInMeasure measure;
  EXPECT_TRUE(IsNear(
      measure.MeasurePlane(ZORRepPath(Rectangle({}, ZORMathJ, ZORMathI)))->GetNormal(), -ZORMathK));
  EXPECT_FALSE(measure.MeasurePlane(ZORRepPath(OpenBlock())));

  const ZORRepPath alongX(Curve({{0, 0, 0}, {1, 0, 0}}));
  const auto plane = measure.PlaneBetween(alongX, ZORRepPath(Curve({{0, 0, 3}, {5, 0, 4}})));
  EXPECT_TRUE(plane.value().GetNormal().IsParallel(ZORMathJ));
  EXPECT_FALSE(measure.PlaneBetween(alongX, ZORRepPath(Curve({{0, 0, 3}, {0, 5, 3}}))));
  EXPECT_FALSE(measure.PlaneBetween(alongX, ZORRepPath(Dot({7, 0, 0}))));
}

TEST(FacettedIntersection, GivesEachMeetingPointOnce) {
  const ZORSiInMeasure measure;
  const ZORRepPath stub(Curve({{1, 0, 0}, {2, 0, 0}}));
  const ZORRepPath circle(Curve(ArcPoints(10, 10, 360)));
  EXPECT_TRUE(measure.Intersect({stub}, {circle}).empty());
  const Points crossings = measure.Intersect({stub, ZORExtent::Infinite}, {circle});
  // The line passes through vertices of the circle at x = 10 and x = -10, where two chords meet,
  // so each crossing is found on two chords and must be merged. The product of the x values is
  // -100 in either order.
  ASSERT_EQ(crossings.size(), 2U);
  EXPECT_NEAR(crossings[0].x * crossings[1].x, -100, 1e-6);

  // The line hits the middle of the wall, which lies on the diagonal shared by its two triangles,
  // and still counts once.
  const ZORRepPath wall(Rectangle({50, -1, -1}, {0, 2, 0}, {0, 0, 2}));
  for (const ZORExtent extent : {ZORExtent::Finite, ZORExtent::Infinite}) {
    const Points points = measure.Intersect({stub, ZORExtent::Infinite}, {wall, extent});
    ASSERT_EQ(points.size(), 1U);
    EXPECT_TRUE(IsNear(points[0], {50, 0, 0}));
  }
}

TEST(FacettedMass, MatchesTheBlockFarFromTheOriginAndMirrored) {
  // Mirroring x reverses the turn of the triangles, which must not make the volume negative.
  const ZORMathTransformation mirrored(ZORMath3x3Matrix::FromRows(-ZORMathI, ZORMathJ, ZORMathK),
                                       {1e5, 0, 0});
  const ZORRepPath path(Bag({Block({10, 20, 30}), OpenBlock()}, mirrored));
  const ZORFacettedVolume solid = ZORSiVolAndInertiaRep(path);
  EXPECT_NEAR(solid.volume, 6000, 1e-6);
  EXPECT_TRUE(IsNear(solid.centre, {1e5 - 5, 10, 15}));
  // Taken about the centre of mass. About the origin the far offset would add some 6000 * 1e10 =
  // 6e13, where doubles are about 0.008 apart, too coarse for this tolerance.
  EXPECT_NEAR(solid.inertia(0, 0), 6000 * (20 * 20 + 30 * 30) / 12.0, 1e-4);
  EXPECT_NEAR(solid.inertia(0, 1), 0, 1e-4);
  // The wet area counts the closed block alone, 2 * (200 + 300 + 600) = 2200. The surface mode
  // adds the five faces of the open one, 22 - 2 = 20.
  EXPECT_NEAR(ZORSiAreaRep(path, ZORAreaMode::WetArea).area, 2200, 1e-6);
  EXPECT_NEAR(ZORSiAreaRep(path, ZORAreaMode::Surface).area, 2220, 1e-6);
  EXPECT_EQ(ZORSiVolAndInertiaRep(ZORRepPath(OpenBlock())).volume, 0);
}

TEST(FacettedThickness, RunsThroughTheMaterialWhicheverWayItIsAsked) {
  const ZORRep_var block = Block({10, 20, 30});
  // The path ends at the top face but starts at the block, which supplies the opposite side. The
  // face alone gives no thickness.
  const ZORRepPath top = PathOf({block, block->GetChildren().front()});
  // The sign tells where the material lies: negative when it is against the given direction, as
  // below an upward one.
  EXPECT_NEAR(ZORSiThickRep({5, 10, 30}, ZORMathK, top).value(), -30, 1e-9);
  EXPECT_NEAR(ZORSiThickRep({5, 10, 30}, -ZORMathK, top).value(), 30, 1e-9);
  // As on a curved face, whose points lie a little to either side of its triangles.
  EXPECT_NEAR(ZORSiThickRep({5, 10, 30.01}, ZORMathK, top).value(), -30.01, 1e-9);
  // The length runs from the given point, not from the triangle, so a point 0.01 inside measures
  // 29.99.
  EXPECT_NEAR(ZORSiThickRep({5, 10, 29.99}, ZORMathK, top).value(), -29.99, 1e-9);
  EXPECT_FALSE(ZORSiThickRep({5, 10, 30}, ZORMathK, ZORRepPath(block->GetChildren().front())));
  EXPECT_FALSE(ZORSiThickRep({5, 10, 30}, {}, top));
}

}  // namespace
