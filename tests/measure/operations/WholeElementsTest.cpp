// The operations of body features, parts, products, sketches and older-generation elements.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "MathChecks.h"
#include "MeasureCalls.h"
#include "Nearest.h"
#include "TemporaryGeometry.h"
#include "ZORFrmEditor.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORModelBuilder.h"
#include "ZORPoint.h"
#include "ZORSiMeasureError.h"
#include "ZORSoftwareConfiguration.h"

namespace {

using Mode = ZORMeasSelectionMode;
using Move = ZORMathTransformation;

// Sends (x, y, z) to (-y, x, z), so extents along x and y change places in the expected values
// below.
const Move kQuarterTurn = Move::Rotation(ZORMathK, ZORPI / 2);

// The position is set on each call, to the identity when none is given, so that one left by an
// earlier call does not carry over into the next result.
ZORISiMeasureOperations_var OperationsOf(ZORBaseUnknown& element, const Move& position = {}) {
  const ZORISiMeasureOperations_var operations = &element;
  operations->SetPosition(position);
  return operations;
}

// The inputs and outputs of one measure. The modes and points are both: a caller may set them
// beforehand as a choice and a pick, and the measure may overwrite them with what it settled on.
struct Distance : PairDistance {
  Mode mode1 = Mode::AnyGeometry;
  Mode mode2 = Mode::AnyGeometry;
  ZORMathVector components;

  // Returns the object itself so that calls can be chained on a temporary. Such a result must be
  // copied, or read within the same expression, because a reference to it would dangle afterwards.
  Distance& Measure(ZORBaseUnknown& first, ZORBaseUnknown* second, Move secondPosition = {}) {
    OperationsOf(first)->DistanceBetween(second, secondPosition, mode1, mode2, distance,
                                         components.x, components.y, components.z, point1, point2,
                                         type1, nullptr, nullptr, type2, nullptr, nullptr,
                                         ZORExtend::Finite, ZORExtend::Finite, 0);
    return *this;
  }
};

// The class that the measure error names; empty when none is thrown.
template <class Step>
std::string ErrorSource(Step step) {
  // Only measure errors are caught. Any other exception passes through and fails the test, so an
  // empty result means that the step ran to its end.
  try {
    step();
    return {};
  } catch (const ZORSiMeasureError& error) {
    return error.GetFileName();
  }
}

class WholeElementsTest : public testing::Test {
 protected:
  ~WholeElementsTest() override {
    // The status belongs to the class, not to the model, so it has to be undone here or it would
    // reach later tests.
    ZORKelPathUtilsIn::ResetOnlyShownStatus();
    // The model is still alive when this body runs, while the test's locals and a derived
    // fixture's members are already gone. The check thus shows that no measure left a factory
    // behind in the model.
    EXPECT_EQ(ZORGeoFactory::GetLiveCount(), 0U);
  }

  ZORBuiltShape AddCube(const Move& position = {}) {
    return model_.AddSolid("Cube", shapes::Box({}, {10, 10, 10}), position);
  }

