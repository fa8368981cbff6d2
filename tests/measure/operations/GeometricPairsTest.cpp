// Distances, angles and intersections of a geometric object with another.

#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "GeometricFixture.h"
#include "MeasureCalls.h"
#include "RandomPlacements.h"
#include "TestEnvironment.h"
#include "ZORSoftwareConfiguration.h"

namespace {

using namespace shapes;
using enum ZORMeasSelectionMode;
using enum ZORExtend;
using Realised = ZORRealisedItemType;

// One side of a measure: its inputs, and what the measure writes back.
struct Side {
  ZORBaseUnknown_var element;
  // The pick goes in, and the end of the measured distance comes out in its place, so a Side used
  // twice starts from the earlier result.
  ZORMathPoint point = {};
  // Also written back: a general mode such as EdgeLimits returns as the one that was settled on.
  ZORMeasSelectionMode mode = AnyGeometry;
  ZORExtend extent = Finite;
  ZORMathTransformation position = {};
  Realised type = Realised::VolumeOrNone;
  ZORMathVector normal = {};
  ZORMathVector tangent = {};

  // Moves the whole side rigidly. The pick is in world coordinates and has to move along with the
  // element; the frame stands on the left because it acts after the element's own position. Type,
  // normal and tangent start afresh.
  Side In(const ZORMathTransformation& frame) const {
    return {element, frame * point, mode, extent, frame * position};
  }
};

class GeometricPairs : public GeometricTest {
 protected:
  // Checks on every call that the components lead from the first end point to the second and that
  // their length is the distance, so tests need to check no more than the value.
  static double Distance(Side& a, Side& b, bool fineElements = false) {
    double distance = kNoResult;
    ZORMathVector components;
    At(a.element, a.position)
        ->DistanceBetween(b.element, b.position, a.mode, b.mode, distance, components.x,
                          components.y, components.z, a.point, b.point, a.type, &a.normal,
                          &a.tangent, b.type, &b.normal, &b.tangent, a.extent, b.extent,
                          fineElements);
    EXPECT_TRUE(IsNear(components, b.point - a.point));
    EXPECT_NEAR(components.Norm(), distance, 1e-9);
    return distance;
  }
  // Takes temporaries and drops what is written back. The named parameters are lvalues, so the
  // call goes to the overload above and not to itself. This is also the signature that ExpectAll
  // takes.
  static double Distance(Side&& a, Side&& b) { return Distance(a, b); }

  // The angle is in degrees. It stays at kNoResult when the measure neither throws nor finds one.
  static double Angle(Side& a, Side& b, ZORMathPoint earlierApex = {}) {
    double angle = kNoResult;
    At(a.element, a.position)
        ->AngleBetween(b.element, b.position, a.point, b.point, a.mode, b.mode, a.extent, b.extent,
                       earlierApex, angle, a.tangent, b.tangent);
    return angle;
  }
  static double Angle(Side&& a, Side&& b) { return Angle(a, b); }

  Element Vertex(const ZORMathPoint& point) { return Reference(Point(point)); }
  Element Line(const ZORMathPoint& start, const ZORMathPoint& end) {
    return Reference(Segment(start, end));
  }
  Element Tube() { return Reference(Extruded(Circle({0, 0, -10}, ZORMathK, 5), {0, 0, 20})); }

  struct Case {
    const char* name;
    Side first;
    Side second;
    double value;
  };

