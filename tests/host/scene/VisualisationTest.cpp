/*
 * Puts a small scene through the visualisation manager and a 3D viewer, and checks what reaches a
 * recording render. The fixture shows a group whose rep embeds the rep of a member, so a change to
 * the member has to reach the viewer through the group. Tests swap the member's builder or its
 * highlight callback, act on the manager or the viewer, then take a new picture and compare
 * surfaces, markers, lines and matrices. The manager is shared through GetVisManager, while the
 * viewer, the objects and the highlight set belong to the fixture.
 */
#include <gtest/gtest.h>

#include "MathChecks.h"
#include "SceneFixture.h"
#include "ZORIVisProperties.h"
#include "ZORRecordingRender.h"
#include "ZORVisManager.h"

namespace {

// A group that shows one member, under a shift of 100 along X.
class VisualisationTest : public testing::Test {
 protected:
  // The group's builder asks the manager for the member's rep, so adding the group's rep alone
  // brings both objects into the scene. The highlight set goes in by address, and what a test adds
  // to it later shows in the next picture.
  void SetUp() override {
    viewer->SetHighlightSets(&highlighted, nullptr);
    viewer->AddRep(group->GetRep());
  }
  // Renders anew on each call, so a picture taken before a change still holds the earlier scene.
  ZORRecordingRender Picture() const {
    ZORRecordingRender render;
    viewer->Render(render);
    return render;
  }

