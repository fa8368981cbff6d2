/*
 * Drives the 2D measuring command with scripted clicks and compares what its panel shows and what
 * it draws into the viewer. Most tests open a small drawing, set a real length for its width or
 * for a clicked segment, and then measure in the other mode, where that ratio scales lengths but
 * not angles. The ratio is remembered for a file beyond its document, so tests must not share file
 * names. The last test leaves the command aside and checks the snapping of a point to drawn lines
 * directly.
 */
#include <cmath>

#include "2d/Snapping2D.h"
#include "MathChecks.h"
#include "ScriptedCommandTest.h"
#include "TestEnvironment.h"
#include "ZORRecordingRender.h"
#include "ZORSystem.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kToMeasureMode[] = "check Meas2DMeasureCheckBut";

class Measure2DCommand : public ScriptedCommandTest {
 protected:
  // 50 mm wide: a line from (-20, -30) to (30, -30) and one from (20, 20) to (30, 20). Each test
  // has a file of its own, since a file's calibration outlives its document.
  void OpenDrawing(const std::string& suffix = ".hpgl") {
    const std::string file =
        ScratchPath(testing::UnitTest::GetInstance()->current_test_info()->name() + suffix);
    // Plotter units are 1/40 mm, so -800 is -20 mm and 1200 is 30 mm. Opening a second time in one
    // test writes the same path again, which is how a reopened file finds its calibration.
    WriteFileAtomically(file, "IN;PU-800,-1200;PD1200,-1200;PU800,800;PD1200,800;PU;");
    Play("open " + file);
  }
  // The drawing is 50 wide and declared to be 100, so a drawn length counts double. The length is
  // typed before the switch to measure mode.
  void MeasureAtDoubleScale() {
    OpenDrawing();
    Play(std::string("start 2d; type CalibEditor 100;") + kToMeasureMode);
  }
  // An empty field leaves its place between the bars empty: "20mm||" is a distance without angle
  // or radius.
  static std::string Results() {
    return Shown("DistEditor") + '|' + Shown("AngleEditor") + '|' + Shown("RadiusEditor");
  }

  // The lines of the annotation, in the order in which they are drawn.
  static std::vector<std::vector<ZORMathPoint>> AnnotationIn(ZORViewer& viewer) {
    ZORRecordingRender render;
    viewer.Render(render);
    std::vector<std::vector<ZORMathPoint>> lines;
    for (const auto& line : render.lines) {
      // The drawing's own lines are recorded as well, so the annotation is told apart by its
      // colour.
      if (line.style.color == ColorOfIndex(ZORColorIndex::Annotation)) lines.push_back(line.points);
    }
    return lines;
  }
  // Compares with the drawn points and not with the stretches between them. The tolerance is 6
  // percent of the point's distance from the origin, for example 0.6 for (-6, 8, 0), so the origin
  // itself can never pass.
  bool AnnotationPasses(const ZORMathPoint& point) const {
    for (const auto& line : AnnotationIn(Viewer())) {
      for (const ZORMathPoint& drawn : line) {
        if (drawn.DistanceTo(point) < 0.06 * point.AsVector().Norm()) return true;
      }
    }
    return false;
  }
};

TEST_F(Measure2DCommand, ScalesLengthsButNoAngles) {
  MeasureAtDoubleScale();
  Play("click 0,0,0; click 6,8,0");
  // The points are 10 apart, which counts as 20.
  EXPECT_EQ(Results(), "20mm||");

  Play("choose Combo Angle; click 10,0,0; click 0,0,0; click 0,4,0");
  EXPECT_EQ(Results(), "|90deg|");
  // The second click is the vertex. This point lies on the bisector, 2 away from it, so the arc is
  // drawn between the legs.
  EXPECT_TRUE(AnnotationPasses({std::sqrt(2), std::sqrt(2), 0}));
  Play("click 10,0,0; click 0,0,0; click 0,-4,0");
  EXPECT_TRUE(AnnotationPasses({std::sqrt(2), -std::sqrt(2), 0}));
  // The way round through the other 270 degrees would cross this point.
  EXPECT_FALSE(AnnotationPasses({-2, 0, 0}));
  Play("click 0,-30,0; click 5,-30,0; click 10,-30,0");
  EXPECT_EQ(Results(), "|180deg|");
  // With the vertex at the end, both legs point the same way. The angle is 0, which is a result
  // and not an empty field.
  Play("click 5,-30,0; click 0,-30,0; click 10,-30,0");
  EXPECT_EQ(Results(), "|0deg|");

  // A change of type drops the points given so far.
  Play("click 3,3,0; choose Combo Arc; click 10,0,0; click 6,8,0; click 0,10,0");
  // The radius of 10 is doubled and the quarter circle stays at 90 degrees.
  EXPECT_EQ(Results(), "|90deg|20mm");
  EXPECT_THAT(MessageKeys(), IsEmpty());
  Play("cancel");
  EXPECT_EQ(MarkCount(), 0U);
  EXPECT_FALSE(workspace.GetDocument().IsModified());
}

