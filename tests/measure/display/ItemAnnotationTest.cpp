/*
 * Checks the annotations of single items: radii and arcs with their three handles, then lengths,
 * points, surfaces and volumes with one. Make builds the measure and its dimension, and
 * MakeArcHandles links the arc handles to the builder, so that a drag writes offsets back to the
 * dimension from which the next drawing is made. Whether a value or centre is shown depends on the
 * measure's flags for the Item command and on the dimension's own flags for the Arcs command.
 */
#include <algorithm>
#include <cmath>

#include "AnnotationFixture.h"
#include "MathChecks.h"
#include "ZORDimensionItemRepBuilder.h"
#include "ZORKelMeasFeatServices.h"

namespace {

using Builder = ZORDimensionItemRepBuilder;
using Flags = ZORResultCustomization;
using enum ZORKelDimensionType;

class ItemAnnotationTest : public AnnotationTest {
 protected:
  // Overrides the command, so data made for another command can be passed. A test of the Arcs
  // command has to build its measure itself.
  void Make(DimensionData data, const Flags& flags = Flags::With(ItemFlag::ArcRadius)) {
    data.command = ZORKelMeasureCmdType::Item;
    NewMeasure(ZORKelMeasureType::Item, flags);
    AddDimension(data);
  }
  void MakeArcHandles() {
    Builder(dimension).CreateArcManipulators(&command, rotation, translation, label);
    for (ZOR3DManipulator* handle : {rotation.Get(), translation.Get(), label.Get()})
      Listen(handle, [this](ZOR3DManipulator* moved) {
        Builder(dimension).ApplyArcManipulation(moved, rotation, translation, label);
      });
  }
  // A negative distance gives the point on the far side of the centre.
  static ZORMathPoint OnBisector(double distance) {
    return ZORMathPoint(ZORMathVector(1, 1, 0).Normalized() * distance);
  }

