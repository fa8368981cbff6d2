/*
 * Checks what a measure of selected items reports and on which route, exact or from the
 * tessellation, it was found. Measure fills a computation record from a Request, checks the
 * returned code and joins the results with their annotation; other cases call engine_ or
 * MeasuredEdge directly to see one step alone. Item results give lengths in model units, while
 * areas and volumes come back scaled by 1e-6 and 1e-9, as from millimetres to metres.
 */
#include <algorithm>

#include "EngineFixture.h"
#include "ZORDictionary.h"
#include "ZORFrmEditor.h"
#include "calculations/MeasuredEdge.h"

namespace {

using ItemType = ZORSiMeasureItemType;
using Name = ZORMeasurableName;
using Selections = std::vector<ZORPathElement_var>;

struct Request {
  Calc calculation = Calc::ExactElseApproximate;
  ZORMeasureItemMode mode = ZORMeasureItemMode::ByItemType;
  ZORMathPoint point{};
  ZORMathVector direction{};
  bool onlyShown = false;
  // Measure compares the returned code with this, so a case that is meant to fail has to say so.
  HRESULT expected = S_OK;
};

struct Item : ZORItemResults {
  ZORItemAnnotation annotation;
};

Item Measure(const Selections& selections, const Request& request = {}) {
  ZORMeasureComputation record;
  record.InitItem({selections.begin(), selections.end()}, request.calculation, request.mode,
                  request.point, request.direction, nullptr, request.onlyShown);
  EXPECT_EQ(record.Compute(), request.expected);
  // Braced initialisers are evaluated from left to right, so the results are read before the
  // annotation is computed.
  return {record.GetItemResults(), record.ComputeItemAnnotation()};
}

// An empty area gives a named surface that fails to measure: the cases below expect E_FAIL from
// it.
ZORPathElement_var Sheet(std::optional<ZORMeasuredArea> area, Type type = Type::Exact) {
  const auto sheet = MakeRef<Scripted>(Name::Surface);
  sheet->area = area;
  sheet->type = type;
  return PathOf({sheet});
}

// Throws on the volume question and says yes to being complex, so an element of this kind gets its
// type only if the error does not end the questioning.
class MixtureOperations : public ZORExtISiMeasureOperations {
  ZOR_CLASS(MixtureOperations, ZORExtISiMeasureOperations)
  int IsAVolume() override { throw ZORError("cannot tell"); }
  int IsAComplexItem() override { return 1; }
};
// Registers the extension while static objects are initialised, before the tests run; an element
// joins it by taking the late type Mixture.
const auto kMixtureEntry = Extend<MixtureOperations, ZORISiMeasureOperations>("Mixture");

using ItemTest = EngineTest;

TEST_F(ItemTest, MeasuresABlockAlikeOnBothRoutes) {
  model_.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 20, 30}), ZORMathTransformation({0, 0, 1}));
  for (const auto& [mode, type] :
       {std::pair(Calc::ExactOnly, Type::Exact), {Calc::ApproximateOnly, Type::Approximate}}) {
    const Item block = Measure({model_.Body({})}, {mode});
    EXPECT_EQ(block.itemType, ItemType::Volume);
    EXPECT_EQ(block.calculationType, type);
    // 10 x 20 x 30 is 6000 cubic units, given as 6e-6; the surface is 2 x (200 + 300 + 600) =
    // 2200, given as 2.2e-3. The shift by 1 along z moves the centre from 15 to 16.
    EXPECT_NEAR(block.volume, 6e-6, 1e-15);
    EXPECT_NEAR(block.area, 2.2e-3, 1e-12);
    EXPECT_TRUE(IsNear(block.centreOfGravity, {5, 10, 16}));
    EXPECT_NEAR(block.annotation.anchor.DistanceTo(block.centreOfGravity), 5, 1e-9);

    double volume = 0;
    ZORMath3x3Matrix inertia;
    Type unused{};
    engine_.MeasureVolume(model_.Body({}), mode, volume, nullptr, nullptr, &inertia, unused);
    // The exact route leaves the inertia at zero. The approximate one gives mass x (a² + b²) / 12
    // about z: 6e-6 at a density of 1000 is 0.006, and 0.01² + 0.02² is 5e-4.
    EXPECT_NEAR(inertia(2, 2), type == Type::Exact ? 0 : 0.006 * 5e-4 / 12, 1e-15);
  }
  // The block was raised by 1, so this pick at z = 0 is off the bottom face by 1 and still finds
  // it; the plane check expects z = 1.
  const Item bottom = Measure({model_.Face({5, 10, 0})});
  EXPECT_NEAR(bottom.area, 2e-4, 1e-12);
  EXPECT_NEAR(bottom.perimeter, 60, 1e-9);
  EXPECT_EQ(bottom.surfaceType, ZORSiMeasureSurfaceType::Plane);
  EXPECT_NEAR(bottom.plane.SignedDistanceTo({7, 7, 1}), 0, 1e-9);
}

