// Exact measures as the engine makes them, on parts two sub-assemblies deep.

#include <cmath>

#include "MathChecks.h"
#include "RandomPlacements.h"
#include "TestEnvironment.h"
#include "ZORDistanceOperators.h"
#include "ZORISiMeasureOperations.h"
#include "ZORMeasureCalculations.h"
#include "ZORModelBuilder.h"

namespace {

using namespace shapes;
using Move = ZORMathTransformation;

// Distance and both points are in millimetres; the components run from point1 to point2.
struct Gap {
  double distance = 0.0;
  ZORMathVector components;
  ZORMathPoint point1;
  ZORMathPoint point2;
};

// Measures two elements by their paths, as whole finite elements. One `mode`, one `pick` and one
// `type` serve both sides, since no caller here reads them back. A status other than S_OK fails
// the test but does not stop it: the gap is still returned, with whatever the call wrote into it.
Gap Measure(ZORPathElement* first, ZORPathElement* second,
            ZORMeasModeOfCalc calculation = ZORMeasModeOfCalc::ExactOnly) {
  auto mode = ZORMeasSelectionMode::WholeElement;
  auto type = ZORRealisedItemType::VolumeOrNone;
  auto result = ZORSiCalculationType::NotComputed;
  ZORMathPoint pick;
  double alongCurve = 0.0;
  Gap gap;
  EXPECT_EQ(
      ZORMeasureCalculations().DistanceBetween(
          first, mode, ZORExtent::Finite, pick, second, mode, ZORExtent::Finite, pick, calculation,
          gap.distance, gap.components.x, gap.components.y, gap.components.z, alongCurve,
          gap.point1, gap.point2, type, nullptr, nullptr, type, nullptr, nullptr, result),
      S_OK);
  return gap;
}

// Builds shapes under two nested, randomly turned assemblies, so that a result is right only if
// the placements along the whole path are combined in the right order. Instances hold references
// into `model_`, so they must not outlive the fixture.
class ThroughTheEngine : public testing::Test {
 protected:
  struct Instance {
    ZORBuiltShape built;
    // The outer of the two assemblies. Setting its position carries the shape along, but leaves
    // `placed` as it was when the instance was added.
    ZORModelProduct& top;
    // The shape in the coordinates of the root.
    Body placed;

    ZORPathElement_var Part() const { return PathTo(built.part); }
    ZORPathElement_var Face() const {
      return PathTo(*built.feature.GetCellReference({ZORCell::kFace, 0}));
    }
    ZORPathElement_var Edge() const {
      return PathTo(*built.feature.GetCellReference({ZORCell::kEdge, 0}));
    }
  };

  // Each level turns at random; together they put the shape at `position`.
  Instance Add(const Body& shape, const Move& position) {
    const Move outer = random_.Placement(100);
    const Move inner = random_.Placement(100);
    // The count is read before the new assembly joins the root, so the first call gives "Outer0"
    // and the next "Outer1". This keeps names distinct in tests that add instances in a loop.
    const std::string name = std::to_string(model_.Root().GetChildrenCount());
    ZORModelProduct& top = model_.Root().AddAssembly("Outer" + name, outer);
    ZORModelProduct& father = top.AddAssembly("Inner" + name, inner);
    // Cancels the two levels above: outer * inner * own = position. The factors must stay in this
    // order, because placements do not commute.
    const Move own = (outer * inner).Inverse() * position;
    const bool isSolid = shape->GetDimension() == ZORCell::kVolume;
    return {isSolid ? model_.AddSolid("Part" + name, shape, own, &father)
                    : model_.AddGeometry("Part" + name, shape, own, &father),
            top, Placed(shape, position)};
  }

