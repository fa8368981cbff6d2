/*
 * Checks the distances, angles, maxima and intersections of the measure engine on small models
 * whose answers can be worked out by hand. Many tests call the engine through Distance, which
 * keeps the return code beside the values; others use Between, whose computation is asked for its
 * results. Both take a side for each selection: a path, with a mode, an extent and a pick where
 * they matter. The tests of the tessellated maximum and of the segment routine need no fixture and
 * call those parts directly.
 */
#include "EngineFixture.h"
#include "TestEnvironment.h"
#include "ZORFrmEditor.h"
#include "ZORGeoFactory.h"
#include "ZORMeasurePathUtils.h"
#include "calculations/ClosestPointsOfSegments.h"
#include "maximum/ZORKelTessDistanceMax.h"

namespace {

// The code is kept beside the values because a refused call may still fill them in, as the
// exact-only case of the first test shows.
struct Outcome : ZORBetweenResults {
  HRESULT code = S_OK;
};

class BetweenTest : public EngineTest {
 protected:
  // Both realised item types go into one local variable and the geometry outputs are null, so a
  // test that needs any of these has to call the engine itself.
  Outcome Distance(Side first, Side second, Calc mode = Calc::ExactElseApproximate) {
    Outcome out;
    ZORRealisedItemType type{};
    out.code = engine_.DistanceBetween(
        first.path, first.mode, first.extent, first.pick, second.path, second.mode, second.extent,
        second.pick, mode, out.distance, out.components.x, out.components.y, out.components.z,
        out.sectionCurveValue, out.point1, out.point2, type, nullptr, nullptr, type, nullptr,
        nullptr, out.distanceType);
    return out;
  }

