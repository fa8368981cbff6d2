/*
 * Measures points, lines, faces, products and a sphere, then moves, reshapes or deletes the
 * geometry and checks what an update makes of it. Unless automatic updates are on, a move marks
 * the stored measure as out of date, and UpdateMeasure then either rebuilds its dimensions and
 * published parameters or fails and leaves the old ones standing. Lengths come in two units: a
 * dimension holds millimetres and a parameter metres, so 50 on the one is 0.05 on the other.
 * Several tests look at the state or icon between the move and the update, because the update
 * changes both.
 */
#include "FeatureChecks.h"
#include "ZORApplicationFrame.h"
#include "ZORISiAnalysis.h"
#include "ZORMeasureFlags.h"
#include "ZORSettingRepository.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Expanded turns a starred stem into its x, y and z names, so this list has ten entries: Length,
// Pt1x, Pt1y, Pt1z and so on to Dirz. Their order counts wherever a test compares with EXPECT_EQ.
const Names kBetweenParameters = Expanded({"Length", "Pt1*", "Pt2*", "Dir*"});
// Has the Dir names in common with the list above but neither its length nor its points, so a
// comparison with one list also catches names left over from the other kind of distance.
const Names kMaximumParameters = Expanded({"DistanceMax", "PtMax1*", "PtMax2*", "Dir*"});

using BetweenBuildTest = StoredMeasureTest;
using RebuildTest = StoredMeasureTest;

TEST_F(TwoPointsTest, ANewMeasureHoldsItsDistanceAndPublishesIt) {
  EXPECT_EQ(DimensionNamesOf(measure), Names{"Distance between"});
  EXPECT_EQ(distance->GetType(), DimensionType::Distance);
  EXPECT_EQ(distance->GetCalcType(), ZORSiCalculationType::Exact);
  EXPECT_NEAR(distance->GetValue(), 50, 1e-9);
  // A distance between points has no second value; one between lines keeps their angle there.
  EXPECT_EQ(distance->GetValue2(), kNoResult);
  // The third point is the second minus the first, a difference and not a place. With the first
  // point at the origin the two look alike; the axis system test tells them apart.
  EXPECT_TRUE(IsNear(distance->GetPoint3(), {30, 40, 0}));

  EXPECT_EQ(ParameterNamesOf(measure), kBetweenParameters);
  EXPECT_NEAR(ParameterOf(measure, "Length"), 0.05, 1e-12);
  EXPECT_TRUE(IsNear(ParametersOf(measure, "Pt2"), {0.03, 0.04, 0}, 1e-12));
  EXPECT_EQ(StateOf(measure), State::UpToDate);
}

TEST_F(TwoPointsTest, AnUpdateFollowsAMoveAndKeepsTheLabelWhereTheUserPutIt) {
  distance->SetOffset2({1, 2, 3}, ZORNotify::Yes);
  // Opened after the offset was set, so the log starts empty and shows whether an update with
  // nothing to rebuild sends any model event.
  EventLog events(model.Document());
  EXPECT_TRUE(UpdateMeasure(measure));
  EXPECT_EQ(events.Take(), Names());

  b.instance->Translate({30, 40, 0});
  // The move changes the icon at once, while the value stays at 50 until an update is asked for.
  EXPECT_EQ(IconOf(measure), "I_MeasureBetweenNodeNoUpdate");
  EXPECT_NEAR(distance->GetValue(), 50, 1e-9);

  // B now stands at (60, 80, 0), which is 100 mm from the origin. The label offset belongs to the
  // user and has to survive the rebuild of the dimension that carries it.
  EXPECT_TRUE(UpdateMeasure(measure));
  EXPECT_NEAR(distance->GetValue(), 100, 1e-9);
  EXPECT_NEAR(ParameterOf(measure, "Length"), 0.1, 1e-12);
  EXPECT_TRUE(IsNear(distance->GetOffset2(), {1, 2, 3}));
  EXPECT_EQ(ParameterNamesOf(measure), kBetweenParameters);
  EXPECT_EQ(IconOf(measure), "I_MeasureBetweenNode");
}

TEST_F(TwoPointsTest, WithAutomaticUpdatesTheMoveAloneRebuilds) {
  // Has to be set before the move: no UpdateMeasure follows, so the move itself must take the
  // value from 50 to 100.
  ZORSettingRepository::GetRepository("MeasureSettings")->WriteSetting("CheckUpdateProd", 1);
  b.instance->Translate({30, 40, 0});
  EXPECT_NEAR(distance->GetValue(), 100, 1e-9);
  EXPECT_EQ(StateOf(measure), State::UpToDate);
}

