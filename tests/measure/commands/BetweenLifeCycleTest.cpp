/*
 * Drives the between command by text scripts and checks what it leaves: measures in the document,
 * values in the panel, labels, messages, dialogs and undo steps. A typical test places shapes,
 * plays picks, reads Values or LastMeasure, then ends the command with OK, Cancel or Escape and
 * looks again. Three points from the fixture's constructor lie 13, 5 and 12 mm apart, so a value
 * tells which pair was measured. The panel and labels speak in millimetres, published parameters
 * in metres.
 */
#include <regex>

#include "BetweenFixture.h"
#include "MathChecks.h"
#include "Refusal.h"
#include "StoredMeasures.h"
#include "TestEnvironment.h"
#include "ZOR3DManipulator.h"
#include "ZORCommandHeader.h"
#include "ZORHwqServices.h"
#include "ZORIVisProperties.h"
#include "ZORMeasureDataForCmd.h"
#include "ZORParameters.h"
#include "ZORRecordingRender.h"
#include "ZORScope.h"
#include "ZORSettingRepository.h"
#include "ZORSiLaMeasureBetwCmd.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Named after the distance each pair gives: sqrt(9 + 16 + 144) = 13, sqrt(9 + 16) = 5, and 12
// straight along z. The order of the two picks matters too, since the first is the reference and
// the second the target.
constexpr char kThirteen[] = "pick vertex@0,0,0; pick vertex@3,4,12";
constexpr char kFive[] = "pick vertex@0,0,0; pick vertex@3,4,0";
constexpr char kTwelve[] = "pick vertex@3,4,0; pick vertex@3,4,12";

class BetweenLifeCycle : public BetweenTest {
 protected:
  // The order fixes the product names that tests delete or move: P0.1 is the origin and P1.1 is
  // (3, 4, 12). Shapes that a test adds without a name go on from P3.1, so a fourth point here
  // would shift those names.
  BetweenLifeCycle() { AddPoints({{0, 0, 0}, {3, 4, 12}, {3, 4, 0}}); }

  // Takes the data by value because the command is handed a pointer to it; this copy lives just as
  // long as the call.
  void StartWith(ZORMeasureDataForCmd data) {
    ZORUserInput::Perform([&] { KEL_GetHeader("ZORSiLaMeasureBetwCmd")->StartCommand(&data); });
  }
  // A whole run of the command with Keep ticked, ended by OK. One pair of picks leaves one more
  // measure, which LastMeasure then returns.
  void Keep(const std::string& picks) { Play("start between; check KeepState;" + picks + "; ok"); }
};

TEST_F(BetweenLifeCycle, MeasuresTwoVertices) {
  Play("start between");
  const std::string firstPrompt = Frame().GetPrompt();
  Play("pick vertex@0,0,0");
  // The prompt has to change after the reference, when the command waits for the target.
  EXPECT_NE(Frame().GetPrompt(), firstPrompt);
  EXPECT_EQ(Frame().GetCursor().type, ZORMeasCursorType::Target);
  Play("pick vertex@3,4,12");

  // A finished pair puts the command back to waiting for a reference, so the prompt is the first
  // one again.
  EXPECT_EQ(Frame().GetPrompt(), firstPrompt);
  EXPECT_EQ(Shown("MinDistValue"), "13mm");
  EXPECT_EQ(Shown("Angle"), "");
  EXPECT_THAT(DimensionNamesOf(LastMeasure()), ElementsAre("Distance between"));
  EXPECT_EQ(LastMeasure()->GetDimension(0)->GetType(), ZORKelDimensionType::Distance);
  // The second pick in model coordinates, in millimetres, unlike the published parameters.
  EXPECT_TRUE(IsNear(LastMeasure()->GetDimension(0)->GetPoint3(), {3, 4, 12}));
}

TEST_F(BetweenLifeCycle, TheDrawingWorkbenchShowsThatItKeepsNothingUnlessAsked) {
  // Ticks Keep outside the drawing workbench first, so that the unticked state found inside it
  // cannot be just what an earlier run left.
  Play("start between; check KeepState; cancel");
  {
    const InDrawingWorkbench drawing;
    Play(std::string("start between;") + kThirteen);
    EXPECT_FALSE(IsKeepShown());
    Play("ok");
    EXPECT_THAT(Measures(), IsEmpty());
    // Ticking Keep by hand still works there. The check after the block shows that this 5 outlives
    // the workbench, while the 13 above was dropped at OK.
    Keep(kFive);
  }
  EXPECT_THAT(Values(), AreNear({5}));
}

TEST_F(BetweenLifeCycle, KeepAndTheLastButtonDecideWhatStays) {
  // With Keep off each new pair replaces the last, so only 12 is there before the end; with Keep
  // on they add up to 13, 5, 12. The case that leaves measures behind must come last: the others
  // expect an empty document at their start, and the undo below takes back that last run.
  const struct {
    const char* keep;
    const char* end;
    std::vector<double> during;
    std::vector<double> after;
  } cases[] = {{"uncheck", "ok", {12}, {}},
               {"check", "cancel", {13, 5, 12}, {}},
               {"check", "escape", {13, 5, 12}, {}},
               {"check", "ok", {13, 5, 12}, {13, 5, 12}}};
  for (const auto& [keep, end, during, after] : cases) {
    SCOPED_TRACE(std::string(keep) + " " + end);
    Play(std::string("start between;") + keep + " KeepState");
    for (const char* picks : {kThirteen, kFive, kTwelve}) Play(picks);
    EXPECT_THAT(Values(), AreNear(during));
    Play(end);
    EXPECT_THAT(Values(), AreNear(after));
    // Whatever button ended it, the command must give back its dialogs, manipulators, count and
    // cursor; a leftover would also spoil the next case.
    EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
    EXPECT_THAT(ZOR3DManipulator::GetAll(), IsEmpty());
    EXPECT_EQ(MeasureCmdCount.count, 0);
    EXPECT_EQ(Frame().GetCursor(), ZORCursor());
  }
  // One undo removes all three measures: once the command has ended, its whole run is a single
  // step, not one step for each pick.
  Play("undo");
  EXPECT_THAT(Values(), IsEmpty());
  Play("redo");
  EXPECT_THAT(Values(), AreNear({13, 5, 12}));
}

