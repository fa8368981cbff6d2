/*
 * Aims the mouse at model points in small scenes and checks what the viewer picks: the leaf, the
 * point met, its normal and the path of nested reps. The fixture gives each test its own viewer
 * and tile; a test places them, turns a model point into a pixel and reads the current pick path.
 * Further tests follow deferred bodies, whose cells are made when needed, and details, which a
 * recording render shows as drawn or left out. The last ones drag manipulators with given beams
 * and listen for what their father command is told.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "MathChecks.h"
#include "SceneFixture.h"
#include "ZOR3DManipulator.h"
#include "ZORRecordingRender.h"

namespace {

class PickingTest : public testing::Test {
 protected:
  // The beam goes through the pixel of the point, so something in front of the point may be met
  // first. The result is null where nothing is met; a test that dereferences it at once counts on
  // a hit.
  const ZORPickPath* PickAt(const ZORMathPoint& point) {
    viewer->SetMousePosition(viewer->GetPixelFromModel(point));
    return viewer->GetCurrentPickPath();
  }
  ZORRep* LeafAt(const ZORMathPoint& point) {
    const ZORPickPath* pick = PickAt(point);
    return pick ? pick->GetLeaf() : nullptr;
  }
  // The first cell of a dimension: 0 for a vertex, 1 for an edge, 2 for a face.
  ZORRep* Cell(int dimension) const { return tile->GetCellRep({dimension, 0}); }

  ZORViewer_var viewer = MakeViewer();
  ZOR3DBodyRep_var tile = MakeTile();
};

TEST_F(PickingTest, VertexGoesBeforeEdgeBeforeFaceWithinFivePixels) {
  viewer->AddRep(tile);
  // Vertex, edge and face are all within reach here, and the vertex wins. The next points show
  // that five pixels lie between 0.4 and 0.6 of a model unit: 0.4 outside the edge still finds it,
  // 0.6 to either side does not.
  EXPECT_EQ(LeafAt({0.3, 0.1, 0}), Cell(0));
  EXPECT_EQ(LeafAt({5, 0.6, 0}), Cell(2));
  EXPECT_EQ(LeafAt({5, -0.6, 0}), nullptr);
  EXPECT_EQ(LeafAt({5, -0.4, 0}), Cell(1));
  // The point reported lies on the edge itself, at y = 0, not at y = -0.4 where the mouse points.
  EXPECT_TRUE(IsNear(viewer->GetCurrentPickPath()->GetGlobalIntersection(), {5, 0, 0}));
}

TEST_F(PickingTest, MeetsATurnedInstanceInSceneCoordinates) {
  // The rotation applies first, then the shift. Turning the tile's normal K by 30 degrees about J
  // gives (sin 30, 0, cos 30), which is the normal expected below.
  const auto position = Shift(3, 4, -20) * ZORMathTransformation::Rotation(ZORMathJ, ZORPI / 6);
  viewer->AddRep(Placed(tile, position));
  for (const ZORMathPoint& local : {ZORMathPoint(7, 3, 0), ZORMathPoint(2, 8, 0)}) {
    const ZORPickPath* pick = PickAt(position * local);
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(IsNear(pick->GetGlobalIntersection(), position * local));
    EXPECT_TRUE(IsNear(pick->GetGlobalNormal(), {0.5, 0, std::sqrt(0.75)}));
  }
  EXPECT_EQ(LeafAt(position * ZORMathPoint(5, -0.3, 0)), Cell(1));
}

TEST_F(PickingTest, NormalIsInterpolatedBetweenThoseOfTheCorners) {
  viewer->AddRep(MakeRef<ZOR3DFaceRep>(ZORMesh::MakeTriangles(
      {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {0, 1, 2}, {ZORMathK, ZORMathI, ZORMathJ})));
  EXPECT_TRUE(
      IsNear(PickAt({5, 2, 0})->GetGlobalNormal(), ZORMathVector(0.5, 0.2, 0.3).Normalized()));
}

TEST_F(PickingTest, AFaceHidesWhatLiesBehindItUnlessItIsHiddenOrUnpickable) {
  const auto cover = Placed(tile, Shift(-5, -5, 1));
  const auto behind = Placed(tile, {});
  viewer->AddRep(behind);
  viewer->AddRep(cover);
  // The cover's face at z = 1 lies over the other tile's corner. Vertices go before faces only
  // among what is not hidden, so the face wins, and the list at the mouse leaves out what is
  // behind it. The path starts at the rep that was added to the viewer.
  EXPECT_EQ(PickAt({0, 0, 0})->GetReps().front().Get(), cover.Get());
  EXPECT_EQ(viewer->PickAtMouse().size(), 1U);

  cover->SetHidden(true);
  EXPECT_EQ(LeafAt({0, 0, 0}), Cell(0));
  cover->SetGraphicAttributeSet(ZORGraphicAttributeSet().SetPickable(false));
  EXPECT_EQ(LeafAt({0, 0, 0}), Cell(0));
}

TEST_F(PickingTest, FindsEachOfManyInstancesAlsoAfterOneHasMoved) {
  const auto assembly = MakeRef<ZOR3DBagRep>();
  std::vector<ZOR3DBagRep_var> instances;
  for (int i = 0; i < 150; ++i) {
    // A grid of 13 columns, 20 apart, at seven heights: instance 20 stands at (140, 20, 6).
    instances.push_back(Placed(tile, Shift(i % 13 * 20, i / 13 * 20, i % 7)));
    assembly->AddChild(instances.back());
  }
  viewer->AddRep(assembly);
  for (const ZOR3DBagRep_var& instance : instances) {
    const ZORPickPath* pick = PickAt(*instance->GetMatrix() * ZORMathPoint(5, 5, 0));
    ASSERT_NE(pick, nullptr);
    // The path runs from the outside in: entry 0 is the assembly, entry 1 the instance.
    EXPECT_EQ(pick->GetReps()[1].Get(), instance.Get());
  }
  // Moved after 150 picks, so whatever the viewer keeps between picks has to follow. The old place
  // is then empty, and the tile's (5, 5) lies at (-95, 5).
  instances[0]->SetMatrix(Shift(-100, 0, 0));
  EXPECT_EQ(LeafAt({5, 5, 0}), nullptr);
  EXPECT_EQ(LeafAt({-95, 5, 0}), Cell(2));
}

// A body whose cells wait for their first need: the window draws its sketch, and a pick makes the
// cells of each body whose box the beam meets, and of no other, before it picks among them.
TEST_F(PickingTest, ADeferredBodyIsDrawnByItsSketchAndMadeWhenABeamMeetsItsBox) {
  std::vector<ZOR3DBodyRep_var> bodies;
  std::vector<int> made;
  for (int i = 0; i < 3; ++i) {
    bodies.push_back(MakeRef<ZOR3DBodyRep>());
    made.push_back(0);
    auto sketch = std::make_shared<ZOR3DBodyRep::Sketch>();
    // The sketch covers only the half of the square where x + y is at most 10, so a hit in the
    // other half can come only from the cells.
    sketch->faces = ZORMesh::MakeTriangles({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {0, 1, 2});
    bodies.back()->Defer({.box =
                              [] {
                                return ZORMathBox{{0, 0, 0}, {10, 10, 0}};
                              },
                          .sketch = [sketch] { return sketch; },
                          .makeCells =
                              [&made, i](ZOR3DBodyRep& cells) {
                                // Counts per body how often its cells are made. The index is
                                // captured by value because the function runs after the loop has
                                // ended.
                                ++made[i];
                                const ZOR3DBodyRep_var tile = MakeTile();
                                cells.AddFace(tile->GetCellRep({2, 0})->GetMesh(0));
                                cells.AddEdge({{0, 0, 0}, {10, 0, 0}}, true);
                                cells.AddVertex({0, 0, 0}, true);
                              }});
    // The boxes span 0 to 10, 20 to 30 and 40 to 50 along x, with gaps between them, so a beam
    // straight down meets one box at most.
    viewer->AddRep(Placed(bodies.back(), Shift(20.0 * i, 0, 0)));
  }
  ZORRecordingRender render;
  viewer->Render(render);
  ASSERT_EQ(render.surfaces.size(), bodies.size());
  EXPECT_EQ(render.surfaces[0].mesh->GetElementCount(), 1U) << "the sketch, not the tile";
  // Drawing must leave the bodies deferred, or the counts after the picks would prove nothing.
  EXPECT_TRUE(std::ranges::all_of(bodies, [](const auto& body) { return body->IsDeferred(); }));
  EXPECT_TRUE(IsNear(viewer->GetBox().high, {50, 10, 0}));

  // Where the sketch has no triangle, the cells do.
  const ZORPickPath* pick = PickAt({28, 8, 0});
  // In the body's own coordinates this is (8, 8), beyond the sketch's slanted side since 8 + 8 is
  // more than 10.
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(made, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(pick->GetLeaf(), bodies[1]->GetCellRep({2, 0}));
  EXPECT_TRUE(IsNear(pick->GetGlobalIntersection(), {28, 8, 0}));
  EXPECT_EQ(LeafAt({40.3, 0.1, 0}), bodies[2]->GetCellRep({0, 0}));
  EXPECT_EQ(made, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(LeafAt({15, 5, 0}), nullptr);
  EXPECT_EQ(made, (std::vector<int>{0, 1, 1})) << "the beam meets no body's box";
}

// Of many deferred bodies, one with most of the work may take several threads, since on one it
// would hold up the others long after they end; the light ones take one each. Their cells are made
// in the order asked, which is that of what making them tells.
TEST(MakeDeferredTest, AHeavyBodyAmongManyMayTakeSeveralThreads) {
  // Body 2 holds 60 of the 68 units of work.
  const std::vector<std::size_t> weights = {1, 2, 60, 1, 3, 1};
  std::mutex lock;
  // Stays -1 for a body that is never prepared; otherwise 1 if it may take several threads, 0 if
  // not.
  std::vector<int> alone(weights.size(), -1);
  std::vector<std::size_t> made;
  std::vector<ZOR3DBodyRep_var> bodies;
  std::vector<const ZORRep*> reps;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    bodies.push_back(MakeRef<ZOR3DBodyRep>());
    bodies.back()->Defer({.box =
                              [] {
                                return ZORMathBox{{0, 0, 0}, {1, 1, 1}};
                              },
                          .makeCells = [&made, i](ZOR3DBodyRep&) { made.push_back(i); },
                          .prepare =
                              [&, i](bool mayTakeMany) {
                                const std::scoped_lock held(lock);
                                alone[i] = mayTakeMany ? 1 : 0;
                              },
                          .weight = [&weights, i] { return weights[i]; }});
    reps.push_back(bodies.back().Get());
  }
  MakeDeferred(reps);
  EXPECT_EQ(alone, (std::vector<int>{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(made, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(std::ranges::none_of(bodies, [](const auto& body) { return body->IsDeferred(); }));
}

TEST_F(PickingTest, ADetailIsDrawnAndPickedOnlyWhileItsBagIsLargeOnTheScreen) {
  const auto arrow =
      MakeRef<ZOR3DCustomRep>(MakeRef<ZOR3DFixedArrowGP>(ZORMathPoint(-30, 0, 0), ZORMathJ, 8, 2),
                              ZORGraphicAttributeSet());
  arrow->SetDetail(true);
  const auto part = Placed(tile, Shift(0, 7, 0));
  part->AddChild(arrow);
  viewer->AddRep(part);
  ZOR3DViewpoint& camera = viewer->GetMain3DViewpoint();
  // The tile's diagonal spans 37 mm of the screen, then 15.
  for (const auto& [distance, shown] : {std::pair(40.0, true), std::pair(100.0, false)}) {
    camera.SetFocusDistance(distance);
    camera.SetOrigin({0, 0, distance});
    // The arrow starts at (-30, 7, 0) in the scene, well away from the tile. The offset is in
    // pixels and leads along the arrow, so the pick finds the arrow or nothing.
    viewer->SetMousePosition(viewer->GetPixelFromModel({-30, 7, 0}) + ZORMathVector2D{1, -25});
    EXPECT_EQ(viewer->GetCurrentPickPath() != nullptr, shown);
    ZORRecordingRender render;
    viewer->Render(render);
    // The arrow is what lands in this list; the tile adds nothing to it.
    EXPECT_EQ(render.faces.size(), shown ? 1U : 0U);
  }
}

TEST_F(PickingTest, ADetailYieldsToGeometryUnlessItStandsOutOfIt) {
  // From the tile's corner along its diagonal, for 3 mm: in front of it, in it and behind it.
  for (const double rise : {1.0, 0.0, -1.0}) {
    const auto arrow = MakeRef<ZOR3DCustomRep>(
        MakeRef<ZOR3DFixedArrowGP>(ZORMathPoint(), ZORMathVector(1, 1, rise), 8, 2),
        ZORGraphicAttributeSet());
    arrow->SetDetail(true);
    const auto part = Placed(tile, {});
    part->AddChild(arrow);
    viewer->AddRep(part);
    // At the corner the vertex wins, whichever way the arrow leaves it.
    EXPECT_EQ(LeafAt({0.1, 0.1, 0}), Cell(0));
    // With a rise of 0 the arrow lies in the face, and the tie goes to the face.
    EXPECT_EQ(LeafAt({1, 1, 0}), rise > 0 ? arrow.Get() : Cell(2)) << rise;
    // Unlike a part behind a face, a detail stays in the list even where it runs behind, at a rise
    // of -1.
    EXPECT_EQ(viewer->PickAtMouse().size(), 2U) << "a command that wants the other still finds it";
    // Without this the next round would pick among the arrows and tiles of earlier rounds too.
    viewer->RemoveRep(part);
  }
}

TEST_F(PickingTest, A2DPickNamesThePrimitiveAndKeepsTheBagMatrix) {
  const auto drawing = MakeRef<ZOR2DCustomRep>();
  drawing->AddGP(
      MakeRef<ZOR2DLineGP>(std::vector<ZORMathPoint2D>{{0, -9}, {9, -9}}, ZORLineKind::Strip), {});
  drawing->AddGP(
      MakeRef<ZOR2DLineGP>(std::vector<ZORMathPoint2D>{{0, 0}, {4, 0}, {0, 4}}, ZORLineKind::Loop),
      {});
  const auto sheet = MakeRef<ZOR2DBagRep>();
  // Doubles, then shifts by 10: the loop's corners come to (10, 0), (18, 0) and (10, 8), and its
  // closing segment runs along x = 10.
  sheet->SetMatrix(ZORMathTransformation(ZORMath3x3Matrix() * 2, {10, 0, 0}));
  sheet->AddChild(drawing);
  viewer->AddRep(sheet);

  // 0.8 left of the closing segment: too far for the usual reach, but within 30 pixels. The
  // nearest point is (10, 4), and the sub-element 1 is the index of the loop, added second.
  const ZORMathPoint2D besideClosingSegment = viewer->GetPixelFromModel({9.2, 4, 0});
  EXPECT_TRUE(viewer->Pick(besideClosingSegment).empty());
  const std::vector<ZORPickPath> picks = viewer->Pick(besideClosingSegment, 30);
  ASSERT_EQ(picks.size(), 1U);
  EXPECT_EQ(picks[0].GetSubElementList(), std::vector{1});
  EXPECT_TRUE(IsNear(picks[0].GetGlobalIntersection(), {10, 4, 0}));
}

TEST_F(PickingTest, AKnownElementBecomesTheCurrentPickWithoutAPointer) {
  const auto object = MakeRef<Shown>([&] { return tile; });
  viewer->SetMousePosition({0, 0});
  // The object was never added to the viewer, so a pick by beam could not yield it; the point and
  // the normal are the ones given here.
  const auto picked = viewer->SetCurrentPick(ZORPathElement({object}), {1, 2, 0}, -ZORMathK);

  ASSERT_EQ(viewer->PickAtMouse().size(), 1U);
  EXPECT_TRUE(IsNear(viewer->PickAtMouse()[0].GetGlobalNormal(), -ZORMathK));
  // The point must also survive in a copy of the path, where it is looked up by its type name.
  const ZORVar<ZORGraphicElementIntersection> kept =
      picked->Clone()->SearchObject("ZORGraphicElementIntersection");
  ASSERT_TRUE(kept);
  EXPECT_TRUE(IsNear(kept->GetPoint(), {1, 2, 0}));
  EXPECT_TRUE(IsSameObject(picked->Leaf(), object));
}

TEST_F(PickingTest, ManipulatorsFollowThePointersDisplacementWithinTheirConstraint) {
  struct Case {
    // The pointer moves by (-20, 30). Translation keeps the part along Y, from (10, 0) to (10,
    // 30); the plane takes it whole, to (-10, 30); the rotation turns a quarter about the Z axis,
    // to (0, 10).
    ZORManipulationStyle style;
    ZORMathPoint expected;
  };
  // Each is grabbed at (20, 0), away from its position, and the pointer goes to (0, 30).
  for (const auto& [style, expected] : {Case{ZORManipulationStyle::Translation, {10, 30, 2}},
                                        Case{ZORManipulationStyle::Plane, {-10, 30, 2}},
                                        Case{ZORManipulationStyle::LineRotation, {0, 10, 2}}}) {
    ZORCommand father;
    const auto handle = MakeRef<ZOR3DManipulator>(&father, "Handle", style);
    handle->SetPosition({{10, 0, 2}});
    handle->SetRotationLine(ZORMathLine({}, ZORMathK));
    // Neither the length nor the sign of the direction may affect the result.
    if (style == ZORManipulationStyle::Translation) handle->SetTranslationDirection({0, -2, 0});
    std::vector<std::string> heard;
    for (const char* name : {handle->GetZORBeginManipulate(), handle->GetZORManipulate(),
                             handle->GetZOREndManipulate()})
      father.AddAnalyseNotificationCB(
          handle, name, [&](const ZOREvent& event) { heard.emplace_back(event.name); });

    // The drag is measured from this grab point, not from the handle's position, so the handle
    // does not jump to the pointer.
    handle->BeginDrag({{20, 0, 50}, -ZORMathK});
    handle->Drag({{0, 30, 50}, -ZORMathK});
    // This beam runs along the translation direction or parallel to the plane, so it gives no
    // usable point. The position must stay, and no second ZORManipulate may be heard.
    handle->Drag({{0, 0, 50}, style == ZORManipulationStyle::Translation ? ZORMathJ : ZORMathI});
    handle->EndDrag();
    EXPECT_TRUE(IsNear(handle->GetPosition().origin, expected));
    EXPECT_EQ(heard, (std::vector<std::string>{"ZORBeginManipulate", "ZORManipulate",
                                               "ZOREndManipulate"}));
  }
}

TEST_F(PickingTest, AManipulatorIsFoundBehindAFaceAndOutlivesItsRep) {
  // The line runs 30 behind the tile's face, which would hide it from an ordinary pick at this
  // pixel.
  ZORRep_var line = MakeRef<ZOR3DLineRep>(ZORMathPoint(0, 5, -30), ZORMathPoint(10, 5, -30));
  viewer->AddRep(tile);
  viewer->AddRep(line);
  ZORCommand father;
  auto handle = MakeRef<ZOR3DManipulator>(&father, "Handle", ZORManipulationStyle::Plane);
  handle->AddRepToManipulate(line);
  const ZORMathPoint2D pixel = viewer->GetPixelFromModel({5, 5, 0});
  EXPECT_EQ(viewer->FindManipulator(pixel).Get(), handle.Get());

  viewer->RemoveRep(line);
  // Drops the test's own reference after the viewer's. The manipulator must then no longer be
  // found through the line, yet still work.
  line = nullptr;
  EXPECT_FALSE(viewer->FindManipulator(pixel));
  // The callback releases the test's handle while the manipulator is still inside DragTo, so the
  // object has to last until that call is done. Afterwards the list of manipulators must be empty.
  father.AddAnalyseNotificationCB(handle, handle->GetZORManipulate(),
                                  [&](const ZOREvent&) { handle = nullptr; });
  handle->DragTo({1, 1, 0});
  EXPECT_TRUE(ZOR3DManipulator::GetAll().empty());
}

}  // namespace
