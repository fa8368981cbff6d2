/*
 * Checks the dialog that turns the result of a measure into points and lines in a part. A test
 * opens a panel, gives it a measure with results and presses CreateGeometry; in an assembly
 * without an active part, a list of parts comes first. The result is judged by picking: a vertex
 * or an edge has to be found where the measure lies, in root coordinates. The document's history
 * is shared by the measure, the geometry and the command, so several tests look at what undo and
 * rollback leave behind.
 */
#include <utility>

#include "MathChecks.h"
#include "PanelFixture.h"
#include "ZORBodyFeature.h"
#include "ZORCommandHeader.h"
#include "ZORDlgMeasureGeometryCreation.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORModelPart.h"
#include "ZORModelProduct.h"
#include "ZORModelSelection.h"
#include "ZORStateCommand.h"
#include "ZORUndoHistory.h"
#include "ZORUserInput.h"

namespace {

constexpr auto kExact = ZORSiCalculationType::Exact;
const ZORMathTransformation kMoved({100, 0, 0});
// A quarter turn about Z, with its origin at (50, 0, 0).
const ZORMathTransformation kOtherAxis(ZORMathOIJK, {{50, 0, 0}, ZORMathJ, -ZORMathI, ZORMathK});

class GeometryCreation : public PanelTest {
 protected:
  void OpenMovedAssembly() { OpenModel(ZORModelBuilder(), kMoved); }

  void OpenFromBetween(const ZORBetweenPanelResults& results = PointToPointResults()) {
    // A measure that the test has set is used again; to get a new one, for instance after opening
    // another model, measure_ has to be null.
    measure_ = measure_ ? measure_ : NewMeasure();
    panel_ = OpenBetween();
    panel_->SetResults(measure_, results);
    Press("CreateGeometry");
  }

  // What was added to the part beside its one body.
  std::vector<ZORModelFeature*> Created() const {
    std::vector<ZORModelFeature*> features;
    for (ZORBodyFeature* body : part_->GetBodyFeatures()) {
      // Bodies without the tool interface hold the model's own solid, which is not created
      // geometry.
      if (body->As<ZORIWQTTool>() == nullptr) continue;
      for (ZORModelFeature* feature : body->GetModelChildren()) features.push_back(feature);
    }
    return features;
  }

  // Whether a user who picks a vertex there, in root coordinates, gets created geometry.
  static testing::AssertionResult CanPickCreated(const ZORModelBuilder& model,
                                                 const ZORMathPoint& point) {
    const ZORPathElement_var path = model.Vertex(point);
    // The box has vertices too, and the nearest one could be picked by mistake, so the path must
    // lead through a tool body.
    if (!path->Search<ZORIWQTTool>()) return testing::AssertionFailure() << "only the box is near";
    return IsNear(PickPointOf(*path), point);
  }

