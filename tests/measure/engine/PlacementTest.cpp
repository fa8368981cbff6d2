/*
 * Measures the angle or distance between edges and checks where the annotation is drawn: arc
 * centre, arc ends, radius, offset and plane normal. The fixture tests add edges to the inherited
 * model, turn them into sides with a pick point, and ask a between record for its annotation. The
 * view direction is part of the input, so the fixture opens an editor and sets its sight before a
 * test body runs. The last test needs neither model nor viewer: it builds arcs straight from legs
 * to try degenerate shapes.
 */
#include "EngineFixture.h"
#include "ZORFrmEditor.h"
#include "ZORViewer.h"
#include "computation/AngleArc.h"

namespace {

class PlacementTest : public EngineTest {
 protected:
  PlacementTest() { LookAlong(-ZORMathK, ZORMathJ); }

  void LookAlong(const ZORMathVector& sight, const ZORMathVector& up) {
    editor_->GetViewer()->GetMain3DViewpoint().SetDirections(sight, up);
  }

  Side Picked(const ZORMathPoint& start, const ZORMathPoint& end, const ZORMathPoint& pick) {
    return {AddEdge(start, end), Mode::AnyGeometry, pick};
  }

 private:
  // Initialised after the base class has its model_ and before the constructor body, which already
  // turns this editor's viewpoint.
  ZORFrmEditor_var editor_ = ZORFrmEditor::Open(model_.Document());
};

TEST_F(PlacementTest, DrawsTheArcBetweenThePicksOfEdgesThatMeet) {
  const Side first = Picked({0, 0, 0}, {10, 0, 0}, {4, 0, 0});
  const Side second = Picked({0, 0, 0}, {0, 10, 0}, {0, 6, 0});
  const ZORBetweenAnnotation placed = Between(first, second).ComputeBetweenAnnotation(false);
  ASSERT_TRUE(placed.hasArc);
  EXPECT_TRUE(IsNear(placed.arcCentre, {}));
  EXPECT_TRUE(IsNear(placed.arcEnd1, first.pick));
  EXPECT_TRUE(IsNear(placed.arcEnd2, second.pick));
  // The picks lie 4 and 6 from the corner; the radius is expected half-way between, at 5.
  EXPECT_NEAR(placed.arcRadius, 5, 1e-9);
  EXPECT_TRUE(IsNear(placed.initialDirection, ZORMathVector(1, 1, 0).Normalized() * 5));
  EXPECT_TRUE(IsNear(placed.planeNormal, ZORMathK));

  // The same sides are measured again after the view has turned: planeNormal goes from K to I, so
  // it depends on the viewpoint and not on the edges alone.
  LookAlong(ZORMathI, ZORMathK);
  EXPECT_TRUE(IsNear(Between(first, second).ComputeBetweenAnnotation(false).planeNormal, ZORMathI));
}

TEST_F(PlacementTest, CentresTheArcWhereTheLinesMeetOrElseOnTheFirstEdge) {
  const Side first = Picked({2, 0, 0}, {10, 0, 0}, {4, 0, 0});
  const auto place = [&](const Side& second) {
    return Between(first, second).ComputeBetweenAnnotation(false);
  };
  EXPECT_TRUE(IsNear(place(Picked({-1, 3, 0}, {-1, 9, 0}, {-1, 4, 0})).arcCentre, {-1, 0, 0}));

  // These lines pass 3 apart in z. The centre stays on the first edge at x = 5, and the far end of
  // the second comes down from z = 3 to z = 0.
  const ZORBetweenAnnotation skew = place(Picked({5, 0, 3}, {5, 9, 3}, {5, 4, 3}));
  EXPECT_TRUE(IsNear(skew.arcCentre, {5, 0, 0}));
  EXPECT_TRUE(IsNear(skew.end2, {5, 9, 0}));
  EXPECT_TRUE(skew.leaderOverlay1 && skew.leaderOverlay2);

  // Flat enough for a common plane, but too far apart to meet.
  const Side passing{PathOf({Polyline({{20, 1, 0.002}, {20, 900, 0.002}})})};
  // Prolonged, the two would pass each other near (20, 0, 0), beyond the first edge, so the centre
  // is expected at that edge's nearer end.
  const ZORBetweenAnnotation apart = place(passing);
  EXPECT_FALSE(apart.leaderOverlay1);
  EXPECT_TRUE(IsNear(apart.arcCentre, {10, 0, 0}));

  const ZORBetweenAnnotation parallel = place(Picked({2, -7, 0}, {10, -7, 0}, {4, -7, 0}));
  EXPECT_FALSE(parallel.hasArc);
  EXPECT_NEAR(std::abs(parallel.offset.x), 7, 1e-9);
}

TEST_F(PlacementTest, MeasuresAnObtuseAngleAgainAsTheAcuteOne) {
  const Side first = Picked({2, 0, 0}, {10, 0, 0}, {4, 0, 0});
  // One is picked on its prolongation, the other crosses the line of the first.
  for (const Side& second :
       {Picked({2, 0, 0}, {8, 6, 0}, {-2, -4, 0}), Picked({-6, 6, 0}, {9, -9, 0}, {-4, 4, 0})}) {
    // Seen from the corner (2, 0, 0), the pick (-2, -4, 0) points along (-1, -1), 135 degrees from
    // +x. Passing true also changes what the record answers afterwards, so the order of these
    // calls matters.
    ZORMeasureComputation record = Between(first, second);
    EXPECT_NEAR(record.ComputeBetweenAnnotation(false).angle, 135, 1e-6);
    EXPECT_NEAR(record.ComputeBetweenAnnotation(true).angle, 45, 1e-6);
    EXPECT_NEAR(record.GetBetweenResults().angle, 45, 1e-6);
  }
}

// The line y = 1 meets the circle of radius sqrt(10) about the origin at the arc's end (-3, 1),
// where the arc's tangent runs along (1, 3): the angle is atan(3) from one side, its supplement
// from the other. The arc's chord, at atan(1 / 2), is no side of it.
TEST_F(PlacementTest, TheAngleOfALineAndAnArcIsTheOneItsArcEndsMeasureAgain) {
  const Side line{AddEdge({2, 1, 0}, {12, 1, 0}), Mode::AnyGeometry, {6, 1, 0}, kInfinite};
  model_.AddGeometry("Arc", shapes::Arc({-3, 1, 0}, {-1, 3, 0}, {1, 3, 0}));
  // As when it is picked in the tree: off the arc, on the far side of its tangent.
  const Side arc{model_.Edge({-1, 3, 0}), Mode::EdgeOnly, {0, -2, 0}, kInfinite};
  const double acrossTheTangent = 180 - std::atan(3.0) * ZORRadianToDegree;

  for (const bool measureAgain : {false, true}) {
    ZORMeasureComputation record = Between(line, arc);
    EXPECT_NEAR(record.GetBetweenResults().angle, acrossTheTangent, 1e-6);
    const ZORBetweenAnnotation placed = record.ComputeBetweenAnnotation(measureAgain);
    ASSERT_TRUE(placed.hasArc);
    EXPECT_NEAR(placed.angle, acrossTheTangent, 1e-6) << measureAgain;

    // The ends of the drawn arc, used as picks, must give the same angle again: 180 - 71.57 =
    // 108.43 degrees.
    const Side line2{line.path, line.mode, placed.arcEnd1, line.extent};
    const Side arc2{arc.path, arc.mode, placed.arcEnd2, arc.extent};
    EXPECT_NEAR(Between(line2, arc2).GetBetweenResults().angle, placed.angle, 1e-6) << measureAgain;
  }
}

TEST(AngleArcEnds, LeaveTheCentreOnAnyEdge) {
  const AngleLeg alongY{{}, {0, 10, 0}, {}, {}};
  // Both legs start in the centre itself; the arc's end must keep clear of it at either scale.
  for (const double length : {10.0, 1e7}) {
    const AngleArc arc({}, {{}, {length, 0, 0}, {}, {}}, alongY, length);
    EXPECT_GE(arc.End1().x, kSamePlace);
    EXPECT_NEAR(arc.Angle(), 90, 1e-9);
  }
  const AngleLeg closed{{1, 1, 0}, {1, 1, 0}, {3, 4, 5}, {}};
  EXPECT_TRUE(IsNear(AngleArc({}, closed, alongY, 10).End1(), closed.pick));

  AngleArc endingAtCentre({}, {{5, 0, 0}, {9, 0, 0}, {6, 0, 0}, {}}, alongY, 10);
  endingAtCentre.FitToEdges({50, 50, 50}, 120);
  EXPECT_TRUE(endingAtCentre.End2().IsFinite());
}

}  // namespace