  // Gives an edge with a picture but no equivalent geometry; a test assigns the equivalent later
  // to open the exact way.
  ZORVar<Stubborn> StubbornEdge(const ZORMathPoint& start, const ZORMathPoint& end) {
    return MakeRef<Stubborn>(Polyline({start, end}));
  }
};

TEST_F(BetweenTest, FallsBackFromTheElementsToTheirEquivalentsAndThenToTheTessellation) {
  // The lines run along x through the origin and along y through {0, 3, 4}. Their nearest points
  // are {0, 0, 0} and {0, 3, 4}, so the distance is sqrt(9 + 16) = 5, and the directions are
  // square to each other.
  const auto expectResult = [&](const ZORPathElement_var& first, const ZORPathElement_var& second,
                                Type type) {
    const ZORBetweenResults results = Between({first}, {second}).GetBetweenResults();
    EXPECT_NEAR(results.distance, 5, 1e-9);
    EXPECT_TRUE(IsNear(results.components, {0, 3, 4}));
    EXPECT_TRUE(IsNear(results.point2, {0, 3, 4}));
    EXPECT_NEAR(results.angle, 90, 1e-9);
    EXPECT_EQ(results.distanceType, type);
    EXPECT_EQ(results.angleType, type);
  };
  const auto editor = ZORFrmEditor::Open(model_.Document());
  expectResult(AddEdge({0, 0, 0}, {10, 0, 0}), AddEdge({0, 3, 4}, {0, 13, 4}), Type::Exact);

  const auto first = StubbornEdge({0, 0, 0}, {10, 0, 0});
  const auto second = StubbornEdge({0, 3, 4}, {0, 13, 4});
  expectResult(PathOf({first}), PathOf({second}), Type::Approximate);
  // Asking for an exact result turns the facetted one into a failure, yet its distance is still
  // handed back.
  const Outcome refused = Distance({PathOf({first})}, {PathOf({second})}, Calc::ExactOnly);
  EXPECT_EQ(refused.code, E_FAIL);
  EXPECT_NEAR(refused.distance, 5, 1e-9);

  // The equivalents hold the factory by reference and return plain pointers to its lines, so it
  // must live as long as they can be asked for.
  const auto factory = BRYCreateRootContainer();
  first->equivalent = [&] { return factory->CreateLine({0, 0, 0}, {10, 0, 0}).Get(); };
  second->equivalent = [&] { return factory->CreateLine({0, 3, 4}, {0, 13, 4}).Get(); };
  expectResult(PathOf({first}), PathOf({second}), Type::Exact);

  // An exception of this kind must pass through the engine instead of being taken as a reason to
  // fall back on the tessellation.
  second->equivalent = []() -> ZORGeometry* { throw std::logic_error("no host error"); };
  EXPECT_THROW(Distance({PathOf({first})}, {PathOf({second})}), std::logic_error);
}

TEST_F(BetweenTest, GivesNoValueForOneElementTwiceOrForNothingToMeasure) {
  const ZORPathElement_var edge = AddEdge({0, 0, 0}, {10, 0, 0});
  // One element against itself is no failure: the code is S_OK with a distance of 0, and the type
  // tells that nothing was computed.
  const ZORBetweenResults same = Between({edge}, {edge}).GetBetweenResults();
  EXPECT_EQ(same.distance, 0);
  EXPECT_EQ(same.distanceType, Type::NotComputed);
  EXPECT_EQ(same.angle, kNoResult);
  EXPECT_EQ(Distance({edge}, {edge}).code, S_OK);
  // With limits asked for, the picks tell the two ends of the same edge apart: x = 1 stands for
  // the end at 0 and x = 9 for the end at 10.
  EXPECT_NEAR(
      Distance({edge, Mode::EdgeLimits, {1, 0, 0}}, {edge, Mode::EdgeLimits, {9, 0, 0}}).distance,
      10, 1e-9);
  EXPECT_EQ(Distance({edge}, {nullptr}).code, E_FAIL);

  // The second side is an empty bag, which has nothing to measure in either mode, so the
  // components keep the value for no result.
  for (const Mode mode : {Mode::AnyGeometry, Mode::PickedPoint}) {
    const Outcome empty = Distance({Mark({}), mode}, {PathOf({MakeRef<ZOR3DBagRep>()}), mode});
    EXPECT_EQ(empty.code, E_FAIL);
    EXPECT_EQ(empty.distanceType, Type::NotComputed);
    EXPECT_EQ(empty.components.x, kNoResult);
  }
  EXPECT_EQ(Distance({Mark({})}, {Mark({kNoResult, 0, 0})}).code, S_OK);
  // The points are 5e-10 apart, and the comparisons are exact: so small a gap must become 0 and
  // the two points one.
  const Outcome tiny = Distance({Mark({})}, {Mark({5e-10, 0, 0})});
  EXPECT_EQ(tiny.distance, 0);
  EXPECT_EQ(tiny.point1, tiny.point2);
}

TEST_F(BetweenTest, MeasuresAFacettedArcFromItsCentreUnlessTheEdgeIsAskedFor) {
  model_.AddGeometry("Ring", shapes::Circle({}, ZORMathK, 10));
  const ZORPathElement_var ring = model_.Edge({});
  // The first distance is to the centre, 30 away. The second is to the rim at x = 10, and its
  // tolerance leaves room for facets that run inside the true circle.
  EXPECT_NEAR(Distance({ring}, {Mark({30, 0, 0})}, Calc::ApproximateOnly).distance, 30, 1e-6);
  EXPECT_NEAR(Distance({Mark({30, 0, 0})}, {ring, Mode::EdgeOnly}, Calc::ApproximateOnly).distance,
              20, 0.02);
}

TEST_F(BetweenTest, ShortFormsGiveTheSameDistanceAndAngle) {
  // The nearest ends are {10, 0, 0} and {13, 0, 4}, which gives the offset {3, 0, 4} and a length
  // of 5.
  const auto low = AddEdge({0, 0, 0}, {10, 0, 0});
  const auto high = AddEdge({13, 0, 4}, {23, 10, 4});
  auto mode = Mode::AnyGeometry;
  auto realised = ZORRealisedItemType::VolumeOrNone;
  auto type = Type::NotComputed;
  double distance = 0;
  ZORMathVector delta;
  ZORMathPoint point1;
  ZORMathPoint point2;
  // Each value is reset as it is read, so a form that leaves an output unwritten cannot pass on
  // what the form before it left there.
  const auto check = [&] {
    EXPECT_NEAR(std::exchange(distance, 0), 5, 1e-9);
    EXPECT_TRUE(IsNear(std::exchange(delta, {}), {3, 0, 4}));
    EXPECT_TRUE(IsNear(std::exchange(point1, {}), {10, 0, 0}));
    EXPECT_TRUE(IsNear(std::exchange(point2, {}), {13, 0, 4}));
    EXPECT_EQ(std::exchange(type, Type::NotComputed), Type::Exact);
  };
  engine_.DistanceBetween(low, kFinite, high, kFinite, distance, delta.x, delta.y, delta.z, point1,
                          point2, type);
  check();
  engine_.DistanceBetween(low, mode, kFinite, high, mode, kFinite, distance, delta.x, delta.y,
                          delta.z, point1, point2, type);
  check();
  engine_.DistanceBetween(low, kFinite, high, kFinite, distance, delta.x, delta.y, delta.z, point1,
                          point2, realised, nullptr, nullptr, realised, nullptr, nullptr, type);
  check();

  // The first edge runs along x and the second along the diagonal to {10, 10, 0}, hence 45
  // degrees. Each pick lies on its own edge.
  ZORMathPoint pick1(10, 0, 0);
  ZORMathPoint pick2(1, 1, 0);
  double angle = 0;
  engine_.AngleBetween(low, kFinite, pick1, AddEdge({}, {10, 10, 0}), kFinite, pick2, angle, type);
  EXPECT_NEAR(angle, 45, 1e-9);
  EXPECT_EQ(type, Type::Exact);
}

TEST_F(BetweenTest, MeasuresPickedPoints) {
  const Side origin{Mark({}), Mode::PickedPoint, {}};
  const Side corner{Mark({3, 4, 0}), Mode::PickedPoint, {3, 4, 0}};
  const Outcome points = Distance(origin, corner);
  EXPECT_DOUBLE_EQ(points.distance, 5);
  EXPECT_EQ(points.distanceType, Type::Exact);

  // The point comes first here, so the offset must run from it to the edge: from {3, 4, 0} up to
  // {3, 9, 0}.
  const Outcome swapped = Distance(corner, {AddEdge({0, 9, 0}, {10, 9, 0})});
  EXPECT_TRUE(IsNear(swapped.point1, {3, 4, 0}));
  EXPECT_TRUE(IsNear(swapped.components, {0, 5, 0}));
  EXPECT_EQ(swapped.distanceType, Type::Exact);

  // Between two picks on one section there are two lengths: 5 straight across and 3 + 4 = 7 along
  // the curve. The result counts as approximate, so the exact-only call is refused.
  const auto section = PathOf({MakeRef<SectionResult>(Polyline({{}, {3, 0, 0}, {3, 4, 0}}))});
  const Side from{section, Mode::PickedPoint, origin.pick};
  const Side to{section, Mode::PickedPoint, corner.pick};
  const Outcome along = Distance(from, to);
  EXPECT_EQ(along.code, S_OK);
  EXPECT_DOUBLE_EQ(along.distance, 5);
  EXPECT_DOUBLE_EQ(along.sectionCurveValue, 7);
  EXPECT_EQ(along.distanceType, Type::Approximate);
  EXPECT_EQ(Distance(from, to, Calc::ExactOnly).code, E_FAIL);
}

TEST_F(BetweenTest, MeasuresPartsExactlyOnTheirNearestFacesAndProductsOnlyOnRequest) {
  model_.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 10, 10}));
  // The ball's near point is at x = 32 - 7 = 25, and its height and depth fall within the block's
  // face at x = 10, which leaves 15.
  model_.AddSolid("Ball", shapes::Sphere({}, 7), ZORMathTransformation({32, 4, 3}));
  const Outcome parts = Distance({model_.Part({})}, {model_.Part({32, 4, 10})});
  EXPECT_NEAR(parts.distance, 15, 1e-9);
  EXPECT_EQ(parts.distanceType, Type::Exact);

  const Side block{model_.Product("Block.1")};
  const Side ball{model_.Product("Ball.1")};
  // Unlike the section above, products asked for exactly are not refused: they give an approximate
  // value with S_OK until the switch is on.
  const Outcome products = Distance(block, ball, Calc::ExactOnly);
  EXPECT_EQ(products.code, S_OK);
  EXPECT_NEAR(products.distance, 15, 0.05);
  EXPECT_EQ(products.distanceType, Type::Approximate);
  const ScopedSwitch exactProducts("MEASURE_EXACT_MODE_FOR_PRODUCT");
  EXPECT_NEAR(Distance(block, ball, Calc::ExactOnly).distance, 15, 1e-9);
}

