/*
 * Plays scripts of panel choices, picks and typed points against the between command and checks
 * the distances, modes and panel fields that result. Picks are given in the coordinates of the
 * whole model, typed points in those of the active part. The reference comes before the target,
 * and the elements are mostly placed so that reading a pick in another way gives another number.
 * With KeepState checked the measures add up in the order they are made; without it a new measure
 * takes the place of the last.
 */
#include <cmath>

#include "BetweenFixture.h"
#include "MathChecks.h"
#include "StoredMeasures.h"
#include "TestEnvironment.h"
#include "ZORDlgLists.h"
#include "ZORDlgMenu.h"

namespace {

using testing::ElementsAre;

class BetweenInput : public BetweenTest {
 protected:
  // The script has no semicolon at either end, so callers add one where they join it to other
  // steps. Its ok closes the coordinate entry and not the command.
  static std::string Typed(const std::string& x, const std::string& y, const std::string& z) {
    return "type XCoord " + x + "; type YCoord " + y + "; type ZCoord " + z + "; ok";
  }
  // Opens the menu for what the mouse was last moved to or clicked on. Where no menu opens the
  // list is empty, which differs from a menu that holds only its separator.
  static std::vector<std::string> MenuNames() {
    std::vector<std::string> names;
    if (const ZORDialog* menu = ZORUserInput::OpenContextualMenu()) {
      for (const ZORDialog* item : menu->GetChildren()) names.push_back(item->GetName());
    }
    return names;
  }
};

TEST_F(BetweenInput, EachTypeMeasuresWhatItNames) {
  // The two edges start at 1 and do not touch, yet their lines cross at the origin. That point is
  // hypot(5, 12) = 13 from the vertex (5, 0, 12), the value expected for Intersection.
  Add(shapes::Segment({1, 0, 0}, {5, 0, 0}));
  Add(shapes::Segment({0, 1, 0}, {0, 5, 0}));
  // The circle counts as its centre under AnyGeometry, 5 below the vertex (100, 0, 5), and as its
  // rim under EdgeOnly, which gives hypot(10, 5).
  Add(shapes::Circle({100, 0, 0}, ZORMathK, 10));
  // From the vertex (210, 0, 10) the pin's axis is 10 away and its side 6, so the value tells
  // whether the axis, or else the surface or whole body, was measured.
  model.AddSolid("Pin", shapes::Cylinder({}, {0, 0, 20}, 4), ZORMathTransformation({200, 0, 0}));
  AddPoints({{5, 0, 12}, {100, 0, 5}, {210, 0, 10}});
  // Edgelimits takes the end nearer to the pick: picked at x = 4 the edge gives (5, 0, 0), and 12
  // to the vertex above it; picked at x = 2 it gives (1, 0, 0), and hypot(4, 12). PickingAxis is a
  // line along Z through the pick, so heights do not count: from (1, 0) to (-8, -40) is hypot(9,
  // 40) = 41.
  const struct {
    Type reference;
    Type target;
    std::string picks;
    double distance;
  } cases[] = {
      {Type::AnyGeometry, Type::AnyGeometry, "pick edge@110,0,0; pick vertex@100,0,5", 5},
      {Type::AnyGeometry, Type::AnyGeometry, "pick face@204,0,10; pick vertex@210,0,10", 10},
      {Type::AnyGeometryInfinite, Type::AnyGeometry, "pick edge@2,0,0; pick vertex@100,0,5", 5},
      {Type::AnyGeometry, Type::AnyGeometryInfinite, "pick vertex@100,0,5; pick edge@2,0,0", 5},
      {Type::PointOnGeometry, Type::AnyGeometry, "pick edge@2,0,0; pick vertex@5,0,12",
       std::hypot(3, 12)},
      {Type::PointOnGeometry, Type::PointOnGeometry, "pick edge@3,0,0; pick edge@0,4,0", 5},
      // The point picked before is not measured in place of the line.
      {Type::PickingAxis, Type::AnyGeometry, "click 5,40,0; pick vertex@5,0,12", 40},
      // The edge and the face are ignored.
      {Type::PointOnly, Type::EdgeOnly,
       "try-pick edge@2,0,0; pick vertex@100,0,5; try-pick face@200,0,20; pick edge@110,0,0",
       std::hypot(10, 5)},
      {Type::SurfaceOnly, Type::PointOnly,
       "try-pick edge@2,0,0; pick face@204,0,10; pick vertex@210,0,10", 6},
      {Type::AnyGeometry, Type::AnyGeometry, "pick edge@2,0,0; pick vertex@5,0,12", 12},
      {Type::ProductOnly, Type::AnyGeometry, "pick vertex@204,0,20; pick vertex@210,0,10", 6},
      {Type::AnyGeometry, Type::PartOnly, "pick vertex@210,0,10; pick face@200,0,0", 6},
      {Type::PickingAxis, Type::AnyGeometry, "pick edge@2,0,0; pick vertex@5,0,12", 3},
      {Type::PickingAxis, Type::AnyGeometry, "click 5,40,0; pick vertex@5,0,12", 40},
      {Type::AnyGeometry, Type::PickingAxis, "pick vertex@5,0,12; click 5,-30,0", 30},
      {Type::Edgelimits, Type::PickingAxis, "pick edge@2,0,0; click -8,-40,0", 41},
      // The first second element does not cross.
      {Type::Intersection, Type::AnyGeometry,
       "pick edge@2,0,0; try-pick face@200,0,20; pick edge@0,2,0; pick vertex@5,0,12", 13},
      {Type::AnyGeometry, Type::Intersection,
       "pick vertex@5,0,12; pick edge@2,0,0; pick edge@0,2,0", 13},
      {Type::Edgelimits, Type::AnyGeometry, "pick edge@4,0,0; pick vertex@5,0,12", 12},
      {Type::Edgelimits, Type::AnyGeometry, "pick edge@2,0,0; pick vertex@5,0,12",
       std::hypot(4, 12)},
      // The reference's own pick chooses its end, not the later ones.
      {Type::Edgelimits, Type::Intersection, "pick edge@4,0,0; pick edge@2,0,0; pick edge@0,2,0",
       5},
      {Type::ArcCenter, Type::AnyGeometry,
       "try-pick edge@2,0,0; pick edge@90,0,0; pick vertex@100,0,5", 5},
      // A point that is given twice does not count, nor one in line with the first two.
      {Type::CenterArc3Pts, Type::AnyGeometry,
       "pick edge@110,0,0; try-pick edge@110,0,0; pick edge@90,0,0; try-pick edge@2,0,0;"
       "pick edge@100,10,0; pick vertex@100,0,5",
       5},
      {Type::AnyGeometry, Type::CenterArc3Pts,
       "pick vertex@100,0,5; pick edge@110,0,0; pick edge@100,10,0; pick edge@90,0,0", 5},
      {Type::Coordinate, Type::Coordinate, Typed("1", "2", "3") + ";" + Typed("4", "6", "3"), 5},
      {Type::Intersection, Type::Coordinate,
       "pick edge@2,0,0; pick edge@0,2,0;" + Typed("0", "0", "7"), 7},
      {Type::AnyGeometry, Type::Coordinate, "pick edge@2,0,0;" + Typed("3", "0", "7"), 7},
  };
  Play("start between");
  for (const auto& [reference, target, picks, distance] : cases) {
    SCOPED_TRACE(picks);
    // Neighbouring cases can expect the same distance, so the value alone would not show that a
    // new measure was made. The lists are compared for that.
    const auto before = Measures();
    // Nothing of an earlier type may linger.
    ChooseTypes(Type::PointOnGeometry, Type::PointOnGeometry);
    ChooseTypes(reference, target);
    Play(picks);
    EXPECT_NE(Measures(), before);
    EXPECT_THAT(Values(), AreNear({distance}));
  }
  // Cancelling in the middle of a hover must leave no mark, and nothing selected or highlighted.
  Play("hover edge@110,0,0; cancel");
  EXPECT_EQ(MarkCount(), 0U);
  EXPECT_EQ(Editor().GetHSO()->GetSize() + Editor().GetPSO()->GetSize(), 0);
}

// Those that name no mode keep that of the type before; a whole product is the reference's alone.
TEST_F(BetweenInput, SomeTypesKeepTheSelectionModeOfTheTypeBefore) {
  Add(shapes::Segment({0, 0, 0}, {10, 0, 0}));
  AddPoints({{5, 4, 0}, {5, 0, 3}});
  Play("start between; check KeepState");
  // Sets the modes that later types may inherit: AnyGeometry for the reference and EdgeOnly for
  // the target.
  ChooseTypes(Type::AnyGeometry, Type::EdgeOnly);
  Play("pick vertex@5,4,0; pick edge@5,0,0");
  ChooseTypes(Type::ProductOnly, Type::ProductOnly);
  Play("pick vertex@5,4,0; pick vertex@5,0,3");
  ChooseTypes(Type::PointOnly, Type::PointOnly);
  Play("pick vertex@5,4,0; pick vertex@5,0,3");
  using Mode = ZORMeasSelectionMode;
  // The target stays at EdgeOnly through all three measures, even as a product or a point. The
  // reference changes to WholeElement for the product and is back at AnyGeometry for the point.
  const std::pair<Mode, Mode> expected[] = {{Mode::AnyGeometry, Mode::EdgeOnly},
                                            {Mode::WholeElement, Mode::EdgeOnly},
                                            {Mode::AnyGeometry, Mode::EdgeOnly}};
  const auto measures = Measures();
  ASSERT_EQ(measures.size(), std::size(expected));
  for (std::size_t i = 0; i < measures.size(); ++i) {
    // PickedPoint is in none of the expected pairs, so a mode that the call leaves unset is
    // noticed.
    std::pair<Mode, Mode> modes{Mode::PickedPoint, Mode::PickedPoint};
    measures[i]->GetSelectionMode(1, modes.first);
    measures[i]->GetSelectionMode(2, modes.second);
    EXPECT_EQ(modes, expected[i]) << i;
  }
  EXPECT_THAT(Values(), AreNear({4, 5, 5}));
}

TEST_F(BetweenInput, ChainMovesOnAndFanStays) {
  // Moved instances: a position applied twice would show.
  for (const ZORMathVector& place : {ZORMathVector(1, 1, 0), {11, 1, 0}, {11, 21, 0}, {1, 6, 0}}) {
    // Each point is defined at the origin and moved into place by its instance. The sums x + y are
    // 2, 12, 32 and 7, which keeps the names distinct.
    model.AddGeometry("At" + FormatExact(place.x + place.y), shapes::Point({}),
                      ZORMathTransformation(place));
  }
  const std::string picks = "pick vertex@1,1,0; pick vertex@11,1,0; pick vertex@11,21,0";
  Play("start between; check KeepState; check MeasBtwnChainPushButton;" + picks);
  EXPECT_THAT(Values(), AreNear({10, 20}));
  // Undo takes back the second measure and also the step of the chain. The next pick is measured
  // from (11, 1) again, hypot(10, 5), and not from (11, 21).
  Play("undo; pick vertex@1,6,0");
  EXPECT_THAT(Values(), AreNear({10, std::hypot(10, 5)}));

  // In a fan the first pick stays the reference: from (1, 1) the others are 10, hypot(10, 20) and
  // 5 away.
  Play("cancel; start between; check MeasBtwnFanPushButton;" + picks + "; pick vertex@1,6,0");
  EXPECT_THAT(Values(), AreNear({10, std::hypot(10, 20), 5}));

  // A change of mode between the two picks loses no reference.
  Play("check MeasBtwnPushButton; cancel; start between; pick vertex@1,1,0");
  Play("check MeasBtwnChainPushButton; pick vertex@1,6,0");
  EXPECT_THAT(Values(), AreNear({5}));
}

TEST_F(BetweenInput, TheExtentStaysWithItsElementInAChain) {
  Add(shapes::Segment({0, 0, 0}, {10, 0, 0}));
  AddPoints({{50, 3, 0}, {80, 4, 0}});
  Play("start between; check KeepState");
  ChooseTypes(Type::AnyGeometry, Type::AnyGeometryInfinite);
  // The edge is picked as an infinite line, 3 from the first vertex.
  Play("check MeasBtwnChainPushButton; pick vertex@50,3,0; pick edge@5,0,0; hover vertex@50,3,0");
  // The target's type changes before the edge serves as reference, yet it stays infinite and gives
  // 4 to (80, 4, 0). Picked again under the new type it ends at x = 10, which gives hypot(70, 4)
  // as target and hypot(40, 3) as the next reference.
  Play("choose _TargetMeasInputCombo 0; pick vertex@80,4,0; pick edge@5,0,0; pick vertex@50,3,0");
  EXPECT_THAT(Values(), AreNear({3, 4, std::hypot(70, 4), std::hypot(40, 3)}));
}

TEST_F(BetweenInput, AChainReadsItsLastTargetAsAPickedPointOnlyWhereThatIsOne) {
  Add(shapes::Segment({0, 0, 0}, {10, 0, 0}));
  AddPoints({{50, 0, 0}, {5, 4, 30}});
  Play("start between; check KeepState");
  ChooseTypes(Type::PointOnGeometry, Type::AnyGeometry);
  // As target the edge counts whole, and its end at x = 10 is 40 from the vertex.
  Play("check MeasBtwnChainPushButton; pick vertex@50,0,0; pick edge@2,0,0");
  // As the next reference the same edge is read by the reference's type, as the point picked at x
  // = 2, hence 48.
  Play("choose _TargetMeasInputCombo 2; pick vertex@50,0,0");
  // This target is a line along Z through (2, 0), and it stays one as the next reference. To (5,
  // 4, 30) it gives hypot(3, 4) = 5; a picked point would have added the 30 in Z.
  Play("choose _TargetMeasInputCombo 8; pick edge@2,0,0");
  Play("choose _TargetMeasInputCombo 0; pick vertex@5,4,30");
  EXPECT_THAT(Values(), AreNear({40, 48, 48, 5}));

  Play("check MeasBtwnPushButton; cancel; start between");
  ChooseTypes(Type::Coordinate, Type::AnyGeometry);
  // The first reference is typed, but the edge that follows it in the chain was not. It counts
  // whole, 40 from the vertex, where the point picked on it would give 48.
  Play("check MeasBtwnChainPushButton;" + Typed("2", "0", "1") +
       "; pick edge@2,0,0; pick vertex@50,0,0");
  EXPECT_THAT(Values(), AreNear({1, 40}));
}

TEST_F(BetweenInput, WithoutTheSwitchTheMenuOffersNoInputType) {
  Add(shapes::Segment({100, 0, 0}, {110, 0, 0}));
  // An edge is hovered because the menu does have input types for one when the switch is on, as
  // the next test shows.
  Play("start between; hover edge@105,0,0");
  EXPECT_THAT(MenuNames(), testing::IsEmpty());
}

TEST_F(BetweenInput, TheMenuGovernsOnePickOfOneSide) {
  const ScopedSwitch menu("KEL_MEASURE_CONTEXTUAL_MENU");
  // The new document replaces the fixture's model before anything is added, so that all shapes go
  // into the one part.
  model = ZORModelBuilder::NewPartDocument();
  Add(shapes::Circle({}, ZORMathK, 10));
  Add(shapes::Segment({100, 0, 0}, {110, 0, 0}));
  Add(shapes::Segment({200, 3, 0}, {200, 9, 0}));
  model.AddSolid("Pin", shapes::Cylinder({0, 50, 0}, {0, 0, 20}, 4));
  AddPoints({{0, 0, 5}});
  Play("start between; check KeepState; hover edge@10,0,0");
  EXPECT_THAT(MenuNames(), ElementsAre("Separator", "ArcCenterPushButton", "InfiniteEdgePushButton",
                                       "EdgeOnlyPushButton", "EdgeLimitPushButton",
                                       "PickPointPushButton", "PickAxisPushButton"));
  // Over empty space there is nothing to choose a type for, and the separator alone remains.
  Play("click 100,-80,0");
  EXPECT_THAT(MenuNames(), ElementsAre("Separator"));

  // Choosing a menu entry also picks the hovered element, so the next pick is already the other
  // side. The circle's centre is 5 below the vertex.
  Play("hover edge@10,0,0; menu ArcCenterPushButton; pick vertex@0,0,5");
  // The line along X without ends passes 3 below the second edge, which starts at y = 3.
  Play("hover edge@105,0,0; menu InfiniteEdgePushButton; pick edge@200,5,0");
  // Here the second edge is the infinite one and the first keeps its end at x = 110, so the
  // distance is 200 - 110 = 90.
  Play("pick edge@105,0,0; hover edge@200,5,0; menu InfiniteEdgePushButton");
  Play("pick vertex@0,0,5; hover edge@10,0,0; menu EdgeOnlyPushButton");
  // Chosen as a surface the pin is 50 - 4 = 46 away. The plain pick of the same face that follows
  // gives 50, to the axis, so the menu's choice lasted for one pick.
  Play("pick vertex@0,0,5; hover face@0,46,5; menu SurfaceOnlyPushButton");
  Play("pick vertex@0,0,5; pick face@0,46,5");
  EXPECT_THAT(Values(), AreNear({5, 3, 90, std::hypot(10, 5), 46, 50}));
  // The menu must not change the type shown in the panel.
  EXPECT_EQ(Panel().Find<ZORDlgCombo>("_RefMeasInputCombo")->GetSelect(), 0);
}

// A bolt's head of radius 8 stands 10 above a plate that a hole of radius 5 goes through, on the
// head's axis. Against a whole part or product too, the head's side counts as its axis, which ends
// at the head's foot: hypot(10, 5) from the hole's rim, and not the side's own 10.
TEST_F(BetweenInput, ACylinderCountsAsItsAxisAgainstAWholePartOrProduct) {
  // The tool for the hole runs from z = -1 to z = 11, past both faces of the plate, so the hole
  // goes right through.
  model.AddSolid("Plate", shapes::Cut(shapes::Box({}, {60, 60, 10}),
                                      shapes::Cylinder({30, 30, -1}, {0, 0, 12}, 5)));
  model.AddSolid("Head", shapes::Cylinder({30, 30, 20}, {0, 0, 10}, 8));
  // The cylinder is tried on either side, and against a product picked as such as well as a part
  // chosen by the input type.
  const struct {
    Type reference;
    Type target;
    const char* picks;
  } cases[] = {
      {Type::AnyGeometry, Type::AnyGeometry, "pick face@38,30,25; pick product=Plate.1"},
      {Type::AnyGeometry, Type::AnyGeometry, "pick product=Plate.1; pick face@38,30,25"},
      {Type::AnyGeometry, Type::PartOnly, "pick face@38,30,25; pick face@50,50,10"},
  };
  for (const auto& [reference, target, picks] : cases) {
    SCOPED_TRACE(picks);
    Play("start between; check KeepState");
    ChooseTypes(reference, target);
    Play(picks);
    // The panel rounds hypot(10, 5) = 11.1803 to two places; the stored values are checked after
    // the loop.
    EXPECT_EQ(Shown("MinDistValue"), "11.18mm");
    Play("ok");
  }
  const double before = std::hypot(10, 5);
  const double after = std::hypot(11, 5);
  EXPECT_THAT(Values(), AreNear({before, before, before}));
  // Raising the head by 1 lifts the foot of its axis to 11 above the plate. The stored measures
  // must follow on update, which shows that they still refer to the axis.
  Play("move Head.1 0,0,1; update");
  EXPECT_THAT(Values(), AreNear({after, after, after}));
}

TEST_F(BetweenInput, AMovedUIActivePartChangesNoDistance) {
  // The box lies between x = 100 and x = 110 in the model and starts at 0 in its own part. A
  // position left out or applied twice would be off by 100.
  const auto box =
      model.AddSolid("Box", shapes::Box({}, {10, 20, 30}), ZORMathTransformation({100, 0, 0}));
  Play("");
  Editor().SetUIActiveObject(*PathTo(box.part));
  Play("start between; check KeepState");
  ChooseTypes(Type::PointOnGeometry, Type::AnyGeometry);
  // The reference is the point picked at x = 103, 7 from the face at x = 110 and 3 from the one at
  // x = 100.
  Play("check MeasBtwnFanPushButton; pick face@103,5,30; pick face@110,10,15; pick face@100,10,15");
  Play("check MeasBtwnPushButton; ok; start between");
  ChooseTypes(Type::PickingAxis, Type::AnyGeometry);
  // The line through (103, 4) is hypot(3, 4) = 5 from the corner.
  Play("pick face@103,4,30; pick vertex@100,0,0");
  // Typed points are the part's.
  ChooseTypes(Type::AnyGeometry, Type::Coordinate);
  // The typed point is (100, 0, -2) in the model, 2 below the corner. Read in the model's own
  // coordinates it would be more than 100 away.
  Play("pick vertex@100,0,0;" + Typed("0", "0", "-2"));
  EXPECT_THAT(Values(), AreNear({7, 3, 5, 2}));
}

// The panel's last choice is typed coordinates; an edition offers the measure's own ways instead,
// and the coordinate entry, which it does not use, stays closed.
TEST_F(BetweenInput, AnEditionStartsFromTheMeasuresOwnInputTypes) {
  Add(shapes::Segment({10, 0, 0}, {20, 0, 0}));
  Add(shapes::Circle({100, 0, 0}, ZORMathK, 10));
  AddPoints({{0, 3, 0}, {0, 0, 4}});
  const struct {
    Type reference;
    Type target;
    const char* picks;
  } cases[] = {
      {Type::AnyGeometry, Type::AnyGeometry, "pick vertex@0,3,0; pick vertex@0,0,4"},
      {Type::Edgelimits, Type::PointOnGeometry, "pick edge@11,0,0; pick vertex@0,3,0"},
      {Type::EdgeOnly, Type::ArcCenter, "pick edge@15,0,0; pick edge@110,0,0"},
      {Type::AnyGeometryInfinite, Type::AnyGeometryInfinite, "pick edge@15,0,0; pick edge@110,0,0"},
  };
  int number = 0;
  for (const auto& [reference, target, picks] : cases) {
    SCOPED_TRACE(picks);
    Play("start between; check KeepState");
    ChooseTypes(reference, target);
    // The second command is started just to leave typed coordinates as the panel's last choice. It
    // makes no measure.
    Play(std::string(picks) + "; ok; start between");
    ChooseTypes(Type::Coordinate, Type::Coordinate);
    // The coordinate entry is closed before the command itself. Each round adds one measure, so
    // the counter gives the number of the one just made.
    Play("cancel Coordinates; cancel; edit " + std::to_string(++number));
    EXPECT_EQ(ZORDlgDialog::GetOpenDialogs().size(), 1U) << "the panel alone";
    EXPECT_EQ(Panel().Find<ZORDlgCombo>("_RefMeasInputCombo")->GetSelect(),
              static_cast<int>(reference));
    EXPECT_EQ(Panel().Find<ZORDlgCombo>("_TargetMeasInputCombo")->GetSelect(),
              static_cast<int>(target));
    Play("cancel");
  }
}

// Also where the edition saves the panel's other settings.
TEST_F(BetweenInput, AnEditionLeavesTheUsersInputTypesForTheNextCommand) {
  AddPoints({{0, 3, 0}, {0, 0, 4}});
  Play("start between; check KeepState");
  ChooseTypes(Type::PointOnGeometry, Type::PointOnGeometry);
  // The measure is made with points on both sides, unlike the types chosen next. The combos of the
  // last command thus show whether the edition has overwritten the user's choice.
  Play("pick vertex@0,3,0; pick vertex@0,0,4; ok; start between");
  ChooseTypes(Type::EdgeOnly, Type::SurfaceOnly);
  Play("cancel; edit 1; choose ModeOfCalcCombo 1; cancel; start between");
  EXPECT_EQ(Panel().Find<ZORDlgCombo>("_RefMeasInputCombo")->GetSelect(),
            static_cast<int>(Type::EdgeOnly));
  EXPECT_EQ(Panel().Find<ZORDlgCombo>("_TargetMeasInputCombo")->GetSelect(),
            static_cast<int>(Type::SurfaceOnly));
}

TEST_F(BetweenInput, CancelClosesTheCoordinateEntryUntilTheTypeIsChosenAgain) {
  AddPoints({{0, 3, 0}});
  Play("start between; choose _RefMeasInputCombo 12; cancel Coordinates");
  EXPECT_EQ(ZORDlgDialog::GetOpenDialogs().size(), 1U);
  // Entry 12 is still the selected one, and choosing it once more has to open the entry again. The
  // typed point is hypot(3, 4) = 5 from the vertex.
  Play("choose _RefMeasInputCombo 12;" + Typed("0", "0", "4") + "; pick vertex@0,3,0");
  EXPECT_THAT(Values(), AreNear({5}));
}

TEST_F(BetweenInput, UnderAMovedUIActivePartPointsAreThePartsAndHandlesFollowTheMouse) {
  // The part is turned by a quarter and then moved: its point (x, y, z) lies at (100 - y, x, z) in
  // the model, so the part's X runs along the model's Y.
  const auto turned =
      ZORMathTransformation({100, 0, 0}) * ZORMathTransformation::Rotation(ZORMathK, ZORPI / 2);
  const auto box = model.AddSolid("Box", shapes::Box({}, {10, 20, 30}), turned);
  Play("");
  Editor().SetUIActiveObject(*PathTo(box.part));
  Play("start between; check KeepState");
  Customise("check ComponentsPanel; check ReferencePointPanel; check TargetPointPanel");
  ChooseTypes(Type::Coordinate, Type::AnyGeometry);
  // The typed point lies at (100, -4, 30) in the model.
  Play(Typed("-4", "0", "30"));
  EXPECT_EQ(Shown("MinDistRefPt"), "-4mm 0mm 30mm");
  // The vertex (100, 10, 30) is (10, 0, 30) in the part, so the 14 between the points is all in
  // the part's X. In the model's axes it would be in Y.
  Play("choose _RefMeasInputCombo 0; pick vertex@100,10,30");
  EXPECT_EQ(Shown("MinDistTargetPt"), "10mm 0mm 30mm");
  EXPECT_EQ(Shown("MinDistComponents"), "14mm 0mm 0mm");
  // The stored parameters are in metres, and also in the part's coordinates.
  EXPECT_TRUE(IsNear(ParametersOf(LastMeasure(), "Pt2"), {0.01, 0, 0.03}));

  const ZORISiDimension_var distance = LastMeasure()->GetDimension(0);
  const ZORMathVector offset = distance->GetOffset3();
  // The grip is on the measured line, 1 from its typed end, moved by the dimension's present
  // offset.
  const ZORMathPoint grip = ZORMathPoint(100, -3, 30) + offset;
  ASSERT_TRUE(ZORUserInput::BeginDrag(Viewer().GetPixelFromModel(grip)));
  ZORUserInput::DragTo(Viewer().GetPixelFromModel(grip + ZORMathVector(6, 0, 0)));
  ZORUserInput::EndDrag();
  // The offset grows by just the 6 that the mouse was moved in the model's X. If the part's
  // rotation were applied to it as well, the handle would go off sideways.
  EXPECT_TRUE(IsNear(distance->GetOffset3(), offset + ZORMathVector(6, 0, 0)));
}

TEST_F(BetweenInput, TheMouseReachesElementsThroughPixels) {
  model.AddSolid("Low", shapes::Box({}, {100, 100, 10}));
  model.AddSolid("High", shapes::Box({20, 20, 30}, {40, 40, 45}));
  Play("start between");
  // This point of the lower box is outside the footprint of the upper one, so its top face is what
  // the mouse meets.
  ZORUserInput::HoverAt(Viewer().GetPixelFromModel({70, 70, 10}));
  EXPECT_EQ(Editor().GetPSO()->GetSize(), 1);
  EXPECT_EQ(Frame().GetCursor().element, ZORMeasurableName::Plane);
  // A pixel in the corner of the view shows no element, and the highlight of the one before must
  // go.
  ZORUserInput::HoverAt({1, 1});
  EXPECT_EQ(Editor().GetPSO()->GetSize(), 0);
  // The two top faces are at z = 10 and z = 45, hence 35. The boxes as bodies would be only 20
  // apart.
  Play("click 70,70,10; click 30,30,45");
  EXPECT_THAT(Values(), AreNear({35}));
}

}  // namespace
