/*
 * Plays scripted sessions of the command that measures an arc through three points, and checks its
 * panel, the stored measures, the drawn labels and the undo steps. The third pick gives a measure
 * with a radius and an angle dimension, which the tests read back through helpers. Whether
 * measures outlive the command depends on the Keep choice, and choices carry over from one command
 * to the next. Other tests cover points that give no circle, a selection that is too large, a part
 * that has moved and a start that is refused.
 */
#include <algorithm>
#include <cmath>

#include "MathChecks.h"
#include "Refusal.h"
#include "ScriptedCommandTest.h"
#include "StoredMeasures.h"
#include "TestEnvironment.h"
#include "ZOR3DManipulator.h"
#include "ZORDlgButtons.h"
#include "ZORRecordingRender.h"
#include "ZORSiLaMeasureArcsCmd.h"
#include "ZORUserInput.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A quarter circle of radius 10, and a half circle of radius 5.
constexpr char kQuarter[] = "pick face@10,0,0; pick face@6,8,0; pick face@0,10,0";
// The three points lie 5 away from {5, 0, 0}.
constexpr char kHalf[] = "pick face@0,0,0; pick face@5,5,0; pick face@10,0,0";

// The plate's top is at z = 0 and reaches 50 in x and 30 in y either way, so the face picks in
// these tests land on it. The destructor starts the command once more just to clear Keep, so the
// command must be able to start when a test ends.
class ArcsCommand : public ScriptedCommandTest {
 protected:
  ArcsCommand() { model.AddSolid("Plate", shapes::Box({-50, -30, -10}, {50, 30, 0})); }
  // The choice outlives the command.
  ~ArcsCommand() override { Play("start arcs; uncheck KeepState"); }

  std::vector<std::string> Labels() const { return GetDrawnTextLines(LastMeasure()); }
};

TEST_F(ArcsCommand, StoresAndShowsAQuarterCircle) {
  // Hovering alone already draws a mark and puts one element in the PSO, before anything is
  // picked.
  Play("start arcs; hover face@10,0,0");
  EXPECT_EQ(MarkCount(), 1U);
  EXPECT_EQ(Editor().GetPSO()->GetSize(), 1);
  Play("pick face@10,0,0");
  EXPECT_EQ(Shown("StartPt"), "10mm 0mm 0mm");
  EXPECT_EQ(Frame().GetPrompt(), "Click a point along the arc");
  EXPECT_EQ(Frame().GetCursor().type, ZORMeasCursorType::SecondPoint);
  Play("pick face@6,8,0; pick face@0,10,0");

  // The length is 10 times half of pi. The second angle agrees with the one at the middle pick
  // between the two ends, 180 - 90 / 2 = 135.
  EXPECT_EQ(Shown("Length") + ' ' + Shown("Angle"), "15.708mm 90deg 135deg");
  EXPECT_EQ(Shown("Rad") + ' ' + Shown("Dia"), "10mm 20mm");
  EXPECT_EQ(Shown("CenterPt"), "0mm 0mm 0mm");
  EXPECT_EQ(MarkCount(), 0U);
  EXPECT_EQ(ZOR3DManipulator::GetAll().size(), 4U);

  auto type = ZORKelMeasureType::Item;
  LastMeasure()->GetMeasureType(type);
  EXPECT_EQ(type, ZORKelMeasureType::ArcThreePoints);
  ASSERT_THAT(DimensionNamesOf(LastMeasure()), ElementsAre("Radius", "Angle"));
  const ZORISiDimension_var radius = LastMeasure()->GetDimension(0);
  const ZORISiDimension_var angle = LastMeasure()->GetDimension(1);
  // Each dimension carries a second value: the radius has the swept angle, 90, and the angle has
  // the arc length, 5 pi.
  EXPECT_THAT((std::vector{radius->GetValue(), radius->GetValue2(), radius->GetOffset10(),
                           angle->GetValue(), angle->GetValue2()}),
              AreNear({10, 90, -2.5, 90, 5 * ZORPI}));
  // Points from the centre to the middle of the arc: at 45 degrees and a distance of 10, both
  // coordinates are the root of 50.
  EXPECT_TRUE(IsNear(angle->GetOffset3(), {std::sqrt(50), std::sqrt(50), 0}));
  EXPECT_EQ(angle->GetCalcType(), ZORSiCalculationType::Approximate);
}

