/*
 * Checks when a measure counts as out of date, by editing the model after the measure has recorded
 * stamps for what it depends on. RecordStamps and RecordAxis stand in for the two recording steps
 * of a build, and StateOf reads the resulting state. Tests change placement, shape, visibility and
 * structure and expect a measure to be up to date, to need a rebuild, to fail or to be locked. The
 * states must also come through saving and reopening, and undo must bring them back.
 */
#include <functional>

#include "MeasuredModel.h"
#include "TestEnvironment.h"
#include "ZOR3DBagRep.h"
#include "ZORISiMeasure.h"
#include "ZORUndoHistory.h"

namespace {

using enum ZORMeasUpdateState;

class UpdateStateTest : public MeasuredModel {
 protected:
  static ZORMeasUpdateState StateOf(const ZORBaseUnknown_var& measure) {
    return Services::CheckMeasureUpdateState(measure);
  }
  // What a successful build does last.
  static void RecordStamps(const ZORBaseUnknown_var& measure) {
    for (const auto& path : Services::GetSelections(measure)) {
      Services::SetUpdateStampList_i(1, measure, path);
    }
  }
  static void RecordAxis(const ZORVar<ZORFeature>& measure, const ZORPathElement_var& axis) {
    // Cleared first, so that recording an axis again starts from an empty list instead of adding
    // to the elements of the last one.
    measure->Unset("AxisSystemPathElem");
    for (const auto& element : axis->Elements()) {
      measure->SetExternalObject("AxisSystemPathElem", element);
    }
    Services::SetSpecObjAxisSystem(measure, axis);
    Services::SetUpdateStampAxisSystem(measure, axis);
  }
};

// A digit is the number of a state: 0 up to date, 1 to rebuild, 2 failed. The digits stand for the
// plate's top, the pin's top, the tower, everything shown, and the pin's top among shown elements.
// Moving the plate gives 10010, since only the first and fourth measures depend on it.
TEST_F(UpdateStateTest, EachChangeOutdatesJustTheMeasuresThatDependOnIt) {
  const auto ofPlate = NewMeasure({PlateTop()});
  const auto ofPin = NewMeasure({PinTop()});
  const auto ofTower = NewMeasure({model_.Product("Tower")});
  const auto ofShown = NewMeasure();
  Services::SetMeasShownElemsStatus(ofShown, 1);
  Services::SetMultiSelection_i(1, ofShown, {model_.Product()});
  // Hidden, an instance above the pin hides its top from a measure of shown elements only.
  const auto ofShownPin = NewMeasure();
  Services::SetMeasShownElemsStatus(ofShownPin, 1);
  Services::SetMultiSelection_i(1, ofShownPin, {PinTop()});

  const auto longerPin = shapes::Box({0, 0, 0}, {2, 2, 40});
  // The states of the five measures, in their order.
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"10010",
       [&] {
         plate_.instance->Translate({0, 0, 1});
       }},
      {"01111",
       [&] {
         tower_.Translate({0, 0, 1});
       }},
      {"01111",
       [&] {
         // Gives the same digits as moving the tower, because the pin's place in the model changes
         // either way.
         pin_.instance->Translate({0, 0, 1});
       }},
      {"11111",
       [&] {
         // Outdates even the plate's measure, which no change inside the tower does.
         model_.Root().Translate({0, 0, 1});
       }},
      {"01111", [&] { pin_.feature.SetShape(longerPin); }},
      {"02112",
       [&] {
         // A sphere has no face to match the pin's flat top, so both measures of that face fail,
         // while those of the tower and of the whole product can still be rebuilt.
         pin_.feature.SetShape(shapes::Sphere({0, 0, 0}, 2));
       }},
      {"02112", [&] { pin_.instance->Delete(); }},
      {"02212", [&] { tower_.Delete(); }},
      {"00110", [&] { tower_.AddInstance("Pin.2", pin_.part); }},
      {"00110", [&] { pin_.part.AddBody("Head").AddFeature(longerPin); }},
      {"00011", [&] { pin_.body.SetHidden(true); }},
      {"00011", [&] { tower_.SetHidden(true); }},
      {"00000", [&] { NewMeasure({PinTop()}); }},
      {"10000", [&] { Services::SetMeasureNotUptodate(ofPlate); }},
      {"10000", [&] { Services::SetUpdateStampAxisSystem(ofPlate, kInvalidStamp); }},
  };
  // One case adds a measure, which would give a sixth digit; only the five made above are
  // compared.
  const auto statesIn = [](const ZORDocument* document) {
    std::string states;
    for (const auto& measure : ZORMeasureDocumentUtils::GetMeasures(document)) {
      states += std::to_string(static_cast<int>(StateOf(measure)));
    }
    return states.substr(0, 5);
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    // A transaction for each case lets a single undo take the whole change back, so the next case
    // starts from 00000 again.
    ZORTransaction transaction(*model_.Document(), "Change");
    each.second();
    transaction.Commit();
    EXPECT_EQ(statesIn(model_.Document()), each.first);
    model_.Document()->Save(ScratchPath("model"));
    // The reopened copy has to reach the same states from what was saved with it.
    EXPECT_EQ(statesIn(ZORDocument::Open(ScratchPath("model"))), each.first);
    model_.Document()->GetHistory().Undo();
    EXPECT_EQ(statesIn(model_.Document()), "00000");
  }
}

