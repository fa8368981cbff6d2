/*
 * Drives the panel of the between command through its controls and checks the rows it shows, the
 * choices it stores and what it tells the command. Three states are kept apart: the record of the
 * user's choices, the user's customisation flags, and the flags that belong to a measure being
 * edited. A typical test stores settings, opens the panel, hands it a measure with results,
 * presses buttons, then compares the rows and the stored values. The customisation dialog opens on
 * top of the panel, so a press of OK reaches that dialog first and the panel only with the next
 * press.
 */
#include <filesystem>

#include "PanelFixture.h"
#include "ZORHwqServices.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureDataForCmd.h"
#include "ZORModelPart.h"
#include "ZORScope.h"
#include "ZORUndoHistory.h"

namespace {

using enum BetweenFlag;
using testing::Contains;
using BetweenPanel = PanelTest;
using BetweenCustomisation = PanelTest;

// Those of a first start, once a panel has been built.
ZORResultCustomization DefaultsWith(std::initializer_list<BetweenFlag> more = {}) {
  // A copy, so that the flags a test adds do not reach the shared defaults.
  ZORResultCustomization flags = kBetweenDefaults;
  flags[CalculationMode] = 1;
  for (const BetweenFlag flag : more) flags[flag] = 1;
  return flags;
}

TEST_F(BetweenPanel, ShowsTheRowsThatTheFlagsAskFor) {
  auto* panel = OpenBetween();
  EXPECT_EQ(panel->GetCustomisationFlags(), DefaultsWith());
  EXPECT_FALSE(panel->IsButtonSensitive(ZORDlgButton::OK));

  panel->SetResults(NewMeasure(), PointToPointResults());
  EXPECT_TRUE(panel->IsButtonSensitive(ZORDlgButton::OK));
  EXPECT_THAT(Rows(panel), ElementsAre("ModeOfCalcRes Exact", "SelectionLabel1 Point on Box",
                                       "SelectionLabel2 Point", "MinDistValue 13mm", "[Angle]"));
  // An angle given by itself does not change the row; the one that comes with the results below
  // does.
  panel->SetAngle(45);
  EXPECT_EQ(Rows(panel).back(), "[Angle]");

  ZORBetweenPanelResults results = PointToPointResults();
  // Small enough to be shown as 0deg, and still an angle: the row appears with a value. Its
  // calculation type is separate from that of the distance, which stays exact here.
  results.angle = 5e-9;
  results.angleType = ZORSiCalculationType::Approximate;
  panel->SetResults(NewMeasure(), results);
  EXPECT_THAT(Control("LabelFrame/Angle").GetTitle(), testing::HasSubstr("approximate"));

  results.curveLength = 14;
  results.calculationType = ZORSiCalculationType::Approximate;
  panel->SetResults(NewMeasure(), results);
  // Without the flags Selection1 and Selection2 the two label rows go. The numbers belong
  // together: the components 3, 4 and 12 give 9 + 16 + 144 = 169, the square of 13.
  panel->ApplyCustomisation(ZORResultCustomization::With(MinimumDistance, DistancePanel, Angle,
                                                         Components, ReferencePoint, TargetPoint),
                            true);
  EXPECT_THAT(Rows(panel),
              ElementsAre("ModeOfCalcRes Approximate", "MinDistValue 13mm", "CurveLengthValue 14mm",
                          "Angle 0deg", "MinDistComponents 3mm 4mm 12mm",
                          "MinDistRefPt 0mm 0mm 0mm", "MinDistTargetPt 3mm 4mm 12mm"));

  panel->ApplyCustomisation(
      ZORResultCustomization::With(MaximumDistance, DistancePanel, ReferencePoint, TargetPoint),
      true);
  // From (1, 1, 1) to (10, 20, 30) the steps are 9, 19 and 29, and the root of 1283 is 35.8. The
  // results still hold a curve length of 14, but it belongs to the minimum and gets no row here.
  // The rows of the points keep their names for both kinds.
  panel->SetResults(NewMeasureFor(*panel), results);
  EXPECT_THAT(Rows(panel),
              ElementsAre("ModeOfCalcRes Approximate", "MaxDistValue 35.8mm",
                          "MinDistRefPt 1mm 1mm 1mm", "MinDistTargetPt 10mm 20mm 30mm"));
  // A new reference point empties the target, since the old target does not belong to it, while
  // the distance stays until new results come.
  panel->ShowRefPoint(ZORMathPoint(7, 8, 9));
  EXPECT_THAT(Rows(panel), ElementsAre("ModeOfCalcRes Approximate", "MaxDistValue 35.8mm",
                                       "MinDistRefPt 7mm 8mm 9mm", "MinDistTargetPt"));
}

TEST_F(BetweenPanel, DescribesAWholeBodyByItsKindAndAnElementByItsShape) {
  ZORBetweenPanelResults results = PointToPointResults();
  results.target = {.name = "Pin",
                    .itemType = ZORSiMeasureItemType::Surface,
                    .surfaceType = ZORSiMeasureSurfaceType::Cylinder};
  auto* panel = OpenBetween();
  // The first label follows the element in the measure, a whole body, and the second follows the
  // target described in the results.
  panel->SetResults(NewMeasure(model_->Body({0, 0, 0})), results);
  EXPECT_THAT(Rows(panel), testing::IsSupersetOf(
                               {"SelectionLabel1 Body in Box", "SelectionLabel2 Cylinder in Pin"}));
}

TEST_F(BetweenPanel, TheNextPanelStartsWithTheChoicesOfTheLast) {
  OpenBetween();
  Choose("_RefMeasInputCombo", 3);
  Choose("_TargetMeasInputCombo", 4);
  Choose("ModeOfCalcCombo", 2);
  Check("KeepState");
  Check("MeasShownElemsCheckButton");
  Check("MeasBtwnFanPushButton");
  // The entries are the measure mode, the two input types, the calculation mode and Keep. The
  // choice to measure shown elements goes to the command but has no entry here.
  EXPECT_EQ(Stored(kBetweenPanelKey), (ZORPanelRecord{{2, 3, 4, 2, 1}}));
  EXPECT_TRUE(command_->keep && command_->onlyShown);
  EXPECT_TRUE(command_->refChanges == 1 && command_->targetChanges == 1 &&
              command_->modeChanges > 0);

  auto* panel = OpenBetween();
  EXPECT_EQ(panel->GetMeasureMode(), ZORMeasureBetweenMode::Fan);
  EXPECT_EQ(panel->GetRefInputType(), ZORMeasInputType::PointOnly);
  EXPECT_EQ(panel->GetTargetInputType(), ZORMeasInputType::EdgeOnly);
  EXPECT_EQ(panel->GetModeOfCalc(), ZORMeasModeOfCalc::ApproximateOnly);
  EXPECT_TRUE(panel->GetKeep() && IsChecked("KeepState"));
  // In fan mode the type of the reference cannot be changed; going back to the plain mode frees it
  // again.
  EXPECT_FALSE(panel->IsRefInputTypeComboSensitive());
  Check("MeasBtwnPushButton");
  EXPECT_TRUE(panel->IsRefInputTypeComboSensitive());
}

TEST_F(BetweenPanel, StoredChoicesThatHaveNoControlFallBackOnTheFirst) {
  // 13 is the code of a type in the full list, but the restricted style leaves it out. The other
  // bad entries match no line at all. Each entry falls back by itself, so one bad value does not
  // decide for the others.
  Store(kBetweenPanelKey, ZORPanelRecord{{7, 13, 99, -3, 0}});
  command_->style = ZORMeasureDataForCmd::kRestrictedStyle;
  auto* panel = OpenBetween();
  EXPECT_EQ(panel->GetMeasureMode(), ZORMeasureBetweenMode::Between);
  EXPECT_EQ(panel->GetRefInputType(), ZORMeasInputType::AnyGeometry);
  EXPECT_EQ(panel->GetTargetInputType(), ZORMeasInputType::AnyGeometry);
  EXPECT_EQ(panel->GetModeOfCalc(), ZORMeasModeOfCalc::ExactElseApproximate);
}

// The shipped defaults stand, and the user's file is not written over.
TEST_F(BetweenPanel, WorksWithItsDefaultsWhenTheUsersSettingsCannotBeRead) {
  const std::filesystem::path folder =
      std::filesystem::path(getenv("XDG_CONFIG_HOME")) / "torrimex";
  // A folder in the place of the file can be neither read as settings nor overwritten. The
  // repository is closed afterwards so that the panel has to go back to the disk.
  std::filesystem::create_directories(folder / "Pellindar.settings");
  ZORSettingRepository::CloseAll();
  auto* panel = OpenBetween();
  Check("KeepState");
  // The choice still holds for this panel, although it cannot be saved.
  EXPECT_TRUE(panel->GetKeep());
  EXPECT_EQ(panel->GetCustomisationFlags(), DefaultsWith());
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Pellindar.settings"));
}

TEST_F(BetweenPanel, CancelLeavesTheUndoAtTheEndInForceAndOKTurnsItOff) {
  command_->measures = {NewMeasure()};
  // The customisation dialog is open on top both times, and the button goes to the panel below it.
  // The end of the command has to take both dialogs away, which the weak pointer and the empty
  // list confirm.
  for (const ZORDlgButton button : {ZORDlgButton::Cancel, ZORDlgButton::OK}) {
    command_->ended = false;
    const ZORWeak<ZORDialog> panel = OpenBetween();
    Press("Customise");
    EXPECT_TRUE(ZORDlgDialog::GetOpenDialogs().front()->Press(button));
    EXPECT_TRUE(command_->ended);
    EXPECT_EQ(command_->undoAtEnd, button == ZORDlgButton::Cancel);
    EXPECT_FALSE(panel);
    EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
  }
}

TEST_F(BetweenPanel, ARestrictedPanelOffersNeitherKeepNorGeometry) {
  // Keep is stored as chosen, so a panel that answers false does so because of its situation and
  // not because of the record.
  Store(kBetweenPanelKey, ZORPanelRecord{{0, 0, 0, 0, 1}});
  const auto expectRestricted = [this](bool withShownElements) {
    auto* panel = OpenBetween();
    EXPECT_FALSE(panel->GetKeep());
    EXPECT_FALSE(Control("KeepState").IsVisible() || Control("CreateGeometry").IsVisible());
    EXPECT_EQ(panel->Find("MeasShownElemsFrame") != nullptr, withShownElements);
    // The user's choice waits for the next panel that may keep.
    Choose("ModeOfCalcCombo", 1);
    // Choosing a calculation mode writes the whole record. Were the panel's own Keep written with
    // it, the 1 would be lost here.
    EXPECT_EQ(Stored(kBetweenPanelKey)[BetweenPanelEntry::Keep], 1);
    // The next panel starts with the stored mode, so without this step its choice of 1 would
    // change nothing.
    Choose("ModeOfCalcCombo", 0);
  };
  {
    // The old style returns at the end of the block; otherwise the next situation would be tested
    // together with this one.
    const ScopedValue style(command_->style, ZORMeasureDataForCmd::kRestrictedStyle);
    expectRestricted(false);
  }
  {
    const ScopedValue wysiwyg(command_->wysiwyg, true);
    expectRestricted(true);
  }
  // The type of the document is enough to restrict the panel, with the style and the command left
  // as they were.
  const ZORDocument_var analysis = ZORDocument::New(kAnalysisDocumentType);
  analysis->SetRoot(ZORModelPart::Create(*analysis, "Part"));
  editor_ = ZORFrmEditor::Open(analysis);
  expectRestricted(false);
}

TEST_F(BetweenPanel, FromTheParameterEditorTheCommandAlwaysKnowsWhatTheInvertButtonShows) {
  ZORHwqServices::SetMeasureCmdFromParamEditor(true);
  // The switch is static and would reach the tests that follow, so it is reset also when this one
  // leaves early.
  const ScopeExit reset([] { ZORHwqServices::SetMeasureCmdFromParamEditor(false); });
  auto* panel = OpenBetween();
  EXPECT_TRUE(panel->GetKeep());
  EXPECT_FALSE(IsReachable("MeasBtwnChainPushButton") || IsReachable("MeasItemPushButton"));

  Check("MeasBtwnInvertButton");
  EXPECT_TRUE(command_->invert);
  // New results release the button. The command must hear of it, or it would go on inverting while
  // the button shows that it does not.
  panel->SetResults(NewMeasure(), PointToPointResults());
  EXPECT_FALSE(IsChecked("MeasBtwnInvertButton"));
  EXPECT_FALSE(command_->invert);
}

// From there the measures are kept, but the next command keeps only what the user chose.
TEST_F(BetweenPanel, FromTheParameterEditorBothPanelsKeepAndSaveTheUsersOwnChoice) {
  ZORHwqServices::SetMeasureCmdFromParamEditor(true);
  const ScopeExit reset([] { ZORHwqServices::SetMeasureCmdFromParamEditor(false); });
  // With zeros stored, a Keep of 1 found later could come only from a panel that saved the state
  // forced on it.
  Store(kBetweenPanelKey, ZORPanelRecord{});
  Store(kItemPanelKey, ZORPanelRecord{});
  EXPECT_TRUE(OpenBetween()->GetKeep());
  Choose("ModeOfCalcCombo", 1);
  EXPECT_EQ(Stored(kBetweenPanelKey)[BetweenPanelEntry::Keep], 0);
  EXPECT_TRUE(OpenItem()->GetKeep());
  Choose("ModeOfCalcCombo", 1);
  EXPECT_EQ(Stored(kItemPanelKey)[ItemPanelEntry::Keep], 0);
}

TEST_F(BetweenPanel, EditingTakesTheMeasuresFlagsAndNeverStoresThem) {
  const ZORISiMeasure_var measure = NewMeasure();
  measure->SetResultCustomization(ZORResultCustomization::With(MaximumDistance1To2, SmallestAngle));
  measure->SetCustomizationType(kOldCustomizationType);
  ZORKelMeasFeatServices::SetMeasShownElemsStatus(measure, 1);

  auto* panel = OpenBetween(measure);
  // The old flags name a distance and an angle but not where the distance is shown. The panel adds
  // the kind, both places and the calculation mode. SmallestAngle stays, whereas a panel for a new
  // measure drops it.
  EXPECT_EQ(panel->GetCustomisationFlags(),
            ZORResultCustomization::With(MaximumDistance1To2, SmallestAngle, KindMaximum1To2,
                                         Distance3D, DistancePanel, CalculationMode));
  EXPECT_FALSE(Control("KeepState").IsVisible());
  // The check comes from the measure's own status and can only be read here.
  EXPECT_TRUE(IsChecked("MeasShownElemsCheckButton") && !IsReachable("MeasShownElemsCheckButton"));

  panel->SetResults(measure, PointToPointResults());
  Press("Customise");
  // The kind of distance of an existing measure is fixed, while what is shown of it can still
  // change.
  EXPECT_FALSE(IsReachable("MinimumDistanceCurveLengthAngle") || IsReachable("MaximumDistance"));
  Check("ComponentsPanel");
  Press(ZORDlgButton::OK);
  // The first OK closed the customisation dialog; this one closes the panel. Components must end
  // up on the measure, and the user's flags must still be the defaults.
  Press(ZORDlgButton::OK);

  ZORResultCustomization flags{};
  measure->GetResultCustomization(flags);
  EXPECT_EQ(flags[Components], 1);
  EXPECT_EQ(Stored<ZORResultCustomization>(kBetweenFlagsKey), kBetweenDefaults);
}

// The flags of an edited measure are its own, also when they ask for the smallest angle.
TEST_F(BetweenPanel, OKOnAnEditedMeasureLeavesTheUsersFlagsAlone) {
  Store(kBetweenFlagsKey, DefaultsWith({Components}));
  const ZORISiMeasure_var measure = NewMeasure();
  // The two sets differ in both directions: SmallestAngle is only on the measure and Components
  // only with the user. Storing the wrong set would therefore show, as would the removal of
  // SmallestAngle that OK performs for a new measure.
  measure->SetResultCustomization(DefaultsWith({SmallestAngle}));
  measure->SetCustomizationType(kNewCustomizationType);
  OpenBetween(measure)->SetResults(measure, PointToPointResults());
  Press(ZORDlgButton::OK);
  EXPECT_EQ(Stored<ZORResultCustomization>(kBetweenFlagsKey), DefaultsWith({Components}));
}

TEST_F(BetweenPanel, TheSmallestAngleLastsForOneCommand) {
  OpenBetween()->SetResults(NewMeasure(), PointToPointResults());
  Press("Customise");
  Check("SmallestAngle");
  Press(ZORDlgButton::OK);
  // The flag is stored as soon as the customisation is accepted, and taken out again when the
  // command ends with OK.
  EXPECT_EQ(Stored<ZORResultCustomization>(kBetweenFlagsKey), DefaultsWith({SmallestAngle}));
  Press(ZORDlgButton::OK);
  EXPECT_EQ(Stored<ZORResultCustomization>(kBetweenFlagsKey), DefaultsWith());

  // A flag left over from a command that did not end that way is dropped, from the panel and from
  // the store, when the next panel opens.
  Store(kBetweenFlagsKey, DefaultsWith({SmallestAngle}));
  EXPECT_FALSE(OpenBetween()->GetCustomisationFlag(SmallestAngle));
  EXPECT_EQ(Stored<ZORResultCustomization>(kBetweenFlagsKey), DefaultsWith());
}

TEST_F(BetweenCustomisation, OpensOnceAndBlocksUndoUntilItCloses) {
  {
    // Gives the editor a step to undo. Without one, CanUndo would be false anyway and the check
    // below would prove nothing.
    ZORTransaction step(*model_->Document(), "Measure");
    NewMeasure();
    step.Commit();
  }
  auto* panel = OpenBetween();
  Press("Customise");
  Press("Customise");
  // The panel and one customisation dialog: the second press opens no other.
  EXPECT_EQ(ZORDlgDialog::GetOpenDialogs().size(), 2U);
  EXPECT_FALSE(editor_->CanUndo());

  Check("ComponentsPanel");
  Press(ZORDlgButton::Cancel);
  EXPECT_TRUE(editor_->CanUndo());
  EXPECT_FALSE(panel->GetCustomisationFlag(Components));

  Press("Customise");
  Check("ComponentsPanel");
  Press(ZORDlgButton::OK);
  // The row is there because the flag asks for it, but it has no value before the first results.
  EXPECT_EQ(Rows(panel).back(), "MinDistComponents");
  EXPECT_FALSE(IsReachable("CreateGeometry")) << "there is no result yet";
}

TEST_F(BetweenCustomisation, AnotherKindOfDistanceIsMeasuredAgainOnce) {
  auto* panel = OpenBetween();
  panel->SetResults(NewMeasure(), PointToPointResults());
  Press("Customise");
  Check("MaximumDistance");
  // The angles go with the minimum, so another kind locks them.
  EXPECT_FALSE(IsReachable("AnglePanel") || IsReachable("Angle3D") || IsReachable("SmallestAngle"));
  Check("MaximumDistance", false);
  EXPECT_TRUE(IsChecked("MaximumDistance")) << "one kind is always chosen";

  Check("Distance3D", false);
  Check("DistancePanel", false);
  // With the angles locked, a distance shown neither in 3D nor on the panel leaves nothing to
  // show, and such a choice cannot be accepted.
  EXPECT_FALSE(Top().IsButtonSensitive(ZORDlgButton::Apply) ||
               Top().IsButtonSensitive(ZORDlgButton::OK));
  EXPECT_FALSE(IsReachable("ComponentsPanel") || IsReachable("SelectionName3D"));
  Check("Distance3D");
  Check("DistancePanel");
  Press(ZORDlgButton::Apply);
  // The second press finds nothing changed, so the counts below stay at one.
  Press(ZORDlgButton::Apply);

  const auto expected = ZORResultCustomization::With(Selection1, Selection2, CalculationMode,
                                                     MaximumDistance, KindMaximum, Reserved,
                                                     Distance3D, DistancePanel, SelectionNamePanel);
  EXPECT_EQ(Stored<ZORResultCustomization>(kBetweenFlagsKey), expected);
  EXPECT_EQ(command_->recomputations, 1);
  EXPECT_EQ(command_->customisations, 1);
  // The command has found no maximum, and what came with the minimum must not pass for one.
  EXPECT_EQ(Rows(panel).back(), "MaxDistValue");
  // Geometry would be built from the points of the result, and there is none for the new kind.
  EXPECT_FALSE(IsReachable("CreateGeometry"));

  Check("MinimumDistanceCurveLengthAngle");
  Check("Angle3D");
  Check("SelectionNamePanel", false);
  Press(ZORDlgButton::OK);
  // The angle lost its flag with the change to the maximum, and only Angle3D was checked again.
  // Switching the names off also clears Selection1 and Selection2.
  EXPECT_EQ(panel->GetCustomisationFlags(),
            ZORResultCustomization::With(CalculationMode, MinimumDistance, KindMinimum, Reserved,
                                         Distance3D, DistancePanel, Angle3D));
  // Going back is another change of kind, hence the second computation, although a minimum was
  // measured before.
  EXPECT_EQ(command_->recomputations, 2);
}

TEST_F(BetweenCustomisation, EachPanelRowFollowsItsOwnOnThePanelButton) {
  auto* panel = OpenBetween();
  panel->SetResults(NewMeasure(), PointToPointResults());
  Press("Customise");
  // Takes the distance off the panel only; its 3D choice keeps the kind in force and OK available.
  Check("DistancePanel", false);
  Check("Angle3D");
  Check("AnglePanel", false);
  // The only kind checks itself again, and brings back no more than it had.
  Check("MinimumDistanceCurveLengthAngle", false);
  Press(ZORDlgButton::OK);
  EXPECT_THAT(Rows(panel), ElementsAre("ModeOfCalcRes Exact", "SelectionLabel1 Point on Box",
                                       "SelectionLabel2 Point"));
  EXPECT_TRUE(panel->GetCustomisationFlag(MinimumDistance)) << "the distance is drawn in 3D";

  Press("Customise");
  // The dialog fills its buttons from the panel's flags, so what was accepted must come back as it
  // was, with the 3D choices apart from those of the panel.
  EXPECT_FALSE(IsChecked("DistancePanel") || IsChecked("AnglePanel"));
  EXPECT_TRUE(IsChecked("Distance3D") && IsChecked("Angle3D"));
}

TEST_F(BetweenCustomisation, InTheOldSchemeTheRowsOfAnotherKindWaitForTheNextMeasure) {
  const ScopedOldScheme oldScheme;
  auto* panel = OpenBetween();
  const ZORISiMeasure_var measure = NewMeasure();
  panel->SetResults(measure, PointToPointResults());
  Press("Customise");
  Check("TargetPoint");
  Press(ZORDlgButton::Apply);
  // The rows of the minimum, kept to show that the next choice leaves them as they are.
  const auto rows = Rows(panel);
  EXPECT_EQ(rows.back(), "MinDistTargetPt 3mm 4mm 12mm");

  Check("MaximumDistanceAB");
  Press(ZORDlgButton::OK);
  // The panel's flags have already left the minimum, while its rows and the measure still belong
  // to it.
  for (const BetweenFlag flag : {MinimumDistance, Angle, MaximumDistance}) {
    EXPECT_FALSE(panel->GetCustomisationFlag(flag));
  }
  // Nor may a second dialog, to which that kind is no news, store it on the measure.
  Press("Customise");
  Press(ZORDlgButton::OK);
  ZORResultCustomization stored{};
  measure->GetResultCustomization(stored);
  EXPECT_EQ(ShownDistanceKind(stored), ZORDistanceKind::Minimum);
  EXPECT_EQ(Rows(panel), rows);
  EXPECT_EQ(command_->recomputations, 0);
  // The first results after the choice bring the rows of the new kind; no recomputation was asked
  // for in between.
  panel->SetResults(NewMeasure(), PointToPointResults());
  EXPECT_THAT(Rows(panel), Contains("MaxDistValue 35.8mm"));
}

}  // namespace
