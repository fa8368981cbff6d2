// What the item command measures, and what its panel shows of it.

#include <numbers>

#include "ItemFixture.h"
#include "MathChecks.h"
#include "Refusal.h"
#include "StoredMeasures.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORRecordingRender.h"
#include "ZORSketch.h"

namespace {

using std::numbers::pi;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Tells a sum from a single measure where the values alone do not: a sum of two edges holds two
// selections, an angle through three points holds three.
std::size_t SelectionCount(const ZORISiMeasure_var& measure) {
  return ZORKelMeasFeatServices::GetSelections(measure).size();
}

// KeepState is off throughout, so each pick replaces the measure before it. One measure is left at
// the end, and ok removes that one too.
TEST_F(ItemTest, ShowsEachKindOfElement) {
  Play("start item; pick vertex@10,20,30");
  EXPECT_EQ(Shown("StartPt"), "10mm 20mm 30mm");
  Play("pick edge@5,0,0");
  EXPECT_EQ(Shown("Length"), "10mm");
  EXPECT_THAT(Label("EdgeType"), testing::AllOf(HasSubstr("Line in "), HasSubstr("Box.1")));
  EXPECT_EQ(Label("ModeOfCalcResID"), "Exact");

  Play("pick face@5,10,30");
  Customise("check SurfaceFrame/Plane; check SurfaceFrame/Perimeter");
  // The top face is 10 x 20 = 200 mm2 with a perimeter of 2 x (10 + 20) = 60. Its plane is z = 30,
  // hence C = 1 and D = 30.
  EXPECT_EQ(Shown("Area"), "200mm2");
  EXPECT_EQ(Shown("Perimeter"), "60mm");
  EXPECT_EQ(Shown("PlaneC") + " " + Shown("PlaneD"), "1 30mm");

  Play("pick body@5,10,30");
  EXPECT_EQ(Shown("Volume"), "6000mm3");
  // Parameters are in SI units, unlike the panel: 2 x (200 + 300 + 600) = 2200 mm2 is 2200e-6 m2.
  EXPECT_NEAR(ParameterOf(LastMeasure(), "Area"), 2200e-6, 1e-12);
  EXPECT_EQ(Measures().size(), 1U);
  Play("ok");
  EXPECT_THAT(Measures(), IsEmpty());
}

TEST_F(ItemTest, AnArcHasLengthRadiusAndAngleOnItsLabelsAsCustomised) {
  AddQuarterCircle();
  Play("start item; pick edge@106,8,0");
  EXPECT_THAT(DimensionNamesOf(LastMeasure()), ElementsAre("Length", "Radius", "Angle"));
  // A quarter of a circle of radius 10 has the length 10 x pi / 2. Values() gives one number for
  // the measure although it has three dimensions.
  EXPECT_THAT(Values(), AreNear({5 * pi}));
  EXPECT_EQ(Shown("Rad") + " " + Shown("CenterPt"), "10mm 100mm 0mm 0mm");
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()), Contains("R=10mm"));

  Customise(
      "uncheck ArcEdgeFrame/Radius; uncheck ArcEdgeFrame/CenterPoint; check ArcEdgeFrame/Angle");
  // The angle must be the sole text drawn: the radius label goes away with its check box, at once
  // and without a new pick.
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("90deg"));
  EXPECT_EQ(Shown("Angle"), "90deg");
}

TEST_F(ItemTest, TheInputTypeDecidesWhatIsTaken) {
  Play("start item");
  // None of these types accepts a face. A refused pick may leave neither a measure nor a
  // highlight.
  for (const Type type : {Type::PointOnly, Type::EdgeOnly, Type::AngleThreePoints}) {
    ChooseType(type);
    Play("try-pick face@5,10,30");
    EXPECT_THAT(Measures(), IsEmpty());
    EXPECT_EQ(HighlightCount(), 0);
  }
  // Refused picks and changes of type must not become undo steps, so there is nothing to undo
  // here.
  EXPECT_FALSE(ZORUserInput::Undo());
  ChooseType(Type::ProductOnly);
  // With this type a pick on a face stands for the whole product, hence a volume and not the
  // face's area of 200.
  Play("pick face@5,10,30");
  EXPECT_EQ(Shown("Volume"), "6000mm3");
}

