// Starting, undoing, editing and leaving the item command, and geometry from its results.

#include <cmath>
#include <numbers>

#include "ItemFixture.h"
#include "MathChecks.h"
#include "StoredMeasures.h"
#include "TestEnvironment.h"
#include "ZOR3DManipulator.h"
#include "ZORDlgButtons.h"
#include "ZORRecordingRender.h"
#include "ZORSiLaMeasureEdgeCmd.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Parallel to the absolute axes and raised by 5, so coordinates read in it differ in z alone: a
// point at z = 30 has z = 25 here.
const ZORMathAxis kRaisedAxis({0, 0, 5}, ZORMathI, ZORMathJ, ZORMathK);

// EXPECT_ANY_THROW swallows the exception, so the line that switches the mode back is reached
// whether or not the start is refused. The mode is set through a free function and not through the
// fixture, so the test resets it itself.
TEST_F(ItemTest, ARefusedStartLeavesNothingBehind) {
  Play("escape");
  ZORSetWysiwygMode(true);
  EXPECT_ANY_THROW(Play("start item"));
  ZORSetWysiwygMode(false);
  EXPECT_THAT(MessageKeys(), ElementsAre("NoMeasureWysiwyg"));
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
  EXPECT_EQ(MeasureCmdCount.count, 0);
}

// The preselected edge along x gives 10 without a further pick. With two edges selected the
// command starts with no measure, and does not add them up to 30.
TEST_F(ItemTest, OneSelectedElementIsMeasuredAtTheStartButNotTwo) {
  Play("pick edge@5,0,0; start item");
  EXPECT_THAT(Values(), AreNear({10}));
  Play("cancel; pick edge@5,0,0; ctrl-pick edge@0,10,0; start item");
  EXPECT_THAT(Measures(), IsEmpty());
}

TEST_F(ItemTest, UndoAndRedoTakeTheMeasureOutOfThePanelAndBack) {
  Play("start item; check KeepState; pick edge@5,0,0; pick edge@0,10,0; undo");
  EXPECT_THAT(Values(), AreNear({10}));
  // The measure of 10 still exists here, but the panel shows the current measure, and the undo has
  // left none.
  EXPECT_EQ(Shown("Length"), "");
  Play("redo");
  EXPECT_EQ(Shown("Length"), "20mm");

  ChooseType(Type::AngleThreePoints);
  // The undo takes back the third point together with its angle and keeps the first two. One more
  // pick therefore completes a new angle at the origin, between the x axis and (10, 20, 0):
  // atan(20 / 10), about 63.4 degrees.
  Play("pick vertex@10,0,0; pick vertex@0,0,0; pick vertex@0,20,0; undo; pick vertex@10,20,0");
  EXPECT_THAT(Values(), AreNear({10, 20, std::atan(2.0) * 180 / std::numbers::pi}));
  Play("undo; ok");
  EXPECT_THAT(Values(), AreNear({10, 20}));
  // Once the command has ended with ok, its two remaining measures are a single undo step: one
  // undo removes both and one redo restores both.
  Play("undo");
  EXPECT_THAT(Measures(), IsEmpty());
  Play("redo; move Box.1 1,0,0; update");
  EXPECT_THAT(Values(), AreNear({10, 20}));
  // The measure outlives the command, so its dimension must no longer point back to it.
  EXPECT_EQ(LastMeasure()->GetDimension(0)->GetOwnerCommand(), nullptr);
}

// An undone measure leaves its manipulators to the end, and its dimensions, which the host may
// still hold, must not call the command once it is gone.
TEST_F(ItemTest, TheEndLetsGoOfWhatAnUndoLeftBehind) {
  AddQuarterCircle();
  Play("start item; check KeepState; pick edge@5,0,0; pick edge@106,8,0");
  // An assertion that stops the test, because the next line reads the dimension at index 1. An arc
  // has length, radius and angle in this order.
  ASSERT_EQ(LastMeasure()->GetNbDimensions(), 3);
  // Taken before the undo, since LastMeasure() gives the line's measure afterwards and the radius
  // could not be reached through it.
  const ZORISiDimension_var radius = LastMeasure()->GetDimension(1);
  Play("undo");
  EXPECT_THAT(Values(), AreNear({10}));
  // The undo alone does not detach the dimension, as a redo may bring the measure back. The end of
  // the command does.
  EXPECT_NE(radius->GetOwnerCommand(), nullptr);
  Play("ok");
  EXPECT_THAT(ZOR3DManipulator::GetAll(), IsEmpty());
  EXPECT_EQ(radius->GetOwnerCommand(), nullptr);
  EXPECT_EQ(LastMeasure()->GetDimension(0)->GetOwnerCommand(), nullptr);
}