// Through points in line, or through two that are one, no circle passes: no angle, no radius and no
// annotation, and a message that says why.
TEST_F(Measure2DCommand, PointsInLineGiveNoArc) {
  MeasureAtDoubleScale();
  Play("choose Combo Arc");
  for (const char* clicks :
       {"click 0,0,0; click 5,0,0; click 10,0,0", "click 0,0,0; click 0,0,0; click 10,0,0"}) {
    SCOPED_TRACE(clicks);
    // Messages pile up over the rounds. Without this the second round would find two of them.
    Frame().ForgetMessages();
    Play(clicks);
    EXPECT_EQ(Results(), "||");
    EXPECT_THAT(MessageKeys(), ElementsAre("NoCircleThroughPoints"));
    EXPECT_THAT(AnnotationIn(Viewer()), IsEmpty());
  }
  // An angle has its value also where its legs lie in line.
  Play("choose Combo Angle; click 0,0,0; click 5,0,0; click 10,0,0");
  EXPECT_EQ(Results(), "|180deg|");
}

// The end points are about 53 degrees apart, but the middle click at (0, -10) lies outside that
// short stretch. The arc must therefore go the long way, through (-6, 8) and not through (9,
// -4.36), in either order of clicks.
TEST_F(Measure2DCommand, DrawsAnArcTheWayItWasClicked) {
  MeasureAtDoubleScale();
  Play("choose Combo Arc");
  for (const char* clicks :
       {"click 10,0,0; click 0,-10,0; click 6,-8,0", "click 6,-8,0; click 0,-10,0; click 10,0,0"}) {
    Play(clicks);
    EXPECT_TRUE(AnnotationPasses({-6, 8, 0})) << clicks;
    EXPECT_FALSE(AnnotationPasses({9, -4.36, 0})) << clicks;
  }
}

TEST_F(Measure2DCommand, RemembersTheCalibrationOfOneFile) {
  OpenDrawing();
  // At first the drawing's width stands for itself.
  Play("start 2d");
  EXPECT_EQ(Shown("CalibEditor"), "50mm");
  // The clicks snap to the ends of the short line.
  Play("click 19.8,20.1,0; click 30.2,20,0; type CalibEditor 30");
  // Text that is no length, or a negative one, is dropped and the field returns to the last valid
  // value.
  for (const char* unusable : {"abc", "-4"}) {
    Play(std::string("type CalibEditor ") + unusable);
    EXPECT_EQ(Shown("CalibEditor"), "30mm");
  }
  // Starts the command afresh and measures a distance of 10, so the result shows the ratio in
  // force.
  const auto tenShowsAs = [this] {
    Play(std::string("start 2d;") + kToMeasureMode + "; click 0,0,0; click 6,8,0");
    return Shown("DistEditor");
  };
  EXPECT_EQ(tenShowsAs(), "30mm");
  OpenDrawing();
  EXPECT_EQ(tenShowsAs(), "30mm");
  // A file with another name has no calibration yet, so 10 stays 10 although the content is the
  // same.
  OpenDrawing(".plt");
  EXPECT_EQ(tenShowsAs(), "10mm");

  Play("uncheck Meas2DMeasureCheckBut");
  // Back in calibration mode the segment is drawn, and by default it spans the drawing's full
  // width.
  EXPECT_TRUE(AnnotationPasses({-20, -30, 0}) && AnnotationPasses({30, -30, 0}));
}

TEST_F(Measure2DCommand, TheRealLengthInForceIsShownInBothModes) {
  OpenDrawing();
  Play("start 2d; type CalibEditor 30; cancel");
  // Without a segment of its own, the model starts in measure mode.
  workspace.Show(model.Document());
  Play("start 2d");
  // The model has no segment, but the real length typed for the drawing still applies, and
  // switching modes must not change it.
  EXPECT_EQ(Shown("CalibEditor"), "30mm");
  Play("check Meas2DCalibCheckBut");
  EXPECT_EQ(Shown("CalibEditor"), "30mm");
}