TEST_F(ItemTest, ThicknessIsPreviewedAndMeasuredUnderThePick) {
  box.instance->Translate({100, 0, 0});
  Play("start item; check MeasItemThickPushButton; hover face@100,5,7");
  // Hovering draws a single preview, which the pick then has to replace: no mark is left after it.
  ASSERT_EQ(Viewer().GetFurtiveReps().size(), 1U);
  Play("pick face@100,5,7");
  EXPECT_EQ(MarkCount(), 0U);
  EXPECT_THAT(Values(), AreNear({10}));
  // The thickness runs from the pick straight through the box, so its far end differs from the
  // pick in x alone: 100 + 10 = 110.
  EXPECT_TRUE(IsNear(LastMeasure()->GetDimension(0)->GetPoint2(), {110, 5, 7}));
  EXPECT_EQ(Label("ModeOfCalcResID"), "Approximate");
  EXPECT_FALSE(Panel().Find("CreateGeometry")->IsSensitive());
  // With the mouse, from above.
  Play("click 105,10,30");
  // On the top face the wall is measured along z, which gives 30 and not the 10 of the previous
  // pick.
  EXPECT_THAT(Values(), AreNear({30}));
  Play("hover face@100,5,7; cancel");
  EXPECT_EQ(MarkCount(), 0U);
}

TEST_F(ItemTest, AThicknessIsTakenOnTheFaceAlsoBesideAnEdge) {
  Play("start item; check MeasItemThickPushButton");
  // The view looks down at a slant, so that the top face is seen beside its edges.
  Viewer().GetMain3DViewpoint().SetDirections({0, 1, -1}, {0, 1, 1});
  // Just inside the outline, and just outside.
  for (const ZORMathPoint& point : {ZORMathPoint(0.1, 3, 30), ZORMathPoint(-0.1, 15, 30)}) {
    ZORUserInput::ClickAt(Viewer().GetPixelFromModel(point));
    const ZORISiDimension_var thickness = LastMeasure()->GetDimension(0);
    // A side face taken by mistake would give 10 or 20. The point outside the outline at x = -0.1
    // must still lead to the top face, and the measured point may lie up to 1 from the click.
    EXPECT_NEAR(thickness->GetValue(), 30, 1e-9);
    EXPECT_TRUE(IsNear(thickness->GetPoint1(), point, 1));
  }
}

// The walls are 50 - 49.8 = 0.2 thick. Flat facets cut the corners of a curved surface, an error
// that can matter against so thin a wall, so the tolerance of 0.001 holds only for a result taken
// on the surfaces.
TEST_F(ItemTest, AThinCurvedWallIsMeasuredBetweenItsSurfacesAndNotItsFacets) {
  const auto rod = [](double radius) {
    return shapes::Cylinder({200, 0, 0}, {1000, 0, 0}, radius);
  };
  const auto ball = [](double radius) { return shapes::Sphere({0, 200, 0}, radius); };
  model.AddSolid("Tube", shapes::Cut(rod(50), rod(49.8)));
  model.AddSolid("Shell", shapes::Cut(ball(50), ball(49.8)));
  Play("start item; check MeasItemThickPushButton");
  for (const char* pick : {"pick face@500,31,41", "pick face@500,-7,30", "click 500,14,48",
                           "pick face@20,230,40", "pick face@5,190,30", "click 11,217,45"}) {
    Play(pick);
    EXPECT_NEAR(Values().at(0), 0.2, 0.001) << pick;
    // The leading tilde marks the value as approximate.
    EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre(testing::StartsWith("~")));
  }
}

TEST_F(ItemTest, AThicknessIsTakenOnAWallAndWhereThatWasPicked) {
  Play("start item; check MeasItemThickPushButton; pick face@5,10,30; ok");
  // The thickness mode carries over from the command before, so the selected face is measured as a
  // wall at the start. The start point must be (0, 5, 7), where the face was picked, and not the
  // place on another face that the mouse hovered over later.
  Play("pick face@0,5,7; hover face@5,10,30; start item");
  EXPECT_THAT(Values(), AreNear({10}));
  // An edge, a vertex or a product has no wall to measure, so these picks leave the result alone.
  Play("try-pick edge@5,0,30; try-pick vertex@0,0,0; try-pick product=Box.1");
  EXPECT_THAT(Values(), AreNear({10}));
  EXPECT_EQ(Shown("StartPt"), "0mm 5mm 7mm");
}

TEST_F(ItemTest, AThicknessInAMovedActivePartIsTakenAtThePick) {
  box.instance->Translate({100, 7, 0});
  Play("escape");
  Editor().SetUIActiveObject(*PathTo(box.part));
  Play("start item; check MeasItemThickPushButton; pick face@100,10,7");
  EXPECT_THAT(Values(), AreNear({10}));
  // With the part active, coordinates are shown in the part's own system: the pick (100, 10, 7)
  // less the shift (100, 7, 0) is (0, 3, 7).
  EXPECT_EQ(Shown("StartPt"), "0mm 3mm 7mm");
}

