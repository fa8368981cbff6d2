// Labels of measures on real models, with no user settings and no command to hide any value.

#include "AnnotationFixture.h"
#include "LifeCycleObject.h"
#include "MathChecks.h"
#include "ZORDimensionBetweenRepBuilder.h"
#include "ZORMeasureLabelServices.h"
#include "ZORUnits.h"
#include "ZORUserInput.h"
#include "ZORViewer.h"

namespace {

class StoredLabelsTest : public StoredMeasureTest {
 protected:
  // Renders afresh on each call, so it shows the state after the latest drag, update or reopening.
  // The count check does not stop the test, but at(0) throws if nothing was drawn.
  ZORRecordingRender::Text OnlyLabel() const {
    ZORRecordingRender render;
    editor->GetViewer()->Render(render);
    EXPECT_EQ(render.texts.size(), 1U);
    return render.texts.at(0);
  }

  // The pin's radius of 4 about x = 50 puts its side at x = 46 and x = 54, which is where the
  // tests pick it.
  ZORBuiltShape block = model.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 20, 30}));
  ZORBuiltShape pin = model.AddSolid("Pin", shapes::Cylinder({50, 0, 0}, {0, 0, 10}, 4));
};

TEST_F(StoredLabelsTest, EveryKindOfMeasureShowsItsValueAndUnit) {
  const ZORPathElement_var corner = model.Vertex({0, 0, 0});
  const ZORPathElement_var opposite = model.Vertex({0, 20, 30});
  const ZORPathElement_var top = model.Face({5, 10, 30});
  // The values follow from the two shapes: the pin's rim is 2 * pi * 4 = 25.133 and its side
  // 25.133 * 10 = 251.327; the block's area is 2 * (200 + 300 + 600) = 2200. A tilde marks a value
  // that is approximate.
  const std::vector<std::pair<ZORISiMeasure_var, Texts>> cases{
      {StoreBetween(top, model.Face({5, 10, 0})), {"30mm"}},
      {StoreBetween(top, corner, {.calculationMode = ZORMeasModeOfCalc::ApproximateOnly}),
       {"~30mm"}},
      {StoreBetween(model.Edge({0, 10, 0}), model.Edge({5, 0, 0})), {"0mm", "90deg"}},
      {StoreItem(opposite), {"x=0mm", "y=20mm", "z=30mm"}},
      {StoreItem(model.Edge({0, 10, 0})), {"20mm"}},
      {StoreItem(model.Edge({46, 0, 10})),
       {"25.133mm", "R=4mm", "x=50mm", "y=0mm", "z=10mm", "360deg"}},
      {StoreItem(top), {"Plane", "Area=200mm2", "x=5mm", "y=10mm", "z=30mm"}},
      {StoreItem(model.Face({54, 0, 5})),
       {"Cylinder", "Area=251.327mm2", "Radius=4mm", "x=50mm", "y=0mm", "z=5mm"}},
      {StoreItem(model.Body({0, 0, 0})),
       {"Volume=6000mm3", "Area=2200mm2", "x=5mm", "y=10mm", "z=15mm"}},
      {StoreThickness(top, {5, 10, 30}, ZORMathK), {"~30mm"}},
      {StoreThreePointAngle(corner, model.Vertex({0, 20, 0}), opposite), {"90deg"}},
      {StoreQuarterArc(top, 10), {"R=~10mm", "x=~0mm", "y=~0mm", "z=~0mm", "~90deg"}}};
  for (const auto& [measure, texts] : cases) EXPECT_EQ(GetDrawnTextLines(measure), texts);

  // The point of the top face farthest from the corner is {10, 20, 30}, at sqrt(100 + 400 + 900) =
  // 37.417. The check looks at the end of the line, so text may stand before the value.
  const Texts maximum = GetDrawnTextLines(StoreBetween(top, corner, {.maximum = true}));
  ASSERT_FALSE(maximum.empty());
  EXPECT_TRUE(maximum[0].ends_with("37.417mm")) << maximum[0];
}