  // Through the operations of the product alone, which place its parts themselves.
  static Gap ProductDistance(ZORModelProduct& first, ZORModelProduct& second) {
    // Goes past the path-based calculation and asks the first product directly. No placement is
    // supplied: the second position stays the identity, and the status returned is not looked at.
    auto mode = ZORMeasSelectionMode::AnyGeometry;
    auto type = ZORRealisedItemType::VolumeOrNone;
    Move unused;
    Gap gap;
    ZORISiMeasureOperations_var(&first)->DistanceBetween(
        &second, unused, mode, mode, gap.distance, gap.components.x, gap.components.y,
        gap.components.z, gap.point1, gap.point2, type, nullptr, nullptr, type, nullptr, nullptr,
        ZORExtend::Finite, ZORExtend::Finite, 0);
    return gap;
  }

  static double Apart(const Body& body, const ZORMathPoint& point) {
    // Only the faces go into the body that is measured, so the result is the distance to the skin.
    // A point deep within a solid therefore does not count as lying on it.
    return ZORCreateDistanceBodyBody(*ZORBody::FromCells(body->GetAllCells(ZORCell::kFace)),
                                     *Point(point))
        .distance;
  }

  RandomPlacements random_{5};
  ZORModelBuilder model_;
};

TEST_F(ThroughTheEngine, CurvedPartsMatchTheirClosedForms) {
  const Move frame = random_.Placement(50);
  const Instance ring = Add(AsNurbs(Torus({}, ZORMathK, 20, 5)), frame);
  // In the plane x = 0 the tube's centre is (0, 20, 0), and the ball's lies (12, 16) further on,
  // which is 20 away. Taking off the radii 5 and 3 leaves 12. The near point on the ring is 5
  // along the direction (0.6, 0.8) from the tube's centre: (0, 23, 4).
  const Instance ball = Add(Sphere({}, 3), frame * Move({0, 32, 16}));
  for (const Gap& gap : {Measure(ring.Part(), ball.Part()), Measure(ring.Face(), ball.Face()),
                         Measure(ring.Part(), ball.Face())}) {
    EXPECT_NEAR(gap.distance, 20 - 5 - 3, 1e-8);
    EXPECT_TRUE(IsNear(gap.point1, frame * ZORMathPoint(0, 23, 4)));
  }

  double radius = 0.0;
  double area = 0.0;
  auto surfaceType = ZORSiMeasureSurfaceType::Other;
  auto calculation = ZORSiCalculationType::NotComputed;
  ZORMathPoint centre;
  const Instance pin = Add(AsNurbs(Cylinder({}, {0, 0, 30}, 4)), frame);
  EXPECT_EQ(ZORMeasureCalculations().MeasureSurface(pin.Face(), ZORMeasModeOfCalc::ExactOnly, area,
                                                    &centre, calculation, nullptr, surfaceType,
                                                    radius, nullptr),
            S_OK);
  // Face 0 has to be the lateral face for these values: its area is 2 * pi * 4 * 30 = 240 * pi
  // square millimetres, and its centre lies halfway up the axis, at 15. The engine gives the
  // radius in millimetres but the area in square metres, hence the factor 1e6.
  EXPECT_NEAR(radius, 4, 1e-8);
  EXPECT_NEAR(area * 1e6, 240 * ZORPI, 1e-6);
  EXPECT_TRUE(IsNear(centre, frame * ZORMathPoint(0, 0, 15)));
}

TEST_F(ThroughTheEngine, ConesToriAndConicsMatchTheirClosedFormsInAnyStorage) {
  struct Solid {
    const char* name;
    Body body;
    double volume;
    double wetArea;
    // Of the centre of gravity, on the axis.
    double height;
  };
  // The cone has its base of radius 30 at the origin and its apex at 40, so its slant is 50 and
  // its centre of gravity lies a quarter of the way up, at 10. The torus follows 2 * pi² * R * r²
  // for the volume and 4 * pi² * R * r for the area, with R = 20 and r = 4.
  const std::vector<Solid> solids{
      {"cone", Cone({}, {0, 0, 40}, 30, 0), ZORPI * 900 * 40 / 3, ZORPI * 30 * (30 + 50), 10},
      {"torus", Torus({}, ZORMathK, 20, 4), 2 * ZORPI * ZORPI * 20 * 16, 4 * ZORPI * ZORPI * 80, 0},
  };
  for (const Solid& known : solids) {
    // Each shape is measured as built and again as NURBS, against the same closed form, so neither
    // storage may change the answer.
    for (const Body& stored : {known.body, AsNurbs(known.body)}) {
      SCOPED_TRACE(known.name);
      const Move frame = random_.Placement(50);
      double volume = 0.0;
      double wetArea = 0.0;
      ZORMathPoint centre;
      auto calculation = ZORSiCalculationType::NotComputed;
      ASSERT_EQ(ZORMeasureCalculations().MeasureVolume(Add(stored, frame).Part(),
                                                       ZORMeasModeOfCalc::ExactOnly, volume,
                                                       &wetArea, &centre, nullptr, calculation),
                S_OK);
      // Volume comes back in cubic metres and wet area in square metres. Comparing ratios with 1
      // makes the tolerance relative, so it means the same for small and large shapes.
      EXPECT_NEAR(volume * 1e9 / known.volume, 1, 1e-6);
      EXPECT_NEAR(wetArea * 1e6 / known.wetArea, 1, 1e-6);
      EXPECT_TRUE(IsNear(centre, frame * ZORMathPoint(0, 0, known.height), 1e-6));
    }
  }

  struct Curve {
    Body body;
    double length;
    double radius;
  };
  // The perimeter is 4 * a * E(k) with a = 10 and b = 2. The modulus is k = sqrt(1 - (b / a)²),
  // where (2 / 10)² = 0.04; std::comp_ellint_2 takes k itself, not its square.
  const double ellipse = 4 * 10 * std::comp_ellint_2(std::sqrt(1 - 0.04));
  for (const Curve& known : {Curve{Ellipse({}, ZORMathK, {10, 0, 0}, 2), ellipse, 0},
                             Curve{Circle({}, ZORMathK, 7), 14 * ZORPI, 7}}) {
    for (const Body& stored : {known.body, AsNurbs(known.body)}) {
      const Move frame = random_.Placement(50);
      ZORMathPoint start;
      ZORMathPoint end;
      ZORMathPoint middle;
      ZORMathPoint centre;
      double length = 0.0;
      double angle = 0.0;
      double radius = 0.0;
      auto type = ZORSiMeasureEdgeType::Undetermined;
      ZORMathVectorf axis;
      auto calculation = ZORSiCalculationType::NotComputed;
      ASSERT_EQ(ZORMeasureCalculations().MeasureEdge(
                    Add(stored, frame).Edge(), ZORMeasModeOfCalc::ExactOnly, start, end, middle,
                    length, type, centre, angle, radius, axis, calculation),
                S_OK);
      EXPECT_NEAR(length / known.length, 1, 1e-6);
      // A radius of 0 marks the ellipse, which has no single radius. Without this skip the
      // division below would be by zero.
      if (known.radius == 0) continue;
      EXPECT_NEAR(radius / known.radius, 1, 1e-6);
      EXPECT_TRUE(IsNear(centre, frame * ZORMathPoint(), 1e-6));
    }
  }
}

// Checks properties that hold for any placement, since random ones have no closed form to compare
// with: the points realise the distance, swapping the elements reverses the vector, and moving
// both together changes nothing but the points' place.
TEST_F(ThroughTheEngine, RandomPlacementsKeepTheLawsOfADistance) {
  const std::vector<Body> solids{Box({}, {10, 20, 30}), Cone({}, {0, 0, 20}, 9, 3),
                                 Torus({}, ZORMathK, 12, 3), AsNurbs(Cylinder({}, {0, 0, 25}, 6))};
  // Each mesh strays by its share of a diagonal of 45 millimetres at most.
  const double sags = 2 * kMeshSagRatio * 45;
  for (std::size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    // The indices i % 4 and i / 3 give twelve different pairs, with each solid three times on
    // either side. For example, i = 3 pairs the cylinder with the cone.
    const Instance first = Add(solids[i % 4], random_.Placement(10));
    const Instance second = Add(solids[i / 3], Move({90, 0, 0}) * random_.Placement(10));
    const Gap gap = Measure(first.Part(), second.Part());
    EXPECT_NEAR(gap.point1.DistanceTo(gap.point2), gap.distance, 1e-9);
    EXPECT_LT(Apart(first.placed, gap.point1) + Apart(second.placed, gap.point2), 1e-7);
    EXPECT_TRUE(IsNear(Measure(second.Part(), first.Part()).components, -gap.components));
    EXPECT_NEAR(Measure(first.Part(), second.Part(), ZORMeasModeOfCalc::ApproximateOnly).distance,
                gap.distance, sags);

    const Move together = random_.Placement(500);
    // Multiplying on the left moves the assemblies in the root's coordinates, so a point p goes to
    // together * p. From here on `placed` no longer matches the model, which is why the points
    // were checked against it before.
    for (ZORModelProduct* top : {&first.top, &second.top})
      top->SetPosition(together * top->GetPosition());
    const Gap moved = Measure(first.Part(), second.Part());
    EXPECT_NEAR(moved.distance, gap.distance, 1e-8);
    EXPECT_TRUE(IsNear(moved.point1, together * gap.point1));
  }
}

TEST_F(ThroughTheEngine, ProductsMeasureExactlyAsTheirPartsWhereverTheyTurn) {
  const ScopedSwitch exactProducts("MEASURE_EXACT_MODE_FOR_PRODUCT");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Instance first = Add(Box({}, {10, 20, 30}), random_.Placement(10));
    const Instance second =
        Add(Torus({}, ZORMathK, 12, 3), Move({90, 0, 0}) * random_.Placement(10));
    const Gap parts = Measure(first.Part(), second.Part());
    // Three routes must agree with the measure of the parts: product to product, product to part,
    // and the product's own operations without paths.
    for (const Gap& gap :
         {Measure(PathTo(first.top), PathTo(second.top)), Measure(PathTo(first.top), second.Part()),
          ProductDistance(first.top, second.top)}) {
      EXPECT_NEAR(gap.distance, parts.distance, 1e-9);
      EXPECT_TRUE(IsNear(gap.point1, parts.point1));
      EXPECT_TRUE(IsNear(gap.point2, parts.point2));
    }
  }
}

