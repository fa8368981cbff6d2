#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ShapeRep.h"
#include "TestEnvironment.h"
#include "ZORShapeMakers.h"
#include "ZORStepFile.h"
#include "ZORViewer.h"

namespace {

// Looks along -Z at the origin, ten pixels to the millimetre, at one rep.
ZORViewer_var ViewerOf(const ZORRep_var& rep) {
  ZORViewer_var viewer = MakeRef<ZORNavigation3DViewer>();
  ZOR3DViewpoint& camera = viewer->GetMain3DViewpoint();
  camera.SetAngle(45);
  camera.SetFocusDistance(viewer->GetViewport().height / 20.0);
  camera.SetOrigin({0, 0, camera.GetFocusDistance()});
  viewer->AddRep(rep);
  return viewer;
}

struct Pick {
  std::optional<ZOR3DBodyRep::Cell> cell;
  ZORMathPoint point;
  bool operator==(const Pick& other) const {
    const auto key = [](const std::optional<ZOR3DBodyRep::Cell>& cell) {
      return cell ? std::pair(cell->dimension, cell->index) : std::pair(-1, -1);
    };
    return key(cell) == key(other.cell) && point == other.point;
  }
};

Pick PickAt(ZORViewer& viewer, const ZOR3DBodyRep& body, const ZORMathPoint2D& pixel) {
  viewer.SetMousePosition(pixel);
  const ZORPickPath* pick = viewer.GetCurrentPickPath();
  if (pick == nullptr) return {};
  return {body.FindCell(pick->GetLeaf()), pick->GetGlobalIntersection()};
}

// A body's rep that makes its cells on their first need is picked, to the last digit of the point,
// as one made at once, and its box before the cells holds theirs.
TEST(ShapeRepTest, ARepMadeOnNeedIsPickedAndBoundedAsOneMadeAtOnce) {
  const std::vector<shapes::Body> bodies = {
      shapes::Torus({1, -2, 0}, {0, 0.3, 1}, 9, 3),
      shapes::Cut(shapes::Box({-10, -10, -5}, {10, 10, 5}),
                  shapes::Cylinder({2, 1, -6}, {0, 0, 12}, 4)),
      shapes::AsNurbs(shapes::Sphere({0, 0, 0}, 8)),
  };
  for (const shapes::Body& body : bodies) {
    const ZOR3DBodyRep_var atOnce = MakeShapeRep(*std::make_shared<const ZORShape>(body));
    const ZOR3DBodyRep_var onNeed =
        MakeShapeRep(std::make_shared<const ZORShape>(body), ZOR3DBodyRep::kDefaultColor);
    ASSERT_TRUE(onNeed->IsDeferred());
    const ZORMathBox standIn = onNeed->GetBox();
    const ZORMathBox cells = atOnce->GetBox();
    ZORMathBox both = standIn;
    both.Add(cells);
    EXPECT_EQ(both.low, standIn.low);
    EXPECT_EQ(both.high, standIn.high);

    const ZORViewer_var first = ViewerOf(atOnce);
    const ZORViewer_var second = ViewerOf(onNeed);
    int met = 0;
    for (double x = -13; x <= 13; x += 1.1) {
      for (double y = -13; y <= 13; y += 1.3) {
        const ZORMathPoint2D pixel = first->GetPixelFromModel({x, y, 0});
        const Pick expected = PickAt(*first, *atOnce, pixel);
        EXPECT_EQ(PickAt(*second, *onNeed, pixel), expected) << x << ' ' << y;
        met += expected.cell ? 1 : 0;
      }
    }
    EXPECT_GT(met, 100);
    EXPECT_FALSE(onNeed->IsDeferred());
    EXPECT_EQ(onNeed->GetBox().low, cells.low);
    EXPECT_EQ(onNeed->GetBox().high, cells.high);
  }
}

ZORMathBox BoxOf(const ZORShapeMeshes& meshes) {
  ZORMathBox box;
  for (const ZORMeshRef& face : meshes.faces) box.Add(face->GetBox());
  for (const std::vector<ZORMathPoint>& edge : meshes.edges)
    for (const ZORMathPoint& point : edge) box.Add(point);
  for (const ZORMathPoint& point : meshes.vertices) box.Add(point);
  return box;
}

// A body read to be shown is bounded, until its fine mesh is made, by a box that holds that mesh,
// so that picks and searches meet it, and is hardly larger, so that the window frames it as well.
TEST(ShapeRepTest, AShownBodysBoxHoldsItsFineMeshAndHardlyMore) {
  constexpr double kLargestWidening = 0.05;
  int bodies = 0;
  for (const std::string& path : {std::string("/usr/share/opencascade/data/step/screw.step"),
                                  std::string("/usr/share/opencascade/data/step/linkrods.step"),
                                  SourcePath("examples/assembly.step")}) {
    SCOPED_TRACE(path);
    const ZORStepFile fine = ReadStepFile(path);
    ZORStepFile shown = ReadStepFile(path, {.meshBodies = false, .meshToShow = true});
    ASSERT_EQ(shown.definitions.size(), fine.definitions.size());
    for (std::size_t i = 0; i < shown.definitions.size(); ++i) {
      for (std::size_t j = 0; j < shown.definitions[i].bodies.size(); ++j, ++bodies) {
        ZORStepBody& body = shown.definitions[i].bodies[j];
        const ZORShape waiting(shapes::FromBytes(body.shape), {}, std::move(body.meshToShow));
        const ZORShape meshed(shapes::FromBytes(body.shape), fine.definitions[i].bodies[j].mesh);
        const ZORMathBox standIn = waiting.GetBoxAroundMeshes();
        const ZORMathBox cells = BoxOf(meshed.GetMeshes());
        ZORMathBox both = standIn;
        both.Add(cells);
        EXPECT_EQ(both.low, standIn.low);
        EXPECT_EQ(both.high, standIn.high);
        EXPECT_LE(standIn.Diagonal(), cells.Diagonal() * (1 + kLargestWidening));
      }
    }
  }
  EXPECT_GT(bodies, 3);
}

}  // namespace