// A pin's facets lie inside it, by a different depth for each turn about its axis, while the block
// beside it is a hair farther from the wall and has no such error.
TEST_F(BetweenTest, FindsTheNearestFacesOfPartsWhereTheTessellationTakesOthers) {
  constexpr int kTeeth = 12;
  model_.AddSolid("Wall", shapes::Box({50, -50, 0}, {60, 110, 10}));
  const Side wall{model_.Part({50, 0, 0})};
  // The block ends at x = 39.99999, which is 10.00001 from the wall, while the pin of radius 40 is
  // exactly 10 away.
  const shapes::Body block = shapes::Box({0, 100, 0}, {39.99999, 110, 10});
  auto pair = model_.AddSolid("Pair", block);
  // The block stays as the first feature, and the loop swaps the shape of this second one.
  ZORGeometricFeature& second = pair.body.AddFeature(block);
  for (const double turn : {0.05, 0.09, 0.13}) {
    const shapes::Body pin = shapes::Placed(shapes::Cylinder({}, {0, 0, 10}, 40),
                                            ZORMathTransformation::Rotation(ZORMathK, turn));
    // As a body of its own, beside the block, and among a row of such blocks with so many near
    // faces that it is screened as a whole.
    std::vector<shapes::Body> row{pin};
    // The teeth start at y = 100, 102 and so on to 122, each 1 wide, so there is a gap of 1
    // between neighbours.
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
      const double y = 100 + 2 * tooth;
      row.push_back(shapes::Box({0, y, 0}, {39.99999, y + 1, 10}));
    }
    for (const shapes::Body& shape : {pin, shapes::Group({pin, block}), shapes::Group(row)}) {
      second.SetShape(shape);
      const Side part{model_.Part({0, 105, 5})};
      // This must hold for the case to mean anything: the tessellation has to prefer the block, or
      // the exact check below would pass without any search for nearer faces.
      ASSERT_NEAR(Distance(part, wall, Calc::ApproximateOnly).distance, 10.00001, 1e-9);
      const Outcome exact = Distance(part, wall, Calc::ExactOnly);
      EXPECT_EQ(exact.code, S_OK);
      EXPECT_NEAR(exact.distance, 10, 1e-9);
      // A point at y = 0 lies on the pin; the blocks begin at y = 100.
      EXPECT_NEAR(exact.point1.y, 0, 1e-6);
    }
  }
}

