// The item command under the host's options and switches, and on the elements of other
// applications.

#include "ForeignElements.h"
#include "ItemFixture.h"
#include "Refusal.h"
#include "TestEnvironment.h"
#include "ZOR3DBagRep.h"
#include "ZOR3DManipulator.h"
#include "ZORCommandHeader.h"
#include "ZORHwqServices.h"
#include "ZORMeasureDataForCmd.h"
#include "ZORParameters.h"
#include "ZORScope.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A null pointer starts the command without data. Otherwise the data stays with the caller and
// must last through this call.
void StartItem(ZORMeasureDataForCmd* data = nullptr) {
  ZORUserInput::Perform([&] { KEL_GetHeader("ZORSiLaMeasureEdgeCmd")->StartCommand(data); });
}

TEST_F(ItemTest, TheCurvesOfASectionAreMeasuredOneByOne) {
  const auto curves = MakeRef<ZOR3DBagRep>();
  // This curve is 3 + 4 = 7 mm long and the next one 10, so the lengths tell which were taken.
  curves->AddChild(Polyline({{20, 0, 10}, {23, 0, 10}, {23, 4, 10}}));
  curves->AddChild(Polyline({{12, -5, 10}, {12, 5, 10}}));
  const auto section = MakeRef<Section>(curves);
  Play("start item");
  ZORUserInput::Hover(*PickOf(section, {21, 0, 10}));
  // Hovering marks one curve, although the section holds two.
  EXPECT_EQ(MarkCount(), 1U);
  ZORUserInput::Click(*PickOf(section, {21, 0, 10}));
  EXPECT_EQ(Shown("Length"), "7mm");
  // The first control-click adds the other curve, 7 + 10 = 17; the second on the same curve takes
  // it out again.
  for (const char* sum : {"17mm", "7mm"}) {
    ZORUserInput::Click(*PickOf(section, {12, 1, 10}), ZORModifier::Control);
    EXPECT_EQ(Shown("Length"), sum);
  }
  Play("cancel");
  EXPECT_EQ(MarkCount(), 0U);
}

TEST_F(ItemTest, APieceOfACloudStandsForItsFeatureUnlessASwitchKeepsIt) {
  Play("start item");
  const ZORPathElement_var path = model.Body({});
  // Appended to the path of a solid, so one pick can mean either the solid or the piece.
  path->AddChildElement(MakeRef<CloudPiece>(Polyline({{1, 0, 0}, {1, 0, 20}})));
  ZORUserInput::Click(*path);
  EXPECT_EQ(Shown("Volume"), "6000mm3");
  // The same path is clicked again under the switch, which now lasts to the end of the test: the
  // piece's length of 20 replaces the solid's volume.
  const ScopedSwitch pieces("QEP_MS_CLD");
  ZORUserInput::Click(*path);
  EXPECT_EQ(Shown("Length"), "20mm");
}

TEST_F(ItemTest, InADrawingItsOwnPointIsMeasured) {
  const ZORDocument_var drawing = ZORDocument::New(kDrawingDocumentType);
  drawing->SetRoot(drawing->CreateFeature("ASMPRODUCT", "Sheet"));
  const ZORFrmEditor_var editor = ZORFrmEditor::Open(drawing, MakeRef<ZOR2DViewer>());
  const ZORMathPoint point{4, 5, 0};
  // The path ends in two brothers, a line that passes through the picked position and a point of
  // the drawing. The coordinates show that the point was taken.
  const auto path = PickOf(MakeRef<ZORModelForRep3D>(Polyline({{}, point})), point);
  path->AddBrotherElement(MakeRef<DrawnPoint>(MakeRef<ZOR3DPointRep>(point)));
  StartItem();
  ZORUserInput::Click(*path);
  EXPECT_EQ(Shown("StartPt"), "4mm 5mm 0mm");
  // Ends the command while the drawing and its editor, both local to the test, are still there.
  ZORUserInput::Escape();
}

TEST_F(ItemTest, UnderAProductOfAnAnalysisItDoesNotStart) {
  const ZORDocument_var analysis = ZORDocument::New(kAnalysisDocumentType);
  analysis->SetRoot(analysis->CreateFeature("ASMPRODUCT", "Root"));
  workspace.Show(analysis);
  EXPECT_THROW(Play("start item"), Refusal);
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureEdgeInZORAnalysis"));
}

TEST_F(ItemTest, TheParameterEditorGetsTheLastValue) {
  Play("");
  const ZORIRhuParmFactory_var factory =
      ZORSiMuFindMeasureContainers(model.Document(), "contmeasure", true);
  const auto depth =
      factory->CreateDimension(ZORParmDictionary::FindMagnitude("LENGTH"), "Depth", 0);
  ZORHwqServices::SetMeasureCmdFromParamEditor(true);
  // Resets the global setting on leaving, also after a failed assertion, so that later tests do
  // not write to a parameter.
  const ScopeExit leave([] { ZORHwqServices::SetMeasureCmdFromParamEditor(false); });
  ZORHwqServices::SetLengthMeasureParm(depth);
  Play("start item; pick edge@5,0,0; pick edge@0,10,0; check MeasItemInvertButton; ok");
  // The second edge replaced the first, and its measure keeps the true length. Only the parameter
  // is inverted, to -0.02 m.
  EXPECT_THAT(Values(), AreNear({20}));
  EXPECT_NEAR(depth->Value(), -0.02, 1e-12);
}

