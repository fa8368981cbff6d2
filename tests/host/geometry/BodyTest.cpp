/*
 * Checks bodies built on the Open CASCADE kernel: how loose cells are gathered into domains, how
 * cells keep their identity when moved, who keeps them alive, and how faces and edges are sampled.
 * Shapes come from small makers or straight from a factory, and are then read back through the
 * cells and domains of the body. A kernel failure has to surface as a ZORError or, for cells moved
 * at once, as an empty result. Where two routes lead to the same body, the comparison goes down to
 * the kernel's own shapes.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "Kernel.h"
#include "MathChecks.h"
#include "ZORError.h"
#include "ZORShapeMakers.h"
#include "ZORTessellate.h"
#include "ZORTopOperators.h"

namespace {

using namespace shapes;

ZORCell_var EdgeOf(const Body& body) { return body->GetCell(ZORCell::kEdge, 0); }

// The parts go in as point, polyline, box and face, yet the domains come out from the highest
// dimension to the lowest. The polyline is one domain of two edges.
TEST(Body, ListsItsDomainsAndKeepsTheNumbersOfItsCellsWhenMoved) {
  const Body body = Group({Point({50, 0, 0}), Polyline({{0, 0, 9}, {1, 0, 9}, {1, 1, 9}}),
                           Box({0, 0, 0}, {1, 2, 3}), Polygon({{5, 0, 0}, {6, 0, 0}, {5, 1, 0}})});
  std::vector<std::pair<int, std::size_t>> domains;
  for (const ZORDomain_var& domain : body->GetDomains()) {
    domains.emplace_back(domain->GetDimension(), domain->GetCells().size());
  }
  EXPECT_EQ(domains, (decltype(domains){{3, 1}, {2, 1}, {1, 2}, {0, 1}}));
  EXPECT_FALSE(body->GetSoleDomainDimension());

  ZORGeoFactory factory;
  const ZORMathTransformation mirror(ZORMath3x3Matrix::FromRows(ZORMathJ, ZORMathI, ZORMathK),
                                     {0, 0, 7});
  // A mirror cannot be done by moving the cells rigidly, so this covers the harder case for the
  // numbering: an edge's index in the old body must still find its image in the new one.
  const Body moved = ZORCreateDynTransformation(factory, *body, mirror);
  for (const ZORCell_var& edge : body->GetAllCells(ZORCell::kEdge)) {
    const ZORCell_var image = moved->GetCell(ZORCell::kEdge, body->IndexOf(*edge));
    EXPECT_TRUE(IsNear(image->GetPoint(), mirror * edge->GetPoint()));
  }
}

// The cell as the kernel holds it: its geometry, its orientation and the bits of its place.
struct HeldCell {
  // Compared by address only, so two cells are equal when they share one kernel geometry, and an
  // equal copy does not pass. The bodies must stay alive during the comparison.
  const void* geometry;
  int orientation;
  std::vector<std::uint64_t> place;

  explicit HeldCell(const ZORCell& cell) {
    const TopoDS_Shape& shape = kernel::ShapeOf(cell);
    geometry = shape.TShape().get();
    orientation = shape.Orientation();
    // The kernel counts rows and columns from 1, and the fourth column holds the translation,
    // which makes twelve values.
    const gp_Trsf move = shape.Location().Transformation();
    for (int row = 1; row <= 3; ++row) {
      for (int column = 1; column <= 4; ++column)
        place.push_back(std::bit_cast<std::uint64_t>(move.Value(row, column)));
    }
  }

  // Comparing bits allows no tolerance and even tells 0.0 from -0.0, so both ways of moving must
  // do the same arithmetic.
  bool operator==(const HeldCell&) const = default;
};

TEST(Body, OfCellsMovedAtOnceIsTheMovedBodyOfThem) {
  const Body box = Box({0, 0, 0}, {1, 2, 3});
  // Two faces of one box and an edge that touches neither, so the body has several domains and the
  // order of its cells can differ between the two routes.
  const ZORListPtrZORCell cells{box->GetCell(ZORCell::kFace, 0), box->GetCell(ZORCell::kFace, 3),
                                EdgeOf(Segment({4, 0, 0}, {4, 5, 0}))};
  // A rigid turn, since 0.6 and 0.8 are the sine and cosine of one angle (0.36 + 0.64 = 1), so the
  // kernel can place the cells without touching their geometry.
  const ZORMathTransformation turn(
      ZORMath3x3Matrix::FromRows({0.6, -0.8, 0}, {0.8, 0.6, 0}, ZORMathK), {10, -20, 30});
  ZORGeoFactory factory;
  const Body moved = ZORCreateDynTransformation(factory, *ZORBody::FromCells(cells), turn);
  const Body placed = ZORBody::FromCellsMovedBy(cells, turn);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->IsInfinite(), moved->IsInfinite());
  for (const int dimension : {ZORCell::kVertex, ZORCell::kEdge, ZORCell::kFace}) {
    // Stops at unequal counts, because the loop below reads both bodies with the same index.
    ASSERT_EQ(placed->GetCellCount(dimension), moved->GetCellCount(dimension)) << dimension;
    for (int i = 0; i < moved->GetCellCount(dimension); ++i) {
      EXPECT_EQ(HeldCell(*placed->GetCell(dimension, i)), HeldCell(*moved->GetCell(dimension, i)))
          << dimension << " " << i;
    }
  }

  // The kernel copies the geometry for these, or refuses them.
  const ZORMathTransformation mirror(ZORMath3x3Matrix::FromRows(ZORMathJ, ZORMathI, ZORMathK), {});
  const ZORMathTransformation shear(ZORMath3x3Matrix::FromRows({1, 1, 0}, ZORMathJ, ZORMathK), {});
  EXPECT_FALSE(ZORBody::FromCellsMovedBy(cells, mirror));
  EXPECT_FALSE(ZORBody::FromCellsMovedBy(cells, shear));
  // No cells give no body, even under a rigid move.
  EXPECT_FALSE(ZORBody::FromCellsMovedBy({}, turn));
}

// The answer needs exactly one domain, not merely one dimension: two faces apart are both of
// dimension 2 and still give none. The faces of a solid, gathered without it, join into one
// surface and count as 2, not 3.
TEST(Body, TellsTheDimensionOfItsSoleDomain) {
  const Body box = Box({0, 0, 0}, {1, 2, 3});
  const struct {
    const char* name;
    Body body;
    std::optional<int> dimension;
  } cases[] = {
      {"solid", box, 3},
      {"skin of a solid", ZORBody::FromCells(box->GetAllCells(ZORCell::kFace)), 2},
      {"face", Polygon({{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}), 2},
      {"open polyline", Polyline({{0, 0, 9}, {1, 0, 9}, {1, 1, 9}}), 1},
      {"edge", ZORBody::FromCells({EdgeOf(box)}), 1},
      {"point", Point({50, 0, 0}), 0},
      {"point beside an edge", Group({Segment({0, 0, 0}, {1, 0, 0}), Point({50, 0, 0})}),
       std::nullopt},
      {"two faces apart",
       Group({Polygon({{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}),
              Polygon({{9, 0, 0}, {8, 0, 0}, {9, 1, 0}})}),
       std::nullopt},
  };
  for (const auto& known : cases)
    EXPECT_EQ(known.body->GetSoleDomainDimension(), known.dimension) << known.name;
}

TEST(Body, ChainsLooseEdgesWhicheverWayTheyRun) {
  // The first three edges chain from (0, 0, 0) over (10, 0, 0) and (10, 30, 0) to (0, 30, 0), with
  // the second and third walked against their own direction. The fourth lies at z = 9 and stays a
  // wire of its own.
  const Body body = ZORBody::FromCells(
      {EdgeOf(Segment({10, 0, 0}, {10, 30, 0})), EdgeOf(Segment({0, 30, 0}, {10, 30, 0})),
       EdgeOf(Segment({10, 0, 0}, {0, 0, 0})), EdgeOf(Segment({0, 0, 9}, {1, 0, 9}))});
  ASSERT_EQ(body->GetDomains().size(), 2U);
  const ZORWire_var wire = body->GetDomains().front();
  EXPECT_TRUE(IsNear(wire->GetStartPoint(), {0, 0, 0}));
  EXPECT_TRUE(IsNear(wire->GetEndPoint(), {0, 30, 0}));
  EXPECT_TRUE(IsNear(wire->GetPointAtLength(4), {4, 0, 0}));
  // 10 and 30 are used up by the first two stretches, which leaves 3 along the last, from x = 10
  // back to 7. The whole wire is 50 long, so 51 is refused, not clamped to the end.
  EXPECT_TRUE(IsNear(wire->GetPointAtLength(43), {7, 30, 0}));
  EXPECT_THROW(wire->GetPointAtLength(51), ZORError);
}

TEST(Factory, CountsWhatItHoldsAndLeavesHeldCellsUsable) {
  // The count is shared by the whole process, so the test compares with what was there before
  // instead of with zero.
  const std::size_t before = ZORGeoFactory::GetLiveCount();
  // Declared outside the block so that it outlives both the removed body and the factory. The cell
  // must hold what it needs itself.
  ZORCell_var vertex;
  {
    const ZORGeoFactory_var factory = BRYCreateRootContainer();
    EXPECT_EQ(ZORGeoFactory::GetLiveCount(), before + 1);
    const ZORBody* body = ZORCreateTopVertex(*factory, {1, 2, 3});
    vertex = body->GetCell(ZORCell::kVertex, 0);
    factory->CreateLine({}, {1, 0, 0});
    // The body pointer belongs to the factory and must not be used after this. The line stays
    // behind as the one remaining object.
    factory->Remove(body);
    EXPECT_EQ(factory->GetObjectCount(), 1U);
  }
  EXPECT_EQ(ZORGeoFactory::GetLiveCount(), before);
  EXPECT_TRUE(IsNear(vertex->GetPoint(), {1, 2, 3}));
}

TEST(Factory, TurnsEveryFailureOfTheKernelIntoAHostError) {
  ZORGeoFactory factory;
  const ZORCurve_var spline = factory.CreateSplineCurve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  const ZORMathTransformation shear(ZORMath3x3Matrix::FromRows({1, 1, 0}, ZORMathJ, ZORMathK), {});
  EXPECT_THROW(factory.CreateLine({1, 1, 1}, {1, 1, 1}), ZORError);
  // The kernel wants the major radius of an ellipse no smaller than the minor one, so 1 before 2
  // is refused.
  EXPECT_THROW(factory.CreateEllipse(1, 2, {}), ZORError);
  EXPECT_THROW(factory.CreateSplineCurve({{0, 0, 0}, {0, 0, 0}}), ZORError);
  // The range reaches far beyond both ends of the spline.
  EXPECT_THROW(ZORCreateTopWire(factory, *spline, {-5, 50}), ZORError);
  // Even a lone point is refused, so the check is on the matrix and not on what the shear would do
  // to the shape.
  EXPECT_THROW(ZORCreateDynTransformation(factory, *Point({}), shear), ZORError);
}

TEST(Tessellation, KeepsTheStepOnLinesAndPlanesAndStaysWithinTheFace) {
  struct Store : ZORTessStore {
    void StoreFace(std::span<const ZORMathPoint> points) override {
      inside.assign(points.begin(), points.end());
    }
    void StoreEdge(std::span<const ZORMathPoint> points) override {
      // Distances are taken within one call only, so the jump from one edge to the next never
      // counts as a step.
      for (std::size_t i = 1; i < points.size(); ++i) {
        widest = std::max(widest, points[i].DistanceTo(points[i - 1]));
      }
    }
    std::vector<ZORMathPoint> inside;
    double widest = 0.0;
  } store;
  // A sag of 100 is larger than the face and sets no limit, which leaves the step alone to decide
  // the spacing.
  ZORTessellate tessellation(Polygon({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}), {.sag = 100, .step = 1});
  tessellation.Run();
  tessellation.GetFaces(store);
  tessellation.GetEdges(store);

  // The sides of length 10 divide into ten steps of exactly 1. The slanted one, about 14.14 long,
  // needs 15 steps of about 0.94, so the widest is 1.
  EXPECT_NEAR(store.widest, 1, 1e-9);
  // The triangle has an area of 50, so a grid of step 1 puts roughly that many points in it, and
  // the bound leaves room for losses at the border.
  EXPECT_GE(store.inside.size(), 45U);
  for (const ZORMathPoint& point : store.inside) EXPECT_LE(point.x + point.y, 10 + 1e-6);
  // Ten units at this step would take 1e10 points, so the run must refuse before trying to store
  // them.
  EXPECT_THROW(ZORTessellate(Segment({}, {10, 0, 0}), {.step = 1e-9}).Run(), ZORError);
}

}  // namespace
