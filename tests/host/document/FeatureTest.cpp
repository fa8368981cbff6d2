/*
 * Checks how features hold values and references, how they are removed, ordered, stamped and
 * built, and how the feature tree shows them. Changes made through Step can be undone, which
 * several tests use to compare the state before and after. References held in ZORVar outlast a
 * removal and even the document, so a test can still question a feature that is gone.
 */
#include <gmock/gmock.h>

#include "BlockDocument.h"
#include "ZORDictionary.h"
#include "ZORError.h"
#include "ZOREvents.h"
#include "ZORFeatureTree.h"
#include "ZORIVisProperties.h"

namespace {

using testing::ElementsAre;
using FeatureTest = BlockDocument;

// A value that is not present still reads as its default, 0 for MeasureType and 2 for
// CalculationType, so a reader that must tell the two apart has to ask IsPresent.
TEST_F(FeatureTest, ACatalogDeclaresListsAndDefaultsButMakesNothingPresent) {
  const auto measure = Instantiate("MEASURE");
  EXPECT_FALSE(measure->IsPresent("MeasureType"));
  EXPECT_FALSE(measure->IsPresent("CalculationType"));
  EXPECT_EQ(measure->GetInteger("MeasureType"), 0);
  EXPECT_EQ(measure->GetInteger("CalculationType"), 2);

  // Without an index, a declared list such as ShowDim appends and becomes 4, 5, while a single
  // value such as MeasureType is replaced and ends as 5.
  for (const int value : {4, 5}) {
    measure->SetInteger("ShowDim", value);
    measure->SetInteger("MeasureType", value);
  }
  // Index 4 lies two past the end, so place 3 is filled with 0. The negative index changes
  // nothing.
  measure->SetInteger("ShowDim", 9, 4);
  measure->SetInteger("ShowDim", 7, -1);
  EXPECT_THAT(measure->GetIntegers("ShowDim"), ElementsAre(4, 5, 0, 9));
  EXPECT_THAT(measure->GetIntegers("MeasureType"), ElementsAre(5));
  measure->RemoveValue("ShowDim", 2);
  EXPECT_THAT(measure->GetIntegers("ShowDim"), ElementsAre(4, 0, 9));
  // Three values are left, so index 4 is past the end and reads as 0. Reading an integer as a
  // double gives 0.0 too, even though the first value is 4.
  EXPECT_EQ(measure->GetInteger("ShowDim", 4), 0);
  EXPECT_EQ(measure->GetDouble("ShowDim", 1), 0.0);
}

TEST_F(FeatureTest, StartUpsAreFoundByPathAndNeedALiveContainer) {
  const ZOROsmSUHandler handler("`DIMENSION`#17@`ZORSiMuStUpDocument.feat`", "");
  EXPECT_EQ(handler.GetStartUpName(), "DIMENSION");
  EXPECT_EQ(ZOROsmSUHandler("OTHER", "", kMeasureCatalog).RetrieveSU(), nullptr);
  // The catalog has to be given by its bare name; with a directory in front it is not found.
  EXPECT_EQ(ZOROsmSUHandler("MEASURE", "", "../features/ZORSiMuStUpDocument.feat").RetrieveSU(),
            nullptr);

  const ZORVar<ZORContainer> container = &Measures();
  container->RemoveFromDocument();
  ZORISpecObject_var feature;
  EXPECT_EQ(handler.Instanciate(feature, container, "Length"), E_FAIL);
}

TEST_F(FeatureTest, ARemovedFeatureLeavesReferenceListsButNotLinkLists) {
  const auto measure = Instantiate("MEASURE");
  const auto first = Instantiate("DIMENSION");
  const auto second = Instantiate("DIMENSION");
  const auto block = AddBlock("Block");
  measure->SetSpecObjects("Dims", {first, second});
  measure->SetExternalObject("Selection1", block->GetSubObject("b"));
  measure->SetExternalObject("Selection1", &Root());

  Step([&] {
    first->remove(0);
    block->remove(0);
    // A second removal in the same step must do no harm, nor upset the undo below.
    block->remove(0);
  });
  // The reference list closes up, so second moves to index 1. The link list keeps its length, and
  // the lost link reads as null in its old place.
  EXPECT_EQ(measure->GetListSize("Dims"), 1);
  EXPECT_EQ(measure->GetReference("Dims", 1), second.Get());
  EXPECT_EQ(measure->GetListSize("Selection1"), 2);
  EXPECT_FALSE(measure->GetExternalObject("Selection1", 1));

  History().Undo();
  EXPECT_EQ(measure->GetReference("Dims", 1), first.Get());
  EXPECT_EQ(measure->GetExternalObject("Selection1", 1), block->GetSubObject("b"));
  // The link resolves against the present shape: once the letter "b" is gone, so is the linked
  // face, although the block itself is alive.
  block->SetFaces("ac");
  EXPECT_FALSE(measure->GetExternalObject("Selection1", 1));
}

TEST_F(FeatureTest, RemovalTakesTheChildrenAndThenTellsTheirSubscribers) {
  const auto father = AddBlock("Father");
  const auto child = AddBlock("Child", father);
  int heard = 0;
  AddCallback(&Root(), child, child->GetDeleteEvent(), [&](const ZOREvent&) {
    // The child's event comes after the whole removal, so a subscriber already finds the father
    // removed.
    EXPECT_TRUE(father->IsRemoved());
    ++heard;
  });
  father->remove(0);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Root().GetChildCount(), 0U);
}

