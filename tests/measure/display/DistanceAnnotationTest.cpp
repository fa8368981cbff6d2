/*
 * Checks the annotation of a distance: the lines, texts and symbols drawn for given flags and
 * offsets, and the offsets stored when a handle is dragged. Make supplies a measure with one
 * dimension, and MakeHandles then links its two handles to the builder, so that a drag changes the
 * dimension. Most checks rebuild the representation first, which is why setters called without
 * notification still show their effect. Parts are addressed by position: line, extension lines,
 * leader, label, axes and, where present, the symbols of infinite elements.
 */
#include "AnnotationFixture.h"
#include "DisplayOptionsSwitch.h"
#include "MathChecks.h"
#include "TestEnvironment.h"
#include "ZORDimensionBetweenRepBuilder.h"
#include "ZORDocument.h"
#include "ZORFeature.h"
#include "ZORISiResults.h"
#include "ZORViewer.h"

namespace {

using Builder = ZORDimensionBetweenRepBuilder;
using enum BetweenFlag;

class DistanceAnnotationTest : public AnnotationTest {
 protected:
  void Make(const ZORResultCustomization& flags, const DimensionData& data = DistanceOf100()) {
    NewMeasure(ZORKelMeasureType::Between, flags);
    AddDimension(data);
  }
  void MakeHandles() {
    // The line handle can stay empty after this call, as it does for a maximum.
    Builder(dimension).CreateDistanceManipulators(&command, &line, &label);
    for (ZOR3DManipulator* handle : {line.Get(), label.Get()})
      Listen(handle, [this](ZOR3DManipulator* moved) {
        // The callback reads the members when it runs, so it works on the dimension and handles of
        // that moment.
        Builder(dimension).ApplyDistanceManipulation(moved, line, label);
      });
  }

