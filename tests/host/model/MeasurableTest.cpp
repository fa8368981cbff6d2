/*
 * Checks what bodies, faces, edges, sketches and axis systems answer when they are measured, in
 * the coordinates of the root product. The usual course is to add a shape, find an element by a
 * point in root coordinates, pass its path through InContext and read the measures. The
 * parametrised tests run this on plain geometry and on splines, which must be recognised as the
 * same forms. The tests without a parameter cover geometrical sets, sketches and axis systems.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathChecks.h"
#include "ZORIBRepAccess.h"
#include "ZORICharacteristicAxis.h"
#include "ZORModelBuilder.h"
#include "ZORSketch.h"

namespace {

const ZORMathTransformation kQuarterTurn = ZORMathTransformation::Rotation(ZORMathK, ZORPI / 2);

// Multiplies the positions along the path, parent times child, and gives the leaf the resulting
// axis system. Elements that cannot be moved add nothing. The axis system has to be set before
// measures are read, since they are expected in root coordinates.
ZORIMeasurableInContext_var InContext(const ZORPathElement_var& path) {
  ZORMathTransformation position;
  for (const ZORIMovable_var movable : path->Elements()) {
    if (movable) position = position * movable->GetPosition();
  }
  const ZORIMeasurableInContext_var measurable = path->Leaf();
  measurable->SetAxisSystem(position * ZORMathOIJK);
  return measurable;
}

// Each test runs on plain geometry and on the same stored as splines.
class MeasurableTest : public testing::TestWithParam<bool> {
 protected:
  // The part's X becomes the root's Y, and its origin (100, 0, 0).
  void Add(const shapes::Body& shape) {
    // The group's shift and the part's turn together take (x, y, z) of the part to (100 - y, x,
    // z), which yields the expected points below: (20, 0, 0) becomes (100, 20, 0).
    ZORModelProduct& group = model_.Root().AddAssembly("Group", ZORMathTransformation({100, 0, 0}));
    model_.AddSolid("Part", GetParam() ? shapes::AsNurbs(shape) : shape, kQuarterTurn, &group);
  }

  ZORModelBuilder model_;
};

// With radius 5 and height 20 the side has an area of 2π·5·20 = 200π, and its two rims measure 10π
// each. The two ends add 25π each to a wet area of 250π, and the volume is 25π·20 = 500π.
TEST_P(MeasurableTest, CylinderWithItsFacesAndEdges) {
  Add(shapes::Cylinder({0, 0, 0}, {20, 0, 0}, 5));

  const auto side = InContext(model_.Face({105, 10, 0}));
  EXPECT_EQ(side->GetMeasurableName(), ZORMeasurableName::Cylinder);
  EXPECT_TRUE(ZORIMeasurableCylinder_var(side));
  EXPECT_NEAR(side->GetRadius().value(), 5, 1e-6);
  EXPECT_TRUE(side->GetAxis().value().IsParallel(ZORMathJ));
  // Dividing by the expected value makes the tolerance relative.
  EXPECT_NEAR(side->GetArea().value().area / (200 * ZORPI), 1, 1e-6);
  EXPECT_TRUE(IsNear(side->GetArea()->centre, {100, 10, 0}));
  EXPECT_NEAR(side->GetPerimeter().value(), 20 * ZORPI, 1e-6) << "the seam is no border";
  EXPECT_FALSE(side->GetVolume() || side->GetLength() || side->GetPlane());

  const auto bottom = InContext(model_.Face({100, -1, 0}));
  EXPECT_EQ(bottom->GetInterfaceName(), ZORIMeasurablePlane::ClassName());
  // The normal points out of the solid, away from the cylinder that rises along Y.
  EXPECT_TRUE(IsNear(bottom->GetPlane().value().GetNormal(), {0, -1, 0}));

  // Halfway between the places where the seam could lie.
  const auto rim = InContext(model_.Edge({103.5, 19.5, 3.5}));
  EXPECT_TRUE(ZORIMeasurableCircle_var(rim));
  EXPECT_TRUE(IsNear(rim->GetCenter().value(), {100, 20, 0}));
  EXPECT_NEAR(rim->GetAngle().value(), 360, 1e-6);
  EXPECT_NEAR(rim->GetLength().value(), 10 * ZORPI, 1e-6);
  EXPECT_FALSE(rim->GetArea());

  // Body, part, group and root hold the same single solid, so each level must give the same
  // measures.
  for (const auto& whole :
       {model_.Body({}), model_.Part({}), model_.Product("Group"), model_.Product()}) {
    const ZORMeasuredVolume volume = InContext(whole)->GetVolume().value();
    EXPECT_NEAR(volume.volume / (500 * ZORPI), 1, 1e-6);
    EXPECT_NEAR(volume.wetArea / (250 * ZORPI), 1, 1e-6);
    EXPECT_TRUE(IsNear(volume.centre, {100, 10, 0}));
  }
}

TEST_P(MeasurableTest, CylindricalFaceHasItsAxisAsBrother) {
  Add(shapes::Cylinder({0, 0, 0}, {20, 0, 0}, 5));
  // The flat end has no axis, so its list is empty.
  EXPECT_TRUE(ZORIBrothers_var(model_.Face({100, -1, 0})->Leaf())->GetBrothers().empty());

  const ZORBaseUnknown_var axis =
      ZORIBrothers_var(model_.Face({105, 10, 0})->Leaf())->GetBrothers().at(0);
  EXPECT_EQ(axis->IsA(), "ZORAxisImpl");
  EXPECT_TRUE(ZORICharacteristicAxis_var(axis));
  // The axis gets a path of its own, so it is measured in root coordinates too. It is as long as
  // the cylinder is high.
  const auto line = InContext(PathTo(*axis));
  EXPECT_NEAR(line->GetLength().value(), 20, 1e-6);
  EXPECT_TRUE(IsNear(line->GetPoints().value().middle, {100, 10, 0}));
}

TEST_P(MeasurableTest, PlaneStandsOnItsCentreOfArea) {
  // Its centre of area (10, 10) lies neither on a corner nor in the middle of its box.
  Add(shapes::Polygon({{0, 0, 0}, {30, 0, 0}, {0, 30, 0}}));
  // In the part this is (5, 5, 0), inside the triangle. The centre (10, 10, 0) becomes (90, 10,
  // 0).
  const auto face = InContext(model_.Face({95, 5, 0}));
  EXPECT_TRUE(ZORVar<ZORIMeasurablePlane>(face));
  EXPECT_TRUE(IsNear(face->GetPoint().value(), {90, 10, 0}));
  EXPECT_TRUE(face->GetPlane().value().GetNormal().IsParallel(ZORMathK));
}

TEST_P(MeasurableTest, ArcTurnsCounterClockwiseAboutItsAxis) {
  // The arc runs from (10, 0, 0) through (-10, 0, 0) to (0, -10, 0), three quarters of a turn
  // about Z. Its middle lies at 135 degrees, at (-√50, √50, 0) in the part.
  Add(shapes::Arc({10, 0, 0}, {-10, 0, 0}, {0, -10, 0}));
  const auto arc = InContext(model_.Edge({}));
  const auto [start, middle, end] = arc->GetPoints().value();
  EXPECT_NEAR(arc->GetAngle().value(), 270, 1e-6);
  EXPECT_TRUE(IsNear(arc->GetAxis().value(), ZORMathK));
  EXPECT_TRUE(IsNear(start, {100, 10, 0}));
  EXPECT_TRUE(IsNear(middle, {100 - std::sqrt(50), -std::sqrt(50), 0}));
  EXPECT_TRUE(IsNear(end, {110, 0, 0}));
}

TEST_P(MeasurableTest, NamesTheOtherForms) {
  // The torus and the ellipse have no name of their own and fall back to Surface and Curve. With
  // 10 against 9.9 the ellipse is nearly a circle, yet must not be named one.
  const std::pair<shapes::Body, ZORMeasurableName> cases[] = {
      {shapes::Sphere({}, 5), ZORMeasurableName::Sphere},
      {shapes::Cone({0, 0, -50}, {0, 0, 100}, 5, 2), ZORMeasurableName::Cone},
      {shapes::Torus({}, ZORMathK, 10, 2), ZORMeasurableName::Surface},
      {shapes::Ellipse({}, ZORMathK, {10, 0, 0}, 9.9), ZORMeasurableName::Curve},
      {shapes::Segment({}, {1, 2, 3}), ZORMeasurableName::Line},
  };
  for (const auto& [shape, name] : cases) {
    // A fresh model for each shape keeps earlier ones from being found at the same point.
    model_ = ZORModelBuilder();
    Add(shape);
    const auto path =
        shape->GetDimension() == 1 ? model_.Edge({100, 0, 0}) : model_.Face({100, 0, 0});
    EXPECT_EQ(InContext(path)->GetMeasurableName(), name);
  }
}

// False runs the plain shapes, true the splines.
INSTANTIATE_TEST_SUITE_P(PlainAndSplines, MeasurableTest, testing::Bool());

TEST(MeasurableSetTest, GoesByItsHighestDimension) {
  ZORModelBuilder model;
  const auto wire =
      model.AddGeometry("Set", shapes::Polyline({{0, 0, 0}, {10, 0, 0}, {10, 30, 0}}));
  wire.body.AddFeature(shapes::Point({7, 7, 7}));
  EXPECT_EQ(wire.body.GetMeasurableName(), ZORMeasurableName::Curve);
  // The lone point adds nothing. The length is 10 + 30 = 40, and its half, 20, ends 10 up the
  // second line.
  EXPECT_NEAR(wire.body.GetLength().value(), 40, 1e-9);
  EXPECT_TRUE(IsNear(wire.body.GetPoints().value().middle, {10, 10, 0}));

  wire.body.AddFeature(shapes::Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
  wire.body.AddFeature(shapes::Polygon({{4, 0, 0}, {7, 0, 0}, {7, 1, 0}, {4, 1, 0}}));
  EXPECT_EQ(wire.part.GetMeasurableName(), ZORMeasurableName::Surface);
  // The centre is weighted by area: 1 at X = 0.5 and 3 at X = 5.5 give (0.5 + 16.5) / 4 = 4.25.
  // The wire no longer counts once there are faces.
  EXPECT_TRUE(IsNear(wire.part.GetArea().value().centre, {4.25, 0.5, 0}));
  EXPECT_NEAR(wire.part.GetPerimeter().value(), 12, 1e-9);
  // With nothing to measure there is no name at all.
  EXPECT_FALSE(model.AddPart("Empty").GetMeasurableName());
}

TEST(MeasurableSketchTest, ReadsItsCurvesAsOneChainBesideItsPoints) {
  ZORModelBuilder model;
  ZORSketch& sketch = model.AddPart("Part").AddSketch("Sketch");
  sketch.AddPoint({20, 20});
  sketch.AddElement(shapes::Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), "Profile");
  EXPECT_EQ(sketch.GetMeasurableName(), ZORMeasurableName::Curve);
  EXPECT_NEAR(sketch.GetLength().value(), 20, 1e-9);
  // Half of the length of 20 falls on the corner; the point at (20, 20) has no part in it.
  EXPECT_TRUE(IsNear(sketch.GetPoints().value().middle, {10, 0, 0}));
}

TEST(MeasurableAxisSystemTest, StandsWhereItsInstanceDoes) {
  ZORModelBuilder model;
  const auto block = model.AddSolid("Block", shapes::Box({}, {1, 1, 1}), kQuarterTurn);
  ZORAxisSystem& system = block.part.AddAxisSystem("Datum", {.origin = {10, 0, 0}});
  const ZORMathAxis placed = InContext(PathTo(system))->GetMeasuredAxisSystem().value();
  // The part only turns here, so the origin (10, 0, 0) goes to (0, 10, 0) and the first axis to Y.
  EXPECT_TRUE(IsNear(placed.origin, {0, 10, 0}));
  EXPECT_TRUE(IsNear(placed.first, ZORMathJ));

  const ZORBaseUnknown_var xAxis = system.GetAxisReference(0);
  EXPECT_TRUE(ZORIOrientation_var(xAxis) && ZORIBRepAccess_var(xAxis));
  // A reference to a single axis turns with the instance just as the whole system does.
  EXPECT_TRUE(IsNear(InContext(PathTo(*xAxis))->GetAxis().value(), ZORMathJ));
}

}  // namespace