TEST_F(ItemTest, MeasuresAHalfCircleAlikeOnBothRoutes) {
  model_.AddGeometry("Arc", shapes::Arc({10, 0, 0}, {0, 10, 0}, {-10, 0, 0}));
  for (const Calc mode : {Calc::ExactOnly, Calc::ApproximateOnly}) {
    const Item arc = Measure({model_.Edge({})}, {mode});
    EXPECT_EQ(arc.edgeType, ZORSiMeasureEdgeType::Arc);
    EXPECT_NEAR(arc.value, 10 * ZORPI, 1e-6);
    EXPECT_NEAR(arc.angle, 180, 1e-6);
    EXPECT_TRUE(IsNear(arc.meanMiddle, {0, 10, 0}));
    // The label sits half a radius out towards the middle of the arc, and the text offset is a
    // quarter radius with a negative sign. For the line below, the label offset is half the
    // length, 4, along -z.
    EXPECT_TRUE(IsNear(arc.annotation.labelOffset, {0, 5, 0}));
    EXPECT_NEAR(arc.annotation.arcTextOffset, -2.5, 1e-6);
  }
  const Item line = Measure({AddEdge({0, 0, 50}, {8, 0, 50})});
  EXPECT_EQ(line.edgeType, ZORSiMeasureEdgeType::Line);
  EXPECT_TRUE(IsNear(line.annotation.labelOffset, {0, 0, -4}));
}

TEST_F(ItemTest, GivesTheRadiusOfASphereAndNoneOfAnEdge) {
  model_.AddSolid("Ball", shapes::Sphere({}, 5));
  double radius = 0;
  engine_.MeasureSphereRadius(AddEdge({20, 0, 0}, {30, 0, 0}), radius);
  // The lack of a radius is told by a value that is not positive, so a caller must test the sign
  // before using it.
  EXPECT_LE(radius, 0);
  engine_.MeasureSphereRadius(model_.Face({3, 4, 0}), radius);
  EXPECT_NEAR(radius, 5, 1e-9);
}

TEST_F(ItemTest, WorksOutTheAngleOfACircleThatDoesNotGiveIt) {
  // The picture is a bare chord, from which an angle of 270 could not be read. The angle follows
  // from length over radius: 3π / 2 radians is 270 degrees, and the middle point at 135 degrees
  // lies on that longer way round.
  const auto circle = MakeRef<Scripted>(Name::Circle, Polyline({{2, 0, 0}, {0, -2, 0}}));
  circle->radius = 2;
  circle->length = 3 * ZORPI;
  circle->points = {{2, 0, 0}, {-std::sqrt(2.0), std::sqrt(2.0), 0}, {0, -2, 0}};
  for (const Calc mode : {Calc::ExactOnly, Calc::ApproximateOnly}) {
    MeasuredEdge edge;
    ASSERT_EQ(edge.Measure(engine_, PathOf({circle}), mode), S_OK);
    EXPECT_EQ(edge.type, ZORSiMeasureEdgeType::Arc);
    EXPECT_NEAR(edge.angle, 270, 1e-9);
    EXPECT_EQ(edge.radius, 2);
  }
}