// What a switch of command hands over.
TEST_F(BetweenLifeCycle, AReplacedMeasureLeavesTheList) {
  Play(std::string("start between;") + kThirteen + ";" + kFive);
  const auto* command = dynamic_cast<ZORSiLaMeasureBetwCmd*>(Editor().GetRunningCommand());
  ASSERT_NE(command, nullptr);
  // Only the 5 is in the list. The 13 was replaced by it and must not be handed on to a command
  // that takes over.
  EXPECT_THAT(command->GetMeasureList(), ElementsAre(LastMeasure()));
}

// Starts the command three times on one measure that was already kept, handed over in the start
// data.
TEST_F(BetweenLifeCycle, ACarriedOverMeasureStaysAtOkAndGoesAtCancel) {
  Keep(kThirteen);
  const ZORListValZORISpecObject_var carried = {LastMeasure()};
  StartWith(ZORMeasureDataForCmd(carried));
  // With Keep off the new 5 goes at OK, but the carried 13 does not belong to this run's picks and
  // stays.
  Play(std::string("uncheck KeepState;") + kFive + "; ok");
  EXPECT_THAT(Values(), AreNear({13}));

  StartWith(ZORMeasureDataForCmd(carried));
  Play("ok");
  EXPECT_THAT(Values(), AreNear({13}));

  // Cancel removes the carried measure even though an earlier command had kept it and two runs had
  // left it in place.
  StartWith(ZORMeasureDataForCmd(carried));
  Play("cancel");
  EXPECT_THAT(Values(), IsEmpty());
}

// Two refusals, one for the kind of document and one for the hidden visible space. The checks at
// the end cover both, as a dialog, count or cursor left by either would still be there.
TEST_F(BetweenLifeCycle, ARefusedStartLeavesNothingBehind) {
  const ZORDocument_var analysis = ZORDocument::New(kAnalysisDocumentType);
  analysis->SetRoot(analysis->CreateFeature("ASMPRODUCT", "Root"));
  workspace.Show(analysis);
  EXPECT_THROW(Play("start between"), Refusal);
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureBetweenInZORAnalysis"));

  // Back to the ordinary model, so that the hidden visible space is the one thing left that can
  // refuse the start.
  workspace.Show(model.Document());
  Editor().ShowVisibleSpace(false);
  EXPECT_THROW(Play("start between"), Refusal);
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
  EXPECT_EQ(MeasureCmdCount.count, 0);
  EXPECT_EQ(Frame().GetCursor(), ZORCursor());
}

TEST_F(BetweenLifeCycle, OnlyASelectionOfTwoIsMeasuredAtTheStart) {
  // Had the single selected vertex become the reference, the first pick of kThirteen would have
  // completed a pair of 5 mm. The lone 13 shows that it was dropped.
  Play("pick vertex@3,4,0; start between");
  Play(kThirteen);
  EXPECT_THAT(Values(), AreNear({13}));
  // The cancel clears the 13 first, so the 5 can come only from the two vertices selected before
  // the start.
  Play("cancel; pick vertex@0,0,0; ctrl-pick vertex@3,4,0; start between");
  EXPECT_THAT(Values(), AreNear({5}));
}

TEST_F(BetweenLifeCycle, UndoAndRedoGoPickByPick) {
  Play(std::string("start between; check KeepState;") + kThirteen + "; undo");
  // The undo takes back the target alone. The measure and its shown value go, but the origin is
  // still held as reference.
  EXPECT_THAT(Values(), IsEmpty());
  EXPECT_EQ(Shown("MinDistValue"), "");
  Play("redo");
  EXPECT_EQ(Shown("MinDistValue"), "13mm");

  // Back to before the second pick of the first measure, whose reference holds again.
  Play("pick vertex@3,4,0; undo; undo; pick vertex@3,4,0");
  // The first undo drops the new reference (3, 4, 0), the second the old target (3, 4, 12). The
  // origin is the reference again, so picking (3, 4, 0) gives 5 and not a fresh first pick.
  EXPECT_THAT(Values(), AreNear({5}));
  Play("undo; undo");
  // The two undos before took back the target and the reference. With no pick left to take back, a
  // third is refused.
  EXPECT_THROW(Play("undo"), Refusal);
  Play("redo; redo; ok");
  EXPECT_THAT(Values(), AreNear({5}));
}

TEST_F(BetweenLifeCycle, AReplacedMeasureThatUndoBroughtBackIsNotKept) {
  // The 5 replaces the 13 because Keep is off, and undoing the pick that did so brings the 13
  // back.
  Play(std::string("start between;") + kThirteen + ";" + kFive + "; undo");
  EXPECT_THAT(Values(), AreNear({13}));
  // Coming back through undo does not count as being kept: Keep is still off, so OK drops it.
  Play("ok");
  EXPECT_THAT(Values(), IsEmpty());
}

// Editing works on the stored measure itself. Cancel must restore its old values, and OK must
// change it without making a second one.
TEST_F(BetweenLifeCycle, EditingShowsTheStoredValuesAndMeasuresInPlace) {
  Keep(kThirteen);
  const ZORISiMeasure_var measure = LastMeasure();
  // Hidden beforehand to show that an edition makes the measure visible while it runs and hides it
  // again when it ends.
  workspace.SetHidden(measure, true);
  Play("edit 1");
  EXPECT_EQ(Shown("MinDistValue"), "13mm");
  EXPECT_EQ(GetShowAttribute(measure), ZORShowAttribute::Shown);
  Play(std::string(kFive) + "; cancel");
  EXPECT_THAT(Values(), AreNear({13}));

  // The undo and redo within the edition must come back to the same object, which the next check
  // compares by identity.
  Play(std::string("edit 1;") + kTwelve + "; undo; redo; ok");
  EXPECT_THAT(Measures(), ElementsAre(measure));
  // Parameters are in metres, so the 12 mm of kTwelve are 0.012 here.
  EXPECT_NEAR(ParameterOf(measure, "Length"), 0.012, 1e-12);
  EXPECT_EQ(GetShowAttribute(measure), ZORShowAttribute::Hidden);
  // The command is gone after OK, so the dimension must no longer name it as its owner.
  EXPECT_EQ(measure->GetDimension(0)->GetOwnerCommand(), nullptr);
}

