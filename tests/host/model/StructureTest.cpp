/*
 * Checks a model as a whole: paths from the root to a cell, picking, moving, links to faces, undo,
 * saving, freeing and the mesh for display. The fixture places one part twice, so a new shape
 * shows in both places while a path tells the instances apart. Changes that are to be undone go
 * through Do, which makes one step of the history; the tests then compare the scene box, a link or
 * a stamp before and after. The later tests build models of their own or mesh a shape directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MathChecks.h"
#include "TestEnvironment.h"
#include "ZOR3DBagRep.h"
#include "ZOREvents.h"
#include "ZORModelBuilder.h"
#include "ZORUndoHistory.h"
#include "ZORVisManager.h"

namespace {

// Two instances of a 10 x 20 x 30 box: at the origin, and at (100, 0, 0) in a sub-assembly.
class StructureTest : public testing::Test {
 protected:
  // Makes one step of the history.
  template <class Change>
  void Do(Change change) {
    // If the change throws, Commit is not reached, so a committed step holds a change that ran to
    // its end.
    ZORTransaction step(*model_.Document(), "Change");
    change();
    step.Commit();
  }

  ZORUndoHistory& History() { return model_.Document()->GetHistory(); }
  ZORMathBox SceneBox() { return model_.Document()->GetSceneRep().GetBox(); }

  // The order of these members matters, as each later one is built from earlier ones: second_
  // needs both group_ and block_.part.
  ZORModelBuilder model_;
  ZORBuiltShape block_ = model_.AddSolid("Block", shapes::Box({}, {10, 20, 30}));
  ZORModelProduct& group_ = model_.Root().AddAssembly("Group", ZORMathTransformation({100, 0, 0}));
  ZORModelProduct& second_ = group_.AddInstance("Block.2", block_.part);
};

double AreaOf(const ZORLink& link) {
  return ZORIMeasurableInContext_var(link.Resolve())->GetArea().value().area;
}

TEST_F(StructureTest, PathRunsFromTheRootToTheCellAndBackFromItsReps) {
  // The point lies 3 above the second box, whose top is at z = 30, and the pick lands on that face
  // at (105, 5, 30). The three products in the path are the root, the group and the instance; the
  // rest leads through the part down to the cell.
  const ZORPathElement_var path = model_.Face({105, 5, 33});
  std::vector<std::string> types;
  for (const ZORBaseUnknown_var& element : path->Elements()) types.push_back(element->IsA());
  EXPECT_EQ(types,
            (std::vector<std::string>{"ASMPRODUCT", "ASMPRODUCT", "ASMPRODUCT", "MechanicalPart",
                                      "MechanicalTool", "GeometricalElement3D", "ZORRSurImpl"}));
  EXPECT_TRUE(IsNear(PickPointOf(*path), {105, 5, 30}));
  EXPECT_TRUE(IsSameObject(path->Leaf(), model_.Face({5, 5, 33})->Leaf()))
      << "instances share their part";
  // The leaf alone cannot say which instance was picked, so PathTo is given second_ to settle it.
  EXPECT_TRUE(PathTo(*path->Leaf(), &second_)->HasSameElements(*path));

  ZORRepPath reps;
  ZORVisManager::GetVisManager().GenerateRepPathFromPathElement(*path, reps);
  EXPECT_EQ(reps.Size(), path->GetSize());
  EXPECT_TRUE(GetPathElemFromPathRep(reps)->HasSameElements(*path));
}

TEST_F(StructureTest, SelectionIsExactTakesSeamsAndSkipsWhatIsHidden) {
  model_.AddSolid("Pin", shapes::Cylinder({50, 0, 0}, {0, 0, 40}, 4));
  // Seen from the axis at x = 50 the point is off by (6, 8), a length of 10. Brought to the radius
  // of 4 that is (2.4, 3.2), hence (52.4, 3.2, 20).
  EXPECT_TRUE(IsNear(PickPointOf(*model_.Face({56, 8, 20})), {52.4, 3.2, 20}));
  // The seam of the side.
  EXPECT_TRUE(IsNear(PickPointOf(*model_.Edge({55, 0, 21})), {54, 0, 21}));

  group_.SetHidden(true);
  // The box corner at this very point is hidden with its group. The nearest vertex left is the
  // pin's at x = 54, which is 46 away, against 90 for the first box's corner at x = 10.
  EXPECT_TRUE(IsNear(PickPointOf(*model_.Vertex({100, 0, 0})), {54, 0, 0}));
  model_.Root().SetHidden(true);
  EXPECT_FALSE(model_.Part({}));
}

TEST_F(StructureTest, MoveRedrawsTellsAndIsUndone) {
  ZORBaseUnknown listener;
  std::vector<ZORBaseUnknown*> moved;
  AddCallback(&listener, ZORPrdGetRootEventDispatcher(), ZORPrdMovedNotification::ClassName(),
              [&](const ZOREvent& event) { moved.push_back(event.subject); });
  EXPECT_EQ(SceneBox().high.z, 30);
  const ZORStamp before = model_.Root().GetDeepStamp(false);

  Do([&] { group_.Translate({0, 0, 5}); });
  ASSERT_EQ(moved.size(), 1U);
  EXPECT_TRUE(IsSameObject(moved.front(), &group_));
  // The first box still ends at 30, while the one in the moved group reaches 30 + 5.
  EXPECT_EQ(SceneBox().high.z, 35);
  EXPECT_NE(model_.Root().GetDeepStamp(false), before);

  History().Undo();
  EXPECT_EQ(SceneBox().high.z, 30);
  // Undo must bring back the old stamp itself, not a newer one.
  EXPECT_EQ(model_.Root().GetDeepStamp(false), before);
}

TEST_F(StructureTest, LinkFollowsANewSizeButNeverLeadsToAnotherFace) {
  const ZORLink top = ZORILinkableObject_var(model_.Face({5, 5, 30})->Leaf())->GetLink();
  ZORBaseUnknown listener;
  int changes = 0;
  AddCallback(&listener, &block_.part, ZORSpecNewEvents::UpdateStampEvent(),
              [&](const ZOREvent&) { ++changes; });

  Do([&] { block_.feature.SetShape(shapes::Box({}, {15, 20, 40})); });
  // The same link now finds a top of 15 x 20 = 300, and the second box reaches x = 100 + 15.
  EXPECT_NEAR(AreaOf(top), 300, 1e-9);
  EXPECT_EQ(SceneBox().high, ZORMathPoint(115, 20, 40));
  EXPECT_EQ(changes, 1);

  // The cut takes a corner off through the full height and so changes the set of faces. The link
  // must break even though a top face remains, and work again after the undo.
  Do([&] {
    block_.feature.SetShape(
        shapes::Cut(block_.feature.GetBodyResult(), shapes::Box({}, {5, 5, 40})));
  });
  EXPECT_FALSE(top.Resolve());
  History().Undo();
  EXPECT_NEAR(AreaOf(top), 300, 1e-9);

  Do([&] { block_.body.Delete(); });
  EXPECT_FALSE(top.Resolve());
  // Both instances show the one body, so deleting it empties the scene.
  EXPECT_TRUE(SceneBox().IsEmpty());
  History().Undo();
  EXPECT_NEAR(AreaOf(top), 300, 1e-9);
  EXPECT_EQ(SceneBox().high.x, 115);
}

TEST_F(StructureTest, AddedGeometryIsUndoneRedoneAndSaved) {
  const ZORMathPoint far{0, 0, 77};
  EXPECT_EQ(SceneBox().high.z, 30);
  // The additions share one step, so a single Undo removes them and a single Redo brings them
  // back.
  Do([&] {
    ZORBodyFeature& set = block_.part.AddGeometricalSet("Results", ZORGeometricalSetType::Ordered);
    set.AddFeature(shapes::Point(far));
    set.AddFeature(shapes::Segment({0, 0, 50}, {3, 4, 50}));
    block_.part.AddSketch("Sketch", {.origin = {0, 0, -9}}).AddCircle({1, 1}, 2);
  });
  History().Undo();
  EXPECT_EQ(SceneBox().high.z, 30);
  History().Redo();
  EXPECT_EQ(SceneBox().high.z, 77);

  block_.instance->SetHidden(true);
  model_.Document()->Save(ScratchPath("model"));
  const ZORModelBuilder opened(ZORDocument::Open(ScratchPath("model")));
  const ZORPathElement_var point = opened.Vertex(far);
  // The first instance was hidden before the save, so the point is found in the second, 100
  // further along x. This shows that the hidden state was saved as well.
  EXPECT_TRUE(IsNear(PickPointOf(*point), {100, 0, 77}));
  EXPECT_EQ(point->Search<ZORIWQTTool>()->GetSetType(), ZORGeometricalSetType::Ordered);
  EXPECT_EQ(point->Search<ZORIAlias>()->GetAlias(), "Point.1");
  EXPECT_EQ(opened.Edge({100, 0, -9})->Leaf()->IsA(), "2DGeometry");
  // The hidden instance still counts in the volume: 2 x 10 x 20 x 30 = 12000.
  EXPECT_NEAR(opened.Root().GetVolume().value().volume, 12000, 1e-6);
}

TEST(ModelLifeTest, ClosingTheDocumentFreesEverything) {
  const std::size_t before = ZORBaseUnknown::LiveCount();
  // Outlives the model on purpose. Its leaf stays alive but no longer leads to a root, and the
  // count returns to its start once the path is let go.
  ZORPathElement_var survivor;
  {
    ZORModelBuilder model = ZORModelBuilder::NewPartDocument();
    model.AddSolid("Pin", shapes::Cylinder({}, {0, 0, 10}, 2));
    model.RootPart().GetOriginAxisSystem()->GetPlaneReference(2);
    survivor = model.Face({2, 0, 5});
    EXPECT_EQ(survivor->Root()->IsA(), "MechanicalPart");
    EXPECT_EQ(ZORIBrothers_var(survivor->Leaf())->GetBrothers().size(), 1U);
  }
  EXPECT_FALSE(PathTo(*survivor->Leaf()));
  survivor = nullptr;
  EXPECT_EQ(ZORBaseUnknown::LiveCount(), before);
}

TEST(DisplayMeshTest, KeepsToTheSagAndTheFacetAngle) {
  constexpr double kMajor = 50;
  // Along the major circle the sag decides, and around a thin tube the angle.
  for (const double minor : {20.0, 0.5}) {
    const ZORFaceMesh mesh =
        MakeDisplayMesh(*shapes::Torus({}, ZORMathK, kMajor, minor)).faces.at(0);
    // The diagonal of the torus's bounding box, against which the sag is limited. For a minor
    // radius of 20 it is twice the length of (70, 70, 20), about 202.
    const double diagonal = 2 * ZORMathVector(kMajor + minor, kMajor + minor, minor).Norm();
    double sag = 0;
    double tilt = 0;
    for (const auto& [a, b, c] : mesh.triangles) {
      const ZORMathPoint& corner = mesh.points[a];
      const ZORMathPoint centre =
          corner + ((mesh.points[b] - corner) + (mesh.points[c] - corner)) / 3;
      // The distance from the triangle's centre to the circle inside the tube, less the tube's
      // radius, tells how far the flat facet strays from the true surface.
      sag = std::max(
          sag, std::abs(std::hypot(std::hypot(centre.x, centre.y) - kMajor, centre.z) - minor));
      tilt = std::max(
          tilt,
          (mesh.points[b] - corner).Cross(mesh.points[c] - corner).GetAngleTo(mesh.normals[a]));
    }
    // Without this an empty mesh would pass, as it leaves both measures at 0.
    EXPECT_GT(sag, 0);
    EXPECT_LE(sag, kMeshSagRatio * diagonal);
    EXPECT_LE(2 * tilt, kMeshFacetAngle) << "two facets at a point may lean away from each other";
  }
}

TEST(CellLinks, BreakWhenAsManyCellsComeBackAsOthers) {
  const auto prism = [](const std::vector<ZORMathPoint>& corners) {
    return shapes::Extruded(shapes::Polygon(corners), {0, 0, 10});
  };
  const auto drilled = [](double first, double second) {
    shapes::Body plate = shapes::Box({}, {100, 20, 10});
    for (const double x : {first, second}) {
      // The cylinder runs from z = -1 to 11 and the plate from 0 to 10, so the hole goes right
      // through and no end face coincides with the plate's.
      plate = shapes::Cut(plate, shapes::Cylinder({x, 10, -1}, {0, 0, 12}, 2));
    }
    return plate;
  };
  const shapes::Body left = shapes::Sphere({}, 3);
  const shapes::Body right = shapes::Sphere({20, 0, 0}, 3);
  const shapes::Body square = prism({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  // The last field tells whether a link made on the first shape must resolve on the second. A box
  // equal in space to the square prism still breaks it, because it was made another way, while two
  // holes that move but keep their order do not.
  const struct {
    const char* change;
    shapes::Body before;
    shapes::Body after;
    bool holds;
  } cases[] = {
      {"resized and shifted", square, prism({{50, 0, 0}, {90, 0, 0}, {90, 3, 0}, {50, 3, 0}}),
       true},
      {"drawn from another corner", square, prism({{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}),
       false},
      {"made another way", square, shapes::Box({}, {10, 10, 10}), false},
      {"holes moved", drilled(20, 80), drilled(5, 40), true},
      {"bodies exchanged", shapes::Group({left, right}), shapes::Group({right, left}), false},
      {"another kind of surface", shapes::Cylinder({}, {0, 0, 10}, 5),
       shapes::Cone({}, {0, 0, 10}, 5, 4), false},
  };
  for (const auto& [change, before, after, holds] : cases) {
    ZORModelBuilder model;
    ZORShapedFeature& solid = model.AddSolid("Solid", before).feature;
    const ZORLink face = ZORILinkableObject_var(solid.GetCellReference({2, 0}))->GetLink();
    solid.SetShape(after);
    EXPECT_EQ(face.Resolve() != nullptr, holds) << change;
  }
}

// A cell is found by the name that its feature gives it, and by no other spelling of it.
TEST(CellLinks, AreFoundOnlyByTheNamesThatTheirFeatureGives) {
  ZORModelBuilder model;
  ZORShapedFeature& solid = model.AddSolid("Solid", shapes::Box({}, {10, 20, 30})).feature;
  // A box has 6 faces, 12 edges and 8 vertices, counted from 0, so Face.5 and Edge.11 are the last
  // of their kind and Face.6 is one too far. Face.05.0 has the right number in another spelling
  // and must not be found.
  const struct {
    const char* name;
    bool found;
  } cases[] = {
      {"Face.5.0", true},   {"Edge.11.0", true},  {"Vertex.0.0", true}, {"Face.6.0", false},
      {"Face.05.0", false}, {"Face.-1.0", false}, {"Face.5", false},    {"Face.5.0.0", false},
      {"Face.5.1", false},  {"Face", false},      {"Knob.0.0", false},  {".5.0", false},
  };
  for (const auto& [name, found] : cases)
    EXPECT_EQ(solid.GetSubObject(name) != nullptr, found) << name;
  EXPECT_EQ(solid.GetSubObject("Face.5.0"), solid.GetCellReference({ZORCell::kFace, 5}));
}

}  // namespace
