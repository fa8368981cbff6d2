/*
 * Checks measures as the viewer shows them: visibility, drawing layers, picking, colours,
 * highlighting and the reaction to deleted elements. Most tests start from a measure with an angle
 * and a distance, change a setting, a property or the model, and look at the result. Picture
 * renders the whole viewer, Part and Redrawn rebuild one dimension, and GetRep reads the
 * representation that the dimension already has, which shows whether a change reached it without a
 * rebuild by the test.
 */
#include "AnnotationFixture.h"
#include "MathChecks.h"
#include "ZORCommandHeader.h"
#include "ZORDimensionBetweenRepBuilder.h"
#include "ZORFrmLayout.h"
#include "ZORIDimensionOwner.h"
#include "ZORIVisProperties.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORSettingRepository.h"
#include "ZORViewer.h"
#include "ZORVisManager.h"

namespace {

constexpr ZORColor kGreen{0, 255, 0};
constexpr ZORColor kBlack{0, 0, 0};

class MeasureVisualisationTest : public AnnotationTest {
 protected:
  // The order matters to the tests: the angle has index 0 and its text comes first, the distance
  // has index 1 and stays behind as `dimension`.
  void MakeDistanceAndAngle() {
    NewMeasure(ZORKelMeasureType::Between, kBetweenDefaults);
    AddDimension(AngleOf60());
    AddDimension(DistanceOf100());
  }
  ZORRecordingRender Picture() const {
    ZORRecordingRender render;
    editor->GetViewer()->Render(render);
    return render;
  }
};

// Stands in for a command that owns a dimension, and records what it is told. The representations
// must arrive before RecoverMeasure, as a test reads them from within `onRecover`.
struct Owner : ZORIDimensionOwner {
  void UpdateManipulators(const ZORDimensionReps& given) override { reps = given; }
  void RecoverMeasure(const ZORISpecObject_var& measure) override {
    recovered = measure;
    if (onRecover) onRecover();
  }