TEST_F(BetweenLifeCycle, EditingABrokenMeasureAsksOnlyForWhatIsGone) {
  Keep(kThirteen);
  // P1.1 carries the target (3, 4, 12). The origin survives as reference, so one pick of (3, 4, 0)
  // completes the pair and gives 5.
  workspace.Delete({model.Root().FindProduct("P1.1")});
  ASSERT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::Failed);
  Play("edit 1; pick vertex@3,4,0; ok");
  EXPECT_THAT(Values(), AreNear({5}));

  // Takes back the edition and then the deletion, which makes the measure whole again with both
  // its points.
  Play("undo; undo");
  // Now the reference is gone and the target (3, 4, 12) survives, so the same pick gives 12. The
  // value shows which end was replaced.
  workspace.Delete({model.Root().FindProduct("P0.1")});
  Play("edit 1; pick vertex@3,4,0; ok");
  EXPECT_THAT(Values(), AreNear({12}));
  EXPECT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::UpToDate);
}

// A broken measure lends its surviving point to the next pick once. If that try is refused, the
// command starts afresh.
TEST_F(BetweenLifeCycle, ABrokenMeasureThatFailsAgainIsNotTakenAgain) {
  Play("start between; check KeepState");
  Customise("check MaximumDistance");
  Play(std::string(kThirteen) + "; ok");
  workspace.Delete({model.Root().FindProduct("P1.1")});
  // Only the minimum between two vertices is exact.
  Play("edit 1; choose ModeOfCalcCombo 1; pick vertex@3,4,0");
  // The pick completes the pair with the surviving origin, but a maximum is not exact, so the mode
  // refuses it.
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotExact"));
  // The next pick is a new reference.
  Play("choose ModeOfCalcCombo 0; pick vertex@3,4,0; pick vertex@0,0,0; ok");
  EXPECT_NEAR(LastMeasure()->GetDimension(0)->GetDistancesMax(), 5, 1e-9);
  // The reference is (3, 4, 0), the first of the two new picks. Had the surviving origin still
  // been held, that pick would have been the target and the first point would be the origin.
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "PtMax1"), {0.003, 0.004, 0}));
}

TEST_F(BetweenLifeCycle, ResultsFollowTheOtherAxisSystem) {
  // The axes are x' = y and y' = -x about (1, 0, 0). So (3, 4, 12) lies (2, 4, 12) from the origin
  // of the system and reads (4, -2, 12), and the point (0, 0, 0) reads (0, 1, 0).
  const auto axis = AddAxisSystem({{1, 0, 0}, ZORMathJ, -ZORMathI, ZORMathK});
  Play("start between; check KeepState");
  Customise("check ComponentsPanel; check ReferencePointPanel; check TargetPointPanel");
  Play(kThirteen);
  ChooseAxisSystem(*axis);
  EXPECT_EQ(Shown("MinDistRefPt"), "0mm 1mm 0mm");
  EXPECT_EQ(Shown("MinDistTargetPt"), "4mm -2mm 12mm");
  // The difference of the two converted points: 4 - 0, -2 - 1, 12 - 0.
  EXPECT_EQ(Shown("MinDistComponents"), "4mm -3mm 12mm");
  // Without the other system the same measure reads in absolute coordinates again, with no new
  // pick.
  Play("uncheck OtherAxisCheckBut");
  EXPECT_EQ(Shown("MinDistTargetPt"), "3mm 4mm 12mm");
  Play("check OtherAxisCheckBut; ok");
  ASSERT_EQ(Measures().size(), 1U);
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "Pt2"), {0.004, -0.002, 0.012}));

  // The edited measure brings its axis system along.
  Play(std::string("edit 1;") + kFive);
  // The new target (3, 4, 0) is converted at once, so the system came from the stored measure and
  // not from a choice in this edition.
  EXPECT_EQ(Shown("MinDistTargetPt"), "4mm -2mm 0mm");
  Play("uncheck OtherAxisCheckBut; ok");
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "Pt2"), {0.003, 0.004, 0}));
}

TEST_F(BetweenLifeCycle, AMeasureLoadedAgainKeepsItsAxisSystemInForce) {
  const auto axis = AddAxisSystem({.origin = {1, 0, 0}});
  Play("start between; check KeepState");
  ChooseAxisSystem(*axis);
  // The undo and redo make the command load the measure again, and that must not switch off the
  // axis system chosen earlier.
  Play(std::string(kThirteen) + "; undo; redo");
  EXPECT_TRUE(Panel().Find<ZORDlgCheckButton>("OtherAxisCheckBut")->IsChecked());
  Play(std::string(kFive) + "; ok");
  // x is 3 - 1 = 2 mm, so the pair picked after the redo is still expressed in the moved system.
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "Pt2"), {0.002, 0.004, 0}));
}

TEST_F(BetweenLifeCycle, AnAxisChangeKeepsTheStoredExtentsAndPicks) {
  Add(shapes::Segment({100, 0, 0}, {110, 0, 0}));
  const auto axis = AddAxisSystem({.origin = {1, 0, 0}});
  Play("start between; check KeepState");
  // Taken as infinite, the edge is the whole x axis and lies 4 mm from (3, 4, 0). The real segment
  // starts at x = 100 and would be about 97 mm away, so a lost extent shows in the value.
  ChooseTypes(Type::AnyGeometryInfinite, Type::PointOnGeometry);
  Play("pick edge@105,0,0; pick vertex@3,4,0");
  ChooseTypes(Type::AnyGeometryInfinite, Type::AnyGeometry);
  Play("pick edge@105,0,0; pick vertex@3,4,0");
  ChooseTypes(Type::Edgelimits, Type::AnyGeometry);
  // With edge limits, a pick at x = 109 takes the nearer end at 110, which gives 110 to the
  // origin.
  Play("pick edge@109,0,0; pick vertex@0,0,0");
  // Sets the panel to other types than the measures were made with. The editions below pick
  // nothing, so the right types can come only from the stored measures.
  ChooseTypes(Type::AnyGeometry, Type::AnyGeometry);
  Play("ok");
  for (const char* edit : {"edit 2", "edit 3"}) {
    Play(edit);
    ChooseAxisSystem(*axis);
    Play("ok");
  }
  EXPECT_THAT(Values(), AreNear({4, 4, 110}));
  // The picked end at x = 110 reads 109 mm in a system whose origin is at x = 1.
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "Pt1"), {0.109, 0, 0}));
}

