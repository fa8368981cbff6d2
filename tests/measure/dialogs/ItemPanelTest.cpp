/*
 * Feeds results straight into the item panel and reads them back as text. The Show helpers push
 * one fixed result, and Rows then lists what the panel displays, a label name followed by its
 * values. Flags and panel records are read back through Stored, which reopens the settings first.
 * OpenItem destroys the dialogs before it, so a test that reopens the panel and goes on using
 * panel_ has to assign it again.
 */
#include "PanelFixture.h"

namespace {

using enum ItemFlag;
using InputType = ZORMeasItemInputType;
using EdgeType = ZORSiMeasureEdgeType;
using SurfaceType = ZORSiMeasureSurfaceType;
constexpr auto kExact = ZORSiCalculationType::Exact;

class ItemPanel : public PanelTest {
 protected:
  // From (1, 0, 0) to (1, 6, 8) the difference is (0, 6, 8), hence the length 10 and the direction
  // 0 0.6 0.8 in the rows.
  void ShowLine(const std::string& name) {
    panel_->SetEdgeResults(measure_, name, kExact, {1, 0, 0}, {1, 6, 8}, 10, EdgeType::Line, {}, 0,
                           0);
  }
  // A quarter circle of radius 10 about (1, 0, 0), so its length is 10 * pi / 2 = 15.708.
  void ShowArc(const std::string& name) {
    panel_->SetEdgeResults(measure_, name, kExact, {11, 0, 0}, {1, 10, 0}, 15.708, EdgeType::Arc,
                           {1, 0, 0}, 90, 10);
  }
  // The area goes in as square metres, 200e-6 for the 200mm2 shown, while the lengths are
  // millimetres. The radius 4 is passed for a plane too, which has no row for it.
  void ShowSurface(const std::string& name, SurfaceType type, double perimeter) {
    panel_->SetSurfaceResults(measure_, name, kExact, 200e-6, {5, 10, 30}, perimeter,
                              ZORMathPlane({5, 10, 30}, ZORMathK), 4, type);
  }
  void ShowAngle() {
    panel_->SetAngle3PointsResults(measure_, kExact, 90, 91, 92, 93, {1, 0, 0}, {0, 2, 0},
                                   {0, 0, 3});
  }
  void ShowEverything() {
    ZORResultCustomization flags{};
    flags.fill(1);
    flags[CalculationMode] = 0;
    panel_->ApplyCustomisation(flags);
  }