TEST_F(ArcsCommand, DrawsTheAngleOnItsArcWhenTheBisectorMeetsTheOrigin) {
  // The circle has its centre at {0, -20, 0} and a radius of 10, and its ends stand at 30 and 150
  // degrees, so the arc sweeps 120. The offset {0, 10, 0} is taken from the centre, and the arc's
  // middle is therefore at {0, -10, 0}.
  Play("start arcs; pick face@8.660254,-15,0; pick face@0,-10,0; pick face@-8.660254,-15,0");
  const ZORISiDimension_var angle = LastMeasure()->GetDimension(1);
  EXPECT_NEAR(angle->GetValue(), 120, 1e-5);
  EXPECT_TRUE(IsNear(angle->GetOffset3(), {0, 10, 0}, 1e-5));

  ZORRecordingRender render;
  angle->GetRep()->DrawShading(render);
  // Starts far above the limit, so a drawing without lines fails the check as well.
  double nearest = 100;
  for (const auto& line : render.lines) {
    for (const auto& point : line.points)
      nearest = std::min(nearest, point.DistanceTo({0, -10, 0}));
  }
  EXPECT_LT(nearest, 0.5);
}

TEST_F(ArcsCommand, KeepDecidesWhatStaysAndCarriesOver) {
  Play(std::string("start arcs;") + kQuarter + ';' + kHalf);
  // Keep is off, so the half circle takes the place of the quarter circle and only its radius is
  // left.
  EXPECT_THAT(Values(), AreNear({5}));
  // Cancelling in the middle of a new arc has to clear the finished arc, the pending pick and the
  // hover mark together.
  Play("pick face@1,1,0; hover face@2,2,0; cancel");
  EXPECT_THAT(Measures(), IsEmpty());
  EXPECT_THAT(ZOR3DManipulator::GetAll(), IsEmpty());
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
  EXPECT_EQ(MarkCount(), 0U);
  EXPECT_EQ(ArcsCmdCount.count, 0);

  // Keep is checked in one command and used by the next, which shows that the choice carries over.
  Play(std::string("start arcs; check KeepState; cancel; start arcs;") + kQuarter + ';' + kHalf);
  Play("cancel");
  EXPECT_THAT(Values(), AreNear({10, 5}));
  // The kept measure outlives the command, so it must not go on pointing at it.
  EXPECT_EQ(LastMeasure()->GetDimension(0)->GetOwnerCommand(), nullptr);
  // One undo removes both arcs, because once the command has ended its work is a single step.
  Play("undo");
  EXPECT_THAT(Measures(), IsEmpty());
}

TEST_F(ArcsCommand, TheDrawingWorkbenchDoesNotTakeKeepOverAndSaysSo) {
  Play("start arcs; check KeepState; cancel");
  {
    // Lives only in this block, so the values at the end are read outside the drawing workbench.
    const InDrawingWorkbench drawing;
    Play(std::string("start arcs;") + kQuarter);
    EXPECT_FALSE(IsKeepShown());
    Play("cancel");
    EXPECT_THAT(Measures(), IsEmpty());
    // Checked inside the workbench, Keep does hold, so this second arc is the only one left at the
    // end.
    Play(std::string("start arcs; check KeepState;") + kQuarter);
    EXPECT_TRUE(IsKeepShown());
    Play("cancel");
  }
  EXPECT_THAT(Values(), AreNear({10}));
}

// An arc is not measured again: an update fails it where it stands, keeping its values, and says
// why. The update is one step of undo, and the move the one before.
TEST_F(ArcsCommand, AnUpdateFailsAKeptArcOnceItsPartHasMoved) {
  // The ok ends the command with the arc kept, before the plate moves 5 along X. The centre
  // checked below stays at the origin and does not follow the part.
  Play(std::string("start arcs; check KeepState;") + kQuarter + "; ok; move Plate.1 5,0,0; update");
  EXPECT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::Failed);
  EXPECT_THAT(MessageKeys(), ElementsAre("ArcNotMeasuredAgain"));
  EXPECT_THAT(Values(), AreNear({10}));
  EXPECT_TRUE(IsNear(LastMeasure()->GetDimension(0)->GetPoint3(), {0, 0, 0}));
  Play("update");
  EXPECT_EQ(MessageKeys().size(), 1U) << "a failed arc is not taken up again";
  Play("undo");
  EXPECT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::ToRebuild);
  Play("undo");
  EXPECT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::UpToDate);
}