TEST_F(BetweenLifeCycle, AnAngleThatCameWithAnEditionIsNoCurveLength) {
  model.AddSolid("Box", shapes::Box({100, 0, 0}, {110, 10, 10}));
  Keep(kThirteen);
  // The top and the side of the box meet at a right angle. The first edition turns a measure of
  // two vertices, which has no angle, into one that has; the second opens what was stored.
  Play("edit 1; pick face@105,5,10; pick face@110,5,5; ok; edit 1");
  EXPECT_EQ(Shown("Angle"), "90deg");
  EXPECT_EQ(Panel().Find<ZORDlgEditor>("CurveLengthValue"), nullptr);
}

// The minimum that a refusal leaves: its flags, its dimension, its published values and its label.
void ExpectTheKeptMinimum(const ZORISiMeasure_var& measure, double distance) {
  ZORResultCustomization flags{};
  measure->GetResultCustomization(flags);
  EXPECT_EQ(ShownDistanceKind(flags), ZORDistanceKind::Minimum);
  EXPECT_EQ(measure->GetDimension(0)->GetType(), ZORKelDimensionType::Distance);
  EXPECT_NEAR(ParameterOf(measure, "Length"), distance / 1000, 1e-12);
  EXPECT_THAT(ParameterNamesOf(measure), Not(Contains("DistanceMax")));
  EXPECT_EQ(StateOf(measure), ZORMeasUpdateState::UpToDate);
}

// The two kinds that are not exact between two vertices. Both tests that use them expect a refusal
// in the exact mode for each.
constexpr const char* kMaximumKinds[] = {"MaximumDistance", "MaximumDistancefrom1to2"};

// Changing the kind measures the last pair again. When the mode refuses that result, the measure
// must keep its value, flags, published parameters and label, not a mixture of old and new.
TEST_F(BetweenLifeCycle, ARefusedResultLeavesTheKeptMeasuresAlone) {
  Add(shapes::Segment({100, 0, 0}, {110, 0, 0}));
  for (const char* kind : kMaximumKinds) {
    SCOPED_TRACE(kind);
    // Messages pile up over the rounds; without this the second round would find two keys instead
    // of one.
    Frame().ForgetMessages();
    Play(std::string("start between; check KeepState;") + kThirteen);
    Play("choose ModeOfCalcCombo 1");
    Customise(std::string("check ") + kind);
    EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotExact"));
    EXPECT_THAT(Values(), AreNear({13}));
    ExpectTheKeptMinimum(LastMeasure(), 13);
    EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("13mm"));
    EXPECT_EQ(Shown("MinDistValue"), "13mm");
    // Back to the minimum before the mode is changed and the command left, so that the next round
    // starts from a minimum too.
    Customise("check MinimumDistanceCurveLengthAngle");
    Play("choose ModeOfCalcCombo 0; cancel");
  }

  Play(std::string("start between; check KeepState;") + kThirteen);
  Play("choose ModeOfCalcCombo 1");
  // The minimum between two vertices is exact, so the mode that refused the maximum takes this
  // pair.
  Play(kFive);
  Play("choose ModeOfCalcCombo 0; pick vertex@0,0,0; pick edge@105,0,0");
  Play("choose ModeOfCalcCombo 2; pick vertex@0,0,0; pick edge@105,0,0");
  // The same pair as the third measure, taken again in the approximate mode; the label marks the
  // value with a tilde.
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("~100mm"));
  // The undo takes back the fourth measure. Unticking Keep then finds no current one to drop, and
  // the three made while it was ticked stay.
  Play("undo; uncheck KeepState; ok");
  EXPECT_THAT(Values(), AreNear({13, 5, 100}));
}

// After a refused pick the panel still shows the kept measure, but the command holds it no more: a
// change of kind is for the next measure.
TEST_F(BetweenLifeCycle, ARefusedPickLeavesTheKeptMeasureOutOfAChangeOfKind) {
  model.AddSolid("Left", shapes::Box({20, 0, 0}, {30, 10, 10}));
  model.AddSolid("Right", shapes::Box({40, 0, 0}, {50, 10, 10}));
  for (const char* kind : kMaximumKinds) {
    SCOPED_TRACE(kind);
    Frame().ForgetMessages();
    Play(std::string("start between; check KeepState;") + kThirteen);
    // The boxes lie 10 mm apart, from x = 30 to x = 40, but two products give an approximate
    // value, so the exact mode refuses the second pick.
    Play("choose ModeOfCalcCombo 1; pick product=Left.1; pick product=Right.1");
    EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotExact"));
    Customise(std::string("check ") + kind);
    // The change of kind must not touch the 13. Had the command still held that pair, it would
    // have been measured again as a maximum.
    EXPECT_THAT(Values(), AreNear({13}));
    ExpectTheKeptMinimum(LastMeasure(), 13);
    Customise("check MinimumDistanceCurveLengthAngle");
    Play("choose ModeOfCalcCombo 0; cancel");
  }
}

