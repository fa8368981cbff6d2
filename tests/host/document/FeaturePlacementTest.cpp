/*
 * Checks that creating a feature in another document's container, or in a removed one, throws and
 * leaves nothing behind, while a live container of the same document accepts it.
 */
#include "BlockDocument.h"
#include "ZORError.h"

namespace {

using FeaturePlacement = BlockDocument;

// A feature put where its document cannot hold it would be saved nowhere, or in another file.
TEST_F(FeaturePlacement, AFeatureGoesOnlyIntoALiveContainerOfItsOwnDocument) {
  const ZORDocument_var other = ZORDocument::New(kProductDocumentType);
  ZORContainer& foreign = other->CreateContainer(kMeasureContainerType);
  const ZORVar<ZORContainer> removed = &document_->CreateContainer(kMeasureContainerType);
  removed->RemoveFromDocument();
  const std::size_t children = Root().GetChildren().size();

  // The father is valid in both calls, so the container has to be checked before the feature is
  // linked to it; otherwise Stray would remain among the root's children.
  for (ZORContainer* container : {&foreign, removed.Get()}) {
    EXPECT_THROW(document_->CreateFeature("Block", "Stray", &Root(), container), ZORError);
  }
  EXPECT_EQ(Root().GetChildren().size(), children);
  EXPECT_TRUE(foreign.GetMembers().empty());

  EXPECT_EQ(document_->CreateFeature("Block", "Kept", &Root(), &Measures()).GetOwningContainer(),
            &Measures());
  EXPECT_EQ(Root().GetChildren().size(), children + 1);
}

}  // namespace