// The measures made before a switch must survive it, and the ok or cancel of the last mode decides
// about them together.
TEST_F(ItemTest, TheSwitchCarriesMeasuresBothWays) {
  Play("start between; check KeepState; pick vertex@0,0,0; pick vertex@10,0,0");
  Play("check MeasItemThickPushButton; pick face@5,10,30");
  EXPECT_THAT(Values(), AreNear({10, 30}));
  Play("check KeepState; check MeasBtwnChainPushButton");
  // A switch replaces the running command. A count of 2 would mean that the former one was still
  // alive behind the new panel.
  EXPECT_EQ(MeasureCmdCount.count, 1);
  EXPECT_TRUE(Panel().Find<ZORDlgRadioButton>("MeasBtwnChainPushButton")->IsChecked());
  // With KeepState off, the length of 20 is a passing result: it is listed while the command runs
  // and dropped by ok, which leaves 10 and 30.
  Play("check MeasItemPushButton; uncheck KeepState; pick edge@0,10,0");
  EXPECT_THAT(Values(), AreNear({10, 30, 20}));
  Play("ok");
  EXPECT_THAT(Values(), AreNear({10, 30}));

  // The edge was measured before the switch, yet the cancel after it takes that measure back too.
  // The two older measures belong to a command that ended with ok and stay.
  Play("start item; check KeepState; pick edge@0,10,0; check MeasBtwnPushButton; cancel");
  EXPECT_THAT(Values(), AreNear({10, 30}));
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
}

TEST_F(ItemTest, EditingShowsTheStoredValuesAndMeasuresInPlace) {
  const auto axis = AddAxisSystem(kRaisedAxis);
  Play("start item; check KeepState");
  ChooseAxisSystem(*axis);
  Play("pick face@5,10,30");
  Customise("check SurfaceFrame/Plane; check SurfaceFrame/COfG");
  Play("ok; edit 1");
  // The top face has its centre at (5, 10, 30) and lies in the plane z = 30. In the raised axis
  // system both z = 30 and the plane's D become 30 - 5 = 25.
  EXPECT_EQ(Shown("CenterOfGravityPt") + " " + Shown("PlaneD"), "5mm 10mm 25mm 25mm");

  // The vertex is not taken, because the edited measure is of a surface. The face at x = 0 is,
  // with 20 x 30 = 600 mm2, stored in square metres. Its centre (0, 10, 15) reads (0, 10, 10) in
  // the raised axis system, stored in metres.
  Play("try-pick vertex@0,0,0; pick face@0,10,15");
  EXPECT_THAT(Values(), AreNear({600e-6}));
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "G"), {0, 0.01, 0.01}));
  // The undo brings back the top face, and without the other axis system its centre has the
  // absolute z of 30 mm.
  Play("undo; uncheck OtherAxisCheckBut");
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "G"), {0.005, 0.01, 0.03}));
  // The cancel restores the measure as it was before the edit, including its axis system: z is 25
  // mm again and not 30.
  Play("cancel");
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "G"), {0.005, 0.01, 0.025}));

  // Adding elements works in an edit as well: 200 + 600 = 800 mm2, in the same measure.
  Play("edit 1; ctrl-pick face@0,10,15; ok");
  EXPECT_NEAR(ParameterOf(LastMeasure(), "Area"), 800e-6, 1e-12);
  EXPECT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::UpToDate);
}