TEST_F(ItemTest, TakesOnlyTheLengthOfAnApproximateEdgeFromItsPicture) {
  const auto curve = MakeRef<Scripted>(Name::Curve, Polyline({{}, {3, 0, 0}, {3, 4, 0}}));
  curve->type = Type::Approximate;
  curve->length = 99;
  curve->points = {{}, {3, 0.5, 0}, {3, 4, 0}};
  MeasuredEdge edge;
  ASSERT_EQ(edge.Measure(engine_, PathOf({curve}), Calc::ExactElseApproximate), S_OK);
  // The picture is 3 + 4 = 7 long and wins over the scripted 99. Half of that, 3.5, falls at {3,
  // 0.5, 0}, which is the scripted middle too.
  EXPECT_DOUBLE_EQ(edge.length, 7);
  EXPECT_TRUE(IsNear(edge.middle, {3, 0.5, 0}));
  EXPECT_EQ(edge.calculationType, Type::Approximate);
  // An exact-only request does not accept a measurable that calls itself approximate.
  EXPECT_EQ(edge.Measure(engine_, PathOf({curve}), Calc::ExactOnly), E_FAIL);
}

TEST_F(ItemTest, TakesTheFirstOpenLeafOfAnImportedBag) {
  const auto bag = MakeRef<ZOR3DBagRep>();
  bag->SetLateType("VUL3DBagRep");
  // This loop ends where it starts, so it is passed over; counted, its 2 + √2 would show up in the
  // length of 7.
  bag->AddChild(Polyline({{}, {1, 0, 0}, {0, 1, 0}, {}}));
  bag->AddChild(Polyline({{}, {0, 0, 7}}));
  MeasuredEdge edge;
  edge.Measure(engine_, PathOf({bag}), Calc::ExactElseApproximate);
  EXPECT_DOUBLE_EQ(edge.length, 7);
}

TEST_F(ItemTest, FailsWhenThereIsNothingToMeasure) {
  MeasuredEdge edge;
  EXPECT_EQ(edge.Measure(engine_, nullptr, Calc::ExactElseApproximate), E_FAIL);
  EXPECT_EQ(edge.calculationType, Type::NotComputed);
  EXPECT_EQ(edge.Measure(engine_, PathOf({Polyline({{}, {1, 0, 0}})}), Calc::ExactOnly), E_FAIL);
  EXPECT_EQ(Measure({Sheet(std::nullopt)}, {.expected = E_FAIL}).calculationType,
            Type::NotComputed);
  // A list that holds a null path fails, whereas an empty list succeeds with no points.
  EXPECT_EQ(Measure({nullptr}, {.expected = E_FAIL}).itemType, ItemType::NotAcceptable);
  EXPECT_TRUE(Measure({}).points.empty());

  // On the tessellation only a missing picture is a failure; a picture without area is not.
  const auto surface = [&](const ZORPathElement_var& selection) {
    // Started at values that the cases do not expect, so the tuples also show that a failing call
    // resets its outputs.
    double area = 1;
    Type type = Type::Exact;
    auto surfaceType = ZORSiMeasureSurfaceType::Other;
    double radius = 0;
    const HRESULT result =
        engine_.MeasureSurface(selection, Calc::ExactElseApproximate, area, nullptr, type, nullptr,
                               surfaceType, radius, nullptr);
    return std::tuple(result, type, area);
  };
  EXPECT_EQ(surface(nullptr), std::tuple(E_FAIL, Type::NotComputed, 0.0));
  EXPECT_EQ(surface(Sheet(std::nullopt)), std::tuple(E_FAIL, Type::NotComputed, 0.0));
  EXPECT_EQ(surface(PathOf({Polyline({{}, {1, 0, 0}})})), std::tuple(S_OK, Type::Approximate, 0.0));
}