  // NewMeasure takes its vertices from model_, which the base constructor has filled by the time
  // these initialisers run.
  ZORISiMeasure_var measure_ = NewMeasure();
  ZORDlgMeasureEdgeDialog* panel_ = OpenItem();
};

TEST_F(ItemPanel, ShowsTheUsualRowsOfEachKindAtAFirstStart) {
  EXPECT_THAT(Rows(panel_), IsEmpty());
  EXPECT_FALSE(panel_->IsButtonSensitive(ZORDlgButton::OK));
  const std::string exact = "ModeOfCalcRes Exact";

  ShowLine("Box");
  EXPECT_THAT(Rows(panel_), ElementsAre(exact, "EdgeTypeLabel Line in Box", "LengthLabel 10mm"));
  EXPECT_TRUE(panel_->IsButtonSensitive(ZORDlgButton::OK) && IsReachable("CreateGeometry"));
  ShowArc("");
  EXPECT_THAT(Rows(panel_),
              ElementsAre(exact, "EdgeTypeLabel Arc", "RadLabel 10mm", "CenterLabel 1mm 0mm 0mm"));
  ShowSurface("Pin", SurfaceType::Cylinder, 60);
  EXPECT_THAT(Rows(panel_), ElementsAre(exact, "EdgeTypeLabel Cylinder in Pin", "RadLabel 4mm",
                                        "AreaLabel 200mm2"));
  // The volume is in cubic metres, 6000e-9 for 6000mm3. The surface area of the box, 2 * (200 +
  // 300 + 600) = 2200mm2, is passed as well but has no row by default.
  panel_->SetVolumeResults(measure_, "Box", kExact, "PartBody", 6000e-9, 2200e-6, {5, 10, 15});
  EXPECT_THAT(Rows(panel_),
              ElementsAre(exact, "EdgeTypeLabel PartBody in Box", "VolumeLabel 6000mm3"));
  panel_->SetPointResults(measure_, "Box", kExact, {1, 2, 3});
  EXPECT_THAT(Rows(panel_),
              ElementsAre(exact, "EdgeTypeLabel Point on Box", "StartLabel 1mm 2mm 3mm"));
  ShowAngle();
  EXPECT_THAT(Rows(panel_), ElementsAre(exact));
  // No calculation type is passed, yet the row reads Approximate. The direction is the second
  // point less the first, (0, 0, -30), not reduced to unit length as for a line.
  panel_->SetThicknessResults(measure_, "Box", 30, {5, 5, 30}, {5, 5, 0});
  EXPECT_THAT(Rows(panel_),
              ElementsAre("ModeOfCalcRes Approximate", "EdgeTypeLabel Thickness on Box",
                          "LengthLabel 30mm", "StartLabel 5mm 5mm 30mm", "DirectionLabel 0 0 -30"));
  EXPECT_FALSE(IsReachable("CreateGeometry"));
}

TEST_F(ItemPanel, ShowsEveryOptionalRow) {
  ShowEverything();
  ShowLine("");
  EXPECT_THAT(Rows(panel_),
              ElementsAre("EdgeTypeLabel Line", "LengthLabel 10mm", "StartLabel 1mm 0mm 0mm",
                          "EndLabel 1mm 6mm 8mm", "DirectionLabel 0 0.6 0.8"));
  ShowArc("");
  EXPECT_THAT(Rows(panel_),
              ElementsAre("EdgeTypeLabel Arc", "LengthLabel 15.708mm", "AngleLabel 90deg",
                          "RadLabel 10mm", "DiaLabel 20mm", "StartLabel 11mm 0mm 0mm",
                          "EndLabel 1mm 10mm 0mm", "CenterLabel 1mm 0mm 0mm"));
  ShowSurface("", SurfaceType::Plane, 60);
  EXPECT_THAT(Rows(panel_), ElementsAre("EdgeTypeLabel Plane", "AreaLabel 200mm2",
                                        "CenterOfGravityLabel 5mm 10mm 30mm",
                                        "PlaneLabel 0 0 1 30mm", "PerimeterLabel 60mm"));
  // The calculation mode is shown here although ShowEverything clears its flag, unlike for the
  // other kinds in this test.
  ShowAngle();
  EXPECT_THAT(Rows(panel_),
              ElementsAre("ModeOfCalcRes Exact", "EdgeTypeLabel Three points", "AngleLabel 90deg",
                          "ProjectedAngleLabel 91deg 92deg 93deg", "StartLabel 1mm 0mm 0mm",
                          "EndLabel 0mm 2mm 0mm", "Point3Label 0mm 0mm 3mm"));
}

TEST_F(ItemPanel, SeveralElementsShowOnlyWhatAddsUp) {
  const std::string several = "Several elements";
  ShowEverything();
  // The numbers are those of a single arc; the name alone makes the panel treat them as a sum. The
  // length stays, the rows that describe one arc turn insensitive and empty, and the centre keeps
  // its caption without a value.
  ShowArc(several);
  EXPECT_THAT(Rows(panel_),
              ElementsAre("EdgeTypeLabel " + several, "LengthLabel 15.708mm", "[AngleLabel]",
                          "[RadLabel]", "[DiaLabel]", "[StartLabel]", "[EndLabel]", "CenterLabel"));
  EXPECT_FALSE(IsReachable("StartPt/X"));
  ShowSurface(several, SurfaceType::Plane, 0);
  EXPECT_THAT(Rows(panel_), ElementsAre("EdgeTypeLabel " + several, "AreaLabel 200mm2",
                                        "CenterOfGravityLabel 5mm 10mm 30mm", "[PlaneLabel]",
                                        "[PerimeterLabel]"));
}

TEST_F(ItemPanel, CustomisingAThicknessLeavesTheMeasureBeforeItAlone) {
  const ZORISiMeasure_var thickness = NewMeasure();
  ShowLine("Box");
  // From here the panel holds the second measure, so the customisation below has to reach that one
  // and not measure_.
  panel_->SetThicknessResults(thickness, "Box", 30, {5, 5, 30}, {5, 5, 0});
  Press("Customise");
  Check("SurfaceFrame/Description", false);
  Press(ZORDlgButton::OK);

  ZORResultCustomization expected = kItemDefaults;
  expected[SurfaceDescription] = 0;
  ZORResultCustomization flags{};
  thickness->GetResultCustomization(flags);
  EXPECT_EQ(flags, expected);
  measure_->GetResultCustomization(flags);
  EXPECT_NE(flags, expected);
  EXPECT_EQ(Stored<ZORResultCustomization>(kItemFlagsKey), expected);
  EXPECT_EQ(command_->customisations, 1);
}

TEST_F(ItemPanel, EditingAnArcOffersOnlyWhatAnArcHas) {
  measure_->SetItemType(1, ZORSiMeasureItemType::Edge);
  // The radius is the one flag set, so no other row shows until Diameter is ticked below. That
  // change belongs to the edited measure and must leave the stored defaults as they were.
  measure_->SetResultCustomization(ZORResultCustomization::With(ArcRadius));
  panel_ = OpenItem(measure_);
  ShowArc("");
  EXPECT_EQ(panel_->GetInputType(), InputType::EdgeOnly);
  for (const char* name : {"_RefMeasInputCombo", "MeasItemThickPushButton", "MeasBtwnPushButton"}) {
    EXPECT_FALSE(IsReachable(name)) << name;
  }

  Press("Customise");
  for (const ZORDialog* frame : Top().GetChildren()) {
    EXPECT_EQ(frame->IsSensitive(), frame->GetName() == "ArcEdgeFrame");
  }
  Check("ArcEdgeFrame/Diameter");
  Press(ZORDlgButton::Apply);
  EXPECT_THAT(Rows(panel_), ElementsAre("RadLabel 10mm", "DiaLabel 20mm"));
  EXPECT_EQ(Stored<ZORResultCustomization>(kItemFlagsKey), kItemDefaults);
}

TEST_F(ItemPanel, TheThicknessRadioAndTheInputTypeFollowEachOther) {
  Check("MeasItemThickPushButton");
  // The first number of the record follows the line of the input type list, 5 for thickness; the
  // fourth changes with the radio button, 4 here and 3 at the end.
  EXPECT_EQ(Stored(kItemPanelKey), (ZORPanelRecord{{5, 0, 0, 4, 0}}));
  Check("MeasItemPushButton");
  EXPECT_EQ(panel_->GetInputType(), InputType::AnyGeometry);
  Choose("_RefMeasInputCombo", 5);
  EXPECT_TRUE(IsChecked("MeasItemThickPushButton"));
  Choose("_RefMeasInputCombo", 2);
  EXPECT_TRUE(IsChecked("MeasItemPushButton"));
  EXPECT_EQ(Stored(kItemPanelKey), (ZORPanelRecord{{2, 0, 0, 3, 0}}));
}

TEST_F(ItemPanel, ASwitchOpensTheOtherPanelOnWhatWasClicked) {
  // Without an editor no real command starts.
  editor_ = nullptr;
  Store(kBetweenPanelKey, ZORPanelRecord{{0, 3, 4, 2, 1}});
  Check("MeasBtwnChainPushButton");
  // The double starts with undoAtEnd true, so false proves that the panel switched it off itself.
  EXPECT_TRUE(command_->ended && !command_->undoAtEnd);
  EXPECT_EQ(Stored(kBetweenPanelKey), (ZORPanelRecord{{1, 3, 4, 2, 1}}));

  OpenBetween();
  Check("MeasItemThickPushButton");
  // The choice made in the other panel outlives it: OpenItem closes the old dialogs and the new
  // panel still starts on thickness.
  EXPECT_EQ(OpenItem()->GetInputType(), InputType::Thickness);
  Check("KeepState");

  OpenBetween();
  Check("MeasItemPushButton");
  EXPECT_EQ(OpenItem()->GetInputType(), InputType::AnyGeometry);
}

TEST_F(ItemPanel, ASwitchFixesTheInputTypeWhileAMeasureIsEdited) {
  // A volume leaves the input type open, unlike the kinds that fix it anyway.
  measure_->SetItemType(1, ZORSiMeasureItemType::Volume);
  panel_ = OpenItem(measure_);
  EXPECT_EQ(panel_->GetInputType(), InputType::AnyGeometry);
  EXPECT_TRUE(IsReachable("_RefMeasInputCombo"));

  const ScopedSwitch fixed("DISABLE_COORDINATE_SELECTION");
  // The panel is opened again once the switch is set. For a new measure the list stays reachable,
  // for an edited one it does not.
  panel_ = OpenItem();
  EXPECT_TRUE(IsReachable("_RefMeasInputCombo"));
  panel_ = OpenItem(measure_);
  EXPECT_FALSE(IsReachable("_RefMeasInputCombo"));
}

}  // namespace