  ZORModelBuilder model_;
};

// The same box of 10 x 20 x 30 is asked for through its body, its part, its instance and an
// older-generation feature, and all must give the same values.
TEST_F(WholeElementsTest, MassPropertiesArePlacedByThePosition) {
  const auto box = model_.AddSolid("Box", shapes::Box({}, {10, 20, 30}));
  ZORGeometricFeature& older = model_.AddSolid("Older", box.feature.GetBodyResult()).feature;
  older.SetLateType("ZOR_1001_1");
  for (ZORModelFeature* element :
       std::initializer_list<ZORModelFeature*>{&box.body, &box.part, box.instance, &older}) {
    SCOPED_TRACE(element->IsA());
    // The turn applies first, then the shift: the centre (5, 10, 15) goes to (-10, 5, 15) and on
    // to (990, 5, 15).
    const auto operations = OperationsOf(*element, Move({1000, 0, 0}) * kQuarterTurn);
    EXPECT_TRUE(operations->IsAVolume() && !operations->IsASurface());

    ZORMeasureInertia whole;
    ASSERT_EQ(
        operations->GetVolumeInertia(&whole.area, &whole.volume, &whole.centre, &whole.matrix),
        S_OK);
    EXPECT_NEAR(whole.area, 2200, 1e-6);
    EXPECT_NEAR(whole.volume, 6000, 1e-6);
    EXPECT_TRUE(IsNear(whole.centre, {990, 5, 15}));
    // After the turn the box extends 20 along x and 10 along y, so the first moment uses 10² + 30²
    // and the second 20² + 30². The matrix is about the box's own centre: the shift by 1000 adds
    // nothing.
    EXPECT_NEAR(whole.matrix(0, 0), 6000.0 * (100 + 900) / 12, 1e-3);
    EXPECT_NEAR(whole.matrix(1, 1), 6000.0 * (400 + 900) / 12, 1e-3);

    // The call allocates the arrays and the caller must free them with delete[], which the
    // unique_ptr temporaries below do.
    double* volumes = nullptr;
    ZORMathPoint* centres = nullptr;
    int count = 0;
    ASSERT_EQ(operations->GetAllVolumeInertia(nullptr, &volumes, &centres, nullptr, nullptr,
                                              nullptr, count),
              S_OK);
    ASSERT_EQ(count, 1);
    // The list query answers in metres where the single query answers in millimetres: 6000 cubic
    // millimetres are 6e-6 cubic metres, and 990 becomes 0.99.
    EXPECT_NEAR(std::unique_ptr<double[]>(volumes)[0], 6e-6, 1e-12);
    EXPECT_TRUE(IsNear(std::unique_ptr<ZORMathPoint[]>(centres)[0], {0.99, 0.005, 0.015}, 1e-9));
  }
  EXPECT_NEAR(OperationsOf(box.part)->GetSurfaceArea(), 2200, 1e-6);
  EXPECT_TRUE(IsNear(OperationsOf(box.body, kQuarterTurn)->GetSurfaceCOfG(), {-10, 5, 15}));
  // The older feature answers the combined inertia query above, but throws when asked for the
  // volume alone.
  EXPECT_THROW(OperationsOf(older)->GetVolume(), ZORError);
}

TEST_F(WholeElementsTest, SurfaceInertiaOfAPartIsPlacedWholeAndShapeByShape) {
  const auto skin =
      model_.AddGeometry("Skin", shapes::Polygon({{}, {10, 0, 0}, {10, 20, 0}, {0, 20, 0}}));
  const auto operations = OperationsOf(skin.part, kQuarterTurn);
  double area = 0;
  ZORMathPoint centre;
  ASSERT_EQ(operations->GetSurfaceInertia(&area, &centre, nullptr), S_OK);
  EXPECT_NEAR(area, 200, 1e-9);
  // The rectangle's centre (5, 10, 0) turns to (-10, 5, 0). Its extent along y is then 10, which
  // is where the 100 in the moment below comes from.
  EXPECT_TRUE(IsNear(centre, {-10, 5, 0}));
  EXPECT_NEAR(operations->GetSurfaceInertiaMatrix()(0, 0), 200.0 * 100 / 12, 1e-6);

  // Must be set before the list query, which then answers for each shape separately. Its results
  // are in metres: 200 square millimetres are 2e-4.
  operations->SetGranularityMode(1);
  double* areas = nullptr;
  ZORMathPoint* centres = nullptr;
  int count = 0;
  ASSERT_EQ(operations->GetAllSurfaceInertia(&areas, &centres, nullptr, nullptr, nullptr, count),
            S_OK);
  ASSERT_EQ(count, 1);
  EXPECT_NEAR(std::unique_ptr<double[]>(areas)[0], 2e-4, 1e-12);
  EXPECT_TRUE(IsNear(std::unique_ptr<ZORMathPoint[]>(centres)[0], {-0.01, 0.005, 0}, 1e-9));
}

TEST_F(WholeElementsTest, SetOfWiresIsComplexAndHasNoVolume) {
  ZORModelPart& part = model_.AddPart("Part");
  ZORBodyFeature& set = part.AddGeometricalSet("Set", ZORGeometricalSetType::Ordered);
  set.AddFeature(shapes::Segment({}, {1, 0, 0}));
  const auto operations = OperationsOf(set);
  // The kinds of set exclude one another: an ordered geometrical set does not also answer to the
  // plain kind, nor to a part body or hybrid body.
  EXPECT_TRUE(operations->IsAnOrderedGeometricalSet() && operations->IsAComplexItem());
  EXPECT_FALSE(operations->IsAGeometricalSet() || operations->IsAPartBody() ||
               operations->IsAHybridBody());
  EXPECT_TRUE(OperationsOf(part.AddHybridBody("Hybrid"))->IsAHybridBody());
  EXPECT_EQ(ErrorSource([&] { operations->GetVolume(); }), "ZORMeasureOperations_Body");
  EXPECT_EQ(ErrorSource([&] { OperationsOf(part)->GetSurfaceArea(); }),
            "ZORMeasureOperations_Part");

  // Starts at 1 so that the zero seen after the failure must have been written by the call. The
  // list and its count below start out non-null and 1 for the same reason.
  double volume = 1;
  EXPECT_EQ(operations->GetVolumeInertia(nullptr, &volume, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(volume, 0);
  double* volumes = &volume;
  int count = 1;
  EXPECT_EQ(
      operations->GetAllVolumeInertia(nullptr, &volumes, nullptr, nullptr, nullptr, nullptr, count),
      E_FAIL);
  EXPECT_TRUE(volumes == nullptr && count == 0);
}

TEST_F(WholeElementsTest, DistanceBetweenBodiesAndParts) {
  const auto cube = AddCube();
  // One body stands on both sides and only the position tells them apart. The copy begins at x =
  // 25 and the original ends at 10, which leaves 15.
  const Distance apart = Distance().Measure(cube.body, &cube.body, Move({25, 0, 0}));
  EXPECT_NEAR(apart.distance, 15, 1e-9);
  EXPECT_TRUE(IsNear(apart.components, {15, 0, 0}));
  EXPECT_EQ(apart.type1, ZORRealisedItemType::VolumeOrNone);
  EXPECT_GE(OperationsOf(cube.body)->GetConfiguration()->ReferenceCount(), 1)
      << "it outlives the call";

  // The inner box lies wholly within the cube, from 2 to 4. Solids that overlap are 0 apart, and
  // both points are then expected at the inner box's centre, (3, 3, 3).
  const Distance inside = Distance().Measure(
      cube.body, &model_.AddSolid("Inner", shapes::Box({2, 2, 2}, {4, 4, 4})).body);
  EXPECT_EQ(inside.distance, 0);
  EXPECT_TRUE(IsNear(inside.point1, {3, 3, 3}) && IsNear(inside.point2, {3, 3, 3}));

  cube.part.AddGeometricalSet("Set").AddFeature(shapes::Point({21, 5, 5}));
  // A part is measured by all it holds, not only by its solid: the point at x = 21 is 4 from the
  // cube placed at 25, nearer than the 15 from the solid.
  EXPECT_NEAR(Distance().Measure(cube.part, &cube.body, Move({25, 0, 0})).distance, 4, 1e-9);
  // A body without geometry gives an error rather than a distance.
  EXPECT_EQ(ErrorSource([&] { Distance().Measure(cube.body, &cube.part.AddBody("Empty")); }),
            "ZORMeasureOperations_Body");
}

TEST_F(WholeElementsTest, BodyHasADuplicateAndAPartOnlyAList) {
  const auto cube = AddCube();
  cube.part.AddBody("Second").AddFeature(shapes::Sphere({}, 1));
  // Supplies the container and factory that the duplicates are made in. It must outlive the use of
  // `copy`, and must be gone before the fixture counts the live factories.
  TemporaryGeometry scratch = GetMeasureGeoFactory(cube.part);
  Move position({5, 0, 0});

  // The text is compared whole, so this one line has to be all that the duplication prints.
  testing::internal::CaptureStdout();
  const ZORBody* copy = OperationsOf(cube.body)->GetDuplicatedBody(
      scratch.Container(), scratch.Factory(), position, ZORExtend::Finite);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Neither BrpRef nor hGeoElem...\n");
  // The duplicate is already placed: the cube's centre moves from (5, 5, 5) to (10, 5, 5).
  EXPECT_TRUE(IsNear(copy->GetBoundingBox().Centre(), {10, 5, 5}));

  const auto part = OperationsOf(cube.part);
  // A part may hold several bodies, so the query for a single one gives null; the list holds one
  // entry for each of its two bodies.
  EXPECT_EQ(
      part->GetDuplicatedBody(scratch.Container(), scratch.Factory(), position, ZORExtend::Finite),
      nullptr);
  ZORRawCollPV bodies;
  part->GetDuplicatedBodiesList(scratch.Container(), scratch.Factory(), position, bodies,
                                ZORExtend::Finite);
  EXPECT_EQ(bodies.size(), 2U);
}

TEST_F(WholeElementsTest, ProductSumsItsComponentsInItsOwnFrame) {
  // The shift of 500 along z must not show in any result below, since a product answers in its own
  // frame and not in that of the root.
  ZORModelProduct& group = model_.Root().AddAssembly("Group", Move({0, 0, 500}));
  const auto box = model_.AddSolid("Box", shapes::Box({-5, -10, -15}, {5, 10, 15}), {}, &group);
  group.AddAssembly("Turned", Move({100, 0, 0}) * kQuarterTurn).AddInstance("Box.2", box.part);
  const auto operations = OperationsOf(group);
  double area = 0;
  ZORMathPoint centre;
  ASSERT_EQ(operations->GetSurfaceInertia(&area, &centre, nullptr), S_OK);
  EXPECT_NEAR(area, 4400, 1e-6);
  // Two equal boxes, centred at x = 0 and x = 100, balance at 50, and their areas add up to 2 *
  // 2200.
  EXPECT_TRUE(IsNear(centre, {50, 0, 0}));

  // Added only after the surface query above, whose 4400 is for the two boxes alone.
  model_.AddGeometry("Skin", shapes::Polygon({{}, {1, 0, 0}, {0, 1, 0}}), {}, &group);
  EXPECT_NEAR(operations->GetVolume(), 12000, 1e-6)
      << "a component that is no volume is passed over";
  EXPECT_NEAR(operations->GetVolumeWetArea(), 4400, 1e-6);
  EXPECT_TRUE(IsNear(operations->GetVolumeCOfG(), {50, 0, 0}));
  // One box extends 20 along y and its turned twin 10, so the sum is 650000 + 500000. About y the
  // two swap roles and the sum is the same.
  const double aboutOwnCentres = 6000.0 * (400 + 900) / 12 + 6000.0 * (100 + 900) / 12;
  EXPECT_NEAR(operations->GetVolumeInertiaMatrix()(0, 0), aboutOwnCentres, 1e-3);
  // Each centre lies 50 from the common one, along x. That adds mass times distance squared about
  // y, 12000 * 2500, but nothing about x, the axis on which the centres lie.
  EXPECT_NEAR(operations->GetVolumeInertiaMatrix()(1, 1), aboutOwnCentres + 12000.0 * 50 * 50,
              1e-3);
  // With nothing to add up the volume is 0 and no error is thrown, unlike a body without a volume.
  EXPECT_EQ(OperationsOf(group.AddAssembly("Empty"))->GetVolume(), 0);
}

// The first argument is the least distance that a pair can have. The pair that failed could be as
// near as 5, so a result of 8 proves nothing, while 4 is nearer than it could ever be.
TEST(NearestPair, IsUnknownWhileAPairThatFailedMayBeNearer) {
  Nearest<PairDistance> nearest;
  nearest.Consider(5, [] { return std::nullopt; });
  nearest.Consider(0, [] { return PairDistance{8}; });
  EXPECT_FALSE(nearest.Accepted());
  nearest.Consider(0, [] { return PairDistance{4}; });
  EXPECT_EQ(nearest.Accepted().value().distance, 4);
}

// The empty part is passed over rather than counted as a failed pair, which would leave the result
// unknown. The point at x = 15 is 5 from the cube's side at 10.
TEST_F(WholeElementsTest, APartWithoutBodiesPutsNoDistanceInDoubt) {
  model_.Root().AddInstance("Empty.1", model_.AddPart("Empty"));
  AddCube();
  const ZORPoint_var point = MakeRef<ZORPoint>(ZORMathPoint(15, 5, 5));
  EXPECT_NEAR(Distance().Measure(model_.Root(), point).distance, 5, 1e-9);
}

TEST_F(WholeElementsTest, ProductDistanceGoesByItsShownLeaves) {
  const auto cube = AddCube();
  ZORModelProduct& group = model_.Root().AddAssembly("Group", Move({100, 0, 0}));
  ZORModelProduct& second = group.AddInstance("Cube.2", cube.part);
  // Returns a copy, as the lambda deduces a value type, so the temporary's results outlast the
  // call. The target starts at x = 130: the second cube ends at 110 and is 20 away, the first ends
  // at 10 and is 120 away.
  const auto toPart = [&] {
    return Distance().Measure(model_.Root(), &cube.part, Move({130, 0, 0}));
  };
  EXPECT_NEAR(toPart().distance, 20, 1e-9);
  EXPECT_NEAR(toPart().point1.x, 110, 1e-9);
  // An instance is placed by the model itself, so the position of 999 along z given with it has no
  // effect. The gap is from 10 to 100.
  EXPECT_NEAR(Distance().Measure(group, cube.instance, Move({0, 0, 999})).distance, 90, 1e-9);
  EXPECT_NEAR(Distance().Measure(cube.body, &group).distance, 90, 1e-9);

  // Hiding has no effect by itself. Only with the status set to true does the nearer cube drop
  // out, so that the distance grows from 20 to 120.
  second.SetHidden(true);
  ZORKelPathUtilsIn::SetOnlyShownStatus(false);
  EXPECT_NEAR(toPart().distance, 20, 1e-9);
  ZORKelPathUtilsIn::SetOnlyShownStatus(true);
  EXPECT_NEAR(toPart().distance, 120, 1e-9);
  // The group's only leaf is hidden, so nothing is left to measure and the product throws. The
  // inertia query below treats the same case as a success with a count of 0.
  EXPECT_EQ(ErrorSource([&] { Distance().Measure(group, cube.instance); }),
            "ZORMeasureOperations_Product");
  int count = 1;
  EXPECT_EQ(OperationsOf(second)->GetAllVolumeInertia(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, count),
            S_OK);
  EXPECT_EQ(count, 0);

  Move position;
  ZORMathPoint pick;
  double angle = kNoResult;
  // A product gives no angle: the call returns without touching the variable, which keeps its
  // starting value.
  OperationsOf(group)->AngleBetween(&cube.part, position, pick, pick, angle);
  EXPECT_EQ(angle, kNoResult);
}

// The members depend on their order: the part is made first, then the sketch within it. The editor
// stays open for the whole test and is released before the base destructor counts the factories.
class SketchTest : public WholeElementsTest {
 protected:
  ZORModelPart& part_ = model_.AddPart("Part");
  ZORSketch& sketch_ = part_.AddSketch("Sketch");
  ZORFrmEditor_var editor_ = ZORFrmEditor::Open(model_.Document());
};

TEST_F(SketchTest, IsMeasuredByAllItsElements) {
  // A sketch without elements answers as a point; as soon as it holds a line it is an edge and no
  // longer a point.
  EXPECT_TRUE(OperationsOf(sketch_)->IsAPoint());
  sketch_.AddPoint({5, 11});
  sketch_.AddLine({0, 0}, {10, 0});
  sketch_.AddPoint({30, 0});
  EXPECT_TRUE(OperationsOf(sketch_)->IsAnEdge() && !OperationsOf(sketch_)->IsAPoint());

  // Of the two orders, only the sketch's own measure prints what it found.
  ZORBodyFeature& set = part_.AddGeometricalSet("Set");
  // Each target is nearest to a different element: (5, 12) to the point at (5, 11), (5, -3) to the
  // line, and (30, 2) to the point at (30, 0). Leaving out any element would change a distance.
  const std::tuple<ZORMathPoint, double, const char*> cases[] = {
      {{5, 12, 0}, 1, "1"}, {{5, -3, 0}, 3, "3"}, {{30, 2, 0}, 2, "2"}};
  for (const auto& [target, distance, printed] : cases) {
    ZORGeometricFeature& point = set.AddFeature(shapes::Point(target));
    testing::internal::CaptureStdout();
    EXPECT_NEAR(Distance().Measure(sketch_, &point).distance, distance, 1e-9);
    EXPECT_NEAR(Distance().Measure(point, &sketch_).distance, distance, 1e-9);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("********************Final DistanceExact = ") + printed + "\n");
  }
}

TEST_F(SketchTest, ElementCombinesItsEquivalents) {
  // A quarter of a circle of radius 10 about the origin, passing through (6, 8). Its length is 5 *
  // pi, which adds to the segment's 10.
  const shapes::Body arc = shapes::Arc({10, 0, 0}, {6, 8, 0}, {0, 10, 0});
  const auto mixed = OperationsOf(
      sketch_.AddElement(shapes::Chain({shapes::Segment({}, {10, 0, 0}), arc}), "Profile"),
      Move({0, 0, 5}));
  // Segment and arc together have no common type but Curve, whereas the polyline below, made of
  // segments alone, still counts as a Line.
  EXPECT_EQ(mixed->GetEdgeType(), ZORSiMeasureEdgeType::Curve);
  EXPECT_NEAR(mixed->GetLength(), 10 + 5 * ZORPI, 1e-9);
  // These two differ on purpose in what they expect: the end point is the joint of segment and
  // arc, while parameter 1 is the far end of the whole chain. Both are raised by the position's 5
  // along z.
  EXPECT_TRUE(IsNear(mixed->GetEndPoint(), {10, 0, 5}));
  EXPECT_TRUE(IsNear(mixed->GetPointAtParam(1), {0, 10, 5}));
  EXPECT_EQ(
      OperationsOf(sketch_.AddElement(shapes::Polyline({{}, {1, 0, 0}, {1, 1, 0}}), "Profile"))
          ->GetEdgeType(),
      ZORSiMeasureEdgeType::Line);

  // With a single equivalent the element passes on what an arc can tell, such as its radius and
  // its angle in degrees.
  const auto single = OperationsOf(sketch_.AddElement(arc, "Arc"), Move({0, 0, 5}));
  EXPECT_NEAR(single->GetRadius(), 10, 1e-9);
  EXPECT_NEAR(single->GetAngle(), 90, 1e-9);
  EXPECT_TRUE(IsNear(single->GetCenterPoint(), {0, 0, 5}));
  EXPECT_THROW(single->GetTangentAtParam(0), ZORError) << "its equivalent gives none";

  // An element without equivalents fails softly or throws, depending on the query: GetPoint
  // returns E_FAIL, IsAnEdge says no, and GetLength throws.
  const auto empty = OperationsOf(sketch_.AddElement(shapes::Group({}), "Nothing"));
  ZORMathPoint point;
  EXPECT_EQ(empty->GetPoint(point), E_FAIL);
  EXPECT_FALSE(empty->IsAnEdge());
  EXPECT_EQ(ErrorSource([&] { empty->GetLength(); }), "ZORMeasureOperations_Sketcher");
  Move position;
  int count = 0;
  EXPECT_EQ(ErrorSource([&] { single->Intersect(mixed, position, nullptr, count, nullptr); }),
            "ZORMeasureOperations_Sketcher");
}

TEST_F(SketchTest, PickChoosesTheEndOfAnElement) {
  ZORSketchElement& line = sketch_.AddLine({0, 0}, {10, 0});
  Distance limit;
  limit.mode1 = Mode::EdgeLimits;
  // Serves as the pick. It is nearer to the end (10, 0) than to the start, so the end is measured,
  // 10 from the line at x = 20; the start would give 20. The mode is then narrowed from EdgeLimits
  // to the end chosen.
  limit.point1 = {9, 0, 0};
  EXPECT_NEAR(limit.Measure(line, &sketch_.AddLine({20, 0}, {20, 10})).distance, 10, 1e-9);
  EXPECT_EQ(limit.mode1, Mode::EdgeEnd);

  const auto cube = AddCube();
  EXPECT_NEAR(Distance().Measure(line, &cube.body, Move({0, 0, 3})).distance, 3, 1e-9);
  EXPECT_EQ(ErrorSource([&] { Distance().Measure(cube.body, &line); }), "ZORMeasureOperations_Body")
      << "an element gives a body no list of bodies, so the engine must fall back";
}

// An element whose single query gives nothing, which leaves the angle to its two end points.
class ListOnlyElement : public ZORI2DEquivalentGeometry {
 public:
  // Holds only a reference, so the line must outlive this object.
  explicit ListOnlyElement(ZORSketchElement& line) : line_(line) { SetLateType("ZOREarlyGenItem"); }
  ZOREquivalentGeometries GetEquivalentGeometry(ZORGeoFactory&) override { return {}; }
  ZOREquivalentGeometries GetEquivalentGeometries(ZORGeoFactory& factory) override {
    return line_.GetEquivalentGeometries(factory);
  }

 private:
  ZORSketchElement& line_;
};

TEST_F(SketchTest, AngleOfOneLineInTwoInstancesLiesBetweenThePicks) {
  ZORSketchElement& line = sketch_.AddLine({-10, 0}, {10, 0});
  ListOnlyElement listOnly(line);
  // Turns about the origin, where the line and its turned copy cross. There they form angles of
  // both 60 and 120 degrees, so the picks must decide which one is meant.
  Move turned = Move::Rotation(ZORMathK, ZORPI / 3);
  for (ZORBaseUnknown* element : std::initializer_list<ZORBaseUnknown*>{&line, &listOnly}) {
    // The first pick stays at x = 5. The second lies on the turned line, 5 from the crossing on
    // either side: the positive side gives 60 degrees, the opposite one 180 - 60 = 120.
    for (const auto& [side, expected] : {std::pair{5.0, 60.0}, {-5.0, 120.0}}) {
      ZORMathPoint pick1{5, 0, 0};
      ZORMathPoint pick2 = turned * ZORMathPoint(side, 0, 0);
      double angle = kNoResult;
      const auto operations = OperationsOf(*element);
      operations->AngleBetween(element, turned, pick1, pick2, angle);
      EXPECT_NEAR(angle, expected, 1e-6) << element->IsA();
      // Both sides are the same element in two positions, so a placement used during the
      // calculation must not remain on its operations.
      EXPECT_TRUE(operations->GetPosition().IsIdentity());
    }
  }
}

}  // namespace