TEST_F(Measure2DCommand, AModelNeedsACalibrationAndGetsAnOverlay) {
  model.AddSolid("Plate", shapes::Box({100, 0, -5}, {140, 30, 0}));
  Play("start 2d; click 100,0,0; click 110,0,0");
  // Without a calibration a length has no meaning and shows as 0, with a message. An angle needs
  // no scale and is given all the same.
  EXPECT_EQ(Results(), "0mm||");
  Play("choose Combo Angle; click 110,0,0; click 100,0,0; click 100,4,0");
  EXPECT_EQ(Results(), "|90deg|");
  EXPECT_THAT(AnnotationIn(Viewer()), IsEmpty());
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotCalibratedMsg"));

  Play("check Meas2DCalibCheckBut; click 100,0,0; click 140,30,0");
  // Stops the test if there is no overlay, since the next line takes the first one.
  ASSERT_EQ(Viewer().GetOverlayViewpoints().size(), 1U);
  const ZOR3DViewpoint overlay =
      Viewer().GetOverlayViewpoints().front()->As3DViewpoint(Viewer().GetViewport());
  const ZORMathPoint end = AnnotationIn(Viewer()).back().back();
  // The annotation is drawn in the overlay's own coordinates. Its last point must fall on the same
  // pixel as the clicked model point does in the main view, or the line would miss the model.
  EXPECT_LT(overlay.ComputePixelFromModel(end, Viewer().GetViewport())
                .DistanceTo(Viewer().GetPixelFromModel({140, 30, 0})),
            0.01);
  Play("cancel");
  EXPECT_THAT(Viewer().GetOverlayViewpoints(), IsEmpty());
}

// The corners form an open hook. A strip joins them in turn, pairs draw the first side alone, and
// a loop adds the diagonal back to the start. So (4.9, 5.1) stays put for a strip but moves to (5,
// 5) on the loop's diagonal.
TEST(Snapping2D, FollowsTheKindOfLineThroughNestedBags) {
  const struct {
    ZORLineKind kind;
    ZORMathPoint2D clicked;
    ZORMathPoint2D snapped;
  } cases[] = {
      {ZORLineKind::Strip, {5, 0.2}, {5, 0}},       {ZORLineKind::Strip, {-0.3, 0.2}, {0, 0}},
      {ZORLineKind::Strip, {10.2, 5}, {10, 5}},     {ZORLineKind::Pairs, {9.9, 0.3}, {9.9, 0}},
      {ZORLineKind::Strip, {4.9, 5.1}, {4.9, 5.1}}, {ZORLineKind::Loop, {4.9, 5.1}, {5, 5}}};
  const ZORMathTransformation shift({30, 0, 0});
  const auto turn = ZORMathTransformation::Rotation(ZORMathK, ZORPI / 2, {});
  for (const auto& [kind, clicked, snapped] : cases) {
    const auto inner = MakeRef<ZOR2DBagRep>();
    inner->SetMatrix(shift);
    const std::vector<ZORMathPoint2D> corners{{0, 0}, {10, 0}, {10, 10}};
    inner->AddChild(
        MakeRef<ZOR2DCustomRep>(MakeRef<ZOR2DLineGP>(corners, kind), ZORGraphicAttributeSet()));
    const auto outer = MakeRef<ZOR2DBagRep>();
    outer->SetMatrix(turn);
    outer->AddChild(inner);
    const auto viewer = MakeRef<ZOR2DViewer>();
    viewer->AddRep(outer);

    // The inner matrix applies first: (5, 0.2) is shifted to (35, 0.2) and then turned to (-0.2,
    // 35). Its snapped partner (5, 0) ends at (0, 35). Matrices combined in the wrong order would
    // put the line elsewhere.
    const ZORMathPoint indicated = turn * (shift * InPlane(clicked));
    viewer->SetMousePosition(viewer->GetPixelFromModel(indicated));
    EXPECT_TRUE(IsNear(InPlane(Snap2DPointToPolyline(*viewer, {indicated.x, indicated.y})),
                       turn * (shift * InPlane(snapped)), 1e-5));
  }
}

}  // namespace
