/*
 * Creates measures and dimensions through the factories and checks what they start with: their
 * container, flags, axis system, links, father and events. Most tests work on one block in a part
 * document, with its top and bottom faces as selections. Measures come either from the Store
 * helpers or from FromSelections, and the two paths differ, for instance in whether a hidden
 * container is shown again. Some tests also change state outside the model, such as switches,
 * settings, the problem handler or the current window, and have to do so before they create the
 * measure that should react to it.
 */
#include <filesystem>

#include "FeatureChecks.h"
#include "TestEnvironment.h"
#include "ZORContainer.h"
#include "ZORDictionary.h"
#include "ZORFrmLayout.h"
#include "ZORISiDimensionFactory.h"
#include "ZORISiMeasureFactory.h"
#include "ZORISiResults.h"
#include "ZORIVisProperties.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureCreation.h"
#include "ZORMeasureFlags.h"
#include "ZORMeasureProviders.h"
#include "ZORScope.h"
#include "ZORSettingRepository.h"
#include "ZORSystem.h"

namespace {

constexpr auto kExact = ZORSiCalculationType::Exact;

std::string ContainerTypeOf(const ZORISiMeasure_var& measure) {
  return ZORISpecObject_var(measure)->GetFeatContainer()->GetImpl()->IsA();
}

ZORResultCustomization FlagsOf(const ZORISiMeasure_var& measure) {
  ZORResultCustomization flags{};
  measure->GetResultCustomization(flags);
  return flags;
}

// Hands the base a part document before the members are built. The block comes first among them,
// because the two faces are picked on it at z = 30 and z = 0.
class FactoryTest : public StoredMeasureTest {
 protected:
  FactoryTest() : StoredMeasureTest(ZORModelBuilder::NewPartDocument()) {}

  // The top face is always the first selection; without a second one the measure has just that.
  // Absolute axes and exact calculation are fixed, so tests that need something else call the
  // creation function themselves.
  ZORISiMeasure_var FromSelections(const char* keyword, ZORPathElement* second = nullptr) const {
    return CreateMeasureFeatureFromSelections(keyword, "", top, "", second, nullptr, nullptr,
                                              kAbsoluteAxisMode, kExact);
  }

  ZORBuiltShape block = model.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 20, 30}));
  ZORPathElement_var top = model.Face({5, 10, 30});
  ZORPathElement_var bottom = model.Face({5, 10, 0});
};

TEST_F(FactoryTest, MeasuresLiveInThePartOnlyWhenTheSwitchSaysSo) {
  const auto apart = StoreBetween(top, bottom);
  EXPECT_EQ(ContainerTypeOf(apart), "contmeasure");
  EXPECT_EQ(ZORKelMeasFeatServices::GetContextCreation(apart), 1);

  // Holds to the end of the test. The measure made before it stays readable with its one
  // dimension, and the new one goes into the container of the part.
  const ScopedSwitch inPart("KEL_MEASURE_IN_PART_RXX");
  EXPECT_EQ(ContainerTypeOf(StoreBetween(top, bottom)), "ZORPrtCont");
  EXPECT_EQ(apart->GetNbDimensions(), 1);

  model.AddSolid("Later", shapes::Box({20, 0, 0}, {30, 5, 5}));
  // The block is made current again after a later solid was added, so a measure placed behind the
  // current feature can be told from one that is simply appended at the end.
  block.part.SetCurrentFeature(&block.body);
  const auto placed = FromSelections(kMeasureItemKeyword);
  const ZORIDescendants_var features = block.part.GetHoldingFeature();
  EXPECT_EQ(features->GetDescendantPosition(placed),
            features->GetDescendantPosition(&block.body) + 1);
}

TEST_F(FactoryTest, TheSecondListOfDimensionsCountsOnlyWithTheSwitch) {
  const auto measure = StoreItem(top);
  const ZORISpecAttrAccess_var attributes = measure;
  // Moves the dimensions from the usual list to the second one. With the first list unset the
  // measure appears to have none.
  attributes->SetSpecObjects("Dimensions", attributes->GetSpecObjects("Dims"));
  attributes->Unset("Dims");
  EXPECT_EQ(measure->GetNbDimensions(), 0);

  const ScopedSwitch inPart("KEL_MEASURE_IN_PART_RXX");
  // The top face becomes 10 by 40 mm. Its area of 400 square millimetres is 400e-6 square metres,
  // so the value shows that the dimension in the second list was rebuilt and not just found.
  block.feature.SetShape(shapes::Box({0, 0, 0}, {10, 40, 30}));
  ASSERT_TRUE(UpdateMeasure(measure));
  ASSERT_EQ(measure->GetNbDimensions(), 1);
  EXPECT_NEAR(measure->GetDimension(0)->GetValue(), 400e-6, 1e-12);
}