  // Neither the frame nor the order of the two sides may matter.
  static void ExpectAll(const std::vector<Case>& cases, double (*measure)(Side&&, Side&&)) {
    // A fixed seed keeps the placements equal from run to run, so a failure can be repeated.
    RandomPlacements random(1);
    for (const Case& known : cases) {
      // Each case is measured six times: unmoved and in two random frames, both ways round. In()
      // makes new sides each time, so no written-back pick reaches the next measure.
      for (const Move& frame : {Move(), random.Placement(300), random.Placement(300)}) {
        EXPECT_NEAR(measure(known.first.In(frame), known.second.In(frame)), known.value, 1e-6)
            << known.name;
        EXPECT_NEAR(measure(known.second.In(frame), known.first.In(frame)), known.value, 1e-6)
            << known.name;
      }
    }
  }
};

TEST_F(GeometricPairs, ModesAndExtentsChooseWhatIsMeasured) {
  const Element edge = Line({}, {10, 0, 0});
  const Element circle = factory_.CreateCircle(5, {});
  const Body square = Square(0, 0, 0, 10);
  const Body tube = Extruded(Circle({}, ZORMathK, 5), {0, 0, 3});
  const Side near{Vertex({20, 5, 0})};
  // It is 20 from the origin and 15 from a rim of radius 5, which tells a centre or axis from the
  // curve or surface itself.
  const Side onX{factory_.CreateCartesianPoint({20, 0, 0})};
  // Lies 3 beyond the square's side and 4 above it: 5 from the bounded face, 4 from its plane.
  const Side above{Feature(Point({13, 5, 4}))};
  ZORAxisSystem& axes = model_.AddPart("Axes").AddAxisSystem("Axes", {});
  // By default a circle is measured from its centre and a cylinder from its axis; EdgeOnly,
  // SurfaceOnly or WholeElement asks for the real shape. Axes have no ends, hence the far points
  // at z = 90 and y = -900. Infinite extends a body of one face but not one of two. In the last
  // case one edge stands at two positions: the picks choose x = 10 on the first and x = 30 on the
  // second, 20 apart.
  ExpectAll(
      {
          {"edge", {edge}, near, std::hypot(10, 5)},
          {"infinite edge", {edge, {}, AnyGeometry, Infinite}, near, 5},
          {"infinite spline",
           {Feature(AsNurbs(Segment({}, {1, 0, 0}))), {}, AnyGeometry, Infinite},
           near,
           5},
          {"infinite p-line",
           {factory_.CreatePLine({}, {}, {1, 0}), {}, AnyGeometry, Infinite},
           near,
           5},
          {"nearer limit", {edge, {1, 0, 0}, EdgeLimits}, near, std::hypot(20, 5)},
          {"circle by its centre", {circle}, onX, 20},
          {"circle as an edge", {circle, {}, EdgeOnly}, onX, 15},
          {"cylinder by its axis", {factory_.CreateCylinder({}, 5, -10, 10)}, onX, 20},
          {"spline face by its axis", {Reference(AsNurbs(tube))}, {Vertex({20, 0, 90})}, 20},
          {"tubes on one axis by their axis",
           {Feature(Group({tube, Placed(tube, Move({0, 0, 3}))}))},
           onX,
           20},
          {"tubes apart by their faces",
           {Feature(Group({tube, Placed(tube, Move({30, 0, 0}))}))},
           onX,
           5},
          {"cylinder as a surface", {Tube(), {}, SurfaceOnly}, onX, 15},
          {"whole cylinder", {Tube(), {}, WholeElement}, onX, 15},
          {"axis of a face",
           {model_.AddGeometry("Tube", tube).feature.GetFaceAxis(0), {}, EdgeStart},
           {Vertex({20, 0, 90})},
           20},
          {"face", {Cell(square)}, above, 5},
          {"infinite face", {Cell(square), {}, AnyGeometry, Infinite}, above, 4},
          {"infinite spline face",
           {Reference(AsNurbs(square)), {}, AnyGeometry, Infinite},
           above,
           4},
          {"infinite body", {square, {}, AnyGeometry, Infinite}, above, 4},
          {"body of two faces",
           {Sewn({Square(-10, 0, 0, 10), square}), {}, AnyGeometry, Infinite},
           above,
           5},
          {"axis of an axis system", {axes.GetAxisReference(1)}, {Vertex({3, -900, 4})}, 5},
          {"plane of an axis system", {axes.GetPlaneReference(2)}, {Vertex({-700, -900, 4})}, 4},
          {"two instances of one edge",
           {edge, {9, 0, 0}, EdgeLimits},
           {edge, {31, 0, 0}, EdgeLimits, Finite, Move({30, 0, 0})},
           20},
      },
      Distance);
}

TEST_F(GeometricPairs, DistanceTellsWhereItEnds) {
  // The edge ends at x = 10 and points at the inside of a triangle at x = 20. One side therefore
  // ends on a vertex and the other within a face.
  Side edge{Line({}, {10, 0, 0})};
  Side face{Reference(Polygon({{20, -5, -5}, {20, 5, -5}, {20, 0, 5}}))};
  EXPECT_NEAR(Distance(edge, face), 10, 1e-9);
  EXPECT_EQ(edge.type, Realised::CurveVertex);
  EXPECT_EQ(face.type, Realised::Face);
  EXPECT_TRUE(IsNear(edge.tangent, ZORMathI));
  EXPECT_TRUE(IsNear(face.normal, ZORMathI));
  // A curve gets a tangent and a face a normal; the vector that does not apply stays zero.
  EXPECT_TRUE(edge.normal.IsZero() && face.tangent.IsZero());

  Side rim{Tube(), {}, SurfaceOnly};
  // A picked point needs no element. The nearest point of the tube is (0, 5, 10) on its upper rim,
  // 3 away in Y and 4 in Z. On a rim both vectors are set, of unit length and at right angles.
  Side picked{nullptr, {0, 8, 14}, PickedPoint};
  EXPECT_NEAR(Distance(rim, picked), 5, 1e-9);
  EXPECT_EQ(rim.type, Realised::SurfaceEdge);
  EXPECT_EQ(picked.type, Realised::Point);
  EXPECT_TRUE(rim.normal.IsParallel(ZORMathJ) && rim.tangent.IsParallel(ZORMathI));
  EXPECT_NEAR(rim.normal.Cross(rim.tangent).Norm(), 1, 1e-9);

  // The pick is equally far from both ends of the edge, and such a tie goes to the end.
  Side halfway{edge.element, {5, 0, 0}, EdgeLimits};
  Distance(halfway, picked);
  EXPECT_EQ(halfway.mode, EdgeEnd);

  Side circle{Reference(Circle({}, ZORMathK, 5))};
  Side far{Vertex({20, 0, 0})};
  // With fineElements the circle is measured at its rim, 20 - 5 = 15, although the mode is left at
  // AnyGeometry.
  EXPECT_NEAR(Distance(circle, far, /*fineElements=*/true), 15, 1e-9);
}

TEST_F(GeometricPairs, ElementsThatMeetGiveThePointThatTheUserMeans) {
  // Centre 3 above the line and radius 5, so the two cross at x = 4 and x = -4.
  const Element circle = Reference(Circle({0, 3, 0}, ZORMathK, 5));
  for (const double x : {4.0, -4.0}) {
    // The line's pick is next to the expected crossing, while the circle's pick is nearer the
    // other one. The distance is 0 for both crossings, so the point alone shows the choice.
    Side line{Line({-9, 0, 0}, {9, 0, 0}), {x / 2, 0, 0}};
    Side crossed{circle, {-x, 6, 0}, EdgeOnly};
    EXPECT_EQ(Distance(line, crossed), 0.0);
    EXPECT_TRUE(IsNear(line.point, {x, 0, 0}));
  }

  // A wall through a plate meets it from one crossing to the other.
  const Element plate = Reference(Polygon({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
  const Element wall = Reference(Polygon({{2, 5, -3}, {20, 5, -3}, {20, 5, 3}, {2, 5, 3}}));
  for (const double x : {2.0, 10.0}) {
    Side floor{plate};
    // The wall starts at x = 2 and the plate ends at x = 10, so they meet between those two. The
    // pick is one beyond the expected end, at 3 or 11; the plate keeps its default pick at the
    // origin.
    Side across{wall, {x + 1, 5, 3}, SurfaceOnly};
    EXPECT_EQ(Distance(floor, across), 0.0);
    EXPECT_TRUE(IsNear(floor.point, {x, 5, 0})) << x;
  }

  // A ring standing on the plate touches it at one point, where no edge crosses the plate.
  const Element ringOnPins =
      Feature(Group({Circle({5, 3, 2}, ZORMathJ, 2), Segment({8, 1, -1}, {8, 1, 1}),
                     Segment({9, 1, -1}, {9, 1, 1})}));
  Side ring{ringOnPins};
  Side under{plate, {5, 3.5, 0}};
  EXPECT_EQ(Distance(ring, under), 0.0);
  EXPECT_TRUE(IsNear(ring.point, {5, 3, 0}));

  Side block{Feature(Box({}, {10, 10, 10}))};
  // The solids share the region from 6 to 10 on each axis. Its corner (6, 10, 10), where an edge
  // of the block enters the other box, is nearest to the pick.
  Side overlapping{Feature(Box({6, 6, 6}, {20, 20, 20})), {5, 11, 11}};
  EXPECT_EQ(Distance(block, overlapping), 0.0);
  EXPECT_TRUE(IsNear(block.point, {6, 10, 10}));

  // The next elements lie wholly inside the solid, so no boundaries cross and yet the distance is
  // 0. The point given is then the middle of the inner element: (104, 4, 5) for the square, (103,
  // 1, 1) for the edge. The shift shows that the test for inside uses the placed solid.
  const Move shift(ZORMathVector(100, 0, 0));
  Side solid{Feature(Box({}, {10, 10, 10})), {}, AnyGeometry, Finite, shift};
  Side inner{Reference(Square(102, 2, 5, 4))};
  EXPECT_EQ(Distance(solid, inner), 0.0);
  EXPECT_TRUE(IsNear(inner.point, {104, 4, 5}));
  inner = {Line({1, 1, 1}, {5, 1, 1}), {}, AnyGeometry, Finite, shift};
  EXPECT_EQ(Distance(inner, solid), 0.0);
  EXPECT_TRUE(IsNear(solid.point, {103, 1, 1}));
}

TEST_F(GeometricPairs, DistanceRefusesWhatHasNoBody) {
  const Element point = Vertex({});
  const Element circle = Reference(Circle({}, ZORMathK, 5));
  // A missing element is accepted for a picked point but not in AnyGeometry mode.
  EXPECT_THROW(Distance({point}, {nullptr}), ZORSiMeasureError);
  EXPECT_THROW(Distance({point}, {circle, {}, AnyGeometry, Infinite}), ZORSiMeasureError);
  // A spline plane can be extended when it is given as a reference to its face, but not as a
  // feature.
  const Element splinePlane = Feature(AsNurbs(Square(5, 0, 1, 1)));
  EXPECT_THROW(Distance({point}, {splinePlane, {}, AnyGeometry, Infinite}), ZORSiMeasureError);
  EXPECT_THROW(Distance({point}, {Vertex({2e10, 0, 0})}), ZORSiMeasureError);

  const ScopedSwitch tracing("KELNTrace");
  testing::internal::CaptureStderr();
  // The trace is compared word for word, so the order of the messages matters: the first element
  // is prepared before the second, and the error is written before the exception leaves.
  EXPECT_THROW(Distance({point}, {factory_.CreateCylinder({}, 1, 0, 1), {}, SurfaceOnly, Infinite}),
               ZORSiMeasureError);
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "Element ZORFVertexImpl must be duplicated before exact calculation (no body available)\n"
      "Element ZORCylinderBRY must be duplicated before exact calculation (no body available)\n"
      "ERROR: Unable to build a Body after duplication of this element:\n"
      " After Duplication Element ZORCylinderBRY is a ZORCylinderBRY\n");
}

TEST_F(GeometricPairs, TheConfigurationOutlivesTheCallerWhoGaveIt) {
  const Element first = Vertex({});
  const Element second = Vertex({1, 0, 0});
  ZORSoftwareConfiguration_var configuration = MakeRef<ZORSoftwareConfiguration>();
  const ZORWeak<ZORSoftwareConfiguration> watched = configuration;
  At(first)->SetConfiguration(configuration);
  // Gives up the test's own reference, so that from here on the measure objects alone keep the
  // configuration alive.
  configuration = nullptr;
  Distance({first}, {second});
  // Has to stop the test: with the object gone, the next check could compare null with null and
  // pass. The second element never received the configuration itself; measuring handed it over.
  ASSERT_TRUE(watched);
  EXPECT_EQ(At(second)->GetConfiguration(), watched.Get());
}

TEST_F(GeometricPairs, AnglesLieOnTheSideOfThePicks) {
  // Direction (1, root3) is 60 degrees from X, and a rise of 5 over 5 * root3 is a slope of 30.
  const double root3 = std::sqrt(3.0);
  const Side alongX{Line({}, {10, 0, 0}), {5, 0, 0}};
  const Element slanted = Line({}, {5, 5 * root3, 0});
  const Element lifted = Line({0, 0, 7}, {5, 5 * root3, 7});
  const Side ground{Reference(Square(5, -5, 0, 10)), {10, 0, 0}};
  const Element ramp = Reference(Polygon({{0, 0, 0}, {5 * root3, 0, 5}, {0, 9, 0}}));
  const Element circle = Reference(Circle({0, 3, 0}, ZORMathK, 5));
  // The circle crosses the X axis at (4, 0), where its tangent runs along (3, 4) / 5, so the
  // cosine is 0.6, about 53.13 degrees. The line at y = 3 meets the tube of radius 5 at (4, 3)
  // under the same angle.
  const double crossing = std::acos(0.6) * ZORRadianToDegree;
  // A pick on the far side of the apex turns 60 into 120 and 30 into 150. Parallel elements give 0
  // whichever way they run. The arc leaves the edge's end without a bend, so the picks on either
  // side of it are 180 apart. An arc centre has no direction, and the angle is left unset without
  // an exception.
  ExpectAll(
      {
          {"edges", alongX, {slanted, {1, root3, 0}}, 60},
          {"edges, picked behind", alongX, {slanted, {-1, -root3, 0}}, 120},
          {"skew edges", alongX, {lifted, {1, root3, 7}}, 60},
          {"skew edges, picked behind", alongX, {lifted, {-1, -root3, 7}}, 120},
          {"parallel edges", alongX, {Line({20, 3, 0}, {30, 3, 0}), {25, 3, 0}}, 0},
          {"opposite edges", alongX, {Line({30, 3, 0}, {20, 3, 0}), {25, 3, 0}}, 0},
          {"edge and tangent arc",
           alongX,
           {Reference(Arc({10, 0, 0}, {14, 2, 0}, {15, 5, 0})), {14, 2, 0}, EdgeOnly},
           180},
          {"edge and circle", alongX, {circle, {5, 3, 0}, EdgeOnly}, crossing},
          {"planes", ground, {ramp, {root3, 0, 1}}, 30},
          {"planes, picked behind", ground, {ramp, {-root3, 0, -1}}, 150},
          {"parallel planes", ground, {Reference(Square(0, 0, 4, 1))}, 0},
          {"line on a slope", ground, {Line({root3, 0, 1}, {2 * root3, 0, 2}), {root3, 0, 1}}, 30},
          {"line along a plane", ground, {Line({0, 0, 1}, {1, 1, 1})}, 0},
          {"line across a plane", ground, {Line({3, 3, 1}, {3, 3, 2}), {3, 3, 1}}, 90},
          {"line through a tube",
           {Line({9, 3, 0}, {8, 3, 0}), {9, 3, 0}},
           {Tube(), {5, 0, 0}, SurfaceOnly},
           crossing},
          {"arc centre", alongX, {circle, {}, ArcCenter}, kNoResult},
      },
      Angle);
}

TEST_F(GeometricPairs, AnAngleThatIsNotFoundIsAnErrorAndNotZero) {
  // Rises at 45 degrees and would meet the plane z = 0 at (49, 0, 0), far outside the two faces.
  // No apex can be found there, and a result of 0 would look like a parallel line.
  const Element oblique = Line({50, 0, 1}, {51, 0, 2});
  const Element twoFaces = Feature(Sewn({Square(0, 0, 0, 5), Square(5, 0, 0, 5)}));
  EXPECT_THROW(Angle({oblique}, {twoFaces}), ZORSiMeasureError);
  EXPECT_THROW(Angle({Line({-9, 0, 0}, {9, 0, 9})}, {Tube()}), ZORSiMeasureError);
  EXPECT_THROW(Angle({oblique}, {nullptr}), ZORSiMeasureError);

  const Element face = Reference(Square(0, 0, 0, 1));
  const Move own = Move::Rotation(ZORMathI, 1);
  // Both sides are the same object at two positions. Measuring the second must not leave its
  // position behind, so the first one's own is expected afterwards.
  Angle({face, {}, AnyGeometry, Finite, own}, {face});
  EXPECT_EQ(ZORISiMeasureOperations_var(face)->GetPosition(), own);
}

TEST_F(GeometricPairs, PicksFollowAnApexThatHasMoved) {
  Side first{Line({20, 0, 0}, {30, 0, 0}), {-2, 1, 0}};
  Side second{Line({25, 0, 0}, {25, 9, 0}), {1, 5, 0}};
  // The lines meet at (25, 0, 0), while the picks belong to an apex at (1, 1, 0). Both picks move
  // by the difference (24, -1, 0), which gives (22, 0, 0) and (25, 4, 0). The tangents point from
  // the new apex towards them.
  EXPECT_NEAR(Angle(first, second, {1, 1, 0}), 90, 1e-9);
  EXPECT_TRUE(IsNear(first.point, {22, 0, 0}));
  EXPECT_TRUE(IsNear(second.point, {25, 4, 0}));
  EXPECT_TRUE(IsNear(first.tangent, -ZORMathI));
  EXPECT_TRUE(IsNear(second.tangent, ZORMathJ));
}

TEST_F(GeometricPairs, IntersectionLeavesItsPointsInTheFactoryAndNothingElse) {
  const auto intersect = [](const Element& first, const Element& second) {
    ZORGeoFactory target;
    // Applies to the second element: the circle's centre moves to y = 3, so the line crosses it at
    // x = 4 and x = -4.
    Move position(ZORMathVector(0, 3, 0));
    int count = 0;
    ZORBaseUnknown** array = nullptr;
    At(first)->Intersect(second, position, &target, count, &array);
    // The array is the caller's to free, while the points in it live in the target factory. Their
    // coordinates are copied out because that factory ends with the lambda.
    const std::unique_ptr<ZORBaseUnknown*[]> points(array);
    // Equal counts show that no helper geometry was left in the target beside the points.
    EXPECT_EQ(target.GetObjectCount(), static_cast<std::size_t>(count));
    std::vector<double> xs;
    for (int i = 0; i < count; ++i) xs.push_back(points[i]->As<ZORPoint>()->GetMathPoint().x);
    return xs;
  };
  using testing::DoubleNear;
  const Element line = factory_.CreateLine({}, {1, 0, 0});
  // The order of the points is not part of what is expected.
  EXPECT_THAT(intersect(line, factory_.CreateCircle(5, {})),
              testing::UnorderedElementsAre(DoubleNear(4, 1e-6), DoubleNear(-4, 1e-6)));
  // Moved by 3 the edge runs from y = 4 to y = 5 and does not reach the line, yet x = 7 is found:
  // edges are extended here.
  EXPECT_THAT(intersect(line, Line({7, 1, 0}, {7, 2, 0})),
              testing::ElementsAre(DoubleNear(7, 1e-9)));
  // Moved by 3 this edge lies on the line itself. Overlapping lines give no points and no error,
  // as do the parallel faces below.
  EXPECT_THAT(intersect(line, Line({5, -3, 0}, {6, -3, 0})), testing::IsEmpty());
  EXPECT_THAT(intersect(Reference(Square(0, 0, 0, 1)), Reference(Square(0, 0, 1, 1))),
              testing::IsEmpty());
  EXPECT_THROW(intersect(line, nullptr), ZORSiMeasureError);
}

}  // namespace