  const ZORResultCustomization valueOnly = ZORResultCustomization::With(Distance3D);
  ZOR3DManipulator_var line;
  ZOR3DManipulator_var label;
};

TEST_F(DistanceAnnotationTest, DrawsLineExtensionsLeaderAndLabel) {
  Make(ZORResultCustomization::With(Distance3D, Components3D, SelectionName3D));
  measure->SetItemType(1, ZORSiMeasureItemType::Point);
  measure->SetItemType(2, ZORSiMeasureItemType::Edge);
  measure->SetEdgeType(2, ZORSiMeasureEdgeType::Arc);

  EXPECT_EQ(Redrawn().GetChildren().size(), 5U);
  // The line offset lifts the line to y = 20. A piece of 5 at each end comes first, then the rest
  // from 5 to 95.
  EXPECT_TRUE(DrawsSegments(
      Part(0),
      {{{{0, 20, 0}, {5, 20, 0}}}, {{{95, 20, 0}, {100, 20, 0}}}, {{{5, 20, 0}, {95, 20, 0}}}}));
  EXPECT_TRUE(IsNear(Drawn(Part(0)).faces.at(1).points.at(0), {100, 20, 0}));
  EXPECT_TRUE(DrawsSegments(Part(1), {{{{0, 0, 0}, {0, 20, 0}}}, {{{100, 0, 0}, {100, 20, 0}}}}));
  EXPECT_EQ(Drawn(Part(1)).lines.at(0).style.lineType, ZORLineType::Extension);
  // The leader runs from the line's middle, (50, 20), along the label offset (0, 10) to the label
  // at (50, 30).
  EXPECT_TRUE(DrawsSegments(Part(2), {{{{50, 20, 0}, {50, 30, 0}}}}));
  EXPECT_EQ(Label(),
            (Texts{"100.000mm", "Point on P1", "Arc on P2", "X=100.000mm  Y=0.000mm  Z=0.000mm"}));
}

// The second value carries no kind of its own. The measure's item types and selection modes decide
// whether 120 reads as an angle, is left out, or reads as a curve length, although the flags stay
// the same.
TEST_F(DistanceAnnotationTest, TheSecondValueIsAnAngleOrACurveLength) {
  DimensionData data = DistanceOf100();
  data.value2 = 120;
  Make(ZORResultCustomization::With(Distance3D, Angle3D), data);
  EXPECT_EQ(Label(), (Texts{"100.000mm", "120.000deg"}));
  for (const int side : {1, 2}) measure->SetItemType(side, ZORSiMeasureItemType::Edge);
  EXPECT_EQ(Label(), Texts{"100.000mm"});
  for (const int side : {1, 2}) measure->SetSelectionMode(side, ZORMeasSelectionMode::PickedPoint);
  EXPECT_EQ(Label(), (Texts{"100.000mm", "CL ~120.000mm"}));
}

// A measure of type Item ignores its own flags here and shows the distance, while a Between
// measure obeys them until the old options are loaded.
TEST_F(DistanceAnnotationTest, TheDimensionsOwnFlagsHoldForAThicknessAndUnderTheOldOptions) {
  const auto componentsOnly = ZORResultCustomization::With(Components3D);
  NewMeasure(ZORKelMeasureType::Item, componentsOnly);
  AddDimension(DistanceOf100());
  EXPECT_EQ(Label(), Texts{"100.000mm"});

  Make(componentsOnly);
  EXPECT_EQ(Label(), Texts{"X=100.000mm  Y=0.000mm  Z=0.000mm"});
  {
    // Any value sets it, but only from the next load on.
    const ScopedSwitch old("MEASURE_OLD_DISPLAY_OPTIONS", "0");
    EXPECT_EQ(Label(), Texts{"X=100.000mm  Y=0.000mm  Z=0.000mm"});
    ReloadDisplayOptionsSwitch();
    EXPECT_EQ(Label(), Texts{"100.000mm"});
  }
  // The switch ends with the block, but the loaded choice stays until the next load. Without this
  // call later tests would run under the old options.
  ReloadDisplayOptionsSwitch();
}

TEST_F(DistanceAnnotationTest, AnExtensionLineStartsWhereAStraightEdgeEnds) {
  DimensionData data = DistanceOf100();
  // The first side's edge now runs from (0, 0, 0) to (0, 50, 0). The dimension line at y = 20
  // meets it at (0, 20, 0), so that side gets a marker in place of an extension line.
  data.entityPoints[1] = {0, 50, 0};
  Make(valueOnly, data);
  measure->SetEdgeType(1, ZORSiMeasureEdgeType::Line);
  EXPECT_TRUE(DrawsSegments(Part(1), {{{{100, 0, 0}, {100, 20, 0}}}}));
  EXPECT_TRUE(IsNear(Drawn(Part(1)).markers.at(0).point, {0, 20, 0}));

  // At y = 80 the line lies past the edge's end, so an extension bridges the gap from 50 to 80.
  dimension->SetOffset3({0, 80, 0}, ZORNotify::No);
  EXPECT_TRUE(DrawsSegments(Part(1), {{{{0, 50, 0}, {0, 80, 0}}}, {{{100, 0, 0}, {100, 80, 0}}}}));
}

TEST_F(DistanceAnnotationTest, InfiniteElementsGetTheirSymbols) {
  DimensionData data = DistanceOf100();
  data.entityPoints[0] = {-9, 0, 0};
  Make(valueOnly, data);
  dimension->SetInfiniteDisplayVector(1, ZORMathK);
  // With just the first vector set, the symbol is a square of side 8 about the measured point,
  // perpendicular to that vector, and a line to the side's entity point.
  EXPECT_TRUE(DrawsSegments(Part(5), {{{{-4, 4, 0}, {-4, -4, 0}}},
                                      {{{-4, -4, 0}, {4, -4, 0}}},
                                      {{{4, -4, 0}, {4, 4, 0}}},
                                      {{{4, 4, 0}, {-4, 4, 0}}},
                                      {{{0, 0, 0}, {-9, 0, 0}}}}));
  // The further vectors that the first side has, and the lines that it then draws.
  for (const auto& [numbers, lines] : std::vector<std::pair<std::vector<int>, std::size_t>>{
           {{2}, 2}, {{3}, 4}, {{2, 3}, 7}, {{3, 4}, 7}, {{2, 3, 4}, 0}}) {
    // Zero vectors wipe the previous case. The first vector stays set throughout.
    for (const int number : {2, 3, 4}) dimension->SetInfiniteDisplayVector(number, {});
    for (const int number : numbers) dimension->SetInfiniteDisplayVector(number, ZORMathI);
    const ZORRep& bag = Redrawn();
    // A combination without a symbol leaves the sixth child out instead of adding an empty one.
    // The last child is then the axes part, which has no children yet, so the next check still
    // finds 0.
    ASSERT_EQ(bag.GetChildren().size(), lines == 0 ? 5U : 6U);
    EXPECT_EQ(bag.GetChildren().back()->GetChildren().size(), lines);
  }
  dimension->SetAxisVector(2, {0, 0, 3});
  dimension->SetShowAxisVector(2, 1);
  // The axis runs 200 to either side of the second point, whatever the length of its vector, here
  // 3.
  EXPECT_TRUE(DrawsSegments(Part(4), {{{{100, 0, -200}, {100, 0, 200}}}}));
}

TEST_F(DistanceAnnotationTest, AMaximumJoinsItsOwnPointsAndHasOnlyALabelHandle) {
  Make(ZORResultCustomization::With(MaximumDistance, Distance3D), {.labelOffset = {0, 10, 0}});
  // The maximum has its own value and points, while the dimension's ordinary points all stay at
  // the origin. The label sits at the middle of (0, 0) and (30, 40) plus its offset: (15, 20) +
  // (0, 10) = (15, 30).
  dimension->SetDistancesMax(50);
  dimension->SetPointsDistMax({0, 0, 0}, {30, 40, 0});
  EXPECT_EQ(Label(), Texts{"50.000mm"});
  EXPECT_TRUE(DrawsSegments(Part(1), {}));
  EXPECT_TRUE(IsNear(LabelAnchor(), {15, 30, 0}));

  Builder(dimension).CreateDistanceManipulators(&command, nullptr, &label);
  MakeHandles();
  EXPECT_FALSE(line);
  label->DragTo(label->GetPosition().origin + ZORMathVector(3, 4, 0));
  EXPECT_TRUE(IsNear(LabelAnchor(), {18, 34, 0}));
}

TEST_F(DistanceAnnotationTest, PartsKeepTheirPlacesWhenThereIsLittleToDraw) {
  Make({});
  EXPECT_EQ(Redrawn().GetChildren().size(), 5U);
  EXPECT_TRUE(DrawsSegments(Redrawn(), {}));

  // Both points coincide here, so the line part shrinks to one child, yet the value is still
  // written.
  Make(valueOnly, {.value = 5e-7});
  EXPECT_EQ(Label(), Texts{"0.000mm"});
  EXPECT_EQ(Part(0).GetChildren().size(), 1U);
  // One undefined coordinate in the label offset is enough to drop the text, but the child keeps
  // its place.
  dimension->SetOffset2({kUndefinedValue, 0, 0}, ZORNotify::No);
  EXPECT_EQ(Redrawn().GetChildren().size(), 5U);
  EXPECT_EQ(Label(), Texts{});
}

TEST_F(DistanceAnnotationTest, DragsAreStoredInTheSpaceOfTheUIActiveObject) {
  Make(valueOnly);
  const ZORMathTransformation toViewer = ActivateMovedProduct();
  MakeHandles();
  line->DragTo(toViewer * ZORMathPoint(70, 35, 9));
  // Of the local point (70, 35, 9) just the 35 across the line is kept; the 70 along it and the 9
  // out of the plane are dropped.
  EXPECT_TRUE(IsNear(dimension->GetOffset3(), {0, 35, 0}));
  // This reads the dimension's kept representation without a rebuild, so the drag itself must have
  // updated it. The label follows the line to 35 + 10 = 45.
  EXPECT_TRUE(IsNear(Drawn(*dimension->GetRep()).texts.at(0).point, {50, 45, 0}));

  label->DragTo(toViewer * ZORMathPoint(53, 39, 9));
  // The label offset counts from the line's middle: (53, 39) - (50, 35) = (3, 4).
  EXPECT_TRUE(IsNear(dimension->GetOffset2(), {3, 4, 0}));
  EXPECT_TRUE(IsNear(dimension->GetOffset3(), {0, 35, 0}));
}

struct Section : ZORFeature, ZORISiSectionResult {
  void AddMeasure(const ZORISpecObject_var&, ZORNotify) override {}
  void RemoveMeasure(const ZORISpecObject_var&, ZORNotify) override {}
  ZORViewer* GetViewer() override { return viewer; }

  ZORViewer_var viewer = MakeRef<ZOR3DViewer>();
};

TEST_F(DistanceAnnotationTest, TheLabelOfAMeasureOnASectionMovesAcrossTheSectionsOwnView) {
  ZORDocumentObject::RegisterType<Section>("SECTION_RESULT");
  auto& section = model.Document()->Create<Section>("SECTION_RESULT", "Section");
  // The view looks along X, so a drag moves the label in Y and Z alone. Of the target (57, 33, 4)
  // the 57 is lost and the label keeps x = 50.
  section.viewer->GetMain3DViewpoint().SetDirections(ZORMathI, ZORMathK);
  Make(valueOnly);
  measure->SetFather(&section);
  MakeHandles();
  label->DragTo({57, 33, 4});
  EXPECT_TRUE(IsNear(LabelAnchor(), {50, 33, 4}));
}

}  // namespace