TEST_F(TwoPointsTest, AMeasureWhoseElementIsGoneFailsAndKeepsItsValue) {
  b.feature.Delete();
  EXPECT_EQ(IconOf(measure), "I_MeasureBetweenNodeNotValid");
  // The icon already shows the loss after the deletion. The update still has to return false and
  // must not clear the dimension or its parameter.
  EXPECT_FALSE(UpdateMeasure(measure));
  EXPECT_NEAR(distance->GetValue(), 50, 1e-9);
  EXPECT_NEAR(ParameterOf(measure, "Length"), 0.05, 1e-12);
  EXPECT_EQ(StateOf(measure), State::Failed);
}

TEST_F(TwoPointsTest, ARebuildThatFindsNoValueIsAFailure) {
  // Nothing is left of the second selection, yet its link holds.
  measure = StoreBetween(model.Vertex({0, 0, 0}), model.Product("B.1"));
  b.feature.Delete();
  // Drops what was reported so far, so that the list checked below holds just the message of the
  // failing update.
  ZORApplicationFrame::GetFrame()->ForgetMessages();

  EXPECT_FALSE(UpdateMeasure(measure));
  EXPECT_NEAR(ParameterOf(measure, "Length"), 0.05, 1e-6);
  EXPECT_EQ(StateOf(measure), State::Failed);
  const auto& messages = ZORApplicationFrame::GetFrame()->GetMessages();
  ASSERT_THAT(messages,
              testing::ElementsAre(testing::Field(&ZORUserMessage::key, "MaxDistanceNoSolution")));
  // It tells what the state shows.
  EXPECT_THAT(messages.front().text, testing::HasSubstr("failed"));
  EXPECT_THAT(messages.front().text, testing::Not(testing::HasSubstr("out of date")));
}