// A vertex is refused for a measure of a body, with a message, and the edit stays usable: the axis
// system chosen afterwards still applies. The body's centre (5, 10, 15) then has z = 10 mm.
TEST_F(ItemTest, AnEditedMeasureKeepsItsKind) {
  const auto axis = AddAxisSystem(kRaisedAxis);
  Play("start item; check KeepState; pick body@5,10,30; ok; edit 1; pick vertex@0,0,0");
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureEditDifferentType"));
  ChooseAxisSystem(*axis);
  Play("ok");
  EXPECT_NEAR(ParameterOf(LastMeasure(), "Volume"), 6000e-9, 1e-15);
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "G"), {0.005, 0.01, 0.01}));
}

// The refused vertex must not block what follows: after the undo another body is accepted, and its
// 2 x 2 x 2 = 8 mm3 replaces the 6000 of the box.
TEST_F(ItemTest, EditingGoesOnAfterARefusedResultIsUndone) {
  model.AddSolid("Die", shapes::Box({50, 0, 0}, {52, 2, 2}));
  const auto axis = AddAxisSystem(kRaisedAxis);
  Play("start item; check KeepState");
  ChooseAxisSystem(*axis);
  Play("pick body@5,10,30; ok; edit 1; pick vertex@0,0,0; undo; pick body@50,0,0");
  EXPECT_EQ(Shown("Volume"), "8mm3");
  EXPECT_NEAR(ParameterOf(LastMeasure(), "Volume"), 8e-9, 1e-15);
}

// Each arc is a quarter circle of radius 10, but they lie in different quadrants and the last runs
// the opposite way. The angle must be 90 degrees for each of them, never the remaining 270.
TEST_F(ItemTest, EditingAnArcChangesThatMeasureAlone) {
  AddQuarterCircle();
  Add(shapes::Arc({190, 0, 0}, {194, -8, 0}, {200, -10, 0}));
  Add(shapes::Arc({300, -10, 0}, {294, -8, 0}, {290, 0, 0}));
  Play("start item; check KeepState; pick edge@106,8,0; ok; edit 1");
  Customise("check ArcEdgeFrame/Angle");
  for (const std::string pick : {"pick edge@194,-8,0", "pick edge@106,8,0", "pick edge@294,-8,0"}) {
    Play(pick);
    EXPECT_NEAR(ParameterOf(LastMeasure(), "Angle"), std::numbers::pi / 2, 1e-9) << pick;
  }
  Play("ok; start item; pick edge@106,8,0");
  // The angle was switched on while editing one measure. A new measure of the same arc has no such
  // field, so the choice did not become the default.
  EXPECT_EQ(Panel().Find("Angle"), nullptr);
}

TEST_F(ItemTest, AnEditedAngleIsTheOneThatThePanelShows) {
  Play("start item; check KeepState");
  ChooseType(Type::AngleThreePoints);
  Play("pick vertex@10,0,0; pick vertex@0,0,0; pick vertex@0,20,0");
  Customise("check AngleBy3PointsFrame/Angle");
  // The same three points in reverse order: counted from the y leg to the x leg, as seen from
  // above, the angle is 360 - 90 = 270.
  Play("ok; edit 1; pick vertex@0,20,0; pick vertex@0,0,0; pick vertex@10,0,0");
  EXPECT_EQ(Shown("Angle"), "270deg");
  EXPECT_THAT(Values(), AreNear({270}));
  // Seen from below, the sense of rotation is reversed, so the same picks give 90.
  Viewer().GetMain3DViewpoint().SetDirections({0, 0, 1}, {0, 1, 0});
  Play("pick vertex@0,20,0; pick vertex@0,0,0; pick vertex@10,0,0");
  EXPECT_EQ(Shown("Angle"), "90deg");
  EXPECT_THAT(Values(), AreNear({90}));
}

// The created point belongs to the part and not to the assembly. The body's centre is at (105, 10,
// 15), which is (5, 10, 15) in the part moved by 100, and the raised axis system does not enter
// into it.
TEST_F(ItemTest, ACentreOfGravityBecomesAPointOfTheMovedPart) {
  box.instance->Translate({100, 0, 0});
  const auto axis = AddAxisSystem(kRaisedAxis);
  Play("start item; pick body@105,10,30");
  ChooseAxisSystem(*axis);
  Play("press CreateGeometry; choose PartList Box.1; ok; press GeomCreationCOG; ok; ok");
  EXPECT_THAT(MessageKeys(), ElementsAre("GeometryWithOtherAxisSystem", "GeometryInMovedProduct"));
  EXPECT_THAT(Measures(), IsEmpty());

  const std::string file = ScratchPath("box.tmx");
  // Moving the part back by 100 after reopening shows that the point was saved with it and follows
  // it: it is found at x = 5.
  Play("save " + file + "; open " + file + "; move Box.1 -100,0,0");
  Play("start item; pick vertex@5,10,14");
  EXPECT_EQ(Shown("StartPt"), "5mm 10mm 15mm");
}