// Two products are measured on their facets; a measure taken again without a pick is as exact as
// that computation, not as a pick would have it.
TEST_F(BetweenLifeCycle, AMeasureTakenAgainWithoutAPickIsAsExactAsItsComputation) {
  model.AddSolid("Left", shapes::Box({20, 0, 0}, {30, 10, 10}));
  model.AddSolid("Right", shapes::Box({40, 0, 0}, {50, 10, 10}));
  const auto axis = AddAxisSystem({.origin = {1, 0, 0}});
  Keep("pick product=Left.1; pick product=Right.1");
  ASSERT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("~10mm"));

  // Editing and choosing an axis system measures the pair again without a pick. The result must
  // still be marked approximate.
  Play("edit 1");
  ChooseAxisSystem(*axis);
  Play("ok");
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("~10mm"));
  // Starts from a value that the check would not accept, so that a call which writes nothing
  // cannot pass.
  auto type = ZORSiCalculationType::NotComputed;
  LastMeasure()->GetCalculationType(type);
  EXPECT_EQ(type, ZORSiCalculationType::Approximate);

  // Dropping the axis system measures the pair again, now in the exact mode, and that is refused.
  // After the cancel the approximate measure is as before.
  Play("edit 1; choose ModeOfCalcCombo 1; uncheck OtherAxisCheckBut");
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotExact"));
  Play("cancel");
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("~10mm"));
}

// Where two products can be measured exactly only with the switch, a measure kept in the mode Exact
// is refused the approximate value that it then gets, on every road that measures it again. It
// fails and keeps its exact value.
TEST_F(BetweenLifeCycle, AnExactOnlyMeasureIsNeverRebuiltApproximately) {
  model.AddSolid("Left", shapes::Box({20, 0, 0}, {30, 10, 10}));
  model.AddSolid("Right", shapes::Box({40, 0, 0}, {50, 10, 10}));
  const auto axis = AddAxisSystem({.origin = {1, 0, 0}});
  const std::string file = ScratchPath("exact.tmx");
  {
    const ScopedSwitch exact("MEASURE_EXACT_MODE_FOR_PRODUCT");
    Play("start between; check KeepState; choose ModeOfCalcCombo 1");
    // Ties the measure to the axis system, so that one road below can outdate it by moving P3.1
    // and leaving both boxes alone.
    ChooseAxisSystem(*axis);
    Play("pick product=Left.1; pick product=Right.1; ok");
    // Leaves the mode at 0 for later editions. The file is saved while the switch still holds,
    // with the measure at its exact value.
    Play("start between; choose ModeOfCalcCombo 0; cancel; save " + file);
  }
  ASSERT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("10mm"));
  // An edition whose OK cannot update the measure is undone, and the measure fails all the same.
  for (const char* road :
       {"move Right.1 5,0,0; update", "move Right.1 5,0,0; edit 1; ok",
        "move Right.1 5,0,0; save MOVED; open MOVED; update", "move P3.1 0,0,1; update"}) {
    SCOPED_TRACE(road);
    // Each road starts from the saved file, so the failures and moves of one do not reach the
    // next.
    Play("open " + file);
    Frame().ForgetMessages();
    // Fills in the scratch path for each MOVED; the third road has two, for saving and for opening
    // again.
    Play(std::regex_replace(road, std::regex("MOVED"), ScratchPath("moved.tmx")));
    // The measure fails on each road and still holds 10 mm, although moving Right.1 by 5 has made
    // the gap 15.
    EXPECT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::Failed);
    EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("10mm"));
    EXPECT_NEAR(ParameterOf(LastMeasure(), "Length"), 0.01, 1e-12);
    EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotExact"));
  }

  // Exact once more, it is measured again.
  const ScopedSwitch exact("MEASURE_EXACT_MODE_FOR_PRODUCT");
  // The last road opened the file afresh and moved only P3.1, so Right.1 is at its saved place and
  // 1 mm more makes 10 + 1 = 11.
  Play("move Right.1 1,0,0; update");
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("11mm"));
  EXPECT_EQ(StateOf(LastMeasure()), ZORMeasUpdateState::UpToDate);
}

// Another axis system measures the last pair again; what exact-only mode refuses there stays too.
TEST_F(BetweenLifeCycle, AMeasureRefusedInAnotherAxisSystemLeavesTheKeptOneAsItWas) {
  model.AddSolid("Left", shapes::Box({20, 0, 0}, {30, 10, 10}));
  model.AddSolid("Right", shapes::Box({40, 0, 0}, {50, 10, 10}));
  const auto axis = AddAxisSystem({.origin = {1, 0, 0}});
  // The products are measured before the exact mode is chosen, so the approximate 10 is accepted
  // first and refused only when it is measured again.
  Play(std::string("start between; check KeepState;") + kFive +
       "; pick product=Left.1; pick product=Right.1; choose ModeOfCalcCombo 1");
  ChooseAxisSystem(*axis);
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotExact"));
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("~10mm"));
  // The panel still holds the accepted value; unlike the label, it shows no tilde.
  EXPECT_EQ(Shown("MinDistValue"), "10mm");
  Play("ok");
  EXPECT_THAT(Values(), AreNear({5, 10}));
}

// One element twice, or an element and what holds it, has no distance: its zeros lie at the origin,
// on neither. Nothing is kept or drawn, and the user is told why. The two ends of one edge are
// measured on it.
TEST_F(BetweenLifeCycle, OneElementTwiceIsNotMeasuredButTheEndsOfAnEdgeAre) {
  Add(shapes::Box({20, 0, 0}, {30, 10, 10}));
  // First the same face twice, then the product of the box followed by one of its own faces.
  for (const char* picks :
       {"pick face@25,5,10; pick face@25,5,10", "pick product=P3.1; pick face@25,5,10"}) {
    SCOPED_TRACE(picks);
    Frame().ForgetMessages();
    Play(std::string("start between; check KeepState;") + picks);
    EXPECT_THAT(Measures(), IsEmpty());
    EXPECT_EQ(Shown("MinDistValue"), "");
    EXPECT_THAT(MessageKeys(), ElementsAre("MeasureSameElement"));
    // A refusal in mid-command must not touch the earlier 5, nor add a zero beside it.
    Play(std::string(kFive) + ";" + picks + "; ok");
    EXPECT_THAT(Values(), AreNear({5}));
    // Removes the 5, since the next round expects no measures after its first two picks.
    Play("undo");
  }

  Add(shapes::Segment({100, 0, 0}, {110, 0, 0}));
  Play("start between; check KeepState");
  ChooseTypes(Type::Edgelimits, Type::Edgelimits);
  // Each pick takes the nearer end. 101 and 109 give the ends at 100 and 110, so 10 mm; 109 and
  // 108 both give the end at 110, so 0.
  Play("pick edge@101,0,0; pick edge@109,0,0; pick edge@109,0,0; pick edge@108,0,0; ok");
  EXPECT_THAT(Values(), AreNear({10, 0}));
  const ZORISiDimension_var atOneEnd = LastMeasure()->GetDimension(0);
  // Unlike the refused zeros, this one lies on the edge, at the end that both picks took.
  EXPECT_TRUE(IsNear(atOneEnd->GetPoint1(), {110, 0, 0}));
  EXPECT_TRUE(IsNear(atOneEnd->GetPoint2(), {110, 0, 0}));
}