  ZORISiMeasure_var measure_;
  ZORDlgMeasureBtwnDialog* panel_ = nullptr;
};

TEST_F(GeometryCreation, MakesEachPieceOnceLinksItAndKeepsTheMeasure) {
  ZORBetweenPanelResults results = PointToPointResults();
  results.minPoint1 = {1, 2, 3};
  OpenFromBetween(results);
  for (const char* button : {"GeomCreationPt1", "GeomCreationPt2", "GeomCreationLine"}) {
    Press(button);
    EXPECT_FALSE(IsReachable(button));
  }
  Press(ZORDlgButton::OK);
  // Linked geometry depends on its measure, so creating it turns Keep on for the user.
  EXPECT_TRUE(IsChecked("KeepState") && command_->keep);
  // The box's own body and one more, which the three pieces share.
  EXPECT_EQ(part_->GetBodyFeatures().size(), 2U);
  ASSERT_EQ(Created().size(), 3U);
  EXPECT_TRUE(IsSameObject(ZORKelMeasureGeomCreation::GetSourceMeasure(Created()[2]), measure_));

  // The geometry must stand without the measure it was linked to, also after it is saved and read
  // again.
  measure_->As<ZORFeature>()->RemoveFromDocument();
  model_->Document()->Save(ScratchPath("part.tmx"));
  const ZORModelBuilder reopened(ZORDocument::Open(ScratchPath("part.tmx")));
  EXPECT_TRUE(CanPickCreated(reopened, {1, 2, 3}));
  EXPECT_TRUE(CanPickCreated(reopened, {3, 4, 12}));
  // The middle of the line from (1, 2, 3) to (3, 4, 12).
  EXPECT_TRUE(IsNear(PickPointOf(*reopened.Edge({2, 3, 7.5})), {2, 3, 7.5}));
}

TEST_F(GeometryCreation, CancelTakesBackOnlyItsOwnWork) {
  OpenFromBetween();
  Check("NoAssocGeomRadioButton");
  Press("GeomCreationPt2");
  Press(ZORDlgButton::OK);
  // Without a link nothing depends on the measure, so Keep stays off.
  EXPECT_FALSE(command_->keep);

  Press("CreateGeometry");
  Press("GeomCreationLine");
  // Closing the window counts as Cancel: the line goes, but the point accepted in the earlier
  // dialog stays.
  EXPECT_TRUE(Top().Close());
  ASSERT_EQ(Created().size(), 1U);
  EXPECT_FALSE(ZORKelMeasureGeomCreation::GetSourceMeasure(Created().front()));

  EXPECT_TRUE(editor_->Undo());
  EXPECT_THAT(Created(), IsEmpty());
}

TEST_F(GeometryCreation, OutlivesThePanelAndTheRollbackOfItsCommand) {
  ZORUndoHistory& history = model_->Document()->GetHistory();
  // Plays the part of a running command, whose work is undone as a group when it is cancelled. The
  // measure is made inside that group.
  history.BeginGroup();
  measure_ = NewMeasure(model_->Part({0, 0, 0}));
  OpenFromBetween();
  Check("NoAssocGeomRadioButton");
  Press("GeomCreationPt2");
  EXPECT_TRUE(panel_->Press(ZORDlgButton::Cancel));
  // Takes the measure away while the creation dialog is still open. The point has to survive this
  // and be accepted afterwards.
  history.RollBackGroup();
  Press(ZORDlgButton::OK);
  EXPECT_TRUE(CanPickCreated(*model_, {3, 4, 12}));

  EXPECT_TRUE(editor_->Undo());
  EXPECT_THAT(Created(), IsEmpty());
  // Undoing the geometry must not bring back the measure that was rolled back.
  EXPECT_TRUE(measure_->As<ZORFeature>()->IsRemoved());
  EXPECT_TRUE(editor_->Redo());
  EXPECT_TRUE(CanPickCreated(*model_, {3, 4, 12}));
}

TEST_F(GeometryCreation, RefusesALineOfNoLengthAndALinkThatWouldCloseACycle) {
  ZORBetweenPanelResults touching = PointToPointResults();
  touching.minPoint2 = touching.minPoint1;
  OpenFromBetween(touching);
  Press("GeomCreationLine");

  // The measure now refers to the part itself. A point in that part linked to it would make the
  // part depend on a measure that depends on the part.
  measure_ = NewMeasure({}, model_->Part({0, 0, 0}));
  OpenFromBetween();
  Press("GeomCreationPt1");
  EXPECT_FALSE(IsReachable("GeomCreationPt1"));
  EXPECT_THAT(MessageKeys(), ElementsAre("GeomCreationLineFailed", "GeomCreationUpdateCycle"));
  EXPECT_THAT(Created(), IsEmpty());
}

TEST_F(GeometryCreation, OffersALinkOnlyWhereTheContextAndTheMeasureAllowOne) {
  const auto offersLink = [this] {
    OpenFromBetween();
    if (Top().Find("PartList") != nullptr) Press(ZORDlgButton::OK);
    // The link is chosen beforehand exactly when it can be chosen at all.
    EXPECT_EQ(IsChecked("AssocGeomRadioButton"), IsReachable("AssocGeomRadioButton"));
    return IsChecked("AssocGeomRadioButton");
  };
  EXPECT_TRUE(offersLink());
  {
    const ScopedSwitch partContext("VRQ_PART_CONTEXT");
    EXPECT_FALSE(offersLink());
  }
  // A part without its body gets no link either, although the context allows one again.
  part_->GetBodyFeatures().front()->Delete();
  EXPECT_FALSE(offersLink());

  OpenMovedAssembly();
  // The old measure belongs to the model that was just replaced.
  measure_ = nullptr;
  EXPECT_FALSE(offersLink());
  // In a moved part the link needs this switch; without it the same assembly has just refused one.
  const ScopedSwitch fixAxis("VRQ_FIX_AXIS_SYSTEM");
  EXPECT_TRUE(offersLink());
}

// However the panel got its points, the geometry must lie where the measure does.
TEST_F(GeometryCreation, LiesAtTheMeasuredPlaceWhateverTheAxisAndThePartsPosition) {
  enum class Route { Part, ChosenPart, ActivePartOfAssembly };
  enum class Source { Measured, Loaded, Maximum, Item };
  const ZORMathPoint place(103, 4, 12);
  // The same place seen from kOtherAxis: less the origin it is (53, 4, 12), which gives 4 along Y,
  // -53 along -X and 12 along Z.
  const ZORMathPoint inOtherAxis(4, -53, 12);
  command_->axis = kOtherAxis;

  for (const Route route : {Route::Part, Route::ChosenPart, Route::ActivePartOfAssembly}) {
    for (const Source source : {Source::Measured, Source::Loaded, Source::Maximum, Source::Item}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(route) << static_cast<int>(source));
      CloseDialogs();
      OpenModel(route == Route::Part ? ZORModelBuilder::NewPartDocument() : ZORModelBuilder(),
                kMoved);
      // With an active part the dialog knows where to build and shows no list, so only ChosenPart
      // needs the extra OK below.
      if (route == Route::ActivePartOfAssembly) editor_->SetUIActiveObject(*PathTo(*part_));

      if (source == Source::Item) {
        OpenItem()->SetEdgeResults(NewMeasure(), "", kExact, {}, inOtherAxis, 1,
                                   ZORSiMeasureEdgeType::Line, {}, 0, 0);
      } else {
        ZORBetweenPanelResults results;
        // The flag speaks for the points of the minimum only: with Maximum it is set too, but
        // maxPoint2 is already in root coordinates. Converting both would put the geometry in the
        // wrong place.
        results.minPointsInOtherAxis = source != Source::Loaded;
        results.minPoint2 = source == Source::Loaded ? place : inOtherAxis;
        results.maxPoint2 = source == Source::Maximum ? place : ZORMathPoint();
        panel_ = OpenBetween();
        panel_->ApplyCustomisation(
            ZORResultCustomization::With(source == Source::Maximum ? BetweenFlag::MaximumDistance
                                                                   : BetweenFlag::MinimumDistance),
            true);
        panel_->SetResults(NewMeasureFor(*panel_), results);
      }
      Press("CreateGeometry");
      if (route == Route::ChosenPart) Press(ZORDlgButton::OK);
      Press("GeomCreationPt2");
      EXPECT_TRUE(CanPickCreated(*model_, place));
    }
  }
}