TEST_F(ItemTest, AResultThatFailsIsNotStored) {
  Add(shapes::Polygon({{50, 0, 0}, {60, 0, 0}, {60, 10, 0}}));
  Play("start item; check KeepState; pick edge@5,0,0; check MeasItemThickPushButton");
  // A flat triangle has nothing behind it, so no thickness comes out, and that happens silently.
  // In exact mode the box has a thickness, but an approximate one, which is refused with a
  // message. Both times the edge's measure stays in the panel.
  Play("pick face@58,2,0");
  EXPECT_THAT(MessageKeys(), IsEmpty());
  Play("choose ModeOfCalcCombo Exact; pick face@5,10,30");
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotExact"));
  EXPECT_EQ(Shown("Length"), "10mm");
  Play("ok");
  EXPECT_THAT(Values(), AreNear({10}));
}

TEST_F(ItemTest, TheModifierAddsAndRemovesElementsOfOneKind) {
  Play("start item; check KeepState; pick edge@5,0,0");
  // The modifier would remove the edge, but the last element of a measure cannot be taken away.
  EXPECT_THROW(Play("ctrl-pick edge@5,0,0"), Refusal);
  EXPECT_EQ(HighlightCount(), 1);
  Play("ctrl-pick edge@0,10,0");
  EXPECT_THROW(Play("ctrl-pick face@5,10,30"), Refusal);
  // The two edges add up to 10 + 20. The refused face changed neither the sum nor the highlights.
  EXPECT_THAT(Values(), AreNear({30}));
  EXPECT_EQ(Label("EdgeType"), "Several elements");
  EXPECT_EQ(HighlightCount(), 2);
  Customise("check EdgeFrame/StartPoint");
  // A sum has no single start point, so the field stays empty although it was switched on.
  EXPECT_EQ(Shown("StartPt"), "");

  Play("ctrl-pick edge@0,10,0");
  EXPECT_THAT(Values(), AreNear({10}));
  EXPECT_EQ(SelectionCount(LastMeasure()), 1U);
  EXPECT_EQ(HighlightCount(), 1);

  // The sum is now 10 + 30 = 40. When the box grows to a height of 50, the update has to measure
  // both edges again: 10 + 50 = 60.
  Play("ctrl-pick edge@0,0,15; ok");
  box.feature.SetShape(shapes::Box({0, 0, 0}, {10, 20, 50}));
  Play("update");
  EXPECT_THAT(Values(), AreNear({60}));
}

// A sketch of a line, a circle and a point adds up to no length, and what adds up to none is not
// exact either.
TEST_F(ItemTest, AnAdditionThatFailsLeavesTheKeptMeasureAsItWas) {
  ZORSketch& sketch = box.part.AddSketch("Sketch", ZORMathOIJK);
  sketch.AddLine({0, 40}, {10, 40});
  sketch.AddCircle({20, 40}, 3);
  sketch.AddPoint({20, 50});
  for (const bool exact : {false, true}) {
    Play("start item; check KeepState");
    if (exact) Play("choose ModeOfCalcCombo Exact");
    Play("pick edge@5,0,0");
    const ZORISiMeasure_var kept = LastMeasure();
    // The sketch is clicked as a whole, by its path, since a pick by coordinates would name one of
    // its elements. Perform makes the click run like a user's action.
    ZORUserInput::Perform([&] { ZORUserInput::Click(*PathTo(sketch), ZORModifier::Control); });
    EXPECT_EQ(MessageKeys().size(), exact ? 1U : 0U);
    EXPECT_THAT(Values(), AreNear({10})) << "exact only: " << exact;
    EXPECT_EQ(Shown("Length"), "10mm");
    EXPECT_EQ(HighlightCount(), 1);
    Play("ctrl-pick edge@0,10,0; ok");
    EXPECT_THAT(Values(), AreNear({30}));
    // The later addition changes the kept measure itself, so the handle taken before the failed
    // one still refers to it.
    EXPECT_EQ(LastMeasure(), kept);
    EXPECT_EQ(SelectionCount(kept), 2U);
    // Clears the way for the second round, whose checks expect a single measure.
    Play("delete 1");
  }
}

TEST_F(ItemTest, ASumLosesTheRadiusOfItsArcAndStartsAgainAfterAnUndo) {
  AddQuarterCircle();
  Play("start item; pick edge@106,8,0; ctrl-pick edge@5,0,0");
  EXPECT_THAT(Values(), AreNear({10 + 5 * pi}));
  // A radius says nothing about an arc and a line together, so the sum keeps its length alone. The
  // undo has to bring the radius back.
  EXPECT_EQ(LastMeasure()->GetNbDimensions(), 1);
  Play("undo");
  EXPECT_EQ(Shown("Rad"), "10mm");
  EXPECT_EQ(HighlightCount(), 1);

  // The undo returns to the arc and to its selection as well, so the next addition starts from the
  // arc: 5 pi + 20, and not from the face.
  Play("pick face@5,10,30; undo; ctrl-pick edge@0,10,0");
  EXPECT_THAT(Values(), AreNear({20 + 5 * pi}));
  EXPECT_EQ(SelectionCount(LastMeasure()), 2U);
  Play("ok");
  EXPECT_THAT(Measures(), IsEmpty());
}

