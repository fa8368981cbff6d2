/*
 * Checks the temporary drawings around a measure: the point taken from a selection, construction
 * lines, the length annotation, marks in a viewer and the marker's ruler. The tests build geometry
 * or set the view through the fixture's model and editor, call a builder, and read coordinates
 * back from the reps or from a recording render.
 */
#include "MathChecks.h"
#include "StoredMeasures.h"
#include "TemporaryElements.h"
#include "TemporaryReps.h"
#include "ZORRecordingRender.h"
#include "between/ZORKelMeasureMarkerRep.h"

namespace {

using TemporaryMarks = StoredMeasureTest;

ZORMathPoint EndOfLine(const ZORRep& bag, std::size_t child) {
  return Query<ZOR3DLineRep>(bag.GetChildren().at(child))->GetEnd();
}

TEST_F(TemporaryMarks, SelectionPointsFollowTheInputType) {
  model.AddGeometry("Line", shapes::Segment({0, 0, 0}, {10, 0, 0}));
  model.AddGeometry("Circle", shapes::Circle({50, 0, 0}, ZORMathK, 5));
  using Type = ZORMeasInputType;
  // Differs from the origin and from the picks, so a result that was never written can be told
  // from one that was reset.
  constexpr ZORMathPoint kUntouched(9, 9, 9);
  // The line runs from x = 0 to 10: a pick at 4 gives the end at 0, and one at the exact middle,
  // 5, gives the end at 10. The failures differ in what they leave behind: the origin, the picked
  // point or the old value.
  const struct {
    ZORMathPoint pick;
    Type type;
    HRESULT result;
    ZORMathPoint point;
  } cases[] = {{{4, 0, 0}, Type::Edgelimits, S_OK, {0, 0, 0}},
               {{5, 0, 0}, Type::Edgelimits, S_OK, {10, 0, 0}},
               {{4, 0, 0}, Type::ArcCenter, E_FAIL, {}},
               {{55, 0, 0}, Type::AnyGeometry, S_OK, {50, 0, 0}},
               {{4, 0, 0}, Type::PointOnly, E_FAIL, {4, 0, 0}},
               {{4, 0, 0}, Type::Intersection, E_FAIL, kUntouched}};
  for (const auto& [pick, type, result, expected] : cases) {
    ZORMathPoint point = kUntouched;
    EXPECT_EQ(GetSelectionPoint(model.Edge(pick), type, point), result) << static_cast<int>(type);
    EXPECT_TRUE(IsNear(point, expected)) << static_cast<int>(type);
  }
}

TEST_F(TemporaryMarks, ConstructionLinesLeaveFromTheNearerEndAndThePlane) {
  model.AddSolid("Box", shapes::Box({}, {10, 20, 30}));
  model.AddSolid("Ball", shapes::Sphere({100, 0, 0}, 5));
  ZOR3DBagRep_var bag;
  EXPECT_FALSE(BuildElementAxisReps(model.Face({105, 0, 0}), bag, PlaneArrows::With));
  EXPECT_EQ(bag, nullptr);

  ElementAxis edge = BuildElementAxisReps(model.Edge({0, 0, 15}), bag, PlaneArrows::With).value();
  ElementAxis face = BuildElementAxisReps(model.Face({5, 10, 30}), bag, PlaneArrows::With).value();
  EXPECT_TRUE(IsNear(face.point1, {5, 10, 30}));
  ZOR3DBagRep_var lines;
  BuildExtensionLineReps(edge, face, {0, 0, 30}, lines);
  // The edge ends at z = 30, nearer to the face than its other end at 0, and the first line runs 4
  // beyond it. The last line ends at the middle of the face.
  EXPECT_TRUE(IsNear(EndOfLine(*lines, 0), {0, 0, 34}));
  EXPECT_TRUE(IsNear(EndOfLine(*lines, lines->GetChildren().size() - 1), {5, 10, 30}));
  EXPECT_TRUE(face.vector1.IsOrthogonal(ZORMathK) && !face.vector2.IsZero());
}

TEST_F(TemporaryMarks, ALengthAlongTheSightStillGetsALeader) {
  editor->GetViewer()->GetMain3DViewpoint().SetDirections(ZORMathJ, -ZORMathK);
  constexpr std::size_t kLeader = 3;
  // The length lies along Y, as does the sight, so the leader has to go sideways: from half of 10
  // along Y it ends 10 away along X.
  EXPECT_TRUE(IsNear(EndOfLine(*BuildLengthAnnotationReps(10, {}, ZORMathJ), kLeader), {10, 5, 0}));
}

TEST_F(TemporaryMarks, AMarkLeavesTheViewerWithItsHolder) {
  ZORViewer& viewer = *editor->GetViewer();
  const std::size_t shown = viewer.GetReps().size();
  {
    TempRep mark = BuildPointRep({});
    AddTempRepToViewer(mark, &viewer);
    EXPECT_EQ(viewer.GetFurtiveReps().size(), 1U);
    // Assigning a new rep lets go of the old one, which must leave the viewer without a call to
    // detach it.
    mark = BuildLineRep({}, ZORMathI);
    EXPECT_EQ(viewer.GetFurtiveReps().size(), 0U);
    AddTempRepToViewer(mark);
    // Detaching does not use up the mark, which can be added again; the end of the block then
    // removes it.
    DetachTempRepFromViewer(mark);
    EXPECT_EQ(viewer.GetReps().size(), shown);
    AddTempRepToViewer(mark);
    EXPECT_EQ(viewer.GetReps().size(), shown + 1);
  }
  EXPECT_EQ(viewer.GetReps().size(), shown);
}

TEST_F(TemporaryMarks, TheRulerOfAMarkerKeepsItsLengthInTheModel) {
  ZORViewer& viewer = *editor->GetViewer();
  ZOR3DViewpoint& view = viewer.GetMain3DViewpoint();
  view.SetAngle(45);
  view.SetFocusDistance(100);
  ZORKelMeasureMarkerRep marker("I_VRMeasPt.bmp", "1");
  ZORRecordingRender render;
  render.BeginView(view, viewer.GetViewport());
  marker.DrawShading(render);
  // A unit of the marker is 100 / 20 mm, so that a step of 10 mm takes two.
  EXPECT_EQ(marker.GetGraduationStep(), 10);
  EXPECT_TRUE(IsNear(render.lines.at(0).points.at(1), {0, 0, -9}));
  EXPECT_EQ(render.images.at(0).text, "I_VRMeasPt");
}

}  // namespace