TEST_F(BetweenLifeCycle, AnotherKindOfDistanceRecomputesTheLastPair) {
  Add(shapes::Segment({100, 0, 0}, {110, 0, 0}));
  // The nearest point of the edge is its end at x = 100, so the pair first measures 100 mm.
  Play("start between; check MeasBtwnChainPushButton; pick edge@105,0,0; pick vertex@0,0,0");
  const ZORISiMeasure_var measure = LastMeasure();
  Customise("check MaximumDistance");
  EXPECT_THAT(Measures(), ElementsAre(measure));
  // The same measure now reaches the far end at x = 110. It was changed in place, not replaced by
  // a second one.
  EXPECT_EQ(Shown("MaxDistValue"), "110mm");
}

// Two skew edges, one a line and one a straight curve that is taken by its stored type, meet in no
// point: their angle is found on the tessellation while their distance is exact. Each keeps its
// own type, when the measure is made and when it is rebuilt.
TEST_F(BetweenLifeCycle, AnApproximateAngleBesideAnExactDistanceStaysMarked) {
  ZORSettingRepository::GetRepository("MeasureSettings")->WriteSetting("MeasureOnGeometryType", 1);
  Add(shapes::Segment({100, 0, 0}, {110, 0, 0}));
  // Starts at (100, 3, 4), so its nearest point to the first edge is 5 mm from (100, 0, 0), and it
  // runs at right angles to that edge.
  Add(shapes::AsNurbs(shapes::Segment({100, 3, 4}, {100, 13, 4})));
  Play("start between; check KeepState");
  Customise("check Angle3D");
  Play("pick edge@105,0,0; pick edge@100,8,4; ok");
  ASSERT_THAT(DimensionNamesOf(LastMeasure()), ElementsAre("Distance between", "Angle Between"));
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("5mm", "~90deg"));

  // Moves the curve to start at (100, 5, 12), where the distance is 13. The angle does not change,
  // and the rebuild must not lose its tilde.
  Play("move P4.1 0,2,8; update");
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()), ElementsAre("13mm", "~90deg"));
  EXPECT_EQ(LastMeasure()->GetDimension(0)->GetCalcType(), ZORSiCalculationType::Exact);
  EXPECT_EQ(LastMeasure()->GetDimension(1)->GetCalcType(), ZORSiCalculationType::Approximate);

  // Where they cross, the angle is exact too, drawn as the right angle or its reflex.
  Play("move P4.1 5,-10,-12; update");
  // The moves add up, so the curve now runs from (105, -5, 0) to (105, 5, 0) and crosses the first
  // edge at (105, 0, 0).
  EXPECT_THAT(GetDrawnTextLines(LastMeasure()),
              ElementsAre("0mm", testing::AnyOf("90deg", "270deg")));
}

TEST_F(BetweenLifeCycle, DraggingTheArcAcrossItsVertexGivesTheReflexAngle) {
  Add(shapes::Segment({100, 0, 0}, {110, 0, 0}));
  Add(shapes::Segment({100, 0, 5}, {100, 10, 5}));
  Play("start between; check KeepState");
  Customise("check Angle3D");
  Play("pick edge@108,0,0; pick edge@100,8,5");
  ASSERT_THAT(DimensionNamesOf(LastMeasure()), ElementsAre("Distance between", "Angle Between"));
  const ZORISiDimension_var angle = LastMeasure()->GetDimension(1);
  EXPECT_EQ(LastMeasure()->GetDimension(0)->GetType(), ZORKelDimensionType::DistanceWithAngle);
  // The angle has a dimension of its own here, so the distance does not show it a second time.
  EXPECT_FALSE(LastMeasure()->GetDimension(0)->GetShowValue2());
  EXPECT_EQ(Shown("Angle"), "90deg");
  ASSERT_EQ(ZOR3DManipulator::GetAll().size(), 4U);

  // The drag below works on a measure that has been through undo and redo, with the dimension that
  // was fetched before them.
  Play("undo; redo");
  // Near the arc's end, clear of the label.
  const ZORMathPoint grip =
      angle->GetAnglePoint() + ZORMathVector(1, 4, 0).Normalized() * angle->GetOffset3().Norm();
  // Without a grip the moves that follow would do nothing, so the test stops here if no
  // manipulator is hit.
  ASSERT_TRUE(ZORUserInput::BeginDrag(Viewer().GetPixelFromModel(grip)));
  // The grip is one offset from the vertex. Going back by two ends on the far side of it, so the
  // arc takes the other way round: 360 - 90 = 270 degrees.
  ZORUserInput::DragTo(Viewer().GetPixelFromModel(grip - angle->GetOffset3() * 2));
  ZORUserInput::EndDrag();
  EXPECT_NEAR(angle->GetValue(), 270, 1e-6);
  EXPECT_EQ(Shown("Angle"), "270deg");

  // Asking for the smallest angle overrules the dragged arc, both in the panel and in the
  // published value, which is in radians.
  Customise("check SmallestAngle");
  EXPECT_EQ(Shown("Angle"), "90deg");
  EXPECT_NEAR(ParameterOf(LastMeasure(), "Angle"), ZORPI / 2, 1e-9);
}

TEST_F(BetweenLifeCycle, TheRestrictedStyleNeitherDragsNorKeeps) {
  Play("");
  // The style comes with the start data, not from a button. The measure is there while the command
  // runs, without manipulators, and goes at OK.
  StartWith(ZORMeasureDataForCmd(ZORMeasureDataForCmd::kRestrictedStyle));
  Play(kThirteen);
  EXPECT_THAT(Values(), AreNear({13}));
  EXPECT_THAT(ZOR3DManipulator::GetAll(), IsEmpty());
  Play("ok");
  EXPECT_THAT(Values(), IsEmpty());
}