TEST_F(GeometryCreation, InAnAssemblyTheUserChoosesThePart) {
  OpenMovedAssembly();
  // A second instance of the same part, so the list has two entries that lead to one part at
  // different positions.
  model_->Root().AddInstance("Box.2", *part_, ZORMathTransformation({0, 500, 0}));
  auto* panel = OpenItem();
  panel->ToggleOtherAxis();
  // The centre lies in Box.2: less its shift of 500 along Y it is (5, 10, 15) in the part. The
  // volume is in cubic metres, 10 x 20 x 30 mm being 6000e-9.
  panel->SetVolumeResults(NewMeasure(), "Box", kExact, "", 6000e-9, 0, {5, 510, 15});

  Press("CreateGeometry");
  // Reads the flag and resets it, so that a later opening can be told from this one.
  EXPECT_TRUE(std::exchange(GeometryCreationOpen, false));
  Press(ZORDlgButton::Cancel);
  EXPECT_EQ(&Top(), panel);

  // The first opening may have left messages, and only those of the second are compared.
  ZORApplicationFrame::GetFrame()->ForgetMessages();
  Press("CreateGeometry");
  EXPECT_TRUE(Control<ZORDlgList>("PartList").Choose("Box.2"));
  Press(ZORDlgButton::OK);
  EXPECT_THAT(MessageKeys(), ElementsAre("GeometryWithOtherAxisSystem", "GeometryInMovedProduct"));
  EXPECT_EQ(Top().Find("GeomCreationPt1"), nullptr);
  Press("GeomCreationCOG");
  Press(ZORDlgButton::OK);
  // The geometry belongs to the part, so it also appears in the first instance, which is shifted
  // by 100 along X.
  EXPECT_TRUE(CanPickCreated(*model_, {105, 10, 15}));

  Press("CreateGeometry");
  // Closing the panel also closes the list of parts, before any part was chosen.
  EXPECT_TRUE(panel->Close());
  EXPECT_THAT(ZORDlgDialog::GetOpenDialogs(), IsEmpty());
}

