// The between command under the host's options and switches, and on the elements of other
// applications.

#include "BetweenFixture.h"
#include "ForeignElements.h"
#include "Refusal.h"
#include "TestEnvironment.h"
#include "ZOR3DBagRep.h"
#include "ZOR3DGeomRep.h"
#include "ZORCommandHeader.h"
#include "ZORDlgButtons.h"
#include "ZORDlgLists.h"
#include "ZORExtIVisu.h"
#include "ZORMeasureDataForCmd.h"
#include "ZORMeasurePathUtils.h"
#include "ZORRecordingRender.h"
#include "ZORSettingRepository.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A cylinder about Z of which there is only a picture.
class PictureOfCylinder : public ZORModelForRep3D, public ZORIMeasurableCylinder {
 public:
  using ZORModelForRep3D::ZORModelForRep3D;

  // Both answers are Approximate. The test that uses this class expects a ~ before the distance,
  // and a refused click once mode 1 is chosen.
  ZORMeasurableKind GetKind() override { return ZORMeasurableKind::Approximate; }
  ZORSiCalculationType GetCalculationType() override { return ZORSiCalculationType::Approximate; }
  std::optional<ZORMeasurableName> GetMeasurableName() override {
    return ZORMeasurableName::Cylinder;
  }
  std::string_view GetInterfaceName() override { return ZORIMeasurableCylinder::ClassName(); }
  void SetAxisSystem(const ZORMathAxis&) override {}
  const ZORMathAxis& GetAxisSystem() override { return ZORMathOIJK; }
  // Of the geometry only the origin and the Z direction are known. Radius, length and points
  // answer empty, so nothing here tells a measure where the cylinder ends.
  std::optional<ZORMathPoint> GetPoint() override { return ZORMathPoint(); }
  std::optional<ZORMathVector> GetAxis() override { return ZORMathK; }
  std::optional<ZORMathPoint> GetCenter() override { return {}; }
  std::optional<double> GetRadius() override { return {}; }
  std::optional<double> GetAngle() override { return {}; }
  std::optional<double> GetLength() override { return {}; }
  std::optional<ZORMeasuredCurvePoints> GetPoints() override { return {}; }
  std::optional<ZORMeasuredArea> GetArea() override { return {}; }
  std::optional<double> GetPerimeter() override { return {}; }
  std::optional<ZORMathPlane> GetPlane() override { return {}; }
  std::optional<ZORMeasuredVolume> GetVolume() override { return {}; }
  std::optional<ZORMathAxis> GetMeasuredAxisSystem() override { return {}; }
};

class BetweenContext : public BetweenTest {
 protected:
  // The pin has radius 4 and runs from z = 0 to z = 20. The point (10, 0, 10) stands beside it, 10
  // from the axis and 6 from the side. The point (10, 0, 50) stands 30 above its top, so a bounded
  // axis would give hypot(10, 30) there and an infinite one gives 10.
  BetweenContext() {
    model.AddSolid("Pin", shapes::Cylinder({}, {0, 0, 20}, 4));
    AddPoints({{10, 0, 10}, {10, 0, 50}});
  }

  // The texts drawn with the last measure; a leading ~ sets an approximate distance apart from an
  // exact one.
  std::vector<std::string> Labels() const { return GetDrawnTextLines(LastMeasure()); }
};

TEST_F(BetweenContext, OnASectionTheNearestCurveIsMeasuredAndTwoPointsAlongIt) {
  // The second curve, at x = 12, is only 2 from the vertex at x = 10, while the first begins at x
  // = 20. A result of 10 therefore shows that the curve nearest to the pick is measured, not the
  // one nearest to the other element.
  const auto curves = MakeRef<ZOR3DBagRep>();
  curves->AddChild(Polyline({{20, 0, 10}, {23, 0, 10}, {23, 4, 10}}));
  curves->AddChild(Polyline({{12, -5, 10}, {12, 5, 10}}));
  const auto section = MakeRef<Section>(curves);
  Play("start between; check KeepState");
  ZORUserInput::Click(*PickOf(section, {21, 0, 10}));
  Play("pick vertex@10,0,10");

  // Now the picked point itself counts: from x = 22 to x = 10 is 12.
  ChooseTypes(Type::PointOnGeometry, Type::PointOnGeometry);
  ZORUserInput::Click(*PickOf(section, {22, 0, 10}));
  Play("pick vertex@10,0,10");
  // Both picks lie on the bent curve. The straight distance is hypot(3, 4) = 5, the way along it 3
  // + 4 = 7.
  ZORUserInput::Click(*PickOf(section, {20, 0, 10}));
  ZORUserInput::Click(*PickOf(section, {23, 4, 10}));
  EXPECT_THAT(Values(), AreNear({10, 12, 5}));
  EXPECT_EQ(Shown("CurveLengthValue"), "7mm");
  // The third measure is the one along the curve. Its second value must come back as a length when
  // it is edited, and the angle field must stay empty.
  Play("ok; edit 3");
  EXPECT_EQ(Shown("CurveLengthValue"), "7mm");
  EXPECT_EQ(Shown("Angle"), "");
}