TEST_F(ItemTest, WeighsCentresOnceWhateverFailsOrIsMixedIn) {
  const ZORPathElement_var small = Sheet({{1, {0, 0, 0}}});
  const ZORPathElement_var large = Sheet({{3, {4, 0, 0}}});
  // Weights are areas: (1 x 0 + 3 x 4) / 4 = 3. The sheet without an area adds neither weight nor
  // point and does not fail the whole.
  const Item pair = Measure({small, large, Sheet(std::nullopt)}, {Calc::ExactOnly});
  EXPECT_NEAR(pair.area, 4e-6, 1e-15);
  EXPECT_TRUE(IsNear(pair.centreOfGravity, {3, 0, 0}));
  EXPECT_EQ(pair.points.size(), 2U);
  // With no area to weigh by, both centres count alike, (2 + 4) / 2, instead of dividing zero by
  // zero.
  EXPECT_TRUE(IsNear(Measure({Sheet({{0, {2, 0, 0}}}), Sheet({{0, {4, 0, 0}}})}).centreOfGravity,
                     {3, 0, 0}));
  // One approximate part makes the whole approximate.
  EXPECT_EQ(Measure({Sheet({{1, {}}}, Type::Approximate), large}).calculationType,
            Type::Approximate);

  const auto solid = MakeRef<Scripted>(Name::Volume);
  // Volume, area and centre, in that order. Next to an element with just an area the sum falls
  // back to surfaces, 24 + 5 = 29, but the centre stays that of the solid; weighing by area would
  // give about 7.6 here.
  solid->volume = {8, 24, {9, 9, 9}};
  const auto hollow = MakeRef<Scripted>(Name::Volume);
  hollow->area = {5, {1, 1, 1}};
  const Item mixed = Measure({PathOf({solid}), PathOf({hollow})});
  EXPECT_EQ(mixed.itemType, ItemType::Surface);
  EXPECT_NEAR(mixed.area, 29e-6, 1e-15);
  EXPECT_TRUE(IsNear(mixed.centreOfGravity, {9, 9, 9}));
}

TEST_F(ItemTest, GivesAComplexItemItsCentre) {
  const auto mixture = MakeRef<Scripted>(Name::Volume);
  mixture->SetLateType("Mixture");
  mixture->volume = {8, 24, {9, 9, 9}};
  // The error from IsAVolume does not reach the caller. The yes to IsAComplexItem decides the
  // type, and the centre still comes from the scripted volume.
  const Item complex = Measure({PathOf({mixture})});
  EXPECT_EQ(complex.itemType, ItemType::Complex);
  EXPECT_TRUE(IsNear(complex.centreOfGravity, {9, 9, 9}));
  EXPECT_TRUE(complex.points.empty());
}

TEST_F(ItemTest, LeavesHiddenChildrenOutOnRequest) {
  const shapes::Body cube = shapes::Box({0, 0, 0}, {10, 10, 10});
  model_.AddSolid("Left", cube);
  model_.AddSolid("Right", cube, ZORMathTransformation({20, 0, 0}));
  model_.AddSolid("Hidden", cube, ZORMathTransformation({100, 0, 0})).instance->SetHidden(true);
  EXPECT_NEAR(Measure({model_.Product()}).volume, 3e-6, 1e-15);
  const Item shown = Measure({model_.Product()}, {.onlyShown = true});
  EXPECT_NEAR(shown.volume, 2e-6, 1e-15);
  // The shown centres lie at x = 5 and x = 25, and the hidden cube at 105 has no pull on the mean.
  // The product gives one point, not one per child.
  EXPECT_TRUE(IsNear(shown.centreOfGravity, {15, 5, 5}));
  EXPECT_EQ(shown.points.size(), 1U);
}