TEST_F(FactoryTest, AnArcMeasureStoresOnlyAnAxisSystemThatItUses) {
  const auto axis = PathTo(block.part.AddAxisSystem("Other", {.origin = {1, 2, 3}}));
  for (const int mode : {kOwnAxisMode, kAbsoluteAxisMode}) {
    // The axis system is passed in both rounds, and the mode alone decides whether it is kept. The
    // getter is called without a target, since its result code already tells whether one is
    // stored.
    const auto measure = CreateMeasureFeatureFromSelections(kMeasureArcsKeyword, "", top, "",
                                                            nullptr, nullptr, axis, mode, kExact);
    EXPECT_EQ(SUCCEEDED(measure->GetAxisSystemPathElem(nullptr)), mode == kOwnAxisMode);
  }
}

TEST_F(FactoryTest, ANewMeasureTakesTheFlagsOfItsKindFromTheSettings) {
  EXPECT_EQ(FlagsOf(StoreItem(top)), kItemDefaults);

  // Differs from the shipped flags and is written for items alone. Measures between two selections
  // must keep their defaults, while the angle through three points follows the flags for items.
  const auto chosen = ZORResultCustomization::With(ItemFlag::ArcLength);
  ZORSettingRepository::GetRepository(kPanelSettingsRepository)
      ->WriteSetting(kItemFlagsKey, chosen);
  EXPECT_EQ(FlagsOf(StoreBetween(top, bottom)), kBetweenDefaults);
  EXPECT_EQ(FlagsOf(FromSelections(kMeasureBetweenKeyword, bottom)), kBetweenDefaults);
  EXPECT_EQ(FlagsOf(FromSelections(kMeasureItemKeyword)), chosen);
  EXPECT_EQ(FlagsOf(StoreThreePointAngle(model.Vertex({10, 0, 0}), model.Vertex({0, 0, 0}),
                                         model.Vertex({0, 20, 0}))),
            chosen);
}

TEST_F(FactoryTest, DamagedSettingsGiveTheShippedFlagsAndAWarning) {
  // Open repositories are closed first, so that the damaged file written next is read and not
  // values already in memory.
  ZORSettingRepository::CloseAll();
  std::filesystem::create_directories(ScratchPath("config/torrimex"));
  // Neither line may reach a measure: both kinds have to fall back to their defaults.
  WriteFileAtomically(ScratchPath("config/torrimex/Pellindar.settings"),
                      "MeasBtwnCustomisation = 0 0 0\nMeasItemCustomisation = 0 x\n");
  std::string warning;
  SetProblemHandler([&](const std::string& text) { warning = text; });
  // The handler refers to the local string above. Declared after it, this guard runs before the
  // string is destroyed and takes the handler away.
  const ScopeExit restore([] { SetProblemHandler({}); });

  EXPECT_EQ(FlagsOf(StoreBetween(top, bottom)), kBetweenDefaults);
  EXPECT_EQ(FlagsOf(StoreItem(top)), kItemDefaults);
  EXPECT_NE(warning.find("Pellindar.settings"), std::string::npos) << warning;
}

TEST_F(FactoryTest, OnlyACommandsNewMeasureShowsAHiddenContainerAgain) {
  // Creates the container, so that the search below finds one to hide.
  StoreItem(top);
  ZORContainer* container = model.Document()->FindContainer(kMeasureContainerType);
  SetShowAttribute(container, ZORShowAttribute::Hidden);
  FromSelections(kMeasureArcsKeyword);
  EXPECT_EQ(GetShowAttribute(container), ZORShowAttribute::Hidden);
  StoreItem(top);
  EXPECT_EQ(GetShowAttribute(container), ZORShowAttribute::Shown);
}

TEST_F(FactoryTest, ASelectionThatCannotBeLinkedLeavesTheMeasureWithoutAny) {
  // Holds a bare object that offers nothing to link to. The top face is a proper selection, yet
  // the measure ends up locked and not up to date.
  ZORPathElement passing({MakeRef<ZORBaseUnknown>()});
  const auto measure = FromSelections("No such keyword", &passing);
  EXPECT_THAT(ZORIAlias_var(measure)->GetAlias(), testing::StartsWith("No such keyword"));
  EXPECT_EQ(StateOf(measure), State::Locked);
}