// Where an element cannot be placed, or its result overflows from finite places, nothing is
// measured, between and of an item alike. The measure fails and keeps its value until an element
// moves again. Two points 50 mm apart, and a sphere of radius 5 about (100, 0, 0). Between points,
// the engine already gives no distance beyond the largest that it measures.
TEST_F(RebuildTest, ARebuildWithoutAFiniteResultFailsAndKeepsTheValue) {
  const ZORBuiltShape a = model.AddGeometry("A", shapes::Point({0, 0, 0}));
  const ZORBuiltShape b = model.AddGeometry("B", shapes::Point({30, 40, 0}));
  const ZORBuiltShape ball = model.AddSolid("Ball", shapes::Sphere({100, 0, 0}, 5));
  const ZORISiMeasure_var between =
      StoreBetween(model.Vertex({0, 0, 0}), model.Vertex({30, 40, 0}));
  const ZORISiMeasure_var item = StoreItem(model.Face({105, 0, 0}));
  const ZORISiMeasure_var farthest =
      StoreBetween(model.Vertex({0, 0, 0}), model.Vertex({30, 40, 0}), {.maximum = true});
  using Places = std::vector<std::pair<ZORModelProduct*, ZORMathVector>>;
  // A row gives a measure, the parameter to read with the value that it must keep, the places that
  // spoil the result, and one ordinary place for the recovery.
  const struct {
    const char* what;
    // Refers to the handles declared above, which outlive the table. Several rows share one
    // measure, so the loop has to leave it as it found it.
    const ZORISiMeasure_var& measure;
    const char* parameter;
    // In millimetres; the parameter is in metres.
    double value;
    // Shifts from where the shape was built, applied together before one update. With A at -1e154
    // and B at 1e154 the gap of 2e154 is finite, but its square, 4e308, is above the largest
    // double of about 1.8e308. The sphere near 1e308 is finite too, while its volume of about 524
    // times that coordinate is not.
    Places places;
    // Somewhere else, where the parameter's value is known.
    std::pair<ZORModelProduct*, ZORMathVector> elsewhere;
    // B shifted by 120 along z stands at (30, 40, 120), and the root of 900 + 1600 + 14400 is 130.
    // The centre of the sphere goes from 100 to 120.
    double valueElsewhere;
  } cases[] = {
      {"a point at infinity",
       between,
       "Length",
       50,
       {{b.instance, {kInfinity, 0, 0}}},
       {b.instance, {0, 0, 120}},
       130},
      {"a point at NaN",
       between,
       "Length",
       50,
       {{b.instance, {std::nan(""), 0, 0}}},
       {b.instance, {0, 0, 120}},
       130},
      {"two points whose squared distance overflows",
       between,
       "Length",
       50,
       {{a.instance, {-1e154, 0, 0}}, {b.instance, {1e154, 0, 0}}},
       {b.instance, {0, 0, 120}},
       130},
      {"two points whose farthest distance overflows",
       farthest,
       "DistanceMax",
       50,
       {{a.instance, {-1e154, 0, 0}}, {b.instance, {1e154, 0, 0}}},
       {b.instance, {0, 0, 120}},
       130},
      {"a sphere whose mass overflows",
       item,
       "Gx",
       100,
       {{ball.instance, {1e308, 0, 0}}},
       {ball.instance, {20, 0, 0}},
       120},
      {"a sphere at NaN",
       item,
       "Gx",
       100,
       {{ball.instance, {std::nan(""), 0, 0}}},
       {ball.instance, {20, 0, 0}},
       120},
  };
  for (const auto& [what, measure, parameter, value, places, elsewhere, valueElsewhere] : cases) {
    SCOPED_TRACE(what);
    // Read before the move, as the table knows the parameter but not the first dimension. The
    // comparison afterwards is exact: a failed update must not touch the number at all.
    const double shown = measure->GetDimension(0)->GetValue();
    for (const auto& [instance, shift] : places)
      instance->SetPosition(ZORMathTransformation(shift));
    EXPECT_FALSE(UpdateMeasure(measure));
    EXPECT_EQ(StateOf(measure), State::Failed);
    EXPECT_THAT(IconOf(measure), testing::EndsWith("NotValid"));
    EXPECT_NEAR(ParameterOf(measure, parameter), value / 1000, 1e-12);
    EXPECT_EQ(measure->GetDimension(0)->GetValue(), shown);

    // SetPosition replaces the position and does not add to it, so an empty transformation brings
    // a shape home. Both points must return before one of them goes elsewhere, or the expected 130
    // would not hold.
    for (const auto& [instance, shift] : places) instance->SetPosition(ZORMathTransformation());
    elsewhere.first->SetPosition(ZORMathTransformation(elsewhere.second));
    // A failed measure is not stuck: the next move makes it ready for a rebuild again.
    EXPECT_EQ(StateOf(measure), State::ToRebuild);
    ASSERT_TRUE(UpdateMeasure(measure));
    EXPECT_NEAR(ParameterOf(measure, parameter), valueElsewhere / 1000, 1e-12);
    // Puts the value back to the one in the table, which the next row with the same measure starts
    // from.
    elsewhere.first->SetPosition(ZORMathTransformation());
    ASSERT_TRUE(UpdateMeasure(measure));
  }
}

// Such a pair has no distance, and its zeros at the origin are none: an older document may hold
// one.
TEST_F(TwoPointsTest, AnElementAgainstItsOwnProductIsNotRebuiltAsAValue) {
  // The vertex belongs to the very product that is the other selection.
  measure = StoreBetween(model.Product("B.1"), model.Vertex({30, 40, 0}));
  // Kept as it is and not checked: what matters is that the failing update leaves it alone.
  const double stored = ParameterOf(measure, "Length");
  // Without a move the update would have nothing to rebuild and the refusal would not be reached.
  b.instance->Translate(ZORMathI);
  ZORApplicationFrame::GetFrame()->ForgetMessages();
  EXPECT_FALSE(UpdateMeasure(measure));
  EXPECT_EQ(StateOf(measure), State::Failed);
  EXPECT_EQ(ParameterOf(measure, "Length"), stored);
  EXPECT_THAT(ZORApplicationFrame::GetFrame()->GetMessages(),
              testing::ElementsAre(testing::Field(&ZORUserMessage::key, "MaxDistanceNoSolution")));
}

TEST_F(TwoPointsTest, AnOlderApproximateMeasureOfAProductStaysApproximate) {
  // Makes a measure look like an older one by removing its calculation mode and marking it
  // approximate, then moves B so that the update really rebuilds it. The result is the type that
  // the rebuilt dimension reports.
  const auto rebuiltType = [&](const ZORISiMeasure_var& older) {
    ZORISpecAttrAccess_var(older)->Unset("CalculationMode");
    older->SetCalculationType(ZORSiCalculationType::Approximate);
    b.instance->Translate(ZORMathK);
    EXPECT_TRUE(UpdateMeasure(older));
    return older->GetDimension(0)->GetCalcType();
  };
  // Two points are rebuilt as exact in spite of the old mark; with a product among the selections
  // the mark stays.
  EXPECT_EQ(rebuiltType(measure), ZORSiCalculationType::Exact);
  EXPECT_EQ(rebuiltType(StoreBetween(model.Vertex({0, 0, 0}), model.Product("B.1"))),
            ZORSiCalculationType::Approximate);
}