TEST_F(ThroughTheEngine, TenThousandMeasuresLeaveNothingBehind) {
  const Instance first = Add(Box({}, {10, 10, 10}), {});
  const Instance second = Add(Box({}, {10, 10, 10}), Move({25, 0, 0}));
  // The vertex (10, 0, 0) faces the corner (25, 0, 0), so both the edge through (25, 5, 0) and a
  // face that holds this corner are 15 away. Paths are made once and kept, so they count equally
  // before and after the loop.
  const ZORPathElement_var vertex = model_.Vertex({10, 0, 0});
  const ZORPathElement_var edge = model_.Edge({25, 5, 0});
  const ZORPathElement_var face = second.Face();
  const ZORPathElement_var part = first.Part();
  // Every hundredth call measures part to face; the others alternate, odd ones taking the face and
  // even ones the edge. The three calls made in advance, i = 0, 1 and 2, thus cover all three
  // pairs.
  const auto measure = [&](int i) {
    if (i % 100 == 0) return Measure(part, face).distance;
    return Measure(vertex, i % 2 == 0 ? edge : face).distance;
  };
  // The first measure of an element gives it its operations, which it keeps.
  for (int i = 0; i < 3; ++i) measure(i);

  const std::size_t before = ZORBaseUnknown::LiveCount();
  // ASSERT ends the test at the first wrong distance instead of reporting up to ten thousand.
  for (int i = 0; i < 10'000; ++i) ASSERT_NEAR(measure(i), 15, 1e-9);
  EXPECT_EQ(ZORBaseUnknown::LiveCount(), before);
}

}  // namespace