// With a part this large, its tessellation may stray so far that the faces to measure exactly are
// the first found near the wall, farther than the nearest. The trace still tells the nearest on the
// tessellation: the block's, whose faces are flat, while the pin's facets lie inside it.
TEST_F(BetweenTest, TracesTheNearestFacettedDistanceOfParts) {
  model_.AddSolid("Wall", shapes::Box({50, -50, 0}, {60, 110, 10}));
  const Side wall{model_.Part({50, 0, 5})};
  const shapes::Body pin = shapes::Placed(shapes::Cylinder({}, {0, 0, 10}, 40),
                                          ZORMathTransformation::Rotation(ZORMathK, 0.05));
  // The block is 10.01 from the wall and the pin 10, a difference large enough to tell the two
  // apart in the traced number.
  const shapes::Body block = shapes::Box({0, 100, 0}, {39.99, 110, 10});
  const shapes::Body farOut = shapes::Box({-20000, 0, 0}, {-19990, 10, 10});
  model_.AddSolid("Pair", shapes::Group({pin, block, farOut}));
  const Side part{model_.Part({0, 105, 5})};
  const ScopedSwitch tracing("KELNTrace");
  // Capturing has to start before the measure is taken, since the trace is written while it runs.
  testing::internal::CaptureStderr();
  const Outcome exact = Distance(part, wall, Calc::ExactOnly);
  const std::string trace = testing::internal::GetCapturedStderr();
  EXPECT_NEAR(exact.distance, 10, 1e-9);
  const std::string label = "Facetted distance = ";
  const std::size_t at = trace.find(label);
  // Stops here if the label is absent, as the position would be of no use for cutting out the
  // number. With six digits 10.01 is given to the nearest 0.0001, so half of that is the
  // tolerance.
  ASSERT_NE(at, std::string::npos) << trace;
  // It gives six digits.
  EXPECT_NEAR(std::stod(trace.substr(at + label.size())), 10.01, 5e-5) << trace;
}

// A ball of radius 5 inside a block touches it as a whole: its centre stands for where they meet.
// The same faces sewn into a shell hold no matter, and another such ball is 3 from their bottom.
TEST_F(BetweenTest, MeasuresASolidInsideAnotherAsTouchingButNotOneInAShell) {
  const ZORMathPoint centre(10, 10, 8);
  model_.AddSolid("Ball", shapes::Sphere(centre, 5));
  model_.AddSolid("Block", shapes::Box({0, 0, 0}, {20, 20, 20}));
  const ZORMathTransformation aside({100, 0, 0});
  model_.AddSolid("Kernel", shapes::Sphere(aside * centre, 5));
  // Builds a parallelogram from a corner and its two sides, moved along with the ball it
  // surrounds.
  const auto face = [&](const ZORMathPoint& corner, const ZORMathVector& u,
                        const ZORMathVector& v) {
    const ZORMathPoint start = aside * corner;
    return shapes::Polygon({start, start + u, start + u + v, start + v});
  };
  const ZORMathVector x(20, 0, 0);
  const ZORMathVector y(0, 20, 0);
  const ZORMathVector z(0, 0, 20);
  // The order of the sides decides which way a face looks. At the bottom y comes before x, which
  // points down, and at the top -x before -y, which points up; all six look outwards in this way.
  model_.AddSolid("Shell", shapes::Sewn({face({}, y, x), face({}, x, z), face({}, z, y),
                                         face({20, 20, 20}, -x, -y), face({20, 20, 20}, -z, -x),
                                         face({20, 20, 20}, -y, -z)}));
  // One way to select the same solids. The selector is given both a point and a product name and
  // uses whichever suits its kind of path.
  struct Road {
    const char* name;
    std::function<ZORPathElement_var(const ZORMathPoint& near, const char* product)> select;
    Calc mode;
    Type type;
    bool exactProducts = false;
  };
  const auto body = [&](const ZORMathPoint& near, const char*) { return model_.Body(near); };
  const auto part = [&](const ZORMathPoint& near, const char*) { return model_.Part(near); };
  const auto product = [&](const ZORMathPoint&, const char* name) { return model_.Product(name); };
  const Road roads[] = {
      {"bodies", body, Calc::ExactOnly, Type::Exact},
      {"bodies approximately", body, Calc::ApproximateOnly, Type::Approximate},
      {"parts", part, Calc::ExactOnly, Type::Exact},
      {"parts approximately", part, Calc::ApproximateOnly, Type::Approximate},
      {"products", product, Calc::ExactElseApproximate, Type::Approximate},
      {"products exactly", product, Calc::ExactOnly, Type::Exact, true},
  };
  for (const Road& road : roads) {
    // The switch lasts for one pass of the loop, so it cannot reach a road that does not ask for
    // it.
    std::optional<ScopedSwitch> exactProducts;
    if (road.exactProducts) exactProducts.emplace("MEASURE_EXACT_MODE_FOR_PRODUCT");
    // The facets of a ball lie inside it.
    const double within = road.type == Type::Exact ? 1e-9 : 0.05;
    // The ball is picked at its top, 5 above the centre, because a body or part is found by a
    // point on it.
    const Side ball{road.select(centre + ZORMathVector(0, 0, 5), "Ball.1")};
    const Side block{road.select({}, "Block.1")};
    const Side kernel{road.select(aside * (centre + ZORMathVector(0, 0, 5)), "Kernel.1")};
    const Side shell{road.select(aside * ZORMathPoint(), "Shell.1")};
    // Both orders are tried, as the result must not depend on which solid is selected first.
    for (const auto& [first, second, inner] : {std::tuple(ball, block, true),
                                               {block, ball, true},
                                               {kernel, shell, false},
                                               {shell, kernel, false}}) {
      SCOPED_TRACE(std::string(road.name) + (inner ? " in a block" : " in a shell"));
      const Outcome outcome = Distance(first, second, road.mode);
      EXPECT_EQ(outcome.code, S_OK);
      EXPECT_EQ(outcome.distanceType, road.type);
      if (inner) {
        EXPECT_EQ(outcome.distance, 0);
        EXPECT_LT(outcome.point1.DistanceTo(centre), within);
        EXPECT_LT(outcome.point2.DistanceTo(centre), within);
      } else {
        // The centre is 8 above the shell's bottom, so the ball's lowest point is at 8 - 5 = 3.
        // The sides are 5 away and the top 7.
        EXPECT_NEAR(outcome.distance, 3, within);
      }
    }
  }
  // The ball lies in the block's matter: no point of it is away from the block. Yet the top corners
  // of the block are 10, 10 and 12 from the centre of the ball, in whichever order.
  const Side ball{model_.Body(centre + ZORMathVector(0, 0, 5))};
  const Side block{model_.Body({})};
  const ZORBetweenResults held = Between(block, ball, kMaximumFromFirst).GetBetweenResults();
  EXPECT_EQ(held.maximumDistance, 0);
  EXPECT_TRUE(IsNear(held.maximumPoint1, held.maximumPoint2));
  // The centre is sqrt(344) = 18.547 from such a corner, and the ball's surface is 5 nearer, which
  // gives 13.547.
  const double corner = std::sqrt(10.0 * 10 + 10 * 10 + 12 * 12) - 5;
  for (const auto& [first, second] : {std::pair(block, ball), {ball, block}}) {
    EXPECT_NEAR(Between(first, second, kMaximumBothWays).GetBetweenResults().maximumDistance,
                corner, 0.05);
  }
}