TEST_F(StoredLabelsTest, CoordinatesAreThoseOfTheMeasuresAxisSystem) {
  // The axis system moves with the instance to x = 4, so the vertex at x = 10 reads 6 in it.
  pin.instance->Translate({4, 0, 0});
  const ZORPathElement_var axis = PathTo(*pin.part.GetOriginAxisSystem(), pin.instance);
  const ZORISiMeasure_var measure = StoreItem(model.Vertex({10, 20, 30}), {.axisSystem = axis});
  EXPECT_EQ(GetDrawnTextLines(measure), (Texts{"x=6mm", "y=20mm", "z=30mm"}));
}

TEST_F(StoredLabelsTest, ADraggedLabelKeepsItsPlaceThroughAnUpdateASaveAndNewUnits) {
  const ZORISiMeasure_var measure = StoreBetween(model.Vertex({10, 0, 0}), model.Face({46, 0, 5}));
  const ZORDimensionBetweenRepBuilder builder(measure->GetDimension(0));
  ZORCommand command;
  ZOR3DManipulator_var handle;
  builder.CreateDistanceManipulators(&command, nullptr, &handle);
  builder.AttachDistanceManipulators(nullptr, handle);
  // The drag below reaches the measure through this callback, so it must be in place before
  // BeginDrag.
  command.AddAnalyseNotificationCB(
      handle, ZORManipulator::GetZORManipulate(),
      [&](const ZOREvent&) { builder.ApplyDistanceManipulation(handle, nullptr, handle); });

  const ZORViewer& viewer = *editor->GetViewer();
  const ZORMathPoint start = OnlyLabel().point;
  const ZORMathVector shift = editor->GetViewer()->GetMain3DViewpoint().GetUpDirection() * 25;
  // The label is grabbed a few pixels off its anchor point. The same offset is added to both
  // targets, so the anchor itself travels by exactly the shift.
  const ZORMathVector2D intoPlate{10, -3};
  ASSERT_TRUE(ZORUserInput::BeginDrag(viewer.GetPixelFromModel(start) + intoPlate));
  ZORUserInput::DragTo(viewer.GetPixelFromModel(start + shift / 2) + intoPlate);
  ZORUserInput::DragTo(viewer.GetPixelFromModel(start + shift) + intoPlate);
  ZORUserInput::EndDrag();
  // The value runs to the pin's axis at x = 50, not to its near side at x = 46, which would give
  // 36.
  EXPECT_EQ(OnlyLabel().text, "40mm");
  EXPECT_TRUE(IsNear(OnlyLabel().point, start + shift));

  // The label hangs from the middle of the dimension line, which moves half as far.
  pin.instance->Translate({10, 0, 0});
  ASSERT_TRUE(UpdateMeasure(measure));
  const ZORMathPoint moved = start + shift + ZORMathVector(5, 0, 0);
  EXPECT_EQ(OnlyLabel().text, "50mm");
  EXPECT_TRUE(IsNear(OnlyLabel().point, moved));

  SaveAndReopen();
  // Only the text may follow the unit: 50mm becomes 5cm, while the place is still compared in
  // model coordinates.
  ZORRhuNumbersDisplay::SetDisplayUnit(ZORParmDictionary::FindMagnitude("LENGTH"), "cm");
  EXPECT_EQ(OnlyLabel().text, "5cm");
  EXPECT_TRUE(IsNear(OnlyLabel().point, moved));
}

// The labels keep the measure last drawn, which may go with its document before they let go.
TEST_F(StoredLabelsTest, TheMeasureLastDrawnMayOutliveItsRemovalAndItsDocument) {
  {
    // The block ends the test's own hold on the measure before the document is replaced.
    const ZORISiMeasure_var measure = StoreItem(model.Vertex({0, 0, 0}));
    EXPECT_EQ(GetDrawnTextLines(measure).size(), 3U);
    LifeCycleObject_var(measure)->remove();
  }
  Open(ZORModelBuilder());
  // Letting go of the old measure has to work after its document has been replaced. The edge drawn
  // next shows that labels still work in the new one.
  ZORMeasureLabelServices::SetCurrentMeasure(nullptr);
  model.AddSolid("Cube", shapes::Box({0, 0, 0}, {1, 1, 1}));
  EXPECT_EQ(GetDrawnTextLines(StoreItem(model.Edge({0.5, 0, 0}))), Texts{"1mm"});
}

}  // namespace