TEST_F(GeometryCreation, StaysWhenTheRealCommandDropsItsMeasureAndCanThenBeMeasured) {
  OpenMovedAssembly();
  // The ball reaches down to z = 55, straight above the middle of the box's top at z = 30, so the
  // measured line is 25 long.
  model_->AddSolid("Ball", shapes::Sphere({105, 10, 60}, 5));
  const auto start = [] { KEL_GetHeader("ZORSiLaMeasureBetwCmd")->StartCommand(); };
  ZORUserInput::Perform(start);
  ZORUserInput::Click(*model_->Face({105, 10, 30}));
  ZORUserInput::Click(*model_->Face({105, 10, 55}));
  Press("CreateGeometry");
  // While the list of parts is open the command must not take clicks as selections; choosing a
  // part lets it listen again.
  EXPECT_FALSE(editor_->GetRunningCommand()->IsListening());
  Press(ZORDlgButton::OK);
  EXPECT_TRUE(editor_->GetRunningCommand()->IsListening() && !GeometryCreationOpen);
  Press("GeomCreationLine");
  Press(ZORDlgButton::OK);
  // The OK before closed the creation dialog; this one ends the command, which drops its measure
  // because Keep is off.
  Press(ZORDlgButton::OK);
  EXPECT_THAT(ZORMeasureDocumentUtils::GetMeasures(model_->Document()), IsEmpty());

  ZORUserInput::Perform(start);
  ZORUserInput::Click(*model_->Edge({105, 10, 45}));
  ZORUserInput::Click(*model_->Vertex({100, 0, 30}));
  // The line's lower end, (105, 10, 30), is nearest to the vertex (100, 0, 30), and the root of 25
  // + 100 is 11.18. This shows that the line can be measured although its own measure is gone.
  EXPECT_THAT(Rows(&Top()), testing::Contains("MinDistValue 11.18mm"));
}

TEST_F(GeometryCreation, WithoutAPartTheDialogNeverShowsAndGoesAway) {
  const ZORWeak<ZORDlgMeasureGeometryCreation> dialog =
      MainWindow()->Add<ZORDlgMeasureGeometryCreation>(nullptr, nullptr, GeometryRequest{});
  EXPECT_EQ(dialog->SetTransformation({}), E_FAIL);
  // The dialog is not deleted at once but with the delayed destructions, so the weak pointer
  // becomes empty only after this call.
  ZORCommand::RunDelayedDestructions();
  EXPECT_FALSE(dialog);
}

}  // namespace