TEST_F(BetweenTest, KeepsWhatTheOtherSideStandsForAgainstAPartOrABody) {
  const auto editor = ZORFrmEditor::Open(model_.Document());
  model_.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 10, 10}));
  auto ring = model_.AddGeometry("Ring", shapes::Circle({}, ZORMathK, 4),
                                 ZORMathTransformation({30, 5, 5}));
  const Side corner{AddVertex({13, 14, 5})};
  // Losing what a side stands for would change the numbers: the ring itself is 16 from the block
  // but its centre 20, and the lower end of the upright edge is 2 above the block but the picked
  // end 30.
  const struct {
    Side side;
    double distance;
  } cases[] = {
      {{model_.Edge({34, 5, 5}), Mode::ArcCenter}, 20},
      {{AddEdge({5, 5, 12}, {5, 5, 40}), Mode::EdgeLimits, {5, 5, 35}}, 30},
      {{PathTo(*ring.part.GetOriginAxisSystem())}, 20},
  };
  for (const ZORPathElement_var& whole : {model_.Part({}), model_.Body({})}) {
    for (const auto& [side, distance] : cases) {
      for (const Outcome& outcome : {Distance({whole}, side), Distance(side, {whole})}) {
        EXPECT_NEAR(outcome.distance, distance, 1e-9);
        EXPECT_EQ(outcome.distanceType, Type::Exact);
      }
    }
    // An unbounded extent must not stretch the faces of a whole part or body. The corner is 3 and
    // 4 off the block's edge, hence 5; the endless plane at x = 10 would be only 3 away.
    EXPECT_NEAR(Distance({.path = whole, .extent = kInfinite}, corner).distance, 5, 1e-9);
  }
}

TEST_F(BetweenTest, KeepsThePlacementOfASideThatCannotBeIsolated) {
  model_.AddSolid("Block", shapes::Box({5, 5, 5}, {10, 10, 10}));
  ZORModelPart& empty = model_.AddPart("Empty");
  model_.Root().AddInstance("Empty.1", empty, ZORMathTransformation({100, 200, 300}));
  const Side block{model_.Part({})};

  const ZORPathElement_var undrawn = PathTo(empty);
  // The point is at x = 1 in a part placed at {100, 200, 300}, so it must be found at {101, 200,
  // 300}.
  undrawn->AddChildElement(MakeRef<ZORPoint>(ZORMathPoint(1, 0, 0)));
  const Outcome toPoint = Distance(block, {undrawn});
  EXPECT_TRUE(IsNear(toPoint.point2, {101, 200, 300}));
  EXPECT_EQ(toPoint.distanceType, Type::Exact);

  // The rep of an axis lies in no bag, so it cannot be traced back to its element.
  const Side axis{PathTo(*empty.GetOriginAxisSystem()->GetAxisReference(0))};
  // The axis runs along x without end, so only y and z count: 200 - 10 = 190 and 300 - 10 = 290.
  EXPECT_NEAR(Distance(block, axis).distance, std::hypot(190, 290), 1e-6);
}