TEST_F(FactoryTest, TheFormFromNamesAnnouncesItsMeasureTwiceInAPart) {
  const ZORISiMeasureFactory_var factory =
      &model.Document()->CreateContainer(kMeasureContainerType);
  const auto create = [&](ZORPathElement* path) {
    return ZORISiMeasure_var(
        factory->CreateMeasure("Top", "Block", "Face", ZORSiMeasureItemType::Surface,
                               ZORSiMeasureEdgeType::Undetermined, path, nullptr));
  };
  // Already open for the call without a path, which has to give an empty handle. The two events
  // expected below are therefore the total for both calls.
  EventLog events(model.Document());
  EXPECT_FALSE(create(nullptr));
  const auto measure = create(top);
  EXPECT_EQ(events.Take(), (Names{"create MEASURE", "create MEASURE"}));
  EXPECT_EQ(measure->As<ZORFeature>()->GetInstantiationName(), "MeasureStartUp");
  EXPECT_EQ(measure->GetLeafName(), "Face");
  // Filled by the measure from its stored link, then compared by elements, as it is another path
  // object than the one passed in.
  ZORPathElement stored;
  ASSERT_EQ(measure->GetSelection(1, &stored), S_OK);
  EXPECT_TRUE(stored.HasSameElements(*top));
}

// A feature that can be the result behind a window and remembers the measure handed to it. The
// reference is weak, so it does not keep the measure alive.
template <class Interface>
class Result : public ZORFeature, public Interface {
 public:
  void AddMeasure(const ZORISpecObject_var& measure, ZORNotify) override { held = measure; }
  void RemoveMeasure(const ZORISpecObject_var&, ZORNotify) override { held = {}; }

  ZORWeak<ZORISpecObject> held;
};

class SectionResult : public Result<ZORISiSectionResult> {
 public:
  ZORViewer* GetViewer() override { return nullptr; }
};

// Makes a result the object of the current window and expects the next measure to have it as
// father and to be handed to it. The type must be registered before the result is created, and the
// window must be current before the measure is. The second run puts its own window in place of the
// first.
template <class Interface>
void ExpectResultToHoldItsMeasure(ZORModelBuilder& model, const char* lateType) {
  SCOPED_TRACE(lateType);
  ZORDocumentObject::RegisterType<Result<Interface>>(lateType);
  auto& result = model.Document()->Create<Result<Interface>>(lateType, "Result");
  const auto window = MakeRef<ZORQEPWindow>(nullptr, &result);
  ZORFrmLayout::GetCurrentLayout()->SetCurrentWindow(window);

  const auto measure = StoreBetween(model.Face({5, 10, 30}), model.Face({5, 10, 0}));
  EXPECT_TRUE(IsSameObject(measure->GetFather(), &result));
  EXPECT_TRUE(IsSameObject(result.held.Get(), measure));
  // The selections were linked too, unlike those of a measure made for a section.
  EXPECT_EQ(StateOf(measure), State::UpToDate);
}

TEST_F(FactoryTest, AClashOrADistanceResultHoldsAMeasureWithItsSelections) {
  ExpectResultToHoldItsMeasure<ZORISiITFClashResult>(model, "ITFCLASH_RESULT");
  ExpectResultToHoldItsMeasure<ZORISiDistanceResult>(model, "DISTANCE_RESULT");
}

TEST_F(FactoryTest, TheSectionOfAReviewWindowBecomesTheFatherOfAMeasureWithoutSelections) {
  ZORDocumentObject::RegisterType<SectionResult>("SECTION_RESULT");
  auto& section = model.Document()->Create<SectionResult>("SECTION_RESULT", "Section");
  const auto window = MakeRef<ZORQEPWindow>(nullptr, &section);
  ZORFrmLayout::GetCurrentLayout()->SetCurrentWindow(window);

  // Two faces are passed, but the section takes the measure without them, so it is locked.
  const auto measure = FromSelections(kMeasureBetweenKeyword, bottom);
  EXPECT_TRUE(IsSameObject(measure->GetFather(), &section));
  EXPECT_TRUE(IsSameObject(section.held.Get(), measure));
  EXPECT_EQ(StateOf(measure), State::Locked);
}

// Makes every measure one that a feature of its part uses.
class DrivingMeasure : public ZORIStructureAnalyse, public ZORIMeasureMechanicalServices {
  ZOR_CLASS(DrivingMeasure, ZORBaseUnknown)
  void GetRelatedObjects(std::string_view, std::vector<ZORBaseUnknown_var>& users) override {
    // A single entry is enough to make the measure count as used.
    users.push_back(MakeRef<ZORBaseUnknown>());
  }
  HRESULT ReportBuildFailure() override {
    ++failures;
    return S_OK;
  }

  int failures = 0;
};

