/*
 * Builds angle dimensions and checks the label, the arc and the lines that are drawn. Make creates
 * a measure and its dimension; MakeHandles then adds the handles for arc and label and routes
 * their moves to ApplyAngleManipulation. Arc and ArcMiddle read the arc out of the drawing afresh,
 * so they follow a drag or a changed offset. Where a product is activated, the tests do it before
 * MakeHandles and give drag targets in viewer coordinates.
 */
#include <cmath>

#include "AnnotationFixture.h"
#include "MathChecks.h"
#include "ZORDimensionBetweenRepBuilder.h"

namespace {

using Builder = ZORDimensionBetweenRepBuilder;

class AngleAnnotationTest : public AnnotationTest {
 protected:
  void Make(const DimensionData& data, bool smallestAngle = false) {
    ZORResultCustomization flags{};
    flags[BetweenFlag::SmallestAngle] = smallestAngle ? 1 : 0;
    NewMeasure(ZORKelMeasureType::Between, flags);
    AddDimension(data);
  }
  void MakeHandles() {
    Builder(dimension).CreateAngleManipulators(&command, &arc, &label);
    for (ZOR3DManipulator* handle : {arc.Get(), label.Get()})
      Listen(handle, [this](ZOR3DManipulator* moved) {
        // Both handles are passed whichever was moved, since dragging the arc takes the label
        // along.
        Builder(dimension).ApplyAngleManipulation(moved, arc, label);
      });
  }
  ZORArcCircle Arc() const {
    return Part(0).GetChildren().at(2)->As<ZOR3DArcCircleRep>()->GetArc();
  }
  // Half the end angle is the middle because the arc starts at angle 0.
  ZORMathPoint ArcMiddle() const { return Arc().PointAt(Arc().endAngle / 2); }