TEST_F(FeatureTest, ChildrenKeepTheOrderOfInsertionAndNeverFormACycle) {
  const auto a = AddBlock("A");
  const auto b = AddBlock("B");
  const auto c = AddBlock("C");
  Step([&] { Root().InsertDescendant(c, 1); });
  EXPECT_THAT(Root().GetChildren(), ElementsAre(c.Get(), a.Get(), b.Get()));
  History().Undo();
  EXPECT_THAT(Root().GetChildren(), ElementsAre(a.Get(), b.Get(), c.Get()));
  // The root is above A, so taking A as its father would close a circle that no walk over the
  // children could leave.
  EXPECT_THROW(Root().SetFatherFeature(a), ZORError);
}

TEST_F(FeatureTest, ADeepStampFollowsTheModelButNotItsAnnotationsOrNames) {
  const auto instance = AddBlock("Instance");
  // Part has no father and is reached from the root solely through the reference held by Instance,
  // so the deep stamp has to follow references as well as children.
  const ZORVar<Block> part = &document_->CreateFeature("Block", "Part");
  instance->SetSpecObject("Part", part);
  const ZORStamp before = Root().GetDeepStamp(false);
  const ZORStamp shownBefore = Root().GetDeepStamp(true);

  Instantiate("MEASURE")->SetFatherFeature(&Root());
  instance->SetAlias("Renamed");
  // Setting the reference to the object it already holds must not count as a change.
  instance->SetSpecObject("Part", part);
  SetShowAttribute(part, ZORShowAttribute::Hidden);
  // Passing true makes the stamp take in how features are shown. Hiding the part therefore alters
  // that stamp and leaves the other one alone.
  EXPECT_EQ(Root().GetDeepStamp(false), before);
  EXPECT_NE(Root().GetDeepStamp(true), shownBefore);

  Step([&] { part->SetFaces("xyz"); });
  const ZORStamp changed = Root().GetDeepStamp(false);
  EXPECT_NE(changed, before);
  History().Undo();
  EXPECT_EQ(Root().GetDeepStamp(false), before);
  part->SetFaces("other");
  // Undo brings the old stamp back, but the next change must not reuse the stamp of the undone
  // state, or two different shapes would look the same.
  EXPECT_NE(Root().GetDeepStamp(false), changed);
}

TEST_F(FeatureTest, AFailedBuildRaisesAnErrorAndKeepsTheMark) {
  struct Built : Block, ZORIBuild {
    HRESULT Build() override { return result; }
    HRESULT result = E_FAIL;
  };
  ZORDocumentObject::RegisterType<Built>("Built");
  Built& feature = document_->Create<Built>("Built", "Hole");
  feature.SetUpToDate(false);
  EXPECT_THROW(feature.Update(), ZORError);
  // The feature stays marked as out of date after the failure, so the second Update builds it
  // again and clears the mark.
  EXPECT_FALSE(feature.IsUpToDate());
  feature.result = S_OK;
  feature.Update();
  EXPECT_TRUE(feature.IsUpToDate());
}

TEST_F(FeatureTest, AFeatureIsSafeToCallAfterItsDocumentHasClosed) {
  const auto father = AddBlock("Father");
  AddBlock("Child", father);
  document_ = nullptr;
  EXPECT_TRUE(father->IsRemoved());
  EXPECT_EQ(father->GetDocument(), nullptr);
  EXPECT_TRUE(father->GetChildren().empty());
  // With the document gone, these calls have nothing to act on and just have to return. The local
  // reference ends with the test body, before TearDown counts the objects.
  father->SetDouble("Value", 1);
  father->remove(0);
  father->Redraw();
}

class StateIcon : public ZORNodeExtension {
  ZOR_CLASS(StateIcon, ZORNodeExtension)
  void UpdateElem(ZORNavigInstance* instance) override {
    // The icon is worked out from the feature's state at each update, so it follows a change made
    // after the node was created.
    const ZORISpecObject_var feature = instance->GetReference();
    As<ZORIGraphNode>()->SetIconName(feature->IsUpToDate() ? "fresh" : "stale");
  }
};

TEST_F(FeatureTest, TheTreeListsAnnouncedMeasuresInTheirContainerWithPresentIcons) {
  Extend<StateIcon, ZORINavigModify>("MEASURE_node");
  AddBlock("Block");
  ZORVar<ZORFeature> measure;
  for (int count = 0; count < 2; ++count) {
    measure = Instantiate("MEASURE");
    ZOROsmSetInstantiationName(measure, "Gap");
    measure->SetFatherFeature(&Root());
  }
  // Both measures are in the container, but the second alone is announced, so the tree lists one.
  // Its name is "Gap.2" because the first had already taken "Gap".
  ZORSiMuCreateModelEvent(measure, nullptr);
  ZORSiMuCreateModelEvent(Instantiate("DIMENSION"), measure);
  measure->AppendDescendant(
      Measures().CreateDimension(ZORParmDictionary::FindMagnitude("LENGTH"), "Length", 0.025));

  ZORFeatureTree tree(*document_);
  const auto roots = tree.GetRoots();
  ASSERT_EQ(roots.size(), 2U);
  // The measures have the root as their father, yet the root shows just its block; they are listed
  // under their container instead.
  EXPECT_EQ(tree.GetChildren(*roots[0]).size(), 1U);
  const auto measures = tree.GetChildren(*roots[1]);
  ASSERT_EQ(measures.size(), 1U);
  EXPECT_EQ(measures[0]->GetText(), "Gap.2");
  EXPECT_EQ(measures[0]->GetIconName(), "fresh");
  EXPECT_EQ(tree.GetChildren(*measures[0]).at(0)->GetText(), "Length = 25mm");

  measure->SetUpToDate(false);
  // The node must stay the same object when its feature changes, with nothing but its icon
  // renewed.
  EXPECT_EQ(tree.GetNode(*measure), measures[0]);
  EXPECT_EQ(measures[0]->GetIconName(), "stale");
}

}  // namespace