TEST_F(ItemTest, AnAngleTurnsAsItIsSeenAndLeavesNothingToLaterMeasures) {
  // The second pick repeats the first point, which would make a leg of no length. It is not taken,
  // and the next two picks complete the angle.
  const std::string picks =
      "pick vertex@10,0,0; try-pick vertex@10,0,0; pick vertex@0,0,0; pick vertex@0,20,0";
  Play("start item; check KeepState");
  ChooseType(Type::AngleThreePoints);
  Play(picks);
  // From below, the same three picks turn the other way and give 360 - 90 = 270.
  Viewer().GetMain3DViewpoint().SetDirections({0, 0, 1}, {0, 1, 0});
  Play(picks);
  EXPECT_EQ(SelectionCount(LastMeasure()), 3U);

  // Two points of an unfinished angle are pending when the type changes. They must be dropped, or
  // the edge's measure would hold more than one selection.
  Play("pick vertex@10,0,0; pick vertex@0,0,0");
  ChooseType(Type::AnyGeometry);
  Play("pick edge@0,10,0; ok");
  EXPECT_EQ(SelectionCount(LastMeasure()), 1U);
  EXPECT_THAT(Values(), AreNear({90, 270, 20}));
  // The first angle was picked from above and the view now looks from below, yet it stays 90: an
  // update keeps the sense fixed at the pick.
  Play("move Box.1 5,0,0; update");
  EXPECT_THAT(Values(), AreNear({90, 270, 20}));
}

TEST_F(ItemTest, DraggingTheArcAcrossItsVertexShowsTheReflexAngle) {
  Play("start item");
  ChooseType(Type::AngleThreePoints);
  Play("pick vertex@10,0,30; pick vertex@0,0,30; pick vertex@0,20,30");
  Customise("check AngleBy3PointsFrame/Angle");
  const double radius = LastMeasure()->GetDimension(0)->GetOffset3().Norm();
  // The factors 0.96 and 0.28 are the cosine and sine of about 16 degrees, so the point lies on
  // the arc and clear of both legs.
  const ZORMathPoint onArc{radius * 0.96, radius * 0.28, 30};
  ASSERT_TRUE(ZORUserInput::BeginDrag(Viewer().GetPixelFromModel(onArc)));
  // The target is on the far side of the vertex, between the extensions of the legs, so the arc
  // now spans the other 270 degrees. The stored parameter must follow, at 1.5 pi radians.
  ZORUserInput::DragTo(Viewer().GetPixelFromModel({-15, -15, 30}));
  ZORUserInput::EndDrag();
  EXPECT_THAT(Values(), AreNear({270}));
  EXPECT_THAT(Shown("Angle"), testing::StartsWith("270"));
  EXPECT_NEAR(ParameterOf(LastMeasure(), "Angle"), 1.5 * pi, 1e-9);
}

TEST_F(ItemTest, AnotherAxisSystemCanBeSwitchedOffAndOnAgain) {
  Add(shapes::Segment({0, 0, -5}, {30, 40, -5}));
  const auto axis = AddAxisSystem(ZORMathAxis({10, 0, -5}, ZORMathI, ZORMathJ, ZORMathK));
  Play("start item; check KeepState; pick edge@15,20,-5");
  ChooseAxisSystem(*axis);
  // The axis system starts at (10, 0, -5), so the segment runs from (-10, 0, 0) to (20, 40, 0) in
  // it, stored in metres. The direction (30, 40, 0) / 50 is (0.6, 0.8, 0) in either system.
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "Pt1"), {-0.01, 0, 0}));
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "Pt2"), {0.02, 0.04, 0}));
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "Dir").Normalized(), {0.6, 0.8, 0}));
  Play("uncheck OtherAxisCheckBut");
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "Pt2"), {0.03, 0.04, -0.005}));

  // Checking the box again brings back the axis system chosen earlier without a new choice: (10,
  // 20, 30) less (10, 0, -5) is (0, 20, 35).
  Play("pick vertex@10,20,30; check OtherAxisCheckBut");
  EXPECT_EQ(Shown("StartPt"), "0mm 20mm 35mm");
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()), Contains(HasSubstr("35mm")));
  Play("ok");
  EXPECT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::UpToDate);
  Play("move Box.1 0,0,10; update");
  // The box rises by 10 and the axis system stays where it is, so z goes from 35 to 45 mm.
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "G"), {0, 0.02, 0.045}));
}

}  // namespace