  ZORVisManager& manager = ZORVisManager::GetVisManager();
  ZORViewer_var viewer = MakeViewer();
  ZORHSO highlighted;
  ZORVar<Shown> member = MakeRef<Shown>([] { return MakeTile(); });
  // The lambda reads member when it runs, not when the group is made, so a test can assign another
  // object to member and rebuild the group.
  ZORVar<Shown> group =
      MakeRef<Shown>([this] { return Placed(manager.GetRep(member), Shift(100, 0, 0)); });
  // Built from group and member, so it has to be declared after them.
  ZORPathElement_var path = MakeRef<ZORPathElement>(std::vector<ZORBaseUnknown_var>{group, member});
};

TEST_F(VisualisationTest, PicksAndPathsTranslateBothWays) {
  // Shifted by 100, the tile spans x from 100 to 110 and y from 0 to 10, which puts this point in
  // its middle.
  viewer->SetMousePosition(viewer->GetPixelFromModel({105, 5, 0}));
  const auto picked = manager.DecodePick(*viewer->GetCurrentPickPath());
  ASSERT_TRUE(picked);
  EXPECT_TRUE(picked->HasSameElements(*path));

  // Naming the member a second time adds no rep: the path still has two, and its matrix still
  // carries the shift of 100.
  ZORRepPath reps;
  manager.GenerateRepPathFromPathElement(ZORPathElement({group, member, member}), reps);
  EXPECT_EQ(reps.Size(), 2);
  EXPECT_TRUE(IsNear(reps.GetMatrix() * ZORMathPoint(), {100, 0, 0}));

  // A rep that no object has built stands for itself as the leaf.
  const ZORRep_var bare = MakeRef<ZOR3DPointRep>(ZORMathPoint());
  EXPECT_TRUE(IsSameObject(GetPathElemFromPathRep(ZORRepPath(bare))->Leaf(), bare));
}

TEST_F(VisualisationTest, ARebuiltRepTakesItsPlaceAndARemovedOneIsFreed) {
  // Held weakly, so that the test does not itself keep the old tile alive after the rebuild.
  const ZORWeak<ZORRep> first = member->GiveRep();
  member->build = [] { return MakeRef<ZOR3DPointRep>(ZORMathPoint(1, 2, 3)); };
  manager.Rebuild(member);
  EXPECT_FALSE(first);
  EXPECT_TRUE(IsNear(viewer->GetBox().high, {101, 2, 3}));

  // Once removed, the member is not brought back by Rebuild, and its rep stays null. Connecting it
  // under the group puts it in the scene again, drawn with the point builder set above.
  manager.Remove(member);
  EXPECT_TRUE(viewer->GetBox().IsEmpty());
  manager.Rebuild(member);
  EXPECT_EQ(member->GiveRep(), nullptr);
  manager.Connect(member, group);
  EXPECT_EQ(Picture().markers.size(), 1U);
}

// The first build has already read x = 1 when it asks for another. The request has to wait until
// that build ends, so that x = 2 comes last and lands at 100 + 2 = 102. The test on builds stops
// the second build from asking again.
TEST_F(VisualisationTest, ARebuildAskedForDuringABuildFollowsIt) {
  int builds = 0;
  member->build = [&] {
    const double x = ++builds;
    if (builds == 1) manager.Rebuild(member);
    return MakeRef<ZOR3DPointRep>(ZORMathPoint(x, 0, 0));
  };
  manager.Rebuild(member);
  EXPECT_TRUE(IsNear(Picture().markers.at(0).point, {102, 0, 0}));
}

TEST_F(VisualisationTest, APreviewBagLeavesTheRepItSharesInTheScene) {
  viewer->AddFurtiveRep(Placed(member->GiveRep(), {}));
  ZORRecordingRender picture = Picture();
  ASSERT_EQ(picture.surfaces.size(), 2U);
  EXPECT_EQ(picture.surfaces[0].mesh, picture.surfaces[1].mesh);
  EXPECT_EQ(picture.surfaces[1].style.layer, ZORDrawLayer::Marks);
  EXPECT_TRUE(picture.markers.empty()) << "a body's corners are not drawn";

  // Taking out the preview bag must leave the shared tile linked to the group, so a later rebuild
  // still finds its place and one surface remains.
  viewer->RemoveRep(viewer->GetFurtiveReps().front());
  manager.Rebuild(member);
  EXPECT_EQ(Picture().surfaces.size(), 1U);
}

TEST_F(VisualisationTest, HighlightingGoesByContentAndBringsFollowersAlong) {
  const ZORRep_var measured = MakeRef<ZOR3DPointRep>(ZORMathPoint(7, 0, 0));
  member->onHighlight = [&] {
    highlighted.AddElement(MakeRef<ZORPathElement>(std::vector<ZORBaseUnknown_var>{measured}));
  };
  highlighted.AddElement(path);
  highlighted.AddElement(path->Clone());
  // The clone has the same elements as path and is not counted again; the second entry is the
  // point that the member's callback adds.
  EXPECT_EQ(highlighted.GetSize(), 2);

  const ZORRecordingRender picture = Picture();
  ASSERT_EQ(picture.surfaces.size(), 2U);
  EXPECT_EQ(picture.surfaces[1].matrix, Shift(100, 0, 0));
  EXPECT_EQ(picture.surfaces[1].style.color, ColorOfIndex(ZORColorIndex::Highlight));
  EXPECT_EQ(picture.markers.size(), 1U);

  // An equal clone is enough to take path out, and the follower goes with it.
  highlighted.RemoveElement(path->Clone());
  EXPECT_EQ(highlighted.GetSize(), 0);
}

TEST_F(VisualisationTest, ArrowsKeepTheirScreenSizeAndABagCanImposeItsColour) {
  const auto arrow = MakeRef<ZOR3DFixedArrowGP>(ZORMathPoint(), ZORMathVector(3, 0, 0), 0, -4);
  const auto bag = Placed(MakeRef<ZOR3DCustomRep>(arrow, ZORGraphicAttributeSet()), Shift(0, 5, 0));
  // The custom rep inside has an attribute set of its own; with this mode the bag's colour is the
  // one the arrow head is drawn in.
  bag->SetInheritanceMode(ZORInheritanceMode::Color);
  bag->SetColor(ZORColorIndex::Mark);
  viewer->AddRep(bag);
  // A head of fixed model size would shrink on screen as the distance grows from 40 to 900. Here
  // its length in pixels times mmPerPixel stays 4 at both.
  for (const double focus : {40.0, 900.0}) {
    viewer->GetMain3DViewpoint().SetFocusDistance(focus);
    const ZORRecordingRender::Shape head = Picture().faces.at(0);
    const double pixels =
        viewer->GetPixelFromModel(head.points[1]).x - viewer->GetPixelFromModel({0, 5, 0}).x;
    EXPECT_TRUE(IsNear(head.points[0], {0, 5, 0}));
    EXPECT_NEAR(pixels * viewer->GetViewport().mmPerPixel, 4, 1e-9);
    EXPECT_EQ(head.style.color, ColorOfIndex(ZORColorIndex::Mark));
  }
}

TEST_F(VisualisationTest, AnOverlayHasItsOwnViewAndLosesARemovedRep) {
  const auto overlay = MakeRef<ZOR2DViewpoint>(ZORMathPoint2D{10, 0}, 2);
  const ZORViewport viewport{200, 100, 0.5};
  // The pixel is 100 right of the centre and 50 above it, or 50 mm and 25 mm. Divided by the scale
  // of 2 and moved by the origin's 10 in x, that gives {35, 12.5}.
  const ZORMathPoint2D corner = overlay->ComputeModelFromPixel({200, 0}, viewport);
  EXPECT_NEAR(corner.DistanceTo({35, 12.5}), 0, 1e-9);

  // The end angle is below the start, so the arc runs on past a full turn, from {0, -2} to {2, 0}.
  // Swept the other way, it would reach x = -2.
  const ZORRep_var arc = MakeRef<ZOR2DArcCircleRep>(ZORMathPoint2D{}, 2, 1.5 * ZORPI, 0);
  EXPECT_TRUE(IsNear(arc->GetBox().low, {0, -2, 0}));
  overlay->AddRep(arc);
  viewer->AddViewpoint(overlay);
  EXPECT_EQ(Picture().lines.size(), 2U);
  // Asked of the viewer, not of the overlay, the removal still reaches the overlay; the line left
  // is the tile's edge.
  viewer->RemoveRep(arc);
  EXPECT_EQ(Picture().lines.size(), 1U);
}

TEST_F(VisualisationTest, ThePickingMarkerStandsOnThePickedPoint) {
  const auto cone = MakeRef<ZOR3DSimpleConeRep>(ZORMathPoint(), ZORMathPoint(0, 0, -7), 1.0, 16);
  Query<ZORNavigation3DViewer>(viewer.Get())->Get3DPicking().SetRep(cone);
  EXPECT_EQ(Picture().surfaces.size(), 1U);

  // Half the picture's height is 40 mm, so a unit of the marker is 2 mm.
  viewer->SetCurrentPick(*path, {105, 5, 0}, ZORMathI);
  const ZORRecordingRender::Surface marker = Picture().surfaces.at(1);
  // The cone's height of 7 becomes 14 mm along X, from 105 to 119, and its radius of 1 becomes 2
  // mm around y = 5 and z = 0.
  const ZORMathBox box = marker.mesh->GetBox().Transformed(marker.matrix);
  EXPECT_TRUE(IsNear(box.low, {105, 3, -2}));
  EXPECT_TRUE(IsNear(box.high, {119, 7, 2}));
}

class Hideable : public Shown, public ZORExtIVisProperties {
  ZOR_CLASS(Hideable, Shown)
  using Shown::Shown;
};

TEST_F(VisualisationTest, AHiddenObjectStaysHiddenThroughARebuild) {
  member = MakeRef<Hideable>([] { return MakeTile(); });
  // The group's rep still embeds the first member's tile, so it is rebuilt to take in the new
  // object before anything is hidden.
  manager.Rebuild(group);
  SetShowAttribute(member, ZORShowAttribute::Hidden);
  EXPECT_TRUE(Picture().surfaces.empty());
  // The rebuild runs the builder again, and the hidden state has to carry over to the rep it
  // gives.
  manager.Rebuild(member);
  EXPECT_TRUE(Picture().surfaces.empty());
  SetShowAttribute(member, ZORShowAttribute::Shown);
  EXPECT_EQ(Picture().surfaces.size(), 1U);
}

}  // namespace