TEST_F(BetweenLifeCycle, ARedoneMeasureIsShownAsTheKindItWasMeasuredAs) {
  // The undo leaves just the reference, so the change of kind that follows has no pair to measure
  // again.
  Play(std::string("start between;") + kThirteen + "; undo");
  Customise("check MaximumDistance");
  Play("redo");
  // Between two vertices minimum and maximum are both 13, so it is the field which is filled that
  // tells the kind.
  EXPECT_EQ(Shown("MinDistValue"), "13mm");

  // This further change measures the redone pair again, now as the maximum chosen while it was
  // undone.
  Customise("check ComponentsPanel");
  EXPECT_EQ(Shown("MaxDistValue"), "13mm");
}

TEST_F(BetweenLifeCycle, TheDistanceChosenUnderTheOldSchemeIsTheOneMeasured) {
  using enum BetweenFlag;
  // Written before the start, as the command takes its first kind from the stored flags. They name
  // both a maximum and the kind minimum, and the maximum is what counts.
  ZORSettingRepository::GetRepository(kPanelSettingsRepository)
      ->WriteSetting(kBetweenFlagsKey, ZORResultCustomization::With(MaximumDistance, KindMinimum,
                                                                    Distance3D, DistancePanel));
  Play(std::string("start between;") + kThirteen + "; press Customise");
  EXPECT_EQ(Shown("MaxDistValue"), "13mm");
  EXPECT_TRUE(ZORDlgDialog::GetOpenDialogs()
                  .back()
                  ->Find<ZORDlgCheckButton>("MaximumDistance")
                  ->IsChecked());
}

TEST_F(BetweenLifeCycle, TheParameterEditorGetsTheLastValue) {
  Play("");
  const ZORIRhuParmFactory_var factory =
      ZORSiMuFindMeasureContainers(model.Document(), "contmeasure", true);
  const auto depth =
      factory->CreateDimension(ZORParmDictionary::FindMagnitude("LENGTH"), "Depth", 0);
  ZORHwqServices::SetMeasureCmdFromParamEditor(true);
  // The setting is global to the host, so it has to be reset even when a failed assertion leaves
  // the test early.
  const ScopeExit leave([] { ZORHwqServices::SetMeasureCmdFromParamEditor(false); });
  ZORHwqServices::SetLengthMeasureParm(depth);
  Play(std::string("start between;") + kThirteen + ";" + kFive +
       "; check MeasBtwnInvertButton; ok");
  // Only the last pair stays, and with its true length. The inversion goes into the parameter
  // alone, as -0.005 m.
  EXPECT_THAT(Values(), AreNear({5}));
  EXPECT_NEAR(depth->Value(), -0.005, 1e-12);

  // Opened again, the button shows the inversion, and an untouched one keeps it.
  workspace.Edit(LastMeasure());
  EXPECT_TRUE(Panel().Find<ZORDlgCheckButton>("MeasBtwnInvertButton")->IsChecked());
  Play("ok");
  EXPECT_NEAR(depth->Value(), -0.005, 1e-12);
  workspace.Edit(LastMeasure());
  // Unticking the button in an edition turns the sign of the parameter back without a new pick.
  Play("uncheck MeasBtwnInvertButton; ok");
  EXPECT_NEAR(depth->Value(), 0.005, 1e-12);
}

TEST_F(BetweenLifeCycle, TheMarkerModeHidesThePanelAndKeepsTheMeasure) {
  Play("");
  ZORCommandHeader header("Markers", "ZORSiLaMeasureBetwCmd", "Qj_GEOMGEOM");
  ZORUserInput::Perform([&] { header.StartCommand(); });
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
  // Draws the marker representation into a recording render and returns the texts it was asked to
  // draw, in drawing order.
  const auto markerTexts = [&] {
    ZORRecordingRender render;
    render.BeginView(Viewer().GetMain3DViewpoint(), Viewer().GetViewport());
    Query<ZORNavigation3DViewer>(&Viewer())->Get3DPicking().GetRep()->DrawShading(render);
    return render.GetTextLines();
  };
  Play(kThirteen);
  EXPECT_THAT(markerTexts(), ElementsAre("10*mm\n", "1", "13mm"));
  Play("pick vertex@0,0,0");
  // The first pick of the next pair already moves the number on to 2, while the text of the
  // finished 13 stays.
  EXPECT_THAT(markerTexts(), ElementsAre("10*mm\n", "2", "13mm"));
  Play("escape");
  // Escape leaves the measure here, whereas with the panel it drops even what was made with Keep
  // ticked.
  EXPECT_THAT(Values(), AreNear({13}));
  EXPECT_EQ(Query<ZORNavigation3DViewer>(&Viewer())->Get3DPicking().GetRep(), nullptr);
}

TEST_F(BetweenLifeCycle, ClosingTheDocumentEndsTheCommand) {
  // Stays open throughout, so that there is an editor to fall back to when the other one closes.
  const ZORFrmEditor_var editor = ZORFrmEditor::Open(model.Document());
  std::size_t objects = 0;
  // The first round makes what the host keeps for good.
  for (int round = 0; round < 2; ++round) {
    // Taken at the start of each round. The check after the loop compares with the second count,
    // which already contains what the first round left for good.
    objects = ZORBaseUnknown::LiveCount();
    ZORModelBuilder other;
    other.AddSolid("Box", shapes::Box({}, {10, 20, 30}));
    // Declared after the model, so it is destroyed first at the end of the round: the editor
    // closes with the command still running.
    const ZORFrmEditor_var closing = ZORFrmEditor::Open(other.Document());
    ZORUserInput::Perform([] { KEL_GetHeader("ZORSiLaMeasureBetwCmd")->StartCommand(); });
    ZORUserInput::Click(*other.Face({5, 10, 0}));
    ZORUserInput::Click(*other.Face({5, 10, 30}));
    // Leaves the pointer over an edge with no pick, so that the command is ended with a hover
    // still in place.
    ZORUserInput::Hover(*other.Edge({5, 0, 0}));
    ASSERT_EQ(Shown("MinDistValue"), "30mm");
  }
  EXPECT_EQ(ZORBaseUnknown::LiveCount(), objects);
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
  EXPECT_EQ(ZORFrmEditor::GetCurrentEditor(), editor.Get());
}

