/*
 * Checks the arcs panel and the 2D panel field by field, then walks through the controls of the
 * open dialogs in search of blank ones. The three fixture names are aliases of PanelTest, so the
 * tests share its model, its command double and its way of finding controls by path.
 * ExpectWordsInOpenDialogs hands each open dialog to ExpectWords, which descends through the
 * layouts; the last test puts the panels into one state after another and calls it in between.
 */
#include <filesystem>

#include "PanelFixture.h"
#include "ZORDlgCoordinateEntryDialog.h"
#include "ZORDlgMeasure2DDialog.h"
#include "ZORDlgMeasureArcsDialog.h"
#include "ZORSystem.h"

namespace {

using ArcsPanel = PanelTest;
using Panel2D = PanelTest;
using EveryDialog = PanelTest;

TEST_F(ArcsPanel, ShowsTheChosenRowsAndRemembersKeep) {
  auto* panel = MainWindow()->Add<ZORDlgMeasureArcsDialog>(command_, false);
  panel->SetResults({10, 0, 0}, {0, 10, 0}, 15.708, {0, 0, 0}, 90, 10);
  EXPECT_THAT(Rows(panel),
              ElementsAre("LengthLabel 15.708mm", "AngleLabel 90deg", "AngleLabel2 135deg",
                          "RadLabel 10mm", "DiaLabel 20mm", "StartLabel 10mm 0mm 0mm",
                          "EndLabel 0mm 10mm 0mm", "CenterLabel 0mm 0mm 0mm"));
  EXPECT_THAT(Control("ResultsFrame").GetTitle(), testing::HasSubstr("approximate"));
  Check("KeepState");
  Press("Customise");
  // Two ticks remove three rows: AngleLabel2 goes with AngleLabel, so the radius comes first.
  Check("Length", false);
  Check("Angle", false);
  Press(ZORDlgButton::OK);
  EXPECT_EQ(Rows(panel).front(), "RadLabel 10mm");
  EXPECT_TRUE(panel->Close());
  EXPECT_TRUE(command_->keep && command_->ended && command_->customisations == 1);

  // A new panel has no results yet, so its first row is a bare caption; that it is RadLabel shows
  // that the customisation was remembered.
  panel = MainWindow()->Add<ZORDlgMeasureArcsDialog>(command_, false);
  EXPECT_EQ(Rows(panel).front(), "RadLabel");
  EXPECT_TRUE(IsChecked("KeepState") && ZORDlgMeasureArcsDialog::GetKeepState());
  // The tick outlives the panel, so it is taken away again before the test ends.
  Check("KeepState", false);
  panel->ApplyCustomisation({});
  EXPECT_FALSE(Control("KeepState").IsVisible());
}

TEST_F(Panel2D, FillsTheFieldsOfItsModeAndType) {
  auto* panel = MainWindow()->Add<ZORDlgMeasure2DDialog>(command_);
  const auto shown = [panel] {
    // A value is passed for each of the four fields, so an empty text comes from the mode and type
    // and not from a lacking result.
    panel->SetResults(20, 90, 5, 100);
    std::vector<std::string> texts;
    for (const char* name : {"DistEditor", "AngleEditor", "RadiusEditor", "CalibEditor"}) {
      texts.push_back(panel->Find<ZORDlgEditor>(name)->GetText());
    }
    return texts;
  };
  EXPECT_THAT(shown(), ElementsAre("20mm", "", "", ""));
  Choose("Combo", 1);
  EXPECT_THAT(shown(), ElementsAre("", "90deg", "", ""));
  // The third type fills two fields, the angle as well as the radius.
  Choose("Combo", 2);
  EXPECT_THAT(shown(), ElementsAre("", "90deg", "5mm", ""));

  Check("Meas2DMeasureCheckBut", false);
  panel->ToggleMode();
  EXPECT_THAT(shown(), ElementsAre("", "", "", "100mm"));
  EXPECT_TRUE(IsChecked("Meas2DCalibCheckBut") && !IsReachable("Combo"));
  EXPECT_TRUE(Control<ZORDlgEditor>("CalibEditor").Type("12.5"));
  EXPECT_DOUBLE_EQ(panel->GetCalibValueField()->GetValue(), 12.5);

  panel->ToggleMode();
  EXPECT_TRUE(IsReachable("Combo") && !IsReachable("CalibEditor"));
  Press(ZORDlgButton::Cancel);
  EXPECT_TRUE(command_->ended);
}

// A text that no catalog holds is empty, so a forgotten or misspelt key shows as a blank.
void ExpectWords(const ZORDialog& control) {
  // The traces nest with the recursion, so a failure names the chain of controls from the dialog
  // down.
  SCOPED_TRACE(control.GetName());
  const std::string& icon = control.GetIconName();
  EXPECT_TRUE(icon.empty() || std::filesystem::exists(ResourcePath("icons/" + icon + ".svg")));
  const auto* frame = dynamic_cast<const ZORDlgFrame*>(&control);
  const auto* list = dynamic_cast<const ZORDlgList*>(&control);
  // These need no words of their own, but their children are still visited below.
  const bool wordless = (frame != nullptr && frame->GetStyle() == ZORDlgFrameStyle::Plain) ||
                        control.GetKind() == ZORDlgKind::Separator ||
                        control.GetKind() == ZORDlgKind::Editor ||
                        control.GetName().find("Spacer") != std::string::npos;
  // A list is judged by its lines and not by its title; one without lines passes.
  if (list != nullptr) {
    EXPECT_THAT(list->GetLines(), testing::Each(testing::Not("")));
  } else if (!wordless) {
    EXPECT_NE(control.GetTitle() + control.GetTooltip() + icon, "");
  }
  for (const auto& placement : control.GetLayout()) ExpectWords(*placement.control);
}

void ExpectWordsInOpenDialogs() {
  for (const ZORDlgDialog* dialog : ZORDlgDialog::GetOpenDialogs()) {
    ExpectWords(*dialog);
    for (const auto& button : dialog->GetButtons()) EXPECT_NE(button.title, "");
  }
}

TEST_F(EveryDialog, HasWordsOrAnIconOnEveryControl) {
  const ZORISiMeasure_var measure = NewMeasure();
  ZORResultCustomization all{};
  all.fill(1);

  auto* between = OpenBetween();
  ZORBetweenPanelResults results = PointToPointResults();
  results.curveLength = 1;
  between->ApplyCustomisation(all, true);
  between->SetResults(NewMeasure(), results);
  between->Add<ZORDlgCoordinateEntryDialog>()->Show("Point");
  Press("CreateGeometry");
  Press("Customise");
  // Check looks through the open dialogs from the newest down, so it reaches the mode buttons
  // beneath the dialogs opened above.
  for (const char* mode :
       {"MeasBtwnChainPushButton", "MeasBtwnFanPushButton", "MeasBtwnPushButton"}) {
    Check(mode);
    ExpectWordsInOpenDialogs();
  }

  auto* item = OpenItem();
  item->ApplyCustomisation(all);
  Press("Customise");
  constexpr auto kExact = ZORSiCalculationType::Exact;
  // The same number serves as edge type and as surface type.
  for (const int type : {0, 1, 2, 3, 4, 5}) {
    item->SetEdgeResults(measure, "", kExact, {}, {}, 1, ZORSiMeasureEdgeType{type}, {}, 1, 1);
    ExpectWordsInOpenDialogs();
    item->SetSurfaceResults(measure, "", kExact, 1, {}, 1, {}, 1, ZORSiMeasureSurfaceType{type});
    ExpectWordsInOpenDialogs();
  }
  item->SetVolumeResults(measure, "Box", kExact, "", 1, 1, {});
  Press("CreateGeometry");
  ExpectWordsInOpenDialogs();
  Check("MeasItemThickPushButton");
  item->SetAngle3PointsResults(measure, kExact, 1, 1, 1, 1, {}, {}, {});
  ExpectWordsInOpenDialogs();

  // Has to stand before the panels below are built; its destructor brings back the current
  // options.
  const ScopedOldScheme oldScheme;
  OpenBetween()->SetResults(measure, results);
  Press("Customise");
  MainWindow()->Add<ZORDlgMeasure2DDialog>(command_);
  MainWindow()->Add<ZORDlgMeasureArcsDialog>(command_, true);
  // Customise is found in the arcs panel, the newest that has it. Nothing has been closed since
  // OpenBetween, so the check below covers the other panels as well.
  Press("Customise");
  ExpectWordsInOpenDialogs();
}

}  // namespace