// An instance hidden above an edge hides its picture from a measure of shown elements only.
TEST_F(ItemTest, FindsNoLengthInTheHiddenPictureOfAnEdge) {
  ZORModelProduct* instance = model_.AddGeometry("Line", shapes::Segment({}, {8, 0, 0})).instance;
  const ZORPathElement_var edge = model_.Edge({4, 0, 0});
  Request approximate{.calculation = Calc::ApproximateOnly, .onlyShown = true};
  // Measured once while shown, so that the failure afterwards can be put down to the hidden
  // instance.
  EXPECT_NEAR(Measure({edge}, approximate).value, 8, 1e-9);

  instance->SetHidden(true);
  approximate.expected = E_FAIL;
  EXPECT_EQ(Measure({edge}, approximate).value, 0);
  // MeasuredEdge is given no request that could carry the flag, so the engine has to hold it.
  engine_.SetMeasureOnlyShownElementsStatus(1);
  MeasuredEdge seen;
  EXPECT_EQ(seen.Measure(engine_, edge, Calc::ApproximateOnly), E_FAIL);
  EXPECT_EQ(seen.calculationType, Type::NotComputed);
}

TEST_F(ItemTest, KeepsTheChildrenMeasuredBeforeOneThatFails) {
  auto set = model_.AddGeometry("Lines", shapes::Segment({}, {5, 0, 0}));
  set.body.AddFeature(shapes::Segment({0, 1, 0}, {9, 1, 0})).SetHidden(true);
  // Two loose curves have no start and end, so they cannot be measured exactly.
  set.body.AddFeature(shapes::Group(
      {shapes::Segment({0, 2, 0}, {1, 2, 0}), shapes::Segment({0, 3, 0}, {1, 3, 0})}));
  // 5 + 1 + 1, with the hidden 9 left out. The exact-only run keeps the 5, loses the pair and
  // still returns S_OK.
  EXPECT_NEAR(Measure({model_.Body({})}, {.onlyShown = true}).value, 7, 1e-9);
  EXPECT_NEAR(Measure({model_.Body({})}, {.calculation = Calc::ExactOnly, .onlyShown = true}).value,
              5, 1e-9);
}

TEST_F(ItemTest, RestoresTheDetectionModeWhenAnErrorPassesThrough) {
  // A logic_error is no ZORError, so it leaves Compute. The detection modes are read through
  // static calls and would carry over to later measures if an error left them switched.
  struct Broken : Scripted {
    using Scripted::Scripted;
    std::optional<Name> GetMeasurableName() override { throw std::logic_error("no host error"); }
  };
  const ZORPathElement_var broken = PathOf({MakeRef<Broken>(Name::Point)});
  EXPECT_THROW(Measure({broken}), std::logic_error);
  EXPECT_EQ(ZORMeasurableModes::GetCanonicDetectionMode(), 0);
  EXPECT_THROW(Measure({broken, broken, broken}, {.mode = ZORMeasureItemMode::AngleThreePoints}),
               std::logic_error);
  EXPECT_EQ(ZORMeasurableModes::GetCrossDetectionMode(), 0);
}

TEST_F(ItemTest, MeasuresThicknessAgainstAnOutwardNormal) {
  model_.AddSolid("Block", shapes::Box({0, 0, 0}, {10, 20, 30}));
  // The normal points out of the block, so the wall is measured against it, from z = 30 down to z
  // = 0. The result is approximate even though the request allows exact.
  const Item wall =
      Measure({model_.Face({5, 10, 30})},
              {.mode = ZORMeasureItemMode::Thickness, .point = {5, 10, 30}, .direction = ZORMathK});
  EXPECT_NEAR(wall.value, 30, 1e-9);
  EXPECT_TRUE(IsNear(wall.point2, {5, 10, 0}));
  EXPECT_EQ(wall.calculationType, Type::Approximate);
  EXPECT_TRUE(IsNear(wall.annotation.labelOffset, {0, -30, 0}));
}