  ZORDimensionReps reps;
  ZORISpecObject_var recovered;
  std::function<void()> onRecover;
};

TEST_F(MeasureVisualisationTest, ShownDimensionsAppearInTheViewerAndHiddenOnesLeave) {
  MakeDistanceAndAngle();
  EXPECT_EQ(Picture().GetTextLines(), (Texts{"60.000deg", "100.000mm"}));
  // Index 0 is the angle, so just the distance remains.
  measure->SetShowDim(0, false, ZORNotify::Yes);
  EXPECT_EQ(Picture().GetTextLines(), Texts{"100.000mm"});
  ZORMeasureVisuUtils::SetShowNoShowMode(measure, ZORShowAttribute::Hidden);
  EXPECT_EQ(Picture().GetTextLines(), Texts{});
}

TEST_F(MeasureVisualisationTest, LinesLieOverTheModelAndLabelsOverThem) {
  MakeDistanceAndAngle();
  const ZORRecordingRender annotation = Drawn(Redrawn());
  EXPECT_EQ(annotation.lines.at(0).style.layer, ZORDrawLayer::Marks);
  EXPECT_EQ(annotation.markers.at(0).style.layer, ZORDrawLayer::Marks);
  // The arrow heads are faces too, but the label's plate is drawn last.
  EXPECT_EQ(annotation.faces.back().style.layer, ZORDrawLayer::Labels);
  EXPECT_EQ(annotation.texts.at(0).style.layer, ZORDrawLayer::Labels);
}

TEST_F(MeasureVisualisationTest, TheOwnerGetsTheNewRepsAndMayChangeTheDimensionMeanwhile) {
  MakeDistanceAndAngle();
  Owner owner;
  dimension->SetOwnerCommand(static_cast<ZORIDimensionOwner*>(&owner));
  owner.onRecover = [&] {
    EXPECT_EQ(dimension->GetRep()->GetChildren().at(3).Get(), owner.reps.distanceLabel);
    // The setter notifies again and so calls this function from within itself. The test for 0 ends
    // that after one round, since x is then 5.
    if (dimension->GetOffset2().x == 0) dimension->SetOffset2({5, 0, 0}, ZORNotify::Yes);
  };
  dimension->SetOffset3({0, 30, 0}, ZORNotify::Yes);

  // The label offset has become (5, 0) in place of (0, 10), so from the line's middle at (50, 30)
  // the text lands on (55, 30). Text 0 belongs to the angle.
  EXPECT_TRUE(IsNear(Picture().texts.at(1).point, {55, 30, 0}));
  EXPECT_EQ(owner.reps.distanceLine, dimension->GetRep()->GetChildren().at(0).Get());
  EXPECT_EQ(owner.reps.angleArc, nullptr);
  EXPECT_TRUE(IsSameObject(owner.recovered, measure));
  // The owner is a local variable, and the dimension must not keep a pointer to it.
  dimension->SetOwnerCommand(nullptr);
}

TEST_F(MeasureVisualisationTest, OnlyAnAssemblyReviewDrawsTheAngleOfSeveralSelections) {
  MakeDistanceAndAngle();
  ZORKelMeasFeatServices::SetSelectionCOGPoints(measure, {{0, 0, 0}, {1, 0, 0}});
  ZORVisManager& manager = ZORVisManager::GetVisManager();
  // With two selection points the ordinary representation leaves the angle out.
  EXPECT_EQ(Drawn(*manager.BuildRep(measure)).GetTextLines(), Texts{"100.000mm"});

  EXPECT_EQ(Drawn(*ZORIQEPGeoVisu_var(measure)->GetRep()).texts.size(), 2U);
  // Once the other representation has been fetched, the manager builds none for the measure or its
  // dimensions, so Redrawn cannot be used from here on.
  EXPECT_FALSE(manager.BuildRep(measure));
  EXPECT_FALSE(manager.BuildRep(dimension));
}

TEST_F(MeasureVisualisationTest, AFilledOrOutlinedPlateIsPickedOverItsArea) {
  for (const int outlined : {0, 1}) {
    ZORSettingRepository::GetRepository("MeasureSettings")
        ->WriteSetting("CheckBoxDisplay", outlined);
    MakeDistanceAndAngle();
    ZORViewer& viewer = *editor->GetViewer();
    // Above the text, within the plate's margin.
    viewer.SetMousePosition(viewer.GetPixelFromModel({50, 30, 0}) + ZORMathVector2D{40, -12.5});
    ASSERT_NE(viewer.GetCurrentPickPath(), nullptr);
    const auto path = ZORVisManager::GetVisManager().DecodePick(*viewer.GetCurrentPickPath());
    EXPECT_TRUE(IsSameObject(path->Leaf(), dimension));
    // The measure is the element just above the dimension in the picked path.
    EXPECT_TRUE(IsSameObject(path->At(path->GetSize() - 2), measure));
  }
}

TEST_F(MeasureVisualisationTest, ColoursComeFromTheSettingsThenTheMeasureThenTheDimension) {
  MakeDistanceAndAngle();
  // Takes the kept representation on purpose, to prove that new colours reach what is already
  // shown.
  const auto lineStyle = [&] { return Drawn(*dimension->GetRep()).lines.at(0).style; };
  EXPECT_EQ(lineStyle().color, kGreen);
  EXPECT_EQ(Drawn(Part(3)).faces.at(0).style.color, kGreen);
  EXPECT_EQ(Drawn(Part(3)).texts.at(0).style.color, kBlack);

  ZORSettingRepository* settings = ZORSettingRepository::GetRepository("MeasureSettings");
  settings->WriteSetting("ColorParam", std::array{1, 2, 3});
  settings->WriteSetting("WidthParam", 3);
  // Brings the written settings to a measure that exists already.
  ZORMeasureVisuUtils::SetPropertiesOnMeasure(measure);
  EXPECT_EQ(lineStyle().color, (ZORColor{1, 2, 3}));
  EXPECT_EQ(lineStyle().width, 3);

  std::uint8_t red = 0;
  for (const ZORIVisProperties_var& properties :
       {ZORIVisProperties_var(measure), ZORIVisProperties_var(dimension)}) {
    ZORVisPropertiesValues values;
    // The measure gets red 1 and the dimension then red 2, so the two sources can be told apart.
    values.color = ZORColor{++red, 0, 0};
    properties->SetPropertiesAtt(values, ZORVisPropertyType::Color, ZORVisGeomType::Line);
    // Applying the settings again must not overwrite a colour set on the measure or the dimension
    // itself.
    ZORMeasureVisuUtils::SetPropertiesOnMeasure(measure);
    EXPECT_EQ(lineStyle().color, values.color);
    EXPECT_EQ(
        properties->SetPropertiesAtt(values, ZORVisPropertyType::LineType, ZORVisGeomType::Line),
        E_FAIL);
  }
  // Index 1 is the distance again. Its own colour, red 2, must survive saving.
  dimension = SaveAndReopen().at(0)->GetDimension(1);
  EXPECT_EQ(lineStyle().color, (ZORColor{2, 0, 0}));
}

TEST_F(MeasureVisualisationTest, PlatesAreCutInAPartAndOutlinedWhilePartsAreCompared) {
  MakeDistanceAndAngle();
  ZORKelMeasFeatServices::SetContextCreation(measure, 1);
  // The context flag gives the plate its cut corners, hence eight points and not four.
  EXPECT_EQ(Drawn(Part(3)).faces.at(0).points.size(), 8U);

  ZORCommandHeader comparison("PartCompN");
  comparison.SetRunning(true);
  const ZORRecordingRender label = Drawn(Part(3));
  EXPECT_TRUE(label.faces.empty());
  // Without a filled plate behind it, the text takes the green of the lines instead of black.
  EXPECT_EQ(label.texts.at(0).style.color, kGreen);
}

TEST_F(MeasureVisualisationTest, AMeasureHighlightsItsElementsAndTurnsRedWhenOneIsDeleted) {
  const ZORBuiltShape block = model.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 20, 30}));
  const ZORPathElement_var first = model.Vertex({0, 0, 0});
  const ZORPathElement_var second = model.Vertex({10, 0, 0});
  measure = StoreBetween(first, second);
  const auto path = MakeRef<ZORPathElement>(std::vector<ZORBaseUnknown_var>{measure});
  ZORHSO& highlighted = *editor->GetHSO();
  highlighted.AddElement(path);
  // The measure and its two elements make three entries.
  ASSERT_EQ(highlighted.GetSize(), 3);
  EXPECT_TRUE(highlighted.GetElements()[1]->HasSameElements(*second));
  highlighted.Empty();

  const auto comparison = MakeRef<ZORFrmWindow>(editor->GetViewer());
  comparison->SetLateType("ZORUdfComparisonWindow");
  // While a comparison window is current, the measure is highlighted alone.
  ZORFrmLayout::GetCurrentLayout()->SetCurrentWindow(comparison);
  highlighted.AddElement(path);
  EXPECT_EQ(highlighted.GetSize(), 1);
  highlighted.Empty();

  block.feature.Delete();
  const ZORRecordingRender failed = Drawn(*measure->GetDimension(0)->GetRep());
  // The failure colours the lines; the text stays black.
  EXPECT_EQ(failed.lines.at(0).style.color, (ZORColor{128, 0, 0}));
  EXPECT_EQ(failed.texts.at(0).style.color, kBlack);
}

// The measure hears of the deletion from the element itself, also in a session that opened it.
TEST_F(MeasureVisualisationTest, AReopenedMeasureTurnsRedAtOnceWhenItsElementIsDeleted) {
  model.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 20, 30}));
  StoreBetween(model.Vertex({0, 0, 0}), model.Vertex({10, 0, 0}));
  // Handles from before the reopening belong to the old session, so the measure is taken anew.
  measure = SaveAndReopen().at(0);
  const ZORRecordingRender sound = Drawn(*measure->GetDimension(0)->GetRep());
  // Makes sure that the red seen below comes from the deletion and not from the reopening.
  EXPECT_NE(sound.lines.at(0).style.color, (ZORColor{128, 0, 0}));

  // Searches from the vertex for the feature that made it, as the feature returned when the block
  // was added belongs to the earlier session.
  model.Vertex({0, 0, 0})->Search<ZORShapedFeature>()->Delete();
  const ZORRecordingRender failed = Drawn(*measure->GetDimension(0)->GetRep());
  EXPECT_EQ(failed.lines.at(0).style.color, (ZORColor{128, 0, 0}));
}

}  // namespace