TEST_F(TwoPointsTest, ARebuiltMeasureGoesWithItsDocument) {
  b.instance->Translate(ZORMathI);
  ASSERT_TRUE(UpdateMeasure(measure));
  const ZORWeak<ZORISiMeasure> remnant = measure;
  // The handles of the fixture would keep the measure alive by themselves, so they are released
  // before the document is replaced.
  measure = nullptr;
  distance = nullptr;
  Open({});
  // The labels hold on to the measure that was drawn last.
  model.AddGeometry("Point", shapes::Point({}));
  StoreItem(model.Vertex({}));
  EXPECT_FALSE(remnant);
}

// Two segments of length 20 that start at the origin and enclose 60 degrees: the end of the
// second, (10, 17.32, 0), has a slope of the root of 3. Members are initialised in the order of
// their declaration, so the end point comes before the shape that uses it, and the measure comes
// last because it picks both edges at their midpoints.
class TwoLinesTest : public StoredMeasureTest {
 protected:
  const ZORMathPoint end{10, 10 * std::sqrt(3.0), 0};
  ZORBuiltShape fixed = model.AddGeometry("A", shapes::Segment({0, 0, 0}, {20, 0, 0}));
  ZORBuiltShape turned = model.AddGeometry("B", shapes::Segment({0, 0, 0}, end));
  ZORISiMeasure_var measure = StoreBetween(model.Edge({10, 0, 0}), model.Edge(Midpoint({}, end)));
};

TEST_F(TwoLinesTest, AnAngleKeepsTheSideFromWhichItWasLastSeen) {
  ASSERT_EQ(DimensionNamesOf(measure), (Names{"Distance between", "Angle Between"}));
  EXPECT_EQ(measure->GetDimension(0)->GetType(), DimensionType::DistanceWithAngle);
  EXPECT_NEAR(ParameterOf(measure, "Angle"), ZORPI / 3, 1e-9);

  const ZORISiDimension_var angle = measure->GetDimension(1);
  // Negating the offset puts the label on the far side of the corner, where the angle reads 360 -
  // 60 = 300 degrees, or 5 pi / 3 in the parameter. The second value of the distance stays at 60.
  const ZORMathVector otherSide = -angle->GetOffset1();
  angle->SetOffset1(otherSide, ZORNotify::No);
  ZORISiAnalysis_var(measure)->Run();
  EXPECT_NEAR(angle->GetValue(), 300, 1e-7);
  EXPECT_NEAR(ParameterOf(measure, "Angle"), 5 * ZORPI / 3, 1e-9);
  EXPECT_NEAR(measure->GetDimension(0)->GetValue2(), 60, 1e-7);

  // The label is still on the far side; the flag alone brings the angle back to 60.
  ZORResultCustomization flags = kBetweenDefaults;
  flags[BetweenFlag::SmallestAngle] = 1;
  measure->SetResultCustomization(flags);
  ZORISiAnalysis_var(measure)->Run();
  EXPECT_NEAR(angle->GetValue(), 60, 1e-7);
}

TEST_F(TwoLinesTest, MovingBothLinesTogetherLeavesTheirAngleAlone) {
  // Positions, not steps: one does not build on the one before. The half turn about the x axis
  // reverses the normal of the plane in which the lines lie, and the angle must still read 60
  // there and not 300.
  const ZORMathTransformation moves[] = {
      ZORMathTransformation({50, 0, 0}),
      ZORMathTransformation({-30, 40, 0}),
      ZORMathTransformation::Rotation(ZORMathK, ZORPI),
      ZORMathTransformation::Rotation(ZORMathI, ZORPI),
      ZORMathTransformation::Rotation(ZORMathI, ZORPI / 2),
      ZORMathTransformation::Rotation({1, 2, 3}, 2.5, {40, 0, -7}),
      ZORMathTransformation(),
  };
  for (const ZORMathTransformation& position : moves) {
    fixed.instance->SetPosition(position);
    turned.instance->SetPosition(position);
    // Updated once both lines have moved; in between, the angle really is another one.
    ASSERT_TRUE(UpdateMeasure(measure));
    EXPECT_NEAR(measure->GetDimension(1)->GetValue(), 60, 1e-7);
  }
}