TEST_F(ItemTest, MeasuresTheAngleThroughThreePointsOnTheSideAsked) {
  model_.AddGeometry("Ring", shapes::Circle({}, ZORMathK, 50));
  // The ring counts as its centre here, so the two arms run from the origin to {1, 0, 0} and {0,
  // 1, 0}.
  Selections three{AddVertex({1, 0, 0}), model_.Edge({}), AddVertex({0, 1, 0})};
  Request request{.mode = ZORMeasureItemMode::AngleThreePoints, .direction = -ZORMathK};
  const Item angle = Measure(three, request);
  EXPECT_NEAR(angle.angle, 90, 1e-9);
  EXPECT_TRUE(IsNear(ZORMathVector(angle.angleXY, angle.angleYZ, angle.angleXZ), {90, 0, 0}));
  EXPECT_TRUE(IsNear(angle.axis, ZORMathK));
  EXPECT_EQ(angle.calculationType, Type::Exact);
  EXPECT_TRUE(IsNear(angle.annotation.angleDirection, {0.5, 0.5, 0}));

  request.direction = ZORMathK;
  // The reversed direction asks for the other side, 360 - 90. A mark has a picture and nothing
  // exact, which makes the result approximate.
  three[2] = Mark({0, 1, 0});
  const Item reflex = Measure(three, request);
  EXPECT_NEAR(reflex.angle, 270, 1e-9);
  EXPECT_TRUE(IsNear(reflex.axis, -ZORMathK));
  EXPECT_EQ(reflex.calculationType, Type::Approximate);

  request.expected = E_FAIL;
  // Neither the ring again nor a straight edge works as the third element. The braced list holds
  // its own copies, so overwriting three[2] does not disturb the loop.
  for (const ZORPathElement_var& third : {three[1], AddEdge({0, 0, 9}, {1, 0, 9})}) {
    three[2] = third;
    EXPECT_EQ(Measure(three, request).calculationType, Type::NotComputed);
    EXPECT_EQ(ZORMeasurableModes::GetCrossDetectionMode(), 0);
  }
}

TEST_F(ItemTest, ClassifiesExactlyOrByTheTessellation) {
  model_.AddSolid("Pin", shapes::Cylinder({}, {0, 0, 20}, 5));
  const ZORPathElement_var side = model_.Face({5, 0, 10});
  // On the tessellation the cylinder is just a surface, while the circle and the line keep their
  // names; the item type is the same on both routes.
  const struct {
    ZORPathElement_var selection;
    ItemType type;
    Name exactName;
    Name facettedName;
  } cases[] = {
      {model_.Body({}), ItemType::Volume, Name::Volume, Name::Volume},
      {side, ItemType::Surface, Name::Cylinder, Name::Surface},
      {model_.Edge({0, 5, 20}), ItemType::Edge, Name::Circle, Name::Circle},
      {AddEdge({50, 0, 0}, {60, 0, 0}), ItemType::Edge, Name::Line, Name::Line},
      {Mark({}), ItemType::Point, Name::Point, Name::Point},
  };
  for (const auto& [selection, type, exactName, facettedName] : cases) {
    Name name{};
    EXPECT_EQ(engine_.IsAnAcceptableType(selection, &name, nullptr, Calc::ExactOnly), type);
    EXPECT_EQ(name, exactName);
    EXPECT_EQ(engine_.IsAnAcceptableType(selection, &name, nullptr, Calc::ApproximateOnly), type);
    EXPECT_EQ(name, facettedName);
    EXPECT_EQ(engine_.IsAVolume(selection), type == ItemType::Volume);
    EXPECT_EQ(engine_.IsASurface(selection), type == ItemType::Surface);
    EXPECT_EQ(engine_.IsAnEdge(selection), type == ItemType::Edge);
    EXPECT_EQ(engine_.IsAPoint(selection), type == ItemType::Point);
  }
  double radius = 0;
  engine_.MeasureCylinderRadius(side, radius);
  EXPECT_NEAR(radius, 5, 1e-9);
  EXPECT_TRUE(engine_.IsACylinder(side));
  EXPECT_FALSE(engine_.IsASphere(side));
  EXPECT_EQ(engine_.IsAnAcceptableType(model_.Product(), nullptr, nullptr, Calc::ApproximateOnly),
            ItemType::NotAcceptable);
}