// No circle passes through points in line, or through two that are one: the panel shows the ends
// and no value, and says why.
TEST_F(ArcsCommand, PicksThatGiveNoArcStoreNothing) {
  // A kept arc comes first, so the values at the end show both that the bad picks stored nothing
  // and that they did no harm to it.
  Play(std::string("start arcs; check KeepState;") + kQuarter);
  // A product is selected without a point.
  Play("pick face@0,0,0; pick product=Plate.1; pick face@10,0,0");
  EXPECT_EQ(Shown("Rad"), "");
  for (const char* picks : {"pick face@0,0,0; pick face@5,5,0; pick face@0,0,0",
                            "pick face@0,0,0; pick face@0,0,0; pick face@10,0,0",
                            "pick face@0,0,0; pick face@2,0,0; pick face@10,0,0"}) {
    SCOPED_TRACE(picks);
    // Cleared in each round, so that the check finds the message of these picks alone.
    Frame().ForgetMessages();
    Play(picks);
    EXPECT_EQ(Shown("Length") + Shown("Angle") + Shown("Rad") + Shown("Dia") + Shown("CenterPt"),
              "");
    EXPECT_EQ(Shown("StartPt"), "0mm 0mm 0mm");
    EXPECT_THAT(MessageKeys(), ElementsAre("NoCircleThroughPoints"));
  }
  EXPECT_THAT(Values(), AreNear({10}));
}

TEST_F(ArcsCommand, UndoAndRedoStepThroughThePicks) {
  // The undo takes back the third pick only: its arc goes, and the marks of the first two points
  // return.
  Play(std::string("start arcs;") + kQuarter + "; undo");
  EXPECT_THAT(Measures(), IsEmpty());
  EXPECT_EQ(MarkCount(), 2U);
  EXPECT_EQ(Shown("Rad"), "");
  // Two more undos take back the other picks, and three redos bring the arc back with its
  // manipulators.
  Play("undo; undo; redo; redo; redo");
  EXPECT_EQ(Shown("Rad"), "10mm");
  EXPECT_EQ(ZOR3DManipulator::GetAll().size(), 4U);

  // The first two points still hold for another end.
  Play("undo; pick face@-10,0,0");
  // The new end is opposite the start on the same circle, so the arc sweeps 180 and the second
  // angle is 180 - 180 / 2 = 90.
  EXPECT_EQ(Shown("Angle"), "180deg 90deg");
  // The arc that an undo brings back is no more kept than it was before.
  Play(std::string(kHalf) + "; undo");
  // The earlier arc gives way only at the third pick of the next one, so undoing that pick brings
  // it back. It is still not kept, and cancel removes it.
  EXPECT_THAT(Values(), AreNear({10}));
  Play("cancel");
  EXPECT_THAT(Measures(), IsEmpty());

  Play(std::string("start arcs;") + kQuarter + "; undo; redo; cancel");
  EXPECT_THAT(Measures(), IsEmpty());
}

TEST_F(ArcsCommand, ASavedArcCanBeEdited) {
  Play("start arcs; check KeepState");
  // The corner in the middle is a right angle, so the two ends lie on a diameter: the arc is a
  // half circle around the origin, with a length of 58.31 times pi, or 183.185.
  Play("pick vertex@-50,-30,0; pick vertex@50,-30,0; pick vertex@50,30,0; ok");
  const std::string file = ScratchPath("arc.torrimex");
  Play("save " + file + "; open " + file);
  // Half the diagonal of 100 x 60.
  EXPECT_THAT(Labels(), Contains("R=~58.31mm"));

  // Editing changes how the stored arc is shown, not its points, which is why no state waits for a
  // pick while the panel is filled from the measure.
  Play("edit 1");
  EXPECT_EQ(Editor().GetRunningCommand()->GetCurrentState(), nullptr) << "it takes no picks";
  EXPECT_EQ(Shown("Rad") + ' ' + Shown("EndPt"), "58.31mm 50mm 30mm 0mm");
  ZOR3DManipulator* angleLabel = ZOR3DManipulator::GetAll().back();
  const ZORMathVector before = LastMeasure()->GetDimension(1)->GetOffset2();
  // The drag moves the label by {3, 4, 0}, a distance of 5; the stored offset has to change by
  // more than 1, so the move must reach the dimension and not just the handle.
  ZORUserInput::Perform(
      [&] { angleLabel->DragTo(angleLabel->GetPosition().origin + ZORMathVector(3, 4, 0)); });
  EXPECT_GT((LastMeasure()->GetDimension(1)->GetOffset2() - before).Norm(), 1);
  Play("press Customise; uncheck Radius; uncheck Diameter; uncheck Length; ok; cancel");
  EXPECT_FALSE(LastMeasure()->GetDimension(0)->GetShowValue());
  const auto showsLength = Contains(HasSubstr("183.185"));
  EXPECT_THAT(Labels(), Not(showsLength));
  // The length label was turned off during the edition, and undo has to bring it back on the
  // reopened measure.
  Play("undo");
  EXPECT_THAT(Labels(), showsLength);
}