TEST_F(BetweenLifeCycle, AMeasureEditedBeforeItsUpdateKeepsItsPickedEndAndItsSideOfAnAngle) {
  const auto first = model.AddGeometry("First", shapes::Segment({100, 0, 0}, {110, 0, 0}));
  const auto second = model.AddGeometry("Second", shapes::Segment({100, 0, 0}, {110, 10, 0}));
  const auto axis = AddAxisSystem({.origin = {1, 0, 0}});
  // The second edge runs at 45 degrees to the first and they meet at (100, 0, 0), so the first
  // measure has distance 0 and an angle.
  Play("start between; check KeepState; pick edge@105,0,0; pick edge@105,5,0");
  ChooseTypes(Type::Edgelimits, Type::AnyGeometry);
  Play("pick edge@109,0,0; pick vertex@0,0,0; ok");

  // Turns half round the x axis and then shifts by 20 along it. The first edge now spans x = 120
  // to 130, and the second runs from (120, 0, 0) to (130, -10, 0).
  const auto turnedOver =
      ZORMathTransformation({20, 0, 0}) * ZORMathTransformation::Rotation(ZORMathI, ZORPI);
  // Set directly on the instances with no update, so both measures are out of date when they are
  // edited.
  first.instance->SetPosition(turnedOver);
  second.instance->SetPosition(turnedOver);
  for (const char* edit : {"edit 1", "edit 2"}) {
    Play(edit);
    ChooseAxisSystem(*axis);
    Play("ok");
  }
  EXPECT_NEAR(ParameterOf(Measures().front(), "Angle"), ZORPI / 4, 1e-9);
  // The picked end has moved from 110 to 130. A search from the old pick at x = 109 would have
  // taken the end at 120 instead.
  EXPECT_THAT(Values(), AreNear({0, 130}));
}

TEST_F(BetweenLifeCycle, AMeasureThatAnUndoBroughtBackCanBeKept) {
  // The first undo brings back the 13 that the 5 had replaced, the second drops the reference left
  // over. Ticking Keep then applies to the 13.
  Play(std::string("start between;") + kThirteen + ";" + kFive + "; undo; undo; check KeepState");
  // The 12 is the current measure when Keep is unticked, so it goes at OK and the 13 stays.
  Play(std::string(kTwelve) + "; uncheck KeepState; ok");
  EXPECT_THAT(Values(), AreNear({13}));
}

TEST_F(BetweenLifeCycle, AReferenceTakenWholeIsRebuiltWhole) {
  Add(shapes::Circle({3, 4, 20}, ZORMathK, 6));
  Play("start between; check KeepState; pick edge@9,4,20");
  // Changes the type after the reference has been picked, so the edge already given now stands for
  // its whole product.
  ChooseTypes(Type::ProductOnly, Type::AnyGeometry);
  Play("pick vertex@3,4,12; ok");
  // The vertex lies 8 mm below the centre of a circle of radius 6: sqrt(36 + 64) = 10. From the
  // centre it would be 8.
  EXPECT_THAT(Values(), AreNear({10}));
  Play("move P3.1 0,0,-8; update");
  // The circle now lies in the plane of the vertex, one radius away. From the centre the rebuilt
  // value would be 0.
  EXPECT_THAT(Values(), AreNear({6}));
}

TEST_F(BetweenLifeCycle, PicksFromBeforeAChangeOfTheModelAreNotMeasured) {
  const ZORBuiltShape point = Add(shapes::Point({50, 0, 0}));
  Play("pick vertex@0,0,0; ctrl-pick vertex@50,0,0");
  // The selection was made on the old shape at x = 50. The feature gets a new shape before the
  // start, so the picks no longer stand for anything in the model.
  workspace.Change("Reshape", [&] { point.feature.SetShape(shapes::Point({60, 0, 0})); });
  Play("start between");
  EXPECT_THAT(Measures(), IsEmpty());
}

TEST_F(BetweenLifeCycle, AnImportedMinimumStaysAMinimumWhenEdited) {
  const std::string file = ScratchPath("MeasureBetween.xml");
  Play(std::string("start between; check KeepState;") + kThirteen + "; ok");
  // The import adds a second measure, so edit 2 works on the imported one: its 13 becomes 5 and
  // the first stays.
  Play("export-measure 1 " + file + "; import-measure " + file + "; edit 2;" + kFive + "; ok");
  EXPECT_THAT(Values(), AreNear({13, 5}));
}

TEST_F(BetweenLifeCycle, AHalfGivenTargetSurvivesAChangeOfMode) {
  // The two segments do not touch, but their lines cross at the origin, which is 13 mm from (3, 4,
  // 12).
  Add(shapes::Segment({1, 0, 0}, {5, 0, 0}));
  Add(shapes::Segment({0, 1, 0}, {0, 5, 0}));
  for (const std::string mode : {"MeasBtwnPushButton", "MeasBtwnChainPushButton"}) {
    Play("start between; check MeasBtwnPushButton");
    ChooseTypes(Type::AnyGeometry, Type::Intersection);
    // An intersection takes two picks as a target, so after the first edge it is only half given.
    Play("check MeasBtwnFanPushButton; pick vertex@3,4,12; pick edge@2,0,0");
    // The change of mode must keep both the reference and the first edge, as this one pick has to
    // complete the measure.
    Play("check " + mode + "; pick edge@0,2,0");
    EXPECT_THAT(Values(), AreNear({13})) << mode;
    Play("cancel");
  }
}

TEST_F(BetweenLifeCycle, NoDialogOutlivesTheDocument) {
  // CreateGeometry is pressed before OK, so the check covers what that button opens as well as the
  // command's own panel.
  Play(std::string("start between;") + kThirteen + "; press CreateGeometry; ok");
  workspace.Show(nullptr);
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
}

}  // namespace
