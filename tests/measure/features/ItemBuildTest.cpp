/*
 * Stores measures of single items, thicknesses and three-point angles in a test model, then checks
 * that their dimensions, published parameters and state follow the geometry. The usual path is to
 * store a measure, change a shape, a position or the visibility of an element, call UpdateMeasure
 * and read the results again. Dimensions are compared in millimetres and degrees but parameters in
 * metres and radians, so an expected length differs by a factor of 1000 between the two. Handles
 * taken before a rebuild are often read after it, which proves that the objects were reused and
 * not replaced.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "FeatureChecks.h"
#include "LifeCycleObject.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelMeasureExt.h"
#include "ZORMeasureComputation.h"
#include "ZORRecordingRender.h"
#include "ZORUndoHistory.h"

namespace {

using ItemBuildTest = StoredMeasureTest;

// The order is that of the dimension indices used below: 0 is the length, 1 the radius and 2 the
// angle.
const Names kArcDimensions = {"Length", "Radius", "Angle"};
const Names kArcParameters =
    Expanded({"Length", "Angle", "Radius", "Diameter", "Pt1*", "Pt2*", "Center*"});

// The result code of GetItemType is dropped, so NotAcceptable is what comes back when the call
// writes nothing.
ZORSiMeasureItemType ItemTypeOf(const ZORISiMeasure_var& measure) {
  auto type = ZORSiMeasureItemType::NotAcceptable;
  measure->GetItemType(1, type);
  return type;
}

// The arc must be declared before the measure: members are initialised in order of declaration,
// and the edge has to exist before model.Edge can pick it. The pick point lies 9.9 mm from the
// origin, close to the arc of radius 10.
class ArcItemTest : public StoredMeasureTest {
 protected:
  ZORBuiltShape arc = model.AddGeometry("Arc", QuarterCircle(10));
  ZORISiMeasure_var measure = StoreItem(model.Edge({7, 7, 0}));
};

TEST_F(ArcItemTest, AnArcHasALengthARadiusAndAnAngle) {
  ASSERT_EQ(DimensionNamesOf(measure), kArcDimensions);
  // A quarter of the circumference: 2 * pi * 10 / 4 = 5 * pi, about 15.7 mm.
  EXPECT_NEAR(measure->GetDimension(0)->GetValue(), 5 * ZORPI, 1e-7);
  const ZORISiDimension_var radius = measure->GetDimension(1);
  EXPECT_NEAR(radius->GetValue(), 10, 1e-7);
  // The radius carries the angle of the arc as its second value, equal to the value of dimension
  // 2.
  EXPECT_NEAR(radius->GetValue2(), 90, 1e-7);
  EXPECT_NEAR(radius->GetArcOffset(), -2.5, 1e-7);
  EXPECT_NEAR(measure->GetDimension(2)->GetValue(), 90, 1e-7);

  EXPECT_EQ(ParameterNamesOf(measure), kArcParameters);
  EXPECT_NEAR(ParameterOf(measure, "Diameter"), 0.02, 1e-10);
  EXPECT_EQ(ShownParametersOf(measure), Expanded({"Radius", "Center*"}));
}

// However far an element goes, its values stay values: only the marker of an undefined value is
// none.
TEST_F(ArcItemTest, AnArcMovedFarAwayKeepsItsLabels) {
  const std::vector<std::string> near = GetDrawnTextLines(measure);
  // 1e38 still fits in a float, whose largest value is about 3.4e38, while 1e50 needs a double. A
  // value narrowed on its way to the label would be lost in the second pass.
  for (const double far : {1e38, 1e50}) {
    arc.instance->SetPosition(ZORMathTransformation({far, 0, 0}));
    ASSERT_TRUE(UpdateMeasure(measure)) << far;
    EXPECT_NEAR(ParameterOf(measure, "Radius"), 0.01, 1e-10) << far;
    const std::vector<std::string> labels = GetDrawnTextLines(measure);
    ASSERT_EQ(labels.size(), near.size()) << far;
    EXPECT_THAT(labels, testing::Contains("R=10mm")) << far;
    const auto x =
        std::ranges::find_if(labels, [](const auto& line) { return line.starts_with("x="); });
    // The iterator is dereferenced below, so the test has to stop here if no label starts with
    // "x=".
    ASSERT_NE(x, labels.end()) << far;
    EXPECT_DOUBLE_EQ(std::stod(x->substr(2)), far);
  }
}

TEST_F(ArcItemTest, DimensionsAndParametersFollowTheKindOfEdge) {
  arc.feature.SetShape(shapes::Segment({0, 0, 0}, {30, 40, 0}));
  ASSERT_TRUE(UpdateMeasure(measure));
  EXPECT_EQ(DimensionNamesOf(measure), Names{"Length"});
  EXPECT_EQ(DisplayFlagCountOf(measure), 1);
  EXPECT_EQ(ParameterNamesOf(measure), Expanded({"Length", "Pt1*", "Pt2*", "Dir*"}));
  // The unit direction is (30, 40, 0) / 50 = (0.6, 0.8, 0). Its components are published as
  // lengths, and the step from millimetres to metres makes 0.0006 and 0.0008 of them.
  EXPECT_TRUE(IsNear(ParametersOf(measure, "Dir"), {0.0006, 0.0008, 0}, 1e-12));

  arc.feature.SetShape(QuarterCircle(20));
  ASSERT_TRUE(UpdateMeasure(measure));
  EXPECT_EQ(DimensionNamesOf(measure), kArcDimensions);
  // Only the set of names is compared. Length, Pt1 and Pt2 lived through the segment, while the
  // other names had gone and were published anew, so the order may differ from kArcParameters.
  EXPECT_THAT(ParameterNamesOf(measure), testing::UnorderedElementsAreArray(kArcParameters));
  EXPECT_NEAR(ParameterOf(measure, "Radius"), 0.02, 1e-10);
}

TEST_F(ArcItemTest, AnArcThatIsTurnedOverKeepsItsAngleAndAlsoItsReflexOne) {
  arc.instance->SetPosition(ZORMathTransformation::Rotation(ZORMathI, ZORPI));
  ASSERT_TRUE(UpdateMeasure(measure));
  EXPECT_NEAR(ParameterOf(measure, "Angle"), ZORPI / 2, 1e-9);

  const ZORISiDimension_var angle = measure->GetDimension(2);
  // With the offset negated and the arc turned back, the rebuild measures the other side of the
  // same two lines: 360 - 90 = 270 degrees, or 3 * pi / 2. The second value of the radius does not
  // follow this choice and stays 90.
  angle->SetOffset1(-angle->GetOffset1(), ZORNotify::No);
  arc.instance->SetPosition({});
  ASSERT_TRUE(UpdateMeasure(measure));
  EXPECT_NEAR(ParameterOf(measure, "Angle"), 3 * ZORPI / 2, 1e-9);
  EXPECT_NEAR(measure->GetDimension(1)->GetValue2(), 90, 1e-7);
}

// A rebuild adds just the dimension that is missing. The old radius handle reads the new value 20
// and its hidden flag survives, whereas the angle made in place of the removed one starts out
// shown.
TEST_F(ArcItemTest, ARadiusWithoutItsAngleIsReused) {
  const ZORISiDimension_var radius = measure->GetDimension(1);
  measure->SetShowDim(1, false, ZORNotify::No);
  LifeCycleObject_var(measure->GetDimension(2))->remove();
  arc.feature.SetShape(QuarterCircle(20));
  ASSERT_TRUE(UpdateMeasure(measure));

  EXPECT_EQ(DimensionNamesOf(measure), kArcDimensions);
  EXPECT_NEAR(radius->GetValue(), 20, 1e-7);
  EXPECT_FALSE(measure->GetShowDim(1));
  EXPECT_TRUE(measure->GetShowDim(2));
}

TEST_F(ArcItemTest, WithoutASelectionOrAResultNothingIsStored) {
  ZORMeasureComputation nothing;
  nothing.InitItem({}, {}, ZORMeasureItemMode::ByItemType, {}, {}, nullptr, false);
  nothing.Compute();
  EXPECT_EQ(ZORKelMeasureExt().BuildFromItemCommand(measure, {}, nothing), E_FAIL);

  measure->SetSelection(1, nullptr);
  // The measure is marked as due by hand, so that UpdateMeasure has a rebuild to attempt. Its
  // failure leaves the item type and the parameters of the last good result in place.
  ZORKelMeasFeatServices::SetMeasureNotUptodate(measure);
  EXPECT_FALSE(UpdateMeasure(measure));
  EXPECT_EQ(ItemTypeOf(measure), ZORSiMeasureItemType::Edge);
  EXPECT_EQ(ParameterNamesOf(measure), kArcParameters);
}

TEST_F(ArcItemTest, RemovalGoesFromTheLastDimensionToTheMeasureAndCanBeUndone) {
  EventLog events(model.Document());
  // The transaction makes one undo step of the four deletions, which is why a single Undo brings
  // back the measure with its dimensions, flags and parameters.
  ZORTransaction removal(*model.Document(), "Delete");
  LifeCycleObject_var(measure)->remove();
  removal.Commit();
  EXPECT_EQ(events.Take(),
            (Names{"delete Angle", "delete Radius", "delete Length", "delete MEASURE"}));

  ASSERT_TRUE(model.Document()->GetHistory().Undo());
  EXPECT_EQ(DimensionNamesOf(measure), kArcDimensions);
  EXPECT_EQ(DisplayFlagCountOf(measure), 3);
  EXPECT_EQ(ParameterNamesOf(measure), kArcParameters);

  // Empties the log of what the undo reported, so that the next Take sees the effect of remove(1)
  // alone.
  events.Take();
  LifeCycleObject_var(measure)->remove(1);
  EXPECT_EQ(events.Take(), Names());
}

TEST_F(ItemBuildTest, AVolumeThatBecomesASurfaceGetsANewDimensionAndKeepsItsParameters) {
  const auto block = model.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 20, 30}));
  const auto measure = StoreItem(PathTo(block.feature));
  EXPECT_EQ(DimensionNamesOf(measure), Names{"Volume"});
  EXPECT_NEAR(ParameterOf(measure, "Volume"), 6000e-9, 1e-15);
  // This handle is kept across the change of shape. It first reads the area of the whole box, 2 *
  // (200 + 300 + 600) = 2200 square millimetres, and later the 10 by 20 polygon, 200.
  const ZORIRhuParm_var area = FindPublishedParameter(measure, "Area");
  EXPECT_NEAR(area->Value(), 2200e-6, 1e-12);

  block.feature.SetShape(shapes::Polygon({{0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {0, 20, 0}}));
  ASSERT_TRUE(UpdateMeasure(measure));
  ASSERT_EQ(measure->GetNbDimensions(), 1);
  EXPECT_EQ(measure->GetDimension(0)->GetType(), DimensionType::Surface);
  EXPECT_EQ(DisplayFlagCountOf(measure), 1);
  EXPECT_NEAR(area->Value(), 200e-6, 1e-12);
  EXPECT_FALSE(FindPublishedParameter(measure, "Volume"));
}

TEST_F(ItemBuildTest, AFaceIsPublishedInItsAxisSystemAndDrawnWhereItIs) {
  const auto plate = model.AddSolid("Plate", shapes::Box({0, 0, 0}, {20, 10, 5}));
  const auto axis = PathTo(plate.part.AddAxisSystem("Top", {.origin = {10, 0, 5}}));
  const auto measure = StoreItem(model.Face({10, 5, 5}), {.axisSystem = axis});

  EXPECT_EQ(DimensionNamesOf(measure), Names{"Plane"});
  EXPECT_TRUE(IsNear(measure->GetDimension(0)->GetSurfaceCOfG(), {10, 5, 5}));
  EXPECT_EQ(ParameterNamesOf(measure), Expanded({"Area", "Perimeter", "G*"}));
  EXPECT_NEAR(ParameterOf(measure, "Area"), 0.0002, 1e-12);
  EXPECT_NEAR(ParameterOf(measure, "Perimeter"), 0.06, 1e-10);
  // The centre (10, 5, 5) minus the origin (10, 0, 5) of the axis system gives (0, 5, 0), in
  // metres (0, 0.005, 0). The dimension above keeps model coordinates, because it is drawn there.
  EXPECT_TRUE(IsNear(ParametersOf(measure, "G"), {0, 0.005, 0}, 1e-10));
  ZORMathPlane plane;
  ASSERT_EQ(measure->GetPlaneEquation(plane), S_OK);
  EXPECT_TRUE(plane.GetNormal().IsParallel(ZORMathK));
  // The face lies at z = 5 in the model, but the axis system has its origin in that plane, so the
  // distance is 0.
  EXPECT_NEAR(plane.SignedDistanceTo({}), 0, 1e-9);
}

TEST_F(ItemBuildTest, AThicknessIsLockedAndItsComponentsFollowTheAxisSystem) {
  const auto plate = model.AddSolid("Plate", shapes::Box({0, 0, 0}, {20, 10, 5}));
  const auto axis = PathTo(plate.part.AddAxisSystem("Up", {{}, ZORMathK, ZORMathI, ZORMathJ}));
  const auto measure =
      StoreThickness(model.Body({10, 5, 5}), {10, 4, 5}, -ZORMathK, {.axisSystem = axis});

  EXPECT_EQ(DimensionNamesOf(measure), Names{"Thickness"});
  EXPECT_TRUE(IsNear(measure->GetDimension(0)->GetPoint3(), {0, 0, -5}, 1e-4));
  // The first axis of the system is the model's z, so the vector (0, 0, -5) has its whole length
  // in the first component.
  EXPECT_TRUE(IsNear(ParametersOf(measure, "Dir"), {-0.005, 0, 0}, 1e-7));
  EXPECT_EQ(ShownParametersOf(measure), Expanded({"Length", "Pt1*", "Dir*"}));
  EXPECT_EQ(IconOf(measure), "I_MeasureItemNodeLocked");
  EXPECT_FALSE(UpdateMeasure(measure));
}

TEST_F(ItemBuildTest, AnAngleThroughThreePointsFollowsEachOfThem) {
  model.AddGeometry("First", shapes::Point({10, 0, 0}));
  model.AddGeometry("Vertex", shapes::Point({0, 0, 0}));
  const auto third = model.AddGeometry("Third", shapes::Point({0, 10, 0}));
  const auto measure = StoreThreePointAngle(model.Vertex({10, 0, 0}), model.Vertex({0, 0, 0}),
                                            model.Vertex({0, 10, 0}));
  EXPECT_EQ(DimensionNamesOf(measure), Names{"Angle"});
  EXPECT_NEAR(ParameterOf(measure, "Angle"), ZORPI / 2, 1e-9);

  // Moves the third point to (10, 10, 0). Seen from the vertex at the origin it now stands at 45
  // degrees to the first point.
  third.instance->Translate({10, 0, 0});
  EXPECT_EQ(StateOf(measure), State::ToRebuild);
  ASSERT_TRUE(UpdateMeasure(measure));
  EXPECT_NEAR(ParameterOf(measure, "Angle"), ZORPI / 4, 1e-9);
  EXPECT_TRUE(IsNear(ParametersOf(measure, "Pt2"), {0, 0, 0}));
  EXPECT_TRUE(IsNear(ParametersOf(measure, "Pt3"), {0.01, 0.01, 0}, 1e-12));
  EXPECT_EQ(StateOf(measure), State::UpToDate);
}

TEST_F(ItemBuildTest, AMeasureOfAProductFollowsTheShapeOfItsParts) {
  const auto block = model.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 10, 10}));
  const auto measure = StoreItem(model.Product());
  block.feature.SetShape(shapes::Box({0, 0, 0}, {10, 10, 30}));
  EXPECT_EQ(StateOf(measure), State::ToRebuild);
  ASSERT_TRUE(UpdateMeasure(measure));
  EXPECT_NEAR(ParameterOf(measure, "Volume"), 3000e-9, 1e-12);

  block.feature.Delete();
  // A failed update keeps the last good volume; the state alone tells that it is out of date.
  EXPECT_FALSE(UpdateMeasure(measure));
  EXPECT_NEAR(ParameterOf(measure, "Volume"), 3000e-9, 1e-12);
  EXPECT_NE(StateOf(measure), State::UpToDate);
}

TEST_F(ItemBuildTest, AMeasureOfShownElementsFollowsHiding) {
  model.AddSolid("Small", shapes::Box({0, 0, 0}, {10, 10, 10}));
  const auto large = model.AddSolid("Large", shapes::Box({20, 0, 0}, {40, 10, 10}));
  const auto all = StoreItem(model.Product());
  const auto shown = StoreItem(model.Product());
  ZORKelMeasFeatServices::SetMeasShownElemsStatus(shown, 1);
  ASSERT_TRUE(UpdateMeasure(shown));

  large.instance->SetHidden(true);
  EXPECT_EQ(StateOf(shown), State::ToRebuild);
  ASSERT_TRUE(UpdateMeasure(shown));
  EXPECT_NEAR(ParameterOf(shown, "Volume"), 1000e-9, 1e-12);
  // This measure is rebuilt while Large is hidden, to show that it still counts 1000 + 2000 cubic
  // millimetres without the shown-only status.
  ZORKelMeasFeatServices::SetMeasureNotUptodate(all);
  ASSERT_TRUE(UpdateMeasure(all));
  EXPECT_NEAR(ParameterOf(all, "Volume"), 3000e-9, 1e-12);
}

}  // namespace