  ZOR3DManipulator_var rotation;
  ZOR3DManipulator_var translation;
  ZOR3DManipulator_var label;
};

TEST_F(ItemAnnotationTest, ARadiusShowsWhatItsMeasureAsksFor) {
  Make(RadiusOf10(),
       Flags::With(ItemFlag::ArcCenterPoint, ItemFlag::ArcRadius, ItemFlag::ArcDiameter));
  EXPECT_EQ(Redrawn().GetChildren().size(), 6U);
  // With both flags set the radius wins, and the diameter appears just when it is asked for alone.
  // The centre adds its three coordinates.
  EXPECT_EQ(Label(), (Texts{"R=10.000mm", "x=0.000mm", "y=0.000mm", "z=0.000mm"}));
  EXPECT_TRUE(IsNear(LabelAnchor(), OnBisector(7.5)));
  EXPECT_TRUE(DrawsSegments(Redrawn(), {{{{0, 0, 0}, OnBisector(10)}}}));

  measure->SetResultCustomization(Flags::With(ItemFlag::ArcDiameter));
  EXPECT_EQ(Label(), Texts{"D=20.000mm"});
  // An arc of a tenth of a degree draws nothing at all, not even empty parts.
  dimension->SetValue2(0.1);
  EXPECT_TRUE(Redrawn().GetChildren().empty());
}

// The arcs command keeps its choices on the dimension: the value, as a radius or in its place as a
// diameter, and the centre, which takes its mark along.
TEST_F(ItemAnnotationTest, AnArcsRadiusDrawsOnlyWhatItsCommandLeavesOn) {
  DimensionData data = RadiusOf10();
  data.command = ZORKelMeasureCmdType::Arcs;
  // The measure gets no flags, so what is drawn below can come just from the dimension.
  NewMeasure(ZORKelMeasureType::ArcThreePoints, {});
  AddDimension(data);
  const struct {
    bool value;
    bool asRadius;
    bool centre;
    Texts label;
  } cases[] = {
      {true, true, true, {"R=10.000mm", "x=0.000mm", "y=0.000mm", "z=0.000mm"}},
      {true, false, true, {"D=20.000mm", "x=0.000mm", "y=0.000mm", "z=0.000mm"}},
      {false, true, true, {"x=0.000mm", "y=0.000mm", "z=0.000mm"}},
      {true, true, false, {"R=10.000mm"}},
      {true, false, false, {"D=20.000mm"}},
  };
  const auto marksCentre = [&] {
    const ZORRecordingRender drawn = Drawn(Redrawn());
    return std::ranges::any_of(drawn.markers, [](const auto& marker) {
      return IsNear(marker.point, {0, 0, 0});
    });
  };
  // Within this loop `label` means the expected texts and hides the handle of the same name.
  for (const auto& [value, asRadius, centre, label] : cases) {
    dimension->SetShowValue(value, ZORNotify::No);
    dimension->SetShowValue2(asRadius, ZORNotify::No);
    dimension->SetShowPoint3(centre, ZORNotify::Yes);
    EXPECT_EQ(Label(), label);
    EXPECT_EQ(marksCentre(), centre) << testing::PrintToString(label);
    // The parts keep their places while the value or the centre is on. With both off, as after the
    // loop, there are no children.
    EXPECT_EQ(Redrawn().GetChildren().size(), 6U);
  }
  dimension->SetShowValue(false, ZORNotify::No);
  dimension->SetShowPoint3(false, ZORNotify::Yes);
  EXPECT_TRUE(Redrawn().GetChildren().empty());
}

TEST_F(ItemAnnotationTest, TheLabelsBaseSlidesAlongTheWholeDiameter) {
  Make(RadiusOf10());
  const ZORMathTransformation toViewer = ActivateMovedProduct();
  MakeArcHandles();
  // A drag that ends where it began must leave the offset as it was, also when the active object
  // is turned and moved.
  translation->BeginDrag({translation->GetPosition().origin, -ZORMathK});
  translation->EndDrag();
  EXPECT_NEAR(dimension->GetArcOffset(), -2.5, 1e-9);

  translation->DragTo(toViewer * OnBisector(15));
  // The offset is the signed distance from the centre along the arrow less the radius: 15 - 10 =
  // 5. Past the centre it becomes -15 - 10 = -25.
  EXPECT_NEAR(dimension->GetArcOffset(), 5, 1e-9);
  // Outside the arc a line joins the arrow's point to the label's base.
  EXPECT_TRUE(DrawsSegments(Part(1), {{{OnBisector(10), OnBisector(15)}}}));
  translation->DragTo(toViewer * OnBisector(-15));
  EXPECT_NEAR(dimension->GetArcOffset(), -25, 1e-9);
  EXPECT_TRUE(IsNear(LabelAnchor(), OnBisector(-15)));
}

TEST_F(ItemAnnotationTest, AnArrowOffTheArcIsJoinedToTheNearerEnd) {
  Make(RadiusOf10());
  MakeArcHandles();
  // Just the direction of the target counts, so the arrow goes to (0, -10). The arc covers 0 to 90
  // degrees; the arrow at 270 is 90 from the X end and 180 from the other, so it is joined to (10,
  // 0).
  rotation->DragTo({0, -3, 0});
  EXPECT_TRUE(DrawsSegments(Part(2), {{{{0, -10, 0}, {10, 0, 0}}}}));
  // The label's base turns with the arrow and keeps its distance of 7.5.
  EXPECT_TRUE(IsNear(label->GetPosition().origin, {0, -7.5, 0}));
  // This target lies at about 127 degrees, 37 past the end on the Y axis.
  rotation->DragTo({-6, 8, 0});
  EXPECT_TRUE(DrawsSegments(Part(2), {{{{0, 10, 0}, {-6, 8, 0}}}}));

  // The same ends, joined the long way round.
  dimension->SetValue2(270);
  // The arc now covers 90 to 360 degrees and so contains the arrow at 127, which needs no joining
  // line.
  EXPECT_TRUE(DrawsSegments(Part(2), {}));
  // At about 37 degrees the arrow is in the gap, 37 from the X end and 53 from the Y end.
  rotation->DragTo({8, 6, 0});
  EXPECT_TRUE(DrawsSegments(Part(2), {{{{10, 0, 0}, {8, 6, 0}}}}));
}

TEST_F(ItemAnnotationTest, AnArcWithoutRadiusOrNormalCanStillBeDragged) {
  // All points are at the origin and the normal is zero, so the arc offset of 1 has no direction
  // to act along. The label then stands exactly at its own offset.
  Make({.type = Radius, .value2 = 90, .normal = {}, .arcOffset = 1},
       Flags::With(ItemFlag::ArcCenterPoint));
  MakeArcHandles();
  label->DragTo({3, 4, 0});
  EXPECT_TRUE(IsNear(dimension->GetOffset2(), {3, 4, 0}));
  EXPECT_TRUE(IsNear(LabelAnchor(), {3, 4, 0}));
}

TEST_F(ItemAnnotationTest, EachItemHasItsLinesOnASecondChildThatCanBeDragged) {
  // Lengths are given in millimetres, but areas and volumes in square and cubic metres: 100e-6
  // reads as 100 mm2. The second value is a radius for the surface and an area for the volume.
  const std::vector<std::pair<DimensionData, Texts>> cases{
      {{.type = Length, .value = 12}, {"12.000mm"}},
      {{.type = Point}, {"x=11.000mm", "y=2.000mm", "z=0.000mm"}},
      {{.type = Surface, .value = 100e-6, .value2 = 5, .name = "Plane"},
       {"Cylinder", "Area=100.000mm2", "Radius=5.000mm"}},
      {{.type = Volume, .value = 1000e-9, .value2 = 600e-6},
       {"Volume=1000.000mm3", "Area=600.000mm2"}}};
  for (auto [data, texts] : cases) {
    // The tiny negative z must read as 0.000, without a minus sign.
    data.points[0] = {11, 2, -1e-6};
    Make(data);
    // The surface's title comes from this type and not from the dimension's name, "Plane".
    measure->SetSurfaceType(1, ZORSiMeasureSurfaceType::Cylinder);
    // New dimensions show everything, so the coordinates are switched off except where they are
    // the result.
    dimension->SetShowPoint1(data.type == Point, ZORNotify::No);
    EXPECT_EQ(Drawn(Part(1)).GetTextLines(), texts);

    Builder(dimension).CreateItemManipulator(&command, label);
    Builder(dimension).AttachItemManipulator(label);
    EXPECT_TRUE(label->Manipulates(dimension->GetRep()->GetChildren()[1]));
    Listen(label,
           [this](ZOR3DManipulator* moved) { Builder(dimension).ApplyItemManipulation(moved); });
    label->DragTo({14, 6, 50});
    // The offset counts from the item's point: (14, 6) - (11, 2) = (3, 4). The height of 50 is
    // dropped.
    EXPECT_TRUE(IsNear(dimension->GetOffset2(), {3, 4, 0}));
  }
}

TEST_F(ItemAnnotationTest, SeveralSelectionsEachGetALineAndNoRadius) {
  Make({.type = Surface, .value = 100e-6, .value2 = 5, .points = {{{1, 0, 0}, {1, 9, 0}}}});
  measure->SetSurfaceType(1, ZORSiMeasureSurfaceType::Sphere);
  dimension->SetShowPoint1(false, ZORNotify::No);
  EXPECT_TRUE(DrawsSegments(Redrawn(), {{{{1, 9, 0}, {1, 0, 0}}}}));

  ZORKelMeasFeatServices::SetSelectionCOGPoints(measure, {{-4, 0, 0}, {1, 0, 0}, {6, 0, 0}});
  // Once selection points are set they replace the line from the second point. The middle one
  // coincides with the label's base and gets no line.
  EXPECT_TRUE(DrawsSegments(Redrawn(), {{{{-4, 0, 0}, {1, 0, 0}}}, {{{6, 0, 0}, {1, 0, 0}}}}));
  EXPECT_EQ(Label(), Texts{"Area=100.000mm2"});
}

}  // namespace