TEST_F(BetweenContext, APieceOfACloudStandsForItsFeatureUnlessASwitchKeepsIt) {
  Play("start between; check KeepState");
  const ZORPathElement_var path = model.Body({});
  // The piece is a line at x = 1 inside the pin. Measured as the pin's feature the path gives 10 -
  // 4 = 6, measured as the piece itself 10 - 1 = 9.
  path->AddChildElement(MakeRef<CloudPiece>(Polyline({{1, 0, 0}, {1, 0, 20}})));
  ZORUserInput::Click(*path);
  Play("pick vertex@10,0,10");
  // The switch holds until the end of the test, so the first measure is made without it and the
  // second with it.
  const ScopedSwitch pieces("QEP_MS_CLD");
  ZORUserInput::Click(*path);
  Play("pick vertex@10,0,10");
  EXPECT_THAT(Values(), AreNear({6, 9}));
}

TEST_F(BetweenContext, ThePictureOfACylinderCountsAsItsInfiniteAxis) {
  Play("start between");
  // The picture borrows the representation of the pin's real side, so that it can be picked at a
  // point of that side.
  const auto side = MakeRef<PictureOfCylinder>(GetLeafRepPath(model.Face({4, 0, 10})).GetLeaf());
  ZORUserInput::Click(*PickOf(side, {4, 0, 10}));
  Play("pick vertex@10,0,50");
  // The vertex is at z = 50, beyond the pin's top. 10 is the distance to a line without ends; an
  // axis ending at z = 20 would give about 31.6.
  EXPECT_THAT(Labels(), ElementsAre("~10mm"));

  Play("choose ModeOfCalcCombo 1");
  EXPECT_FALSE(ZORUserInput::Click(*PickOf(side, {4, 0, 10})));
}

TEST_F(BetweenContext, InADrawingItsOwnPointsAreMeasuredAndMarkedFlat) {
  const ZORDocument_var drawing = ZORDocument::New(kDrawingDocumentType);
  drawing->SetRoot(drawing->CreateFeature("ASMPRODUCT", "Sheet"));
  const ZORFrmEditor_var editor = ZORFrmEditor::Open(drawing, MakeRef<ZOR2DViewer>());
  // Each pick is a line from the origin to the point, with the drawing's own point beside it as a
  // brother element. Both lines start at the origin, so measured as lines they would be 0 apart;
  // the points give hypot(3, 4) = 5.
  const auto pick = [](const ZORMathPoint& point) {
    const auto path = PickOf(MakeRef<ZORModelForRep3D>(Polyline({{}, point})), point);
    path->AddBrotherElement(MakeRef<DrawnPoint>(MakeRef<ZOR3DPointRep>(point)));
    return path;
  };
  ZORUserInput::Perform([] { KEL_GetHeader("ZORSiLaMeasureBetwCmd")->StartCommand(); });
  ZORUserInput::Click(*pick({1, 1, 0}));
  ZORUserInput::Click(*pick({4, 5, 0}));
  EXPECT_EQ(Shown("MinDistValue"), "5mm");

  ZORUserInput::Perform(
      [] { Panel().Find<ZORDlgCombo>("_RefMeasInputCombo")->Choose("Picked point"); });
  // Hovering adds one temporary mark to the drawing's viewer, and Escape has to take it away
  // again.
  ZORUserInput::Hover(*pick({4, 5, 0}));
  EXPECT_EQ(editor->GetViewer()->GetFurtiveReps().size(), 1U);
  ZORUserInput::Escape();
  EXPECT_THAT(editor->GetViewer()->GetFurtiveReps(), IsEmpty());
}

TEST_F(BetweenContext, WhileSurfacesAreSelectedACylinderIsNotItsAxis) {
  // The selection type has to be running before the command's first pick. The side then counts as
  // a surface, 10 - 4 = 6 from the vertex, where its axis would give 10.
  ZORAfrSelectionTypeHeader surfaces("AsmUSTHSurface");
  surfaces.SetRunning(true);
  Play("start between; pick face@4,0,10; pick vertex@10,0,10");
  EXPECT_THAT(Values(), AreNear({6}));
}

