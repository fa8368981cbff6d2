// Stored measures together with the host's documents: saving, updating, editing and undo.
#include <gmock/gmock.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "StoredMeasures.h"
#include "TestEnvironment.h"
#include "ZOREvents.h"
#include "ZORImportedMeasure.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasureFlags.h"
#include "ZORUndoHistory.h"

namespace {

using enum ZORMeasUpdateState;
using Utils = ZORMeasureDocumentUtils;

// Parameters are in metres and cubic metres, so this is a billionth of a millimetre for a length
// but a thousandth of a cubic millimetre for a volume.
constexpr double kTolerance = 1e-12;

// Only the face at x = width moves when the width changes; the one at x = 0 stays, and LeftSolid
// relies on that.
shapes::Body Block(double width) { return shapes::Box({0, 0, 0}, {width, 10, 10}); }

// Two 10 mm cubes, 20 mm apart along x.
class SavedMeasuresTest : public StoredMeasureTest {
 protected:
  void AddCubes() {
    model.AddSolid("Left", Block(10));
    model.AddSolid("Right", Block(10), ZORMathTransformation({30, 0, 0}));
  }
  // The two points pick the faces that look at each other, at x = 10 and x = 30.
  ZORISiMeasure_var StoreGap() {
    return StoreBetween(model.Face({10, 5, 5}), model.Face({30, 5, 5}));
  }
  // Looked up anew for each call, so it also works after a document has been reopened. The product
  // must still be there, since the result is dereferenced.
  ZORModelProduct& Right() { return *model.Root().FindProduct("Right.1"); }
  ZORShapedFeature& LeftSolid() { return *model.Face({0, 5, 5})->Search<ZORShapedFeature>(); }
  Utils::UpdateReport Update() { return Utils::UpdateMeasures(model.Document()); }
};

TEST_F(SavedMeasuresTest, MeasuresSavedByAnotherProcessFollowTheModel) {
  const std::string path = ScratchPath("cubes.tmx");
  const auto measureAndSave = [&] {
    AddCubes();
    StoreGap();
    StoreItem(model.Body({0, 5, 5}));
    model.Document()->Save(path);
    // Ends the child process at once, without destructors or exit handlers, so that nothing but
    // the saved file is left of its session.
    _exit(0);
  };
  // The lambda runs in a child process. The parent never sees the cubes or measures it made, and
  // has to read them from the file.
  ASSERT_EXIT(measureAndSave(), testing::ExitedWithCode(0), "");
  Open(ZORModelBuilder(ZORDocument::Open(path)));
  const ZORISiMeasure_var gap = Utils::GetMeasures(model.Document()).at(0);
  const ZORISiMeasure_var volume = Utils::GetMeasures(model.Document()).at(1);
  EXPECT_EQ(StateOf(gap), UpToDate);
  EXPECT_NEAR(ParameterOf(gap, "Length"), 0.020, kTolerance);

  Right().Translate({5, 0, 0});
  // Only the gap depends on the right cube, so the volume of the left one must not be rebuilt.
  EXPECT_THAT(Update().rebuilt, testing::ElementsAre(gap));
  EXPECT_NEAR(ParameterOf(gap, "Length"), 0.025, kTolerance);

  LeftSolid().SetShape(Block(12));
  EXPECT_EQ(Update().rebuilt.size(), 2U);
  // The right face is at 35 and the left one now at 12, which leaves 23 mm.
  EXPECT_NEAR(ParameterOf(gap, "Length"), 0.023, kTolerance);
  EXPECT_NEAR(ParameterOf(volume, "Volume"), 1200e-9, kTolerance);

  Right().Delete();
  EXPECT_THAT(Update().failed, testing::ElementsAre(gap));
  const std::vector<ZORISiMeasure_var> reopened = SaveAndReopen();
  // Both the failure and the last good length are saved with the measure.
  EXPECT_EQ(StateOf(reopened.at(0)), Failed);
  EXPECT_NEAR(ParameterOf(reopened.at(0), "Length"), 0.023, kTolerance);
  EXPECT_EQ(StateOf(reopened.at(1)), UpToDate);
}

TEST_F(SavedMeasuresTest, AnEditionReplacesTheSelectionsButGivesAThicknessNone) {
  AddCubes();
  const auto edit = [](const ZORISiMeasure_var& measure,
                       const std::vector<ZORPathElement_var>& paths) {
    ZORKelMeasFeatServices::UpdateDataForMeasureFeature(measure, paths, "Name", "Name", nullptr,
                                                        kAbsoluteAxisMode,
                                                        ZORSiCalculationType::Exact, {});
  };
  const ZORISiMeasure_var area = StoreItem(model.Face({30, 5, 5}));
  // Takes away the face that the area measures, so the edition has to bring a measure without
  // valid geometry back to UpToDate.
  Right().Delete();
  edit(area, {model.Face({5, 5, 10}), model.Face({0, 5, 5})});
  EXPECT_EQ(StateOf(area), UpToDate);
  LeftSolid().SetShape(Block(20));
  ASSERT_TRUE(UpdateMeasure(area));
  // Both new selections count: the top is 20 * 10 and the side at x = 0 is 10 * 10, together 300
  // square millimetres.
  EXPECT_NEAR(ParameterOf(area, "Area"), 300e-6, kTolerance);

  const ZORISiMeasure_var thickness =
      StoreThickness(model.Body({5, 5, 10}), {5, 5, 10}, {0, 0, -1});
  edit(thickness, {model.Body({5, 5, 10})});
  // The thickness stays locked although the edition offers it a body.
  EXPECT_EQ(StateOf(thickness), Locked);
}

// The measure hears of what happens to its elements from the elements themselves, also in a session
// that has opened it; it has its node drawn again.
TEST_F(SavedMeasuresTest, AnOpenedMeasureHearsTheDeletionOfWhatItMeasures) {
  for (const bool reopened : {false, true}) {
    Open({});
    AddCubes();
    ZORISiMeasure_var measure = StoreGap();
    // Reopening replaces the document, so the measure has to be taken from the new one.
    if (reopened) measure = SaveAndReopen().at(0);
    int redraws = 0;
    const auto listener = MakeRef<ZORBaseUnknown>();
    // The callback is added after the measure is built and before the deletion, so the redraws
    // counted are those that follow from the deletion.
    AddCallback(listener, measure, ZORIRedrawEvent::kEvent, [&](const ZOREvent&) { ++redraws; });
    Right().Delete();
    EXPECT_GT(redraws, 0) << (reopened ? "reopened" : "fresh");
    EXPECT_EQ(StateOf(measure), Failed);
  }
}

// Earlier versions published both distances of a between measure, with zeros for the one that it
// did not compute, and an angle of 0 with a maximum. Such a document opens without them, whatever
// the state of the measure, and nothing is measured again.
TEST_F(SavedMeasuresTest, AnOpenedMeasureNoLongerPublishesWhatItNeverComputed) {
  using enum ZORMeasParamRhu;
  using Leave = std::function<void(const ZORISiMeasure_var&)>;
  const Leave upToDate = [](const ZORISiMeasure_var&) {};
  // The update after the deletion is what turns the state into Failed; it keeps the results
  // measured before.
  const Leave failed = [&](const ZORISiMeasure_var&) {
    Right().Delete();
    Update();
  };
  const Leave locked = [](const ZORISiMeasure_var& measure) { SetMeasureImported(measure, true); };
  // Only a rebuild can tell which results stand for a measure that was not measured as it now says.
  const Leave turnedToMaximum = [](const ZORISiMeasure_var& measure) {
    measure->SetResultCustomization(ZORResultCustomization::With(BetweenFlag::MaximumDistance));
  };
  const std::vector<ZORMeasParamRhu> unmeasuredOfMinimum = {DistanceMax, PointMax1, PointMax2};
  const std::vector<ZORMeasParamRhu> unmeasuredOfMaximum = {Length, Angle, Point1, Point2};
  const struct {
    const char* what;
    bool maximum;
    Leave leave;
    std::vector<ZORMeasParamRhu> stale;
  } cases[] = {
      {"minimum", false, upToDate, unmeasuredOfMinimum},
      {"failed minimum", false, failed, unmeasuredOfMinimum},
      {"locked minimum", false, locked, unmeasuredOfMinimum},
      {"maximum", true, upToDate, unmeasuredOfMaximum},
      {"failed maximum", true, failed, unmeasuredOfMaximum},
      {"locked maximum", true, locked, unmeasuredOfMaximum},
      {"minimum turned to a maximum", false, turnedToMaximum, {}},
  };
  for (const auto& [what, maximum, leave, stale] : cases) {
    SCOPED_TRACE(what);
    Open({});
    AddCubes();
    const ZORISiMeasure_var measure =
        StoreBetween(model.Face({10, 5, 5}), model.Face({30, 5, 5}), {.maximum = maximum});
    leave(measure);
    // Names and state are read after the measure has been brought into its case and before the
    // zeros are added. They are what the reopened measure must show again.
    const std::vector<std::string> measured = ParameterNamesOf(measure);
    const ZORMeasUpdateState state = StateOf(measure);
    ZORKelMeasureResultTable zeros;
    for (const ZORMeasParamRhu entry : stale)
      ZORKelMeasFeatServices::FillTablRhuResult(zeros, entry, 0);
    measure->PublishResultParameters(zeros);
    // Makes sure that the zeros really added parameters, since otherwise the comparison after
    // reopening would prove nothing.
    ASSERT_EQ(ParameterNamesOf(measure).size() > measured.size(), !stale.empty());

    const ZORISiMeasure_var opened = SaveAndReopen().at(0);
    EXPECT_EQ(ParameterNamesOf(opened), measured);
    // Every point of either face lies 20 mm from the other.
    EXPECT_NEAR(ParameterOf(opened, maximum ? "DistanceMax" : "Length"), 0.020, kTolerance);
    EXPECT_EQ(StateOf(opened), state);
    // Dropping the stale parameters while opening must neither mark the document as modified nor
    // leave a step to undo.
    EXPECT_FALSE(model.Document()->IsModified());
    EXPECT_FALSE(model.Document()->GetHistory().CanUndo());
  }
}

// Changes come inside and outside transactions, since neither may escape an undo.
TEST_F(SavedMeasuresTest, AMeasureThatCallsItselfUpToDateIsRightWhateverHappened) {
  AddCubes();
  ZORISiMeasure_var gap = StoreGap();
  // A fixed seed repeats the same sequence in every run, so the action number printed by a failure
  // can be found again.
  std::mt19937 random(7);
  // Fetched on each use, because SaveAndReopen replaces the document and its history.
  const auto history = [&]() -> ZORUndoHistory& { return model.Document()->GetHistory(); };
  const std::function<void()> changes[] = {
      [&] {
        // The right cube starts at 30 and moves only outwards, by 1 to 4 mm, while the left one is
        // 5 to 14 mm wide. The two therefore never touch.
        Right().Translate({1.0 + random() % 4, 0, 0});
      },
      [&] { LeftSolid().SetShape(Block(5.0 + random() % 10)); },
      [&] { Update(); },
      [&] { Update(); },
  };
  int checked = 0;
  for (int action = 1; action <= 400; ++action) {
    // Of the eight choices 0 and 1 change the model, 2 and 3 update, 4 and 6 undo, 5 and 7 redo.
    const auto choice = random() % 8;
    if (choice < std::size(changes)) {
      const bool inTransaction = random() % 3 != 0;
      if (inTransaction) history().Begin();
      changes[choice]();
      if (inTransaction) history().Commit("Change");
    } else {
      choice % 2 == 0 ? history().Undo() : history().Redo();
    }
    if (action % 100 == 0) gap = SaveAndReopen().at(0);
    // A measure that admits to being out of date makes no claim to check.
    if (StateOf(gap) != UpToDate) continue;
    // The expected distance is worked out from the model and not from the measure. The pick point
    // at x = 15 is nearer to the left face, at 14 or less, than to the right one, at 30 or more.
    const double left = PickPointOf(*model.Face({15, 5, 5})).x;
    const double right = (Right().GetPosition() * ZORMathPoint()).x;
    ASSERT_NEAR(gap->GetDimension(0)->GetValue(), right - left, 1e-9) << action;
    ASSERT_NEAR(ParameterOf(gap, "Length"), (right - left) / 1000, kTolerance) << action;
    ++checked;
  }
  // Guards against a run that passes because nearly every state was skipped above.
  EXPECT_GT(checked, 50);
}

}  // namespace