TEST_F(ItemTest, TakesAnExactNoAsFinalExceptForSurfaces) {
  const auto triangle = ZORMesh::MakeTriangles({{}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
  // Both elements refuse through their operations and both have a fitting picture, yet only the
  // surface question goes on to look at it.
  EXPECT_TRUE(engine_.IsASurface(PathOf({MakeRef<Stubborn>(MakeRef<ZOR3DFaceRep>(triangle))})));
  EXPECT_FALSE(engine_.IsAnEdge(PathOf({MakeRef<Stubborn>(Polyline({{}, {1, 0, 0}}))})));
}

TEST_F(ItemTest, MeasuresSketchElementsThroughTheirEquivalents) {
  const auto editor = ZORFrmEditor::Open(model_.Document());
  auto& part = model_.AddPart("Drawing");
  // Raises the drawing by 2, so the sketch point {4, 24} has to come back as {4, 24, 2}.
  model_.Root().AddInstance("Drawing.1", part, ZORMathTransformation({0, 0, 2}));
  ZORSketch& sketch = part.AddSketch("Sketch");
  const ZORPathElement_var arc = PathTo(sketch.AddArc({5, 0}, {0, 5}, {-5, 0}));
  const ZORPathElement_var line = PathTo(sketch.AddLine({0, 20}, {1, 20}));
  const ZORPathElement_var dot = PathTo(sketch.AddPoint({4, 24}));

  MeasuredEdge edge;
  engine_.Measure2DEdge(arc, edge.start, edge.end, edge.middle, edge.length, edge.type, edge.centre,
                        edge.angle, edge.radius, edge.axis, edge.calculationType);
  EXPECT_NEAR(edge.length, 5 * ZORPI, 1e-6);
  EXPECT_NEAR(edge.angle, 180, 1e-6);
  EXPECT_TRUE(IsNear(ZORMathVector(edge.axis), ZORMathK));
  EXPECT_EQ(edge.calculationType, Type::Exact);

  ZORMathPoint point;
  Type type{};
  engine_.Measure2DPoint(dot, point, type);
  EXPECT_TRUE(IsNear(point, {4, 24, 2}));
  EXPECT_TRUE(engine_.IsA2DPoint(dot));
  EXPECT_FALSE(engine_.IsA2DPoint(arc));

  ZORMathPoint other;
  const auto distance = [&](const ZORPathElement_var& first, ZORExtent extent,
                            const ZORPathElement_var& second) {
    double value = 0;
    double component = 0;
    // Each call overwrites type, point and other, so checks on them belong directly after the call
    // they are about. The three components share one variable because they are not read.
    engine_.Distance2DBetween(first, extent, second, kFinite, value, component, component,
                              component, point, other, type);
    return value;
  };
  // The dot is 3 beyond the end of the segment and 4 above it, which gives 5; with the segment
  // extended to a line, just the 4 remains.
  EXPECT_NEAR(distance(line, kFinite, dot), 5, 1e-9);
  EXPECT_NEAR(distance(line, kInfinite, dot), 4, 1e-9);
  EXPECT_EQ(type, Type::Exact);

  // An element against itself is measured on the element: 0, at a point of it, approximate.
  EXPECT_NEAR(distance(dot, kFinite, dot), 0, 1e-9);
  EXPECT_EQ(type, Type::Approximate);
  EXPECT_TRUE(IsNear(point, {4, 24, 2}));
  EXPECT_TRUE(IsNear(other, {4, 24, 2}));
  EXPECT_NEAR(distance(line, kFinite, line), 0, 1e-9);
  EXPECT_EQ(type, Type::Approximate);
  // Clamping accepts whichever point of the segment is chosen: x = 0.3 is compared with itself,
  // while x = 1.5 is compared with 1 and fails.
  EXPECT_TRUE(IsNear(point, {std::clamp(point.x, 0.0, 1.0), 20, 2}));
  EXPECT_TRUE(IsNear(other, point));
}

}  // namespace