TEST_F(BetweenBuildTest, ThePickedEndOfAnEdgeStaysTheMeasuredOneAfterAMove) {
  const auto edge = model.AddGeometry("Edge", shapes::Segment({0, 0, 0}, {10, 0, 0}));
  model.AddGeometry("Point", shapes::Point({100, 0, 0}));
  // The pick at x = 9 is nearer to the end at 10 than to the one at 0, so the distance is 100 - 10
  // = 90 mm.
  const auto measure = StoreBetween(model.Edge({9, 0, 0}), model.Vertex({100, 0, 0}),
                                    {.mode1 = ZORMeasSelectionMode::EdgeLimits});
  EXPECT_NEAR(ParameterOf(measure, "Length"), 0.090, 1e-12);
  // Translate adds up, so the edge runs from 20 to 30 and then from 40 to 50. The measured end
  // stays the far one: 100 - 30 = 70 and 100 - 50 = 50. Choosing anew from the old pick at x = 9
  // would take the start and give 80.
  for (const double expected : {0.070, 0.050}) {
    edge.instance->Translate({20, 0, 0});
    ASSERT_TRUE(UpdateMeasure(measure));
    EXPECT_NEAR(ParameterOf(measure, "Length"), expected, 1e-12);
  }
}

TEST_F(TwoLinesTest, TheAngleComesAndGoesWithItsDisplayFlag) {
  // Now parallel to the first line and 5 mm away, so there is no angle to show. Its dimension and
  // its entry in the list of display flags have to go together.
  turned.feature.SetShape(shapes::Segment({0, 5, 0}, {20, 5, 0}));
  ASSERT_TRUE(UpdateMeasure(measure));
  EXPECT_EQ(DimensionNamesOf(measure), Names{"Distance between"});
  EXPECT_EQ(DisplayFlagCountOf(measure), 1);
  EXPECT_NEAR(ParameterOf(measure, "Length"), 0.005, 1e-12);

  // The old shape brings back both the angle and its flag, on the same measure.
  turned.feature.SetShape(shapes::Segment({0, 0, 0}, end));
  ASSERT_TRUE(UpdateMeasure(measure));
  ZORISiAnalysis_var(measure)->Run();
  EXPECT_EQ(DimensionNamesOf(measure), (Names{"Distance between", "Angle Between"}));
  EXPECT_EQ(DisplayFlagCountOf(measure), 2);
  EXPECT_NEAR(measure->GetDimension(1)->GetValue(), 60, 1e-7);
}

TEST_F(BetweenBuildTest, ARebuildTiesTheSymbolOfAnInfinitePlaneToItsResultPoint) {
  model.AddSolid("Plate", shapes::Box({0, 0, 0}, {10, 10, 5}));
  const auto pin = model.AddGeometry("Pin", shapes::Point({40, 30, 25}));
  const auto measure =
      StoreBetween(model.Face({5, 5, 5}), model.Vertex({40, 30, 25}),
                   {.extent1 = ZORExtent::Infinite, .infiniteDisplayVectors = {ZORMathK}});
  // The pin goes to (50, 30, 25), well outside the 10 by 10 face. Its foot on the endless plane z
  // = 5 is (50, 30, 5), 20 mm below; the bounded face would be about 49 mm away. The first two
  // points of the symbol must follow that foot.
  pin.instance->Translate({10, 0, 0});
  ASSERT_TRUE(UpdateMeasure(measure));

  const ZORISiDimension_var distance = measure->GetDimension(0);
  EXPECT_NEAR(distance->GetValue(), 20, 1e-7);
  EXPECT_TRUE(IsNear(distance->GetEntityPoint1(), {50, 30, 5}));
  EXPECT_TRUE(IsNear(distance->GetEntityPoint2(), {50, 30, 5}));
  EXPECT_TRUE(IsNear(distance->GetEntityPoint3(), {0, 0, 0}));
}