TEST_F(BetweenTest, ReportsNoAngleForPointModesAndExactTypesOnRequest) {
  const ZORPathElement_var first = PathOf({Polyline({{0, 0, 0}, {10, 0, 0}})});
  const ZORPathElement_var second = PathOf({Polyline({{0, 1, 0}, {0, 10, 0}})});
  // An end of an edge is a point and has no direction, so no angle can be given even though both
  // elements are lines.
  EXPECT_EQ(Between({first, Mode::EdgeLimits}, {second}).GetBetweenResults().angle, kNoResult);

  ZORMeasureComputation record;
  // Computing before the selections are set has to fail, and the same record must still be usable
  // afterwards.
  EXPECT_EQ(record.Compute(), E_FAIL);
  record.InitBetween(first, second, {}, {}, {}, {}, {}, {}, {}, {}, false, nullptr, false);
  record.Compute();
  // The results are read from a copy made after the computation, so copying has to carry them
  // along.
  const ZORBetweenResults copied = ZORMeasureComputation(record).GetBetweenResults();
  EXPECT_NEAR(copied.angle, 90, 1e-9);
  EXPECT_EQ(copied.distanceType, Type::Exact);
  EXPECT_EQ(copied.angleType, Type::Exact);
}

TEST_F(BetweenTest, MaximumSamplesTheSecondSelectionOrBoth) {
  const Side point{AddVertex({})};
  const Side edge{AddEdge({3, 0, 0}, {3, 4, 0})};
  // Counted after the elements are built and compared at the end, so a container left behind by
  // any of the computations shows up.
  const std::size_t containers = ZORGeoFactory::GetLiveCount();

  ZORMeasureComputation outward = Between(point, edge, kMaximumFromFirst);
  EXPECT_NEAR(outward.GetBetweenResults().maximumDistance, 5, 1e-9);
  EXPECT_EQ(outward.GetBetweenResults().distanceType, Type::Approximate);
  EXPECT_TRUE(IsNear(outward.ComputeBetweenAnnotation(false).offset, {0, 0, 4}));
  // Which selection comes first matters. From the point, the farthest spot of the edge is {3, 4,
  // 0} at 5; from the edge, the point is just 3 away.
  EXPECT_NEAR(Between(edge, point, kMaximumFromFirst).GetBetweenResults().maximumDistance, 3, 1e-9);
  // The longer of the two ways wins with 5, but its points are still given in the order of the
  // selections, so the offset runs from the edge to the origin.
  const ZORBetweenResults both = Between(edge, point, kMaximumBothWays).GetBetweenResults();
  EXPECT_TRUE(IsNear(both.maximumPoint1, {3, 4, 0}));
  EXPECT_TRUE(IsNear(both.components, {-3, -4, 0}));
  EXPECT_EQ(ZORGeoFactory::GetLiveCount(), containers);
}

TEST_F(BetweenTest, MaximumHeedsSelectionModesAndKeepsTheFacettedResultOtherwise) {
  model_.AddGeometry("Ring", shapes::Circle({}, ZORMathK, 10), ZORMathTransformation({0, 50, 0}));
  model_.AddSolid("Block", shapes::Box({0, -22, 0}, {3, -20, 4}));
  model_.AddGeometry("Sheet", Rectangle(0, 5, 0, 5), ZORMathTransformation({0, 0, -12}));
  model_.AddGeometry("Slope", shapes::Polygon({{0, 0, 20}, {5, 0, 20}, {5, 5, 30}}));
  const Side point{AddVertex({0, 10, 0})};
  const Side farPoint{AddVertex({110, 0, 0})};
  // The ring's centre is 40 from the point and its far side 50. The block's farthest corner is {3,
  // -22, 4}, and the slope's highest corner is 30 + 12 = 42 above the sheet.
  const struct {
    Side first;
    Side second;
    double distance;
  } cases[] = {
      {point, {model_.Edge({0, 60, 0})}, 40},
      {point, {model_.Edge({0, 60, 0}), Mode::WholeElement}, 50},
      // The end nearer to the facetted result, not the one nearer to the origin.
      {{AddEdge({70, 0, 0}, {100, 0, 0}), Mode::EdgeLimits}, farPoint, 10},
      {point, {model_.Body({0, -20, 0})}, std::hypot(3, 32, 4)},
      {{model_.Face({1, 1, -12})}, {model_.Face({4, 1, 22})}, 42},
      // An unbounded plane has no farthest point, so the picture's result stands.
      {{model_.Face({1, 1, -12})}, {model_.Face({4, 1, 22}), Mode::AnyGeometry, {}, kInfinite}, 42},
  };
  for (const auto& [first, second, distance] : cases) {
    EXPECT_NEAR(Between(first, second, kMaximumFromFirst).GetBetweenResults().maximumDistance,
                distance, 0.01);
  }

  double distance = 1;
  ZORMathPoint unused;
  Type type = Type::NotComputed;
  // Without a second path the call fails, and the distance of 1 set beforehand must be cleared.
  EXPECT_EQ(engine_.DistanceMaximum(point.path, nullptr, {}, {}, {}, {}, {}, kMaximumBothWays,
                                    distance, unused, unused, type),
            E_FAIL);
  EXPECT_EQ(distance, 0);
}