  // At 20 from the origin and 30 degrees, on the bisector of AngleOf60; the next point is its
  // mirror image through the vertex.
  const ZORMathPoint onArc{std::sqrt(300), 10, 0};
  const ZORMathPoint beyondVertex{-std::sqrt(300), -10, 0};
  ZOR3DManipulator_var arc;
  ZOR3DManipulator_var label;
};

TEST_F(AngleAnnotationTest, ExtensionLinesBridgeWhatTheElementsLeaveOpen) {
  DimensionData data = AngleOf60();
  const ZORMathVector second(0.5, std::sqrt(0.75), 0);
  // The first element covers 4 to 12 of a leg that must reach the arc at 20, which leaves 0 to 4
  // and 12 to 20 to be drawn. The second covers -5 to 30 and leaves nothing.
  data.entityPoints = {
      {{12, 0, 0}, {4, 0, 0}, ZORMathPoint(second * -5), ZORMathPoint(second * 30)}};
  Make(data);
  EXPECT_EQ(Label(), Texts{"60.000deg"});
  EXPECT_TRUE(DrawsSegments(Part(0), {{{{20, 0, 0}, ZORMathPoint(second * 20)}}}));
  EXPECT_TRUE(DrawsSegments(Part(1), {{{{0, 0, 0}, {4, 0, 0}}}, {{{12, 0, 0}, {20, 0, 0}}}}));
  // As overlays the lines are drawn whole, to the arc or to the far end of the element, whichever
  // lies further: 20 and 30.
  dimension->SetLeaderLineOverlays(1, 1);
  EXPECT_TRUE(DrawsSegments(Part(1),
                            {{{{0, 0, 0}, {20, 0, 0}}}, {{{0, 0, 0}, ZORMathPoint(second * 30)}}}));
}

TEST_F(AngleAnnotationTest, DraggedThroughTheVertexItBecomesItsReflexAngleAndBack) {
  Make(AngleOf60());
  ZORKelMeasureResultTable table;
  table.At(ZORMeasParamRhu::Angle) = {ZORKelMeasureResultTable::kValid, 60};
  measure->PublishResultParameters(table);
  MakeHandles();

  arc->DragTo(beyondVertex);
  EXPECT_EQ(Label(), Texts{"300.000deg"});
  EXPECT_TRUE(IsNear(ArcMiddle(), beyondVertex));
  EXPECT_TRUE(IsNear(dimension->GetOffset1(), -ZORMathK));
  // The parameter is in radians: 300 degrees are 5 * pi / 3.
  EXPECT_NEAR(ParameterOf(measure, "Angle"), 5 * ZORPI / 3, 1e-12);
  EXPECT_TRUE(IsNear(label->GetPosition().origin, beyondVertex));

  arc->DragTo(onArc);
  EXPECT_EQ(Label(), Texts{"60.000deg"});
  EXPECT_TRUE(IsNear(ArcMiddle(), onArc));
}

TEST_F(AngleAnnotationTest, TheSmallestAngleShrinksOntoTheVertexInstead) {
  Make(AngleOf60(), true);
  const ZORMathTransformation toViewer = ActivateMovedProduct();
  MakeHandles();
  arc->DragTo(toViewer * beyondVertex);
  EXPECT_EQ(Label(), Texts{"60.000deg"});
  // The arc stops at a radius of 0.01 instead of crossing the vertex, while the handle stays where
  // it was dropped.
  EXPECT_NEAR(Arc().radius, 0.01, 1e-12);
  EXPECT_TRUE(IsNear(arc->GetPosition().origin, toViewer * beyondVertex));

  measure->SetItemType(1, ZORSiMeasureItemType::AngleThreePoints);
  // For three points the smallest-angle flag no longer applies, so the same position reads 360 -
  // 60.
  dimension->SetShowValue(false, ZORNotify::No);
  EXPECT_EQ(Label(), Texts{"300.000deg"});
}

TEST_F(AngleAnnotationTest, AnAbsoluteArcPointBecomesAnOffsetWhereverTheUIActiveObjectStands) {
  const double side = std::sqrt(50);
  Make({.type = ZORKelDimensionType::Angle,
        .value = 90,
        .points = {{{15, 0, 0}, {5, 10, 0}, {5, 0, 0}}},
        .lineOffset = {5 + side, side, 0}});
  EXPECT_TRUE(IsNear(ArcMiddle(), {5 + side, side, 0}));
  const ZORMathTransformation toViewer = ActivateMovedProduct();
  MakeHandles();
  // The arc point less the vertex (5, 0, 0); the arc itself stays put.
  EXPECT_TRUE(IsNear(dimension->GetOffset3(), {side, side, 0}));
  EXPECT_TRUE(IsNear(ArcMiddle(), {5 + side, side, 0}));

  label->DragTo(toViewer * ZORMathPoint(8 + side, 4 + side, 0));
  EXPECT_TRUE(IsNear(dimension->GetOffset2(), {3, 4, 0}));
}

// The arcs command stores its arc point as an offset from the vertex, which is parallel to the
// initial direction, also when the bisector runs through the origin.
TEST_F(AngleAnnotationTest, AnOffsetAlongTheBisectorIsReadAsAnOffsetWhateverTheSmallestAngle) {
  // The ends lie 10 from the vertex (0, -20, 0), at 30 and 150 degrees, hence 120 degrees and a
  // length of 10 * 2 * pi / 3 = 20.944. Read as a point, (0, 10, 0) would lie 30 from the vertex;
  // as an offset it gives radius 10 and the middle (0, -10, 0).
  const double half = 10 * std::sqrt(0.75);
  for (const bool smallestAngle : {false, true}) {
    Make({.type = ZORKelDimensionType::Angle,
          .command = ZORKelMeasureCmdType::Arcs,
          .calculation = ZORSiCalculationType::Approximate,
          .value = 120,
          .value2 = 20 * ZORPI / 3,
          .points = {{{half, -15, 0}, {-half, -15, 0}, {0, -20, 0}}},
          .lineOffset = {0, 10, 0}},
         smallestAngle);
    dimension->SetInitialDirection({0, 10, 0});
    dimension->SetOffset3({0, 10, 0}, ZORNotify::No);
    EXPECT_EQ(Label(), (Texts{"~20.944mm", "~120.000deg"}));
    EXPECT_NEAR(Arc().radius, 10, 1e-9);
    EXPECT_TRUE(IsNear(ArcMiddle(), {0, -10, 0}));
  }
}

TEST_F(AngleAnnotationTest, AHalfCircleLiesOnTheSideOfItsArcPointWhicheverWayTheNormalPoints) {
  struct Case {
    ZORMathVector normal;
    double degrees;
    ZORMathPoint end;
  };
  // The last two are half circles as rounding leaves them.
  for (const auto& [normal, degrees, end] :
       {Case{ZORMathK, 180, {-10, 0, 0}}, Case{-ZORMathK, 180, {-10, 0, 0}},
        Case{ZORMathK, 180 + 1e-13, {-10, 0, 0}}, Case{ZORMathK, 180, {-10, 0, 2e-5}}}) {
    // Opposite legs span no plane, so the sign of the normal must not decide the side; the arc
    // point (0, 7, 0) does.
    Make({.type = ZORKelDimensionType::Angle,
          .value = degrees,
          .points = {{{10, 0, 0}, end, {0, 0, 0}}},
          .normal = normal,
          .lineOffset = {0, 7, 0}});
    EXPECT_TRUE(IsNear(ArcMiddle(), {0, 7, 0}));
    EXPECT_GT(Drawn(Part(0)).faces.at(0).points.at(1).y, 0);
  }
}

TEST_F(AngleAnnotationTest, TheArcsCommandAddsTheLengthAndNoAngleDrawsNothing) {
  DimensionData data = AngleOf60();
  data.command = ZORKelMeasureCmdType::Arcs;
  data.calculation = ZORSiCalculationType::Approximate;
  // The length for a radius of 10, although AngleOf60 is drawn at 20: the label shows the length
  // it is given.
  data.value2 = 10 * ZORPI / 3;
  Make(data);
  EXPECT_EQ(Label(), (Texts{"~10.472mm", "~60.000deg"}));
  dimension->SetOffset2({0, kUndefinedValue, 0}, ZORNotify::No);
  EXPECT_EQ(Redrawn().GetChildren().size(), 5U);
  dimension->SetValue(0);
  EXPECT_TRUE(Redrawn().GetChildren().empty());
}

}  // namespace