// What the user turns off is not drawn, and turning it on again brings back the same picture. The
// diameter takes the radius's place only when the radius is off.
TEST_F(ArcsCommand, TheRadiusLabelShowsWhatTheCustomisationLeavesOn) {
  Play(std::string("start arcs; check KeepState;") + kQuarter);
  // Taken before any change, as the picture that the last customisation has to restore line for
  // line.
  const std::vector<std::string> before = Labels();
  ASSERT_THAT(before, Contains("R=~10mm"));
  ASSERT_THAT(before, Contains("x=~0mm"));
  // Each row goes on from the one before. The third unchecks Diameter while Radius is still off
  // from the second, so neither is drawn; the fourth brings the radius back but drops the centre.
  const struct {
    const char* change;
    bool radius;
    bool diameter;
    bool centre;
  } cases[] = {
      {"uncheck Diameter", true, false, true},
      {"uncheck Radius; check Diameter", false, true, true},
      {"uncheck Diameter", false, false, true},
      {"uncheck CenterPoint; check Radius", true, false, false},
  };
  for (const auto& [change, radius, diameter, centre] : cases) {
    Play(std::string("press Customise;") + change + "; ok");
    // Asks for exactly one such line, so a label drawn twice fails too.
    const auto shown = [&](const char* line) { return std::ranges::count(Labels(), line) == 1; };
    EXPECT_EQ(shown("R=~10mm"), radius) << change;
    EXPECT_EQ(shown("D=~20mm"), diameter) << change;
    EXPECT_EQ(shown("x=~0mm"), centre) << change;
  }
  // Radius is on again since the last row, so these two boxes are all that is left to restore.
  Play("press Customise; check Diameter; check CenterPoint; ok");
  EXPECT_EQ(Labels(), before);

  // An edition starts from what the measure shows.
  Play("press Customise; uncheck Radius; ok; cancel; edit 1; press Customise; ok; cancel");
  EXPECT_THAT(Labels(), Contains("D=~20mm"));
  // The customisation also carries over to later commands, so Radius is turned on again here.
  Play("start arcs; press Customise; check Radius; ok; cancel");
}

TEST_F(ArcsCommand, TakesASelectionOfAtMostThreePoints) {
  const std::string three =
      "pick vertex@-50,-30,0; ctrl-pick vertex@50,-30,0; ctrl-pick vertex@50,30,0";
  // With four points selected, no three of them are chosen: nothing is measured at all.
  Play(three + "; ctrl-pick vertex@-50,30,0; start arcs");
  EXPECT_THAT(Measures(), IsEmpty());
  Play("cancel;" + three + "; start arcs");
  // The same right-angled corners as in the saved arc, so the radius is half the diagonal of the
  // plate.
  EXPECT_THAT(Values(), AreNear({std::hypot(50, 30)}));
}

TEST_F(ArcsCommand, ARefusedStartLeavesNothing) {
  Play("");
  Editor().ShowVisibleSpace(false);
  // The start throws, and by then it must have left neither an open dialog nor a counted command
  // behind.
  EXPECT_THROW(Play("start arcs"), Refusal);
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
  EXPECT_EQ(ArcsCmdCount.count, 0);
  // Shown again before the fixture's destructor runs, since that starts the command itself and
  // would be refused too.
  Editor().ShowVisibleSpace(true);
}

}  // namespace