TEST_F(BetweenTest, MaximumLeavesOutADirectionThatFails) {
  // The point has no foot on the edge, so only the way back has an exact result.
  const Side edge{AddEdge({3, 0, 0}, {3, 4, 0})};
  const Side beyond{AddVertex({0, 8, 0})};
  const ZORBetweenResults both = Between(edge, beyond, kMaximumBothWays).GetBetweenResults();
  EXPECT_NEAR(both.maximumDistance, std::hypot(3, 8), 1e-9);
  EXPECT_TRUE(IsNear(both.maximumPoint1, {3, 0, 0}));

  // Only the way back has an exact result, but it is shorter than the picture's way out.
  model_.AddGeometry("Ring", shapes::Circle({}, ZORMathK, 10));
  const ZORBetweenResults out = Between({AddEdge({20, 0, 0}, {30, 0, 0})},
                                        {model_.Edge({0, 10, 0}), Mode::EdgeOnly}, kMaximumBothWays)
                                    .GetBetweenResults();
  // The way out finds the ring's far side at x = -10, which is 30 from the edge's start. The way
  // back gives 30 - 10 = 20, and must not win for being exact.
  EXPECT_NEAR(out.maximumDistance, 30, 0.05);
  EXPECT_TRUE(IsNear(out.maximumPoint1, {20, 0, 0}));

  // Without a picture there is no hint, and the origin must not choose the end of the edge.
  const ZORPathElement_var undrawn = PathOf({MakeRef<ZORPoint>(ZORMathPoint(50, 0, 0))});
  double distance = 0;
  ZORMathPoint unused;
  Type type{};
  EXPECT_EQ(engine_.DistanceMaximum(edge.path, undrawn, {}, {}, Mode::EdgeLimits, {}, {},
                                    kMaximumFromFirst, distance, unused, unused, type),
            E_FAIL);
}