TEST_F(UpdateStateTest, AMultipleSelectionKeepsEveryElementThroughRebuilds) {
  const Services::Paths picks{PlateTop(), PinTop()};
  const auto measure = NewMeasure(picks);
  const std::size_t stampCount = Services::GetUpdateStampList_i(1, measure).size();
  // Each pick is moved in turn. Recording has to renew the stamps in place: if it added new ones
  // the count would grow, and if it kept only the last path the second selection would be lost.
  for (ZORModelProduct* moved : {plate_.instance, pin_.instance}) {
    moved->Translate({1, 0, 0});
    EXPECT_EQ(StateOf(measure), ToRebuild);
    RecordStamps(measure);
    EXPECT_EQ(StateOf(measure), UpToDate);
  }
  EXPECT_EQ(Services::GetUpdateStampList_i(1, measure).size(), stampCount);
  const Services::Paths stored = Services::GetSelections(measure);
  ASSERT_EQ(stored.size(), 2U);
  EXPECT_TRUE(stored[1]->HasSameElements(*picks[1]));
  EXPECT_TRUE(IsSameObject(Services::GetSpecObjList_i(1, measure).back(), &pin_.feature));
}

TEST_F(UpdateStateTest, AMeasureWithAnElementThatCannotBeLinkedIsLockedAndLeftAlone) {
  const auto temporary = MakeRef<ZORPathElement>();
  // A bare rep is not an object of the model, so no link to it can be stored. That one element
  // empties the whole selection, the plate's top included.
  temporary->AddChildElement(MakeRef<ZOR3DBagRep>());
  const auto measure = NewMeasure({PlateTop(), temporary});
  EXPECT_TRUE(Services::GetSelections(measure).empty());
  // Marking the measure as not up to date must not lift the lock, and the update then lists it
  // neither as rebuilt nor as failed.
  Services::SetMeasureNotUptodate(measure);
  EXPECT_EQ(StateOf(measure), Locked);
  const auto report = ZORMeasureDocumentUtils::UpdateMeasures(model_.Document());
  EXPECT_TRUE(report.rebuilt.empty() && report.failed.empty());
  EXPECT_EQ(Services::UpdateMeasureOnOKCommand(nullptr), S_OK);
}

// A build records the axis system before it computes, and the selections only when it succeeds.
TEST_F(UpdateStateTest, AMovedAxisSystemStaysUnmendedUntilABuildSucceeds) {
  const auto measure = NewMeasure({PlateTop()});
  const ZORPathElement_var axis = PathTo(*pin_.part.GetOriginAxisSystem());
  RecordAxis(measure, axis);
  EXPECT_EQ(StateOf(measure), UpToDate);

  tower_.Translate({1, 0, 0});
  EXPECT_EQ(StateOf(measure), ToRebuild);
  // Plays a build that stops after its first step. The axis stamp is fresh again, yet the state
  // must not return to up to date until the selections are recorded too.
  RecordAxis(measure, axis);
  EXPECT_EQ(StateOf(measure), ToRebuild);
  RecordStamps(measure);
  EXPECT_EQ(StateOf(measure), UpToDate);

  // The axis path runs through the tower, so it can no longer be resolved, though the plate's face
  // is untouched. In absolute mode the axis is not needed, and a rebuild is enough.
  tower_.Delete();
  EXPECT_EQ(StateOf(measure), Failed);
  measure->SetInteger("GlobalAxisMode", kAbsoluteAxisMode);
  EXPECT_EQ(StateOf(measure), ToRebuild);
}

}  // namespace