TEST_F(ItemTest, TheRestrictedStyleNeitherDragsNorKeeps) {
  Play("");
  // A named object, since the command gets its address. Nothing else in the test asks for the
  // missing manipulators or for the measure to go at OK.
  ZORMeasureDataForCmd restricted(ZORMeasureDataForCmd::kRestrictedStyle);
  StartItem(&restricted);
  Play("pick edge@5,0,0");
  EXPECT_THAT(Values(), AreNear({10}));
  EXPECT_THAT(ZOR3DManipulator::GetAll(), IsEmpty());
  Play("ok");
  EXPECT_THAT(Values(), IsEmpty());
}

// The switch hands picks to an agent that selects for use in another document. This host opens all
// documents together and has nothing to import, so what shows is that picking stays as it is.
TEST_F(ItemTest, TheImportSwitchLeavesPickingAsItIs) {
  // One full run with Keep ticked, so that it can be played alike with and without the switch.
  const auto measureTwoEdges = [this] {
    Play("start item; check KeepState; pick edge@5,0,0; pick edge@0,10,0; ok");
    return Values();
  };
  const std::vector<double> plain = measureTwoEdges();
  // Removes the first run's measures; otherwise the second run would return four values.
  Play("undo");
  const ScopedSwitch imports("KEL_MEASURE_IMPORT_GEOMETRY");
  EXPECT_EQ(measureTwoEdges(), plain);
  EXPECT_THAT(plain, AreNear({10, 20}));
}

TEST_F(ItemTest, EndingWithKeepOffUndoesAllWorkOnlyUnderItsSwitch) {
  for (const bool undoAll : {false, true}) {
    // Held in an optional so that the switch is on for the second round only, and goes off when
    // that round ends.
    std::optional<ScopedSwitch> undoes;
    if (undoAll) undoes.emplace("MEASURE_WITH_KEEP_FLAG_OFF");
    Play("start item; check KeepState; pick edge@5,0,0; pick edge@0,10,0");
    EXPECT_THAT(Values(), AreNear({10, 20}));
    Play("uncheck KeepState; ok");
    // Without the switch, unticking Keep costs only the current measure, 20, and the earlier 10
    // stays. With it both go.
    EXPECT_THAT(Values(), AreNear(undoAll ? std::vector<double>{} : std::vector<double>{10}))
        << (undoAll ? "under the switch" : "without it");
    // Clears the 10 for the next round. Under the switch there is nothing left to clear.
    if (!undoAll) Play("undo");
  }
}

TEST_F(ItemTest, ASwitchChoosesThePlainCursor) {
  Play("start item; hover edge@5,0,0");
  EXPECT_EQ(Frame().GetCursor().element, ZORMeasurableName::Line);
  const ScopedSwitch plain("KEL_NO_NEW_CURSOR_R11");
  Play("hover edge@0,10,0");
  // The whole cursor is compared, so it must carry no element name either.
  EXPECT_EQ(Frame().GetCursor(), ZORCursor{.type = ZORMeasCursorType::Standard});
  // Both switches are now on, as the first lasts to the end of the test, and this one wins.
  const ScopedSwitch overruled("KEL_NEW_CURSOR_R11");
  Play("hover edge@5,0,0");
  EXPECT_EQ(Frame().GetCursor().element, ZORMeasurableName::Line);
}

TEST_F(ItemTest, EveryManipulatorMovesItsLabelAndNoValue) {
  AddQuarterCircle();
  // The picked point is 6 and 8 mm from the centre at x = 100, so it lies on the arc of radius 10.
  Play("start item; pick edge@106,8,0");
  Customise("check ArcEdgeFrame/Length; check ArcEdgeFrame/Angle");
  // Gathers for each dimension the numbers that a drag may change. One of them differing is enough
  // to show that the label moved.
  const auto placement = [this] {
    std::vector<double> numbers;
    for (int i = 0; i < LastMeasure()->GetNbDimensions(); ++i) {
      const ZORISiDimension_var dimension = LastMeasure()->GetDimension(i);
      numbers.insert(numbers.end(), {dimension->GetOffset2().x, dimension->GetOffset3().x,
                                     dimension->GetOffset10(), dimension->GetEntityPoint1().x});
    }
    return numbers;
  };
  const auto dragAll = [&](std::size_t count) {
    const std::vector<double> values = Values();
    ASSERT_EQ(ZOR3DManipulator::GetAll().size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::vector<double> before = placement();
      // Asked for again on each turn, so that no pointer from before the last drag is used.
      ZOR3DManipulator* held = ZOR3DManipulator::GetAll()[i];
      ZORUserInput::Perform(
          [&] { held->DragTo(held->GetPosition().origin + ZORMathVector(2, 1, 0)); });
      // Compared with the placement just before this drag, so each manipulator has to move
      // something itself.
      EXPECT_NE(placement(), before) << i << " of " << count;
    }
    EXPECT_EQ(Values(), values);
  };
  dragAll(6);
  EXPECT_EQ(Shown("Rad") + " " + Shown("Angle"), "10mm 90deg");
  // Another mode and pick on the running command; this measure has a single manipulator.
  Play("check MeasItemThickPushButton; pick face@0,5,7");
  dragAll(1);
}

}  // namespace