TEST(TessellatedMaximum, CountsOnlyPerpendicularFeetOnTheElement) {
  // Runs the search from start to end: there is no result before Compute, and the one found must
  // still be there after Clear. If no sample counted, it returns the value for no result.
  const auto maximum = [](const shapes::Body& searched, const shapes::Body& sampled) {
    ZORKelTessDistanceMax engine(*BRYCreateRootContainer(), searched, sampled);
    EXPECT_FALSE(engine.GetResult());
    engine.Compute();
    engine.Clear();
    return engine.GetResult() ? engine.GetResult()->distance : kNoResult;
  };
  const shapes::Body edge = shapes::Segment({3, 0, 0}, {3, 4, 0});
  EXPECT_NEAR(maximum(shapes::Circle({}, ZORMathK, 10), shapes::Segment({20, 1, 0}, {30, 1, 0})),
              std::hypot(30, 1) - 10, 1e-9);
  EXPECT_NEAR(maximum(shapes::Point({}), edge), 5, 1e-9);
  EXPECT_NEAR(maximum(edge, shapes::Point({})), 3, 1e-9);
  // The foot of this point would be at y = 9, beyond the edge's end at y = 4, so nothing counts.
  EXPECT_EQ(maximum(edge, shapes::Point({0, 9, 0})), kNoResult);
  // The rising line leaves the triangle at a height of 5, and the rectangle around it at 10.
  const shapes::Body triangle = shapes::Polygon({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  // A point {t, t, t} of the line has its foot at {t, t, 0}, which is inside the triangle while 2t
  // is at most 10. The tolerance allows for samples that stop short of t = 5.
  EXPECT_NEAR(maximum(triangle, shapes::Segment({0, 0, 0}, {20, 20, 20})), 5, 0.21);
}

TEST_F(BetweenTest, IntersectsNearThePickAndRefusesSurfaces) {
  ZORMathPoint point;
  Type type{};
  // Writes into the point and type above, which are read after a call that succeeded.
  const auto meet = [&](const ZORPathElement_var& first, const ZORPathElement_var& second) {
    return GetIntersectionPointNearPick(first, second, point, type);
  };
  // The edge ends at x = 1, while the meeting points below lie at 5, 8 and 30, so the lines are
  // taken beyond their ends.
  const ZORPathElement_var stub = AddEdge({0, 0, 0}, {1, 0, 0});
  // Lines this close meet, although no exact operation says so.
  ASSERT_EQ(meet(stub, AddEdge({5, 1, 0.0009}, {5, 2, 0.0009})), S_OK);
  EXPECT_TRUE(IsNear(point, {5, 0, 0}, 0.001));
  EXPECT_EQ(type, Type::Exact);
  // A gap of 1 is too wide to count as meeting, unlike the 0.0009 above.
  EXPECT_EQ(meet(stub, AddEdge({7, 1, 1}, {7, 2, 1})), E_FAIL);
  EXPECT_EQ(meet(stub, stub), E_FAIL);

  model_.AddGeometry("Ring", shapes::Circle({}, ZORMathK, 30));
  // The circle crosses the x axis at -30 and at 30, and the place where it was picked decides
  // between them.
  for (const double x : {-30.0, 30.0}) {
    ASSERT_EQ(meet(stub, model_.Edge({x, 3, 0})), S_OK);
    EXPECT_TRUE(IsNear(point, {x, 0, 0}));
  }
  // A bare polyline has no exact element behind it, so the point is found but marked as
  // approximate.
  ASSERT_EQ(meet(stub, PathOf({Polyline({{8, 1, 0}, {8, 2, 0}})})), S_OK);
  EXPECT_TRUE(IsNear(point, {8, 0, 0}));
  EXPECT_EQ(type, Type::Approximate);

  model_.AddSolid("Block", shapes::Box({50, 0, 0}, {60, 10, 10}));
  EXPECT_EQ(meet(model_.Face({55, 5, 10}), model_.Face({60, 5, 5})), E_FAIL);
}

TEST_F(BetweenTest, CountsNoEmptyEntryOfAnIntersection) {
  // Stands for an element whose intersection leaves gaps in its list: it announces two entries, of
  // which the first is null and the second a point at x = 7.
  struct Patchy : Stubborn {
    using Stubborn::Stubborn;
    void Intersect(ZORBaseUnknown*, ZORMathTransformation&, ZORGeoFactory*, int& count,
                   ZORBaseUnknown*** points) override {
      count = 2;
      *points = new ZORBaseUnknown* [2] { nullptr, found.Get() };
    }
    ZORVar<ZORPoint> found = MakeRef<ZORPoint>(ZORMathPoint(7, 0, 0));
  };
  const auto patchy = MakeRef<Patchy>(nullptr);
  const ZORPathElement_var edge = AddEdge({0, 0, 0}, {9, 0, 0});
  ZORMathPoint point;
  Type type{};
  ASSERT_EQ(GetIntersectionPointNearPick(PathOf({patchy}), edge, point, type), S_OK);
  EXPECT_TRUE(IsNear(point, {7, 0, 0}));

  // The caller owns the points and their array and frees both. Starting from -1 tells an untouched
  // count from a true 0.
  const auto count = [&] {
    int found = -1;
    ZORMathPoint** points = nullptr;
    engine_.Intersect(PathOf({patchy}), kFinite, edge, kFinite, found, &points, type);
    for (int i = 0; i < found; ++i) delete points[i];
    delete[] points;
    return std::pair(found, type);
  };
  EXPECT_EQ(count(), std::pair(1, Type::Exact));
  // Nothing but empty entries is no point; with no picture either, there is none at all.
  patchy->found = nullptr;
  EXPECT_EQ(count(), std::pair(0, Type::Approximate));
}

TEST(SegmentApproach, FindsTheClosestPointsInEveryArrangement) {
  // The first segment always runs from the origin to {10, 0, 0}. Each row gives the second
  // segment, then the expected point on the first and on the second.
  const struct {
    ZORMathPoint start, end, onFirst, onSecond;
  } cases[] = {
      {{4, -1, 2}, {4, 1, 2}, {4, 0, 0}, {4, 0, 2}},      // across
      {{12, -1, 0}, {12, 1, 0}, {10, 0, 0}, {12, 0, 0}},  // beyond the first
      {{4, 1, 0}, {5, 3, 0}, {4, 0, 0}, {4, 1, 0}},       // short of the second
      {{9, 1, 0}, {-1, 2, 0}, {9, 0, 0}, {9, 1, 0}},      // beyond both
      {{13, 1, 0}, {12, 1, 0}, {10, 0, 0}, {12, 1, 0}},   // parallel, apart
      {{-5, 1, 0}, {5, 1, 0}, {0, 0, 0}, {0, 1, 0}},      // parallel, overlapping
      {{3, 0, 0}, {6, 0, 0}, {3, 0, 0}, {3, 0, 0}},       // covered
  };
  ZORMathPointf p;
  ZORMathPointf q;
  for (const auto& [start, end, onFirst, onSecond] : cases) {
    double threshold = 100;
    ASSERT_TRUE(ClosestPointsOfSegments(false, {}, {10, 0, 0}, start, end, p, q, threshold));
    EXPECT_TRUE(IsNear(ZORMathPoint(p), onFirst));
    EXPECT_TRUE(IsNear(ZORMathPoint(q), onSecond));
    // The threshold is a squared distance that a successful call lowers to what it found: 2 * 2 =
    // 4 in the first row.
    EXPECT_NEAR(threshold, onFirst.SquareDistanceTo(onSecond), 1e-9);
    // Just below the value found, the same pair is no longer near enough and must be turned down.
    // For the covered segment the threshold even falls below 0.
    threshold -= 0.1;
    EXPECT_FALSE(ClosestPointsOfSegments(true, {}, {10, 0, 0}, start, end, p, q, threshold));
  }
  double threshold = 100;
  // A second segment without length is refused, although its one point lies on the first.
  EXPECT_FALSE(ClosestPointsOfSegments(false, {}, {10, 0, 0}, {}, {}, p, q, threshold));
}

}  // namespace
