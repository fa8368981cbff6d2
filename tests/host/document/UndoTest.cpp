/*
 * Checks what undo and redo restore: values, the very same objects, the listeners' own changes and
 * the scene. A step is made by a committed transaction or by Begin and Commit, and a group joins
 * the steps between BeginGroup and EndGroup into one. Changes made outside any step are tied to
 * the step before them, so the history can return to a state that really existed.
 */
#include "BlockDocument.h"
#include "ZOR3DBagRep.h"
#include "ZORDictionary.h"
#include "ZORDocumentFile.h"
#include "ZORExtIVisu.h"
#include "ZORVisManager.h"

namespace {

class UndoTest : public BlockDocument {
 protected:
  int Value() { return Root().GetInteger("Value"); }
  void SetValue(int value) { Root().SetInteger("Value", value); }
  void StepTo(int value) {
    Step([&] { SetValue(value); });
  }
};

TEST_F(UndoTest, RedoBringsBackTheSameObjects) {
  ZORVar<Block> block;
  Step([&] { block = AddBlock("Block"); });
  ASSERT_TRUE(History().Undo());
  EXPECT_TRUE(block->IsRemoved());
  EXPECT_EQ(Root().GetChildCount(), 0U);
  // SetUp made the root and the container outside any transaction, so there is no earlier step to
  // undo.
  EXPECT_FALSE(History().Undo());

  ASSERT_TRUE(History().Redo());
  EXPECT_EQ(Root().GetChildren().at(0), block.Get());
  EXPECT_EQ(block->GetAlias(), "Block");
  EXPECT_TRUE(block->GetSubObject("a"));
}

TEST_F(UndoTest, OnlyAStepThatDoesSomethingEndsRedo) {
  StepTo(1);
  StepTo(2);
  History().Undo();
  // The undo has left the value at 1, so this step changes nothing and the redo to 2 survives. The
  // step to 3 does change it and drops that redo.
  StepTo(1);
  EXPECT_TRUE(History().CanRedo());
  StepTo(3);
  EXPECT_FALSE(History().CanRedo());
  History().Undo();
  EXPECT_EQ(Value(), 1);
}

TEST_F(UndoTest, AnAbortedTransactionTakesBackItsOwnChangesOnly) {
  Step([&] {
    SetValue(1);
    // The inner transaction is destroyed without a commit at the end of the block. That takes the
    // value back from 2 to 1 and removes the block, before the outer one commits.
    const ZORTransaction inner(*document_, "Inner");
    SetValue(2);
    AddBlock("Block");
    EXPECT_FALSE(History().CanUndo());
  });
  EXPECT_EQ(Value(), 1);
  EXPECT_EQ(Root().GetChildCount(), 0U);
}

// Otherwise an undone move would meet the values of a later update, and look up to date.
TEST_F(UndoTest, AChangeOutsideATransactionNeverOutlivesTheStepBeforeIt) {
  const auto dimension = Instantiate("DIMENSION");
  StepTo(1);
  StepTo(2);
  // This value is set after the step to 2, so it goes when that step is undone and returns when it
  // is redone.
  dimension->SetDouble("Value", 2);
  History().Undo();
  EXPECT_FALSE(dimension->IsPresent("Value"));

  // The container's removal is loose as well. It is taken back by the next undo, and the dimension
  // is present again after both redos.
  Measures().RemoveFromDocument();
  History().Undo();
  History().Redo();
  History().Redo();
  EXPECT_FALSE(dimension->IsRemoved());
  EXPECT_EQ(dimension->GetDouble("Value"), 2);
}

// As a measure command's undo removes the measure container that it leaves empty.
TEST_F(UndoTest, WhatAListenerDoesAboutAnUndoIsTakenBackBeforeOlderStepsAreUndone) {
  const ZORVar<ZORContainer> container = &Measures();
  ZORVar<ZORFeature> dimension;
  Step([&] { dimension = Instantiate("DIMENSION"); });
  Step([&] { dimension->remove(0); });
  const auto removeIfEmpty = [&] {
    if (container->GetMembers().empty()) container->RemoveFromDocument();
  };
  History().Begin();
  SetValue(1);
  History().Commit("Measure", {.afterUndo = removeIfEmpty, .afterRedo = removeIfEmpty});

  // The container is empty after the undo and again after the redo, so the listener removes it
  // each time.
  History().Undo();
  History().Redo();
  History().Undo();
  EXPECT_TRUE(container->IsRemoved());
  // Undoing the dimension's removal needs its container, so the listener's removal of that
  // container has to be reversed first.
  History().Undo();
  EXPECT_FALSE(container->IsRemoved());
  EXPECT_EQ(dimension->GetOwningContainer(), container.Get());
  EXPECT_NO_THROW(ZORDocumentReader::Read(ZORDocumentWriter::Write(*document_)));
}

TEST_F(UndoTest, AGroupIsUndoneStepByStepWhileOpenAndWholeAfterwards) {
  StepTo(1);
  std::string calls;
  History().BeginGroup();
  SetValue(2);
  History().Begin();
  SetValue(3);
  History().Commit("Pick",
                   {.afterUndo = [&] { calls += "u"; }, .afterRedo = [&] { calls += "r"; }});
  EXPECT_TRUE(History().Undo());
  EXPECT_EQ(Value(), 2);
  // While the group is open, undo stops at its start. The loose change to 2 stays, and the step to
  // 1 is out of reach.
  EXPECT_FALSE(History().Undo());
  History().Redo();
  History().EndGroup("Command", {.afterUndo = [&] { calls += "G"; }});

  EXPECT_EQ(History().GetUndoTitle(), "Command");
  History().Undo();
  EXPECT_EQ(Value(), 1);
  // The inner step gave "u" and "r" while the group was open. Undoing the closed group calls its
  // own listener, not that of the step inside.
  EXPECT_EQ(calls, "urG");
}

TEST_F(UndoTest, ARolledBackGroupLeavesTheHistoryAsItWas) {
  StepTo(1);
  StepTo(2);
  History().Undo();
  document_->MarkUnmodified();
  History().BeginGroup();
  Step([&] { AddBlock("Removed")->remove(0); });
  Step([&] { AddBlock("Kept"); });
  SetValue(7);
  // The steps in the group would normally end redo, so rolling back has to restore the redo to 2
  // as well as the values, the children and the unmodified state.
  History().RollBackGroup();
  EXPECT_FALSE(document_->IsModified());
  EXPECT_EQ(Value(), 1);
  EXPECT_EQ(Root().GetChildCount(), 0U);
  EXPECT_TRUE(History().Redo());
  EXPECT_EQ(Value(), 2);
}

// A bag of the listed dimensions' bags.
class BagVisu : public ZORExtIVisu, public ZORI3DGeoVisu {
  ZOR_CLASS(BagVisu, ZORExtIVisu)
  ZORRep_var BuildRep() override {
    const ZOR3DBagRep_var bag = MakeRef<ZOR3DBagRep>();
    for (const auto& dimension : As<ZORFeature>()->GetSpecObjects("Dims")) {
      bag->AddChild(ZORVisManager::GetVisManager().BuildRep(dimension));
    }
    return bag;
  }
};

std::string Nesting(const ZORRep& rep) {
  std::string text = "(";
  // A rep without children gives "()", and one with a single empty child gives "(())".
  for (const ZORRep_var& child : rep.GetChildren()) text += Nesting(*child);
  return text + ")";
}

TEST_F(UndoTest, TheSceneFollowsAnnotationsThroughEventsUndoAndRedo) {
  Extend<BagVisu, ZORI3DGeoVisu>("MEASURE");
  Extend<BagVisu, ZORI3DGeoVisu>("DIMENSION");
  // The container is removed so that the first step creates its own, and undoing that step leads
  // back to a scene without one.
  Measures().RemoveFromDocument();
  const ZORRep& scene = document_->GetSceneRep();
  const std::string empty = "(())";
  // The outer pair is the scene. Its first child is there even without measures; its second is the
  // container, holding the measure, which holds the dimension.
  const std::string shown = "(()((())))";

  ZORVar<ZORFeature> dimension;
  Step([&] {
    document_->CreateContainer(kMeasureContainerType);
    const auto measure = Instantiate("MEASURE");
    ZORSiMuCreateModelEvent(measure, nullptr);
    dimension = Instantiate("DIMENSION");
    VisuConnection(dimension, measure);
    measure->SetSpecObject("Dims", dimension);
    ZORSiMuModifyModelEvent(dimension, measure);
    VisuConnection(measure, &Measures());
  });
  // The scene is compared through the one reference taken at the start, so it must be updated in
  // place and not replaced.
  EXPECT_EQ(Nesting(scene), shown);
  Step([&] { dimension->remove(0); });
  EXPECT_EQ(Nesting(scene), "(()(()))");
  History().Undo();
  EXPECT_EQ(Nesting(scene), shown);
  History().Undo();
  EXPECT_EQ(Nesting(scene), empty);
  History().Redo();
  EXPECT_EQ(Nesting(scene), shown);
}

}  // namespace