TEST_F(BetweenContext, OnlyShownElementsRefusesAHiddenOne) {
  model.Root().FindProduct("P0.1")->SetHidden(true);
  Play("start between; check MeasShownElemsCheckButton");
  // The refused pick is not used up: the command still waits for its first element, so the same
  // product can be picked after the box is unchecked. It holds the point (10, 0, 10), which is 40
  // below the vertex.
  EXPECT_THROW(Play("pick product=P0.1"), Refusal);
  Play("uncheck MeasShownElemsCheckButton; pick product=P0.1; pick vertex@10,0,50");
  EXPECT_THAT(Values(), AreNear({40}));
}

// The panel shows the edited measure's choice and lets it not change; the user's lasting option is
// the other way round each time.
TEST_F(BetweenContext, AnEditedMeasureKeepsToItsOwnChoiceOfShownElements) {
  // In both cases the lasting option contradicts the choice made in the panel. An edition that
  // followed the option would turn both expected results round.
  struct Case {
    int lastingOption;
    const char* choice;
    bool hiddenIsRefused;
  };
  constexpr Case kCases[] = {{0, "check", true}, {1, "uncheck", false}};
  model.Root().FindProduct("Pin.1")->SetHidden(true);
  for (const auto& [lastingOption, choice, hiddenIsRefused] : kCases) {
    SCOPED_TRACE(choice);
    ZORSettingRepository::GetRepository("MeasureSettings")
        ->WriteSetting("MeasureOnlyShownElements", lastingOption);
    Play(std::string("start between; check KeepState; ") + choice +
         " MeasShownElemsCheckButton; pick vertex@10,0,10; pick vertex@10,0,50; ok");
    // Each round keeps one measure, so the count is also the number of the newest one.
    Play("edit " + std::to_string(Measures().size()));
    if (hiddenIsRefused) {
      EXPECT_THROW(Play("pick product=Pin.1"), Refusal);
    } else {
      EXPECT_NO_THROW(Play("pick product=Pin.1"));
    }
    Play("cancel");
  }
}

TEST_F(BetweenContext, AMeasureInTheActivePartTakesNoAxisSystemOfAnother) {
  // The axis system is not in the part that is made active below, which is why the command has to
  // turn it down.
  const auto axis = AddAxisSystem({.origin = {1, 0, 0}});
  Play("");
  const ZORPathElement_var part = model.Part({});
  Editor().SetUIActiveObject(*part);
  Play("start between; pick face@1,0,0; pick face@1,0,20");
  ChooseAxisSystem(*axis);
  // The refusal must leave both a message and an unchecked box, or the panel would claim an axis
  // system that is not used.
  EXPECT_THAT(MessageKeys(), ElementsAre("AxisSystemNotValidSelection"));
  EXPECT_FALSE(Panel().Find<ZORDlgCheckButton>("OtherAxisCheckBut")->IsChecked());
  // The command still measures after the refusal. The bottom face ends at x = 4, so the vertex is
  // 6 away in X and 10 in Z.
  Play("pick face@1,0,0; pick vertex@10,0,10");
  EXPECT_THAT(Values(), AreNear({std::hypot(6, 10)}));
}

TEST_F(BetweenContext, WhatHasNoDistanceLeavesNoMeasure) {
  // A picture without a representation: the click on it is accepted, and only the calculation
  // finds nothing to measure.
  const auto unloaded = PickOf(MakeRef<PictureOfCylinder>(nullptr), {});
  Play("start between; check KeepState");
  ChooseTypes(Type::SurfaceOnly, Type::AnyGeometry);
  ASSERT_TRUE(ZORUserInput::Click(*unloaded));
  Play("pick vertex@10,0,10");
  EXPECT_THAT(Values(), IsEmpty());
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotComputed"));

  // Asking for the maximum distance as well must not let a measure through either; the list of
  // messages then ends with a key of its own.
  Customise("check MaximumDistance");
  ZORUserInput::Click(*unloaded);
  Play("pick vertex@10,0,10");
  EXPECT_THAT(Values(), IsEmpty());
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotComputed", "MaxDistanceNotPossible"));
}

TEST_F(BetweenContext, MarkersFromPointToPointMeasureThePicks) {
  Play("");
  ZORCommandHeader header("Markers", "ZORSiLaMeasureBetwCmd", "Qj_POINTPOINT");
  ZORUserInput::Perform([&] { header.StartCommand(); });
  // Both picks are on the same side face, so the faces would be 0 apart. The picked points are 9 -
  // 2 = 7 apart.
  Play("pick face@4,0,2; pick face@4,0,9; escape");
  EXPECT_THAT(Values(), AreNear({7}));
}