TEST_F(FactoryTest, APartHearsOnlyOfTheBuildsThatFail) {
  // Both interfaces must be served by one instance: the test reaches the counter through the
  // first, while failures are reported through the second.
  Extend<DrivingMeasure, ZORIStructureAnalyse>("MEASURE");
  Extend<DrivingMeasure, ZORIMeasureMechanicalServices>("MEASURE");
  const auto measure = StoreBetween(top, bottom);
  const auto& driving = dynamic_cast<DrivingMeasure&>(*measure->As<ZORIStructureAnalyse>());
  // A height of 40 in place of 30 is an ordinary rebuild and must not be reported. Deleting the
  // block then makes the next build fail, which counts once.
  block.feature.SetShape(shapes::Box({0, 0, 0}, {10, 20, 40}));
  EXPECT_TRUE(UpdateMeasure(measure));
  EXPECT_EQ(driving.failures, 0);
  block.feature.Delete();
  EXPECT_FALSE(UpdateMeasure(measure));
  EXPECT_EQ(driving.failures, 1);
}

// The address sanitizer sees a call into the freed factory.
TEST_F(StoredMeasureTest, AFactoryThatDiedUnderAnotherEditorIsNotCalled) {
  auto closing = ZORDocument::New(kProductDocumentType);
  // A weak reference, so that the test itself does not keep the factory alive.
  const ZORWeak<ZORISiMeasureFactory> factory =
      closing->CreateContainer(kMeasureContainerType).As<ZORISiMeasureFactory>();
  const auto otherEditor = ZORFrmEditor::Open(ZORModelBuilder().Document());
  // Releases the document while the other editor is the one opened last, and its factory goes with
  // it.
  closing = nullptr;
  EXPECT_FALSE(factory);
  // Back in the first editor, a new shape is moved, which is where a factory still registered
  // would be called.
  editor->SetUIActiveObject(*model.Product());
  model.AddGeometry("A", shapes::Point({})).instance->Translate(ZORMathI);
}

TEST_F(FactoryTest, TheFullFormOfADimensionStoresWhatItsTypeUses) {
  const ZORISiMeasure_var measure = FromSelections(kMeasureArcsKeyword);
  const ZORISiDimensionFactory_var factory = measure;
  const auto inertia = ZORMath3x3Matrix::FromColumns({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
  const ZORMathPoint vertex(1, 1, 0);
  const ZORMathPoint entity(7, 7, 7);
  // The call passes the same arguments for each type, and the table says what is left of them. A
  // Point stores neither 10 nor 20 and reads -1 for both, a Length stores the first. Offsets
  // counts single numbers, three to a vector; the tenth of a Radius goes with its arc offset of
  // -2.5.
  const struct {
    DimensionType type;
    int modifyEvents;
    int offsets;
    double value;
    double value2;
  } cases[] = {
      {DimensionType::Point, 2, 6, -1, -1},    {DimensionType::Length, 2, 6, 10, -1},
      {DimensionType::Distance, 3, 9, 10, 20}, {DimensionType::Angle, 3, 9, 10, 20},
      {DimensionType::Radius, 5, 10, 10, 20},  {DimensionType::Volume, 3, 6, 10, 20},
  };
  EventLog events(model.Document());
  for (const auto& [type, modifyEvents, offsets, value, value2] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    const ZORISiDimension_var made =
        factory->CreateDimension("D", type, ZORKelMeasureCmdType::Arcs, kExact, 10, true, 20, true,
                                 {2, 1, 0}, true, {1, 2, 0}, true, vertex, true, ZORMathK, {},
                                 {1, 3, 0}, -2.5, entity, {}, {}, {}, 1, 0, inertia, true);
    // The changes made while the dimension is filled come first and its creation is announced
    // last. Take empties the log, so the next type starts from nothing.
    Names expected(modifyEvents, "modify D");
    expected.push_back("create D");
    EXPECT_EQ(events.Take(), expected);
    EXPECT_EQ(ZORISpecAttrAccess_var(made)->GetListSize("Offset"), offsets);
    EXPECT_EQ(made->GetValue(), value);
    EXPECT_EQ(made->GetValue2(), value2);
    EXPECT_EQ(made->GetPoint1(), ZORMathPoint(2, 1, 0));
    EXPECT_EQ(made->GetPoint3() == vertex, type != DimensionType::Point);
    // The entity point (7, 7, 7) differs from the other points passed, so it cannot be mistaken
    // for one of them.
    EXPECT_EQ(made->GetEntityPoint1() == entity,
              type == DimensionType::Angle || type == DimensionType::Radius);
    // The K that was passed comes back for none of the types: an Angle reports J, the others I.
    EXPECT_EQ(made->GetInitialDirection(), type == DimensionType::Angle ? ZORMathJ : ZORMathI);
    EXPECT_EQ(made->GetArcOffset(), type == DimensionType::Radius ? -2.5 : 0.0);
    EXPECT_EQ(made->GetInertia() == inertia, type == DimensionType::Volume);
    EXPECT_TRUE(IsSameObject(made->GetFather(), measure));
  }
}

}  // namespace