TEST_F(BetweenBuildTest, AnAxisSystemTurnsTheParametersButNotTheDrawnPoints) {
  const auto first = model.AddGeometry("A", shapes::Point({10, 0, 0}));
  model.AddGeometry("B", shapes::Point({10, 20, 0}));
  // The x axis of this system is the y axis of the model and its origin is the first point, so the
  // second point, 20 mm along y, has the coordinates (20, 0, 0) in it. It is held by reference
  // because the same axis system is redefined below.
  auto& axis = first.part.AddAxisSystem("Turned", {{10, 0, 0}, ZORMathJ, -ZORMathI, ZORMathK});
  const auto axisPath = PathTo(axis);
  const auto measure =
      StoreBetween(model.Vertex({10, 0, 0}), model.Vertex({10, 20, 0}), {.axisSystem = axisPath});
  EXPECT_EQ(StateOf(measure), State::UpToDate);
  EXPECT_TRUE(IsNear(ParametersOf(measure, "Pt2"), {0.02, 0, 0}, 1e-12));
  EXPECT_TRUE(IsNear(ParametersOf(measure, "Dir"), {0.02, 0, 0}, 1e-12));
  // The drawn point stays in model coordinates, while the difference in the third point is given
  // in the axis system.
  EXPECT_TRUE(IsNear(measure->GetDimension(0)->GetPoint2(), {10, 20, 0}));
  EXPECT_TRUE(IsNear(measure->GetDimension(0)->GetPoint3(), {20, 0, 0}));

  // No geometry moves here, yet the measure goes out of date. The axes are no longer turned, so
  // the second point becomes (10, 20, -5) in millimetres.
  axis.SetDefinition({.origin = {0, 0, 5}});
  EXPECT_EQ(StateOf(measure), State::ToRebuild);
  ASSERT_TRUE(UpdateMeasure(measure));
  EXPECT_TRUE(IsNear(ParametersOf(measure, "Pt2"), {0.01, 0.02, -0.005}, 1e-12));
}

TEST_F(BetweenBuildTest, AMaximumDistanceIsRebuiltAsAMaximum) {
  model.AddGeometry("Floor", shapes::Polygon({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}));
  const auto roof =
      model.AddGeometry("Roof", shapes::Polygon({{0, 0, 8}, {20, 0, 8}, {20, 20, 8}, {0, 20, 8}}));
  const auto measure =
      StoreBetween(model.Face({5, 5, 0}), model.Face({5, 5, 8}), {.maximum = true});
  EXPECT_EQ(measure->GetDimension(0)->GetType(), DimensionType::DistanceWithAngle);
  EXPECT_EQ(ParameterNamesOf(measure), kMaximumParameters);

  // The faces are now 12 mm apart. For them the maximum is that gap and not the 30.7 mm between
  // opposite corners.
  roof.instance->Translate({0, 0, 4});
  ASSERT_TRUE(UpdateMeasure(measure));
  EXPECT_NEAR(ParameterOf(measure, "DistanceMax"), 0.012, 1e-7);
  EXPECT_NEAR(ParametersOf(measure, "Dir").Norm(), 0.012, 1e-7);
  EXPECT_EQ(ParameterNamesOf(measure), kMaximumParameters);
  // The measure publishes its points and direction as well, but the information service lists the
  // distance alone.
  EXPECT_EQ(ShownParametersOf(measure), Names{"DistanceMax"});
}

// The distance that is not measured has no value to publish, nor has the angle of a maximum.
TEST_F(TwoPointsTest, AMeasureTurnedToTheMaximumPublishesOnlyWhatItMeasures) {
  using enum BetweenFlag;
  // The flags change before the move, so the update rebuilds under them. B then stands at (60, 80,
  // 0), which gives 100 mm.
  measure->SetResultCustomization(ZORResultCustomization::With(MaximumDistance, Components));
  b.instance->Translate({30, 40, 0});
  ASSERT_TRUE(UpdateMeasure(measure));
  // Compared without regard to order, as the measure was built with one set of names and then
  // exchanged it for another.
  EXPECT_THAT(ParameterNamesOf(measure), testing::UnorderedElementsAreArray(kMaximumParameters));
  EXPECT_NEAR(ParameterOf(measure, "DistanceMax"), 0.1, 1e-12);
  EXPECT_TRUE(IsNear(ParametersOf(measure, "PtMax2"), {0.06, 0.08, 0}, 1e-12));

  measure->SetResultCustomization(kBetweenDefaults);
  // Undoes the first move, so the ordinary distance has to be 50 mm again and no name of the
  // maximum may remain.
  b.instance->Translate({-30, -40, 0});
  ASSERT_TRUE(UpdateMeasure(measure));
  EXPECT_THAT(ParameterNamesOf(measure), testing::UnorderedElementsAreArray(kBetweenParameters));
  EXPECT_NEAR(ParameterOf(measure, "Length"), 0.05, 1e-12);
}

}  // namespace