// The second value of a distance along a section is a length, not an angle.
TEST_F(BetweenContext, MarkersShowNoCurveLengthAsAnAngle) {
  const auto curves = MakeRef<ZOR3DBagRep>();
  curves->AddChild(Polyline({{20, 0, 10}, {23, 0, 10}, {23, 4, 10}}));
  const auto section = MakeRef<Section>(curves);
  Play("");
  ZORCommandHeader header("Markers", "ZORSiLaMeasureBetwCmd", "Qj_POINTPOINT");
  ZORUserInput::Perform([&] { header.StartCommand(); });
  ZORUserInput::Click(*PickOf(section, {20, 0, 10}));
  ZORUserInput::Click(*PickOf(section, {23, 4, 10}));

  // The marker is drawn by the viewer's picking representation while the command runs, so its text
  // is recorded before the escape.
  ZORRecordingRender render;
  render.BeginView(Viewer().GetMain3DViewpoint(), Viewer().GetViewport());
  Query<ZORNavigation3DViewer>(&Viewer())->Get3DPicking().GetRep()->DrawShading(render);
  // The ends are hypot(3, 4) = 5 apart. The 7 along the curve is the second value, and must not
  // appear with a unit of angle.
  EXPECT_THAT(render.GetTextLines(), Contains(HasSubstr("5mm")));
  EXPECT_THAT(render.GetTextLines(), Not(Contains(HasSubstr("deg"))));
  Play("escape");
}

TEST_F(BetweenContext, ASwitchLetsTwoProductsBeMeasuredExactly) {
  // Without it two products are measured on their facets only, which the mode Exact refuses.
  Play("start between; choose ModeOfCalcCombo 1; pick product=Pin.1; pick product=P0.1");
  EXPECT_THAT(Measures(), IsEmpty());
  EXPECT_THAT(MessageKeys(), ElementsAre("MeasureNotExact"));
  Play("escape");

  const ScopedSwitch exact("MEASURE_EXACT_MODE_FOR_PRODUCT");
  Play("start between; choose ModeOfCalcCombo 1; pick product=Pin.1; pick product=P0.1");
  // The whole label is compared, so the missing ~ counts too: 10 - 4 = 6, measured exactly.
  EXPECT_THAT(Labels(), ElementsAre("6mm"));
}

TEST_F(BetweenContext, ASwitchLetsEachSideBeTypedUnderAFixedSelector) {
  const ScopedSwitch fixed("DISABLE_COORDINATE_SELECTION");
  // Entry 12 is the typed point. Only X is typed on the two sides, so the distance is 4 - 1 = 3.
  // Each selector then refuses to go back to entry 0.
  Play("start between; choose _RefMeasInputCombo 12; type XCoord 1; ok");
  EXPECT_THROW(Play("choose _RefMeasInputCombo 0"), Refusal);
  Play("choose _TargetMeasInputCombo 12; type XCoord 4; ok");
  EXPECT_THAT(Values(), AreNear({3}));
  EXPECT_THROW(Play("choose _TargetMeasInputCombo 0"), Refusal);
}

TEST_F(BetweenContext, SwitchesChooseThePlainCursors) {
  const ScopedSwitch plain("KEL_NO_NEW_CURSOR_R11");
  Play("start between; hover face@1,0,20");
  // The whole cursor is compared, so one that also named the element under the mouse would fail
  // here.
  EXPECT_EQ(Frame().GetCursor(), ZORCursor{.type = ZORMeasCursorType::Reference});
  Play("pick face@1,0,20; hover face@1,0,0");
  EXPECT_EQ(Frame().GetCursor(), ZORCursor{.type = ZORMeasCursorType::Target});
  Play("pick face@1,0,0");
  // The first switch is still on. With both set, the second one wins and the cursor names the
  // element again.
  const ScopedSwitch overruled("KEL_NEW_CURSOR_R11");
  Play("hover face@1,0,20");
  EXPECT_EQ(Frame().GetCursor().element, ZORMeasurableName::Plane);
}

TEST_F(BetweenContext, ASwitchUndoesAllWorkWhenKeepIsOffAtTheEnd) {
  // The script makes two measures, 20 between the end faces and hypot(6, 10) to the vertex. The
  // first is kept when the second begins; the second is dropped because KeepState is off at ok.
  const std::string script =
      "start between; check KeepState; pick face@1,0,0; pick face@1,0,20;"
      "pick face@1,0,0; pick vertex@10,0,10; uncheck KeepState; ok";
  Play(script);
  EXPECT_THAT(Values(), AreNear({20}));
  const ScopedSwitch undoes("MEASURE_WITH_KEEP_FLAG_OFF");
  // The second run would add another 20 without the switch. With it, the run leaves nothing, and
  // the one value is that of the first run.
  Play(script);
  EXPECT_THAT(Values(), AreNear({20}));
}

}  // namespace