// KeepState is off, so ok would drop the measure, as it does in the previous test. Here the
// created point depends on the measure, which therefore has to stay. The fixture's own box is left
// behind with the model that is replaced first.
TEST_F(ItemTest, AssociativeGeometryKeepsItsMeasure) {
  model = ZORModelBuilder::NewPartDocument();
  model.AddSolid("Box", shapes::Box({0, 0, 0}, {10, 20, 30}));
  Play("start item; pick face@5,10,30; press CreateGeometry; press GeomCreationCOG; ok; ok");
  EXPECT_EQ(Measures().size(), 1U);
  Play("start item; pick vertex@5,10,30.5");
  EXPECT_EQ(Shown("StartPt"), "5mm 10mm 30mm");
}

// The box's corner (10, 20, 30) and the centre of a pin's top circle are measured in axis systems
// of their own parts, which then move 5 along their z. Out of date, the measures show the
// coordinates that they store, 30 and 10, on every road, and not their old absolute points in the
// axis systems' new places; measured again, they give the same.
TEST_F(ItemTest, AnOutOfDatePointKeepsItsCoordinatesInTheAxisSystemThatMoved) {
  const auto pin = model.AddSolid("Pin", shapes::Cylinder({100, 0, 0}, {0, 0, 10}, 5));
  const ZORPathElement_var boxAxis = PathTo(box.part.AddAxisSystem("Datum", ZORMathAxis()));
  const ZORPathElement_var pinAxis =
      PathTo(pin.part.AddAxisSystem("Datum", ZORMathAxis{{100, 0, 0}}));
  for (const auto& [axis, pick] :
       {std::pair{boxAxis, "pick vertex@10,20,30"}, std::pair{pinAxis, "pick edge@105,0,10"}}) {
    Play("start item; check KeepState");
    ChooseAxisSystem(*axis);
    Play(std::string(pick) + "; ok");
  }
  const auto labels = [this] {
    std::vector<std::string> lines;
    for (const auto& measure : Measures()) {
      const auto drawn = GetDrawnTextLines(measure);
      lines.insert(lines.end(), drawn.begin(), drawn.end());
    }
    return lines;
  };
  const std::vector<std::string> stored = labels();
  // Stops the test if the two coordinates are not drawn, since comparing label lists without them
  // would prove nothing.
  ASSERT_THAT(stored, IsSupersetOf({"z=30mm", "z=10mm"}));

  const std::string file = ScratchPath("moved axes.tmx");
  // The roads build on one another: the first moves both parts, the second undoes and redoes that,
  // the third updates and takes the update back, and the last stores the outdated state and reads
  // it again. After each one the measures must be out of date.
  const std::string roads[] = {"move Box.1 0,0,5; move Pin.1 0,0,5", "undo; redo", "update; undo",
                               "save " + file + "; open " + file};
  for (const std::string& road : roads) {
    SCOPED_TRACE(road);
    Play(road);
    EXPECT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::ToRebuild);
    EXPECT_EQ(labels(), stored);
  }
  Play("edit 1");
  // The corner now lies at z = 35 in absolute terms. A panel that converted the old absolute point
  // into the moved axis system would show 30 - 5 = 25.
  EXPECT_EQ(Shown("StartPt"), "10mm 20mm 30mm");
  Play("cancel; edit 2");
  EXPECT_EQ(Shown("CenterPt"), "0mm 0mm 10mm");
  Play("cancel; update");
  EXPECT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::UpToDate);
  // Measured again, the corner is at 35 in an axis system raised to 5, which is 30 as before. The
  // circle's centre gives 15 - 5 = 10.
  EXPECT_EQ(labels(), stored);
}

}  // namespace
