// What a geometric object tells of itself.

#include <cmath>
#include <memory>

#include "GeometricFixture.h"
#include "TestEnvironment.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORScope.h"
#include "ZORSettingRepository.h"
#include "ZORTopOperators.h"

namespace {

using namespace shapes;
using EdgeType = ZORSiMeasureEdgeType;
using SurfaceType = ZORSiMeasureSurfaceType;
using GeometricItems = GeometricTest;

// Both coordinates of the point halfway along a quarter circle of radius 10: 10 / sqrt(2) = 7.07.
const double kDiagonal = 10 / std::sqrt(2.0);

// Three points fix an arc: its start, a point on the way and its end. This one turns from +X to +Y
// about the origin with radius 10.
Body QuarterArc() { return Arc({10, 0, 0}, {kDiagonal, kDiagonal, 0}, {0, 10, 0}); }
// Carries QuarterArc on from +Y to -X. The shift moves its centre along X by that amount, so 0
// keeps both arcs on one circle.
Body NextQuarter(double shift) {
  return Arc({shift, 10, 0}, {shift - kDiagonal, kDiagonal, 0}, {shift - 10, 0, 0});
}
// An open mantle about Z with radius 5, from z = -10 to z = 10. It has no end discs, and the area
// and perimeter checks count on that.
Body Tube() { return Extruded(Circle({0, 0, -10}, ZORMathK, 5), {0, 0, 20}); }

TEST_F(GeometricItems, AreOfOneKindEach) {
  const Body box = Box({}, {1, 2, 3});
  // Factory geometry, cells, BRep references and features are mixed on purpose, since the kind
  // must not depend on the form. Two loose points in one feature are complex, not a point.
  const std::vector<std::pair<Element, std::string>> cases{
      {factory_.CreateCartesianPoint({}), "point"},
      {box->GetCell(ZORCell::kVertex, 0), "point"},
      {Reference(box, {ZORCell::kVertex, 0}), "point"},
      {factory_.CreateCircle(1, {}), "edge"},
      {Reference(box, {ZORCell::kEdge, 0}), "edge"},
      {Feature(QuarterArc()), "edge"},
      {factory_.CreatePlane({}), "surface"},
      {Square(0, 0, 0, 1), "surface"},
      {ReferenceToAll({Square(0, 0, 0, 1), Tube()}), "surface"},
      {Cell(box), "volume"},
      {Feature(box), "volume"},
      {Feature(Group({Point({}), Point({1, 0, 0})})), "complex"},
  };
  for (const auto& [element, kind] : cases) {
    const auto item = At(element);
    // Joining the names of all kinds that answer yes catches both errors: two kinds would give a
    // text such as "edgesurface", none would give an empty one, and neither equals the expected
    // word.
    EXPECT_EQ(std::string(item->IsAPoint() ? "point" : "") + (item->IsAnEdge() ? "edge" : "") +
                  (item->IsASurface() ? "surface" : "") + (item->IsAVolume() ? "volume" : "") +
                  (item->IsAComplexItem() ? "complex" : ""),
              kind)
        << element->IsA();
  }
}

// One quarter circle as reference, feature, cell, spline, circle in space and circle on a plane.
// Every expected point has z = 5, so a form that ignores its position fails. Parameters run from 0
// at the start to 1 at the end; the angle is in degrees, and the length is 10 * pi / 2 = 5 pi.
TEST_F(GeometricItems, AnArcIsTheSameInEveryForm) {
  const Move raised(ZORMathVector(0, 0, 5));
  for (const Element& element :
       {Reference(QuarterArc()), Feature(QuarterArc()), Element(Cell(QuarterArc())),
        Reference(AsNurbs(QuarterArc())), Element(factory_.CreateCircle(10, {}, 0, ZORPI / 2)),
        Element(factory_.CreatePCircle({}, {}, 10, 0, ZORPI / 2))}) {
    SCOPED_TRACE(element->IsA());
    const auto arc = At(element, raised);
    EXPECT_EQ(arc->GetEdgeType(), EdgeType::Arc);
    EXPECT_NEAR(arc->GetRadius(), 10, 1e-9);
    EXPECT_NEAR(arc->GetAngle(), 90, 1e-9);
    EXPECT_NEAR(arc->GetLength(), 5 * ZORPI, 1e-8);
    EXPECT_TRUE(IsNear(arc->GetCenterPoint(), {0, 0, 5}));
    EXPECT_TRUE(IsNear(arc->GetStartPoint(), {10, 0, 5}));
    EXPECT_TRUE(IsNear(arc->GetPointAtParam(0.5), {kDiagonal, kDiagonal, 5}));
    EXPECT_TRUE(IsNear(arc->GetPointAtParam(1), {0, 10, 5}));
    EXPECT_TRUE(IsNear(arc->GetEndPoint(), {0, 10, 5}));
  }
  // An arc that runs backwards, from 0 to -pi / 2, keeps the sign of its angle.
  EXPECT_NEAR(At(factory_.CreatePCircle({}, {}, 10, 0, -ZORPI / 2))->GetAngle(), -90, 1e-9);

  // Equal start and end parameters mean the whole circle and not an empty arc. Turning by 90
  // degrees about X takes its axis from Z to -Y, which shows that the axis of an edge follows the
  // position.
  const auto whole = At(factory_.CreateCircle(10, {}, 1, 1), Move::Rotation(ZORMathI, ZORPI / 2));
  EXPECT_NEAR(whole->GetAngle(), 360, 1e-9);
  EXPECT_EQ(whole->GetEndPoint(), whole->GetStartPoint());
  ZORMathPoint origin;
  ZORMathVector axis;
  EXPECT_EQ(whole->GetAxis(origin, axis), S_OK);
  EXPECT_TRUE(IsNear(axis, -ZORMathJ));
}

// Edges agree when they lie on one line or one circle. The centres may differ by 0.0005 but not by
// 0.0015, so the accepted gap lies between the two. A feature differs from a reference in one case
// here: collinear pieces of a polyline stay a Curve, while collinear referenced edges are a Line.
TEST_F(GeometricItems, SeveralEdgesHaveOneTypeOnlyWhenTheyAgree) {
  const Body line = Segment({}, {10, 0, 0});
  // Joins the end of QuarterArc at (0, 10) to the start of lastQuarter at (-10, 0). The arcs on
  // both sides share a circle, so the type comes out right only if the piece between them is
  // looked at too.
  const Body wavy = Spline({{0, 10, 0}, {-3, 14, 0}, {-7, 3, 0}, {-10, 0, 0}});
  const Body lastQuarter = Arc({-10, 0, 0}, {-kDiagonal, -kDiagonal, 0}, {0, -10, 0});
  const std::vector<std::tuple<const char*, Element, EdgeType>> cases{
      {"collinear", ReferenceToAll({line, Segment({10, 0, 0}, {25, 0, 0})}), EdgeType::Line},
      {"offset", ReferenceToAll({line, Segment({10, 1, 0}, {25, 1, 0})}), EdgeType::Curve},
      {"line and arc", ReferenceToAll({line, QuarterArc()}), EdgeType::Curve},
      {"concentric", ReferenceToAll({QuarterArc(), NextQuarter(0.0005)}), EdgeType::Arc},
      {"eccentric", ReferenceToAll({QuarterArc(), NextQuarter(0.0015)}), EdgeType::Curve},
      {"straight result", Feature(Polyline({{}, {1, 0, 0}, {2, 0, 0}})), EdgeType::Curve},
      {"round result", Feature(Chain({QuarterArc(), NextQuarter(0)})), EdgeType::Arc},
      {"spline between arcs", Feature(Chain({QuarterArc(), wavy, lastQuarter})), EdgeType::Curve},
      {"ellipse", Reference(Ellipse({}, ZORMathK, {9, 0, 0}, 4)), EdgeType::Ellipse},
      {"face", Reference(Tube()), EdgeType::Undetermined},
  };
  for (const auto& [name, element, type] : cases)
    EXPECT_EQ(At(element)->GetEdgeType(), type) << name;

  // The second quarter is listed first and the other one is a spline, yet the result must run from
  // (10, 0, 0) to (-10, 0, 0) through 90 + 90 degrees: neither the listed order nor the form of a
  // cell counts.
  const Element half = ReferenceToAll({NextQuarter(0), AsNurbs(QuarterArc())});
  EXPECT_NEAR(At(half)->GetAngle(), 180, 1e-9);
  EXPECT_TRUE(IsNear(At(half)->GetStartPoint(), {10, 0, 0}));
  EXPECT_TRUE(IsNear(At(half)->GetEndPoint(), {-10, 0, 0}));
}

TEST_F(GeometricItems, AWireIsMeasuredByLengthAndRefusesWhatItHasNot) {
  const auto wire = At(Feature(Polyline({{}, {10, 0, 0}, {10, 30, 0}})));
  EXPECT_NEAR(wire->GetLength(), 40, 1e-9);
  // Half of the length of 40 is 20: the first leg takes 10, which leaves 10 on the second.
  EXPECT_TRUE(IsNear(wire->GetPointAtParam(0.5), {10, 10, 0}));
  // Here the expected point is a quarter of the first leg, 2.5 of 10. A quarter of the whole wire
  // would be the corner at (10, 0, 0).
  EXPECT_TRUE(IsNear(wire->GetPointAtParam(0.25), {2.5, 0, 0}));

  ZORMathPoint point;
  // A refusal has three shapes that callers must tell apart: methods with an output argument
  // return E_FAIL, those that return their value throw, and the length of a point is -1.
  EXPECT_EQ(wire->GetPoint(point), E_FAIL);
  EXPECT_THROW(wire->GetRadius(), ZORSiMeasureError);
  EXPECT_THROW(wire->GetSurfaceArea(), ZORSiMeasureError);
  EXPECT_THROW(wire->GetTangentAtParam(0), ZORSiMeasureError);
  EXPECT_THROW(At(Feature(Box({}, {1, 1, 1})))->GetPointAtParam(0.5), ZORSiMeasureError);
  EXPECT_EQ(At(factory_.CreateCartesianPoint({}))->GetLength(), -1.0);
}

// Both objects are made before the setting changes and are asked again afterwards, so the option
// has to be looked up at the time of the question and not when the object is obtained.
TEST_F(GeometricItems, TheGeometryTypeOptionOrdersTheRecognition) {
  const auto line = At(Reference(AsNurbs(Segment({}, {1, 0, 0}))));
  const auto tube = At(Reference(AsNurbs(Tube())));
  EXPECT_EQ(line->GetEdgeType(), EdgeType::Line);

  ZORSettingRepository::GetRepository("MeasureSettings")->WriteSetting("MeasureOnGeometryType", 1);
  // With the setting at 1 the spline line is no longer recognised as straight, while the spline
  // tube still is recognised as a cylinder.
  EXPECT_EQ(line->GetEdgeType(), EdgeType::Curve);
  EXPECT_EQ(tube->GetSurfaceType(), SurfaceType::Cylinder);
  // A status set on the object outranks the setting: 0 brings recognition of the line back
  // although the setting is still 1, and 2 turns it off for the tube as well.
  line->SetMeasureWithGeometryTypeStatus(0);
  EXPECT_EQ(line->GetEdgeType(), EdgeType::Line);
  tube->SetMeasureWithGeometryTypeStatus(2);
  EXPECT_EQ(tube->GetSurfaceType(), SurfaceType::Other);

  // Once the option is unavailable, neither the setting nor a status on the object has any effect:
  // the line with status 1 and the tube with status 2 are both recognised.
  ZORKelPathUtilsIn::SetGeomtryTypeOptionAvailable(false);
  // The flag is static and would carry over into later tests, so it is put back even when the test
  // ends early.
  const ScopeExit restore([] { ZORKelPathUtilsIn::SetGeomtryTypeOptionAvailable(true); });
  line->SetMeasureWithGeometryTypeStatus(1);
  EXPECT_EQ(line->GetEdgeType(), EdgeType::Line);
  EXPECT_EQ(tube->GetSurfaceType(), SurfaceType::Cylinder);
}

TEST_F(GeometricItems, FacesShareASurfaceOnlyWhenTheyAgree) {
  // An ellipse swept along Z. It has no single radius, so it is Other by default; the switch at
  // the end of the test changes that.
  const Element swept =
      factory_.CreateTabulatedCylinder(*factory_.CreateEllipse(2, 1, {}), ZORMathK);
  const Body thinTube = Extruded(Circle({}, ZORMathK, 4), ZORMathK);
  // The side of a cone 1 high that narrows by 1 over that height, with its apex 2 above the base
  // when it starts at 2.
  const auto coneSide = [](const ZORMathPoint& base, double baseRadius = 2) {
    // The radius falls by 1 over a height of 1, so the apex is baseRadius above the base. A base
    // at z = 0 with radius 2 and one at z = 1 with radius 1 both end at z = 2 and lie on one cone;
    // radius 2 at z = 1 ends at z = 3.
    const Body cone = Cone(base, ZORMathK, baseRadius, baseRadius - 1);
    // Keeps the side face alone, as the flat ends would make the faces disagree.
    return ZORBody::FromCells({cone->GetCell(ZORCell::kFace, 0)});
  };
  // Tubes agree while their axes are 0.0005 apart and no longer at 0.0015. Being parallel is not
  // enough, as the two squares and the distant tubes show. A whole solid sphere is Other, whereas
  // a reference to its face is a Sphere.
  const std::vector<std::tuple<const char*, Element, SurfaceType>> cases{
      {"coplanar", Feature(Sewn({Square(0, 0, 0, 5), Square(5, 0, 0, 5)})), SurfaceType::Plane},
      {"parallel", Feature(Group({Square(0, 0, 0, 5), Square(0, 0, 1, 5)})), SurfaceType::Other},
      {"tubes on one axis", Feature(Group({Tube(), Placed(Tube(), Move({0, 0, 20}))})),
       SurfaceType::Cylinder},
      {"tubes within the resolution",
       Feature(Group({Tube(), Placed(Tube(), Move({0.0005, 0, 20}))})), SurfaceType::Cylinder},
      {"tubes beyond the resolution",
       Feature(Group({Tube(), Placed(Tube(), Move({0.0015, 0, 20}))})), SurfaceType::Other},
      {"tubes apart", Feature(Group({Tube(), Placed(Tube(), Move({20, 0, 0}))})),
       SurfaceType::Other},
      {"two radii", Feature(Group({Tube(), thinTube})), SurfaceType::Other},
      {"solid", Feature(Sphere({}, 1)), SurfaceType::Other},
      {"sphere", Reference(AsNurbs(Sphere({}, 1)), {ZORCell::kFace, 0}), SurfaceType::Sphere},
      {"cone", Cone({}, ZORMathK, 2, 1)->GetCell(ZORCell::kFace, 0), SurfaceType::Cone},
      {"cones of one apex", Feature(Group({coneSide({}), coneSide({0, 0, 1}, 1)})),
       SurfaceType::Cone},
      {"cones apart", Feature(Group({coneSide({}), coneSide({20, 0, 0})})), SurfaceType::Other},
      {"cones of two apexes", Feature(Group({coneSide({}), coneSide({0, 0, 1})})),
       SurfaceType::Other},
      {"swept", swept, SurfaceType::Other},
  };
  for (const auto& [name, element, type] : cases)
    EXPECT_EQ(At(element)->GetSurfaceType(), type) << name;

  const ScopedSwitch recognition("KEL_MEASURE_TABULATEDCYLINDER_RECOGNITION");
  EXPECT_TRUE(At(swept)->IsACylinder());
}

TEST_F(GeometricItems, AxesAreKnownAsSuchAndHaveAPointNearTheModel) {
  // An axis is known by where it comes from and not by its shape: the axis of a face counts, a
  // straight edge does not.
  EXPECT_TRUE(At(model_.AddGeometry("Tube", Tube()).feature.GetFaceAxis(0))->IsAnAxis());
  EXPECT_FALSE(At(Reference(Segment({}, {1, 0, 0})))->IsAnAxis());

  ZORAxisSystem& axes = model_.AddPart("Axes").AddAxisSystem("Axes", {.origin = {1, 2, 3}});
  const auto yAxis = At(axes.GetAxisReference(1), Move(ZORMathVector(0, 0, 5)));
  // An axis has no ends to take a middle from. The point at 0.5 is one unit along Y from the
  // origin (1, 2, 3), and the position then lifts it by 5, which gives (1, 3, 8).
  EXPECT_TRUE(IsNear(yAxis->GetPointAtParam(0.5), {1, 3, 8}));
}

TEST_F(GeometricItems, ACylinderGivesItsAxisUnplaced) {
  for (const Element& element :
       {Element(factory_.CreateCylinder({}, 5, -10, 10)), Reference(AsNurbs(Tube()))}) {
    // The shift and the turn are there to be ignored by GetSurfaceAxis: the origin stays at zero
    // and the axis stays along Z. A caller who needs the placed axis has to apply the position.
    const auto tube = At(element, Move({100, 0, 0}) * Move::Rotation(ZORMathI, 1));
    double radius = 0.0;
    double perimeter = 0.0;
    ZORMathPoint origin;
    ZORMathVector axis;
    ZORMathPlane plane;
    EXPECT_EQ(tube->GetCylinderRadius(radius), S_OK);
    EXPECT_NEAR(radius, 5, 1e-9);
    EXPECT_EQ(tube->GetSurfaceAxis(origin, axis), S_OK);
    EXPECT_TRUE(IsNear(origin, {}));
    // The vector's length carries half of the height of 20. Its direction may be either way, hence
    // the absolute value.
    EXPECT_NEAR(std::abs(axis.z), 10, 1e-6);
    EXPECT_EQ(tube->GetSurfacePerimeter(perimeter), S_OK);
    // Both rims count: 2 * (2 * pi * 5) = 20 pi.
    EXPECT_NEAR(perimeter, 20 * ZORPI, 1e-7);
    EXPECT_NEAR(tube->GetSurfaceArea(), 200 * ZORPI, 1e-7);
    EXPECT_EQ(tube->GetSphereRadius(radius), E_FAIL);
    EXPECT_EQ(tube->GetPlane(plane), E_FAIL);
  }
}

TEST_F(GeometricItems, ASurfaceHasOneMassInEveryForm) {
  const Body left = Square(0, 0, 0, 50);
  const Body right = Square(50, 0, 0, 50);
  const Body whole = Polygon({{}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}});
  // A skin on the plane out to its largest limits. Among other faces it is passed over, so the
  // area stays 5000; by itself it gives no area at all.
  const Body unbounded =
      ZORCreateTopSkin(factory_, *factory_.CreatePlane({}), ZORPlane::kMaxLimits);
  // The right-hand factor acts first: a quarter turn about Z, then 7 up. The centre (50, 25, 0)
  // goes to (-25, 50, 7).
  const Move position = Move({0, 0, 7}) * Move::Rotation(ZORMathK, ZORPI / 2);
  for (const Element& element :
       {Reference(whole), Element(Cell(whole)), Feature(Sewn({left, right})),
        ReferenceToAll({left, right, unbounded})}) {
    SCOPED_TRACE(element->IsA());
    double area = 0.0;
    ZORMathPoint centre;
    ZORMath3x3Matrix matrix;
    EXPECT_EQ(At(element, position)->GetSurfaceInertia(&area, &centre, &matrix), S_OK);
    EXPECT_NEAR(area, 5000, 1e-7);
    EXPECT_TRUE(IsNear(centre, {-25, 50, 7}));
    // After the turn the side of 100 lies along Y, so it is the one that counts for the moment
    // about X. Without the turn the two moments would be swapped.
    EXPECT_NEAR(matrix(0, 0), 5000.0 * 100 * 100 / 12, 1e-3);
    EXPECT_NEAR(matrix(1, 1), 5000.0 * 50 * 50 / 12, 1e-3);
  }

  const auto sewn = At(Feature(Sewn({left, right})), position);
  double perimeter = 0.0;
  ZORMathPlane plane;
  EXPECT_EQ(sewn->GetSurfacePerimeter(perimeter), S_OK);
  // The edge the squares share does not count: 2 * (100 + 50) = 300, where the two squares apart
  // would give 400.
  EXPECT_NEAR(perimeter, 300, 1e-9);
  EXPECT_EQ(sewn->GetPlane(plane), S_OK);
  EXPECT_NEAR(plane.GetOrigin().z, 7, 1e-9);

  // Starts at 1 to prove that a failing call sets its output to zero.
  double area = 1.0;
  EXPECT_EQ(At(ReferenceToAll({unbounded}))->GetSurfaceInertia(&area, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(area, 0.0);
  EXPECT_THROW(At(Cell(unbounded))->GetSurfaceArea(), ZORSiMeasureError);
  EXPECT_THROW(At(unbounded)->GetSurfaceCOfG(), ZORSiMeasureError);
}

TEST_F(GeometricItems, ASolidAndASurfaceEachGiveTheirOwnMass) {
  // Radius 3 and height 4, so the slant is 5. The skin is a base of 9 pi and a mantle of 15 pi with
  // its centre a third of the way up, so the skin's centre is 5/6 above the base; the solid's lies
  // a quarter of the way up.
  const auto cone = At(Feature(Cone({}, {0, 0, 4}, 3, 0)));
  EXPECT_NEAR(cone->GetSurfaceArea(), (9 + 15) * ZORPI, 1e-7);
  EXPECT_TRUE(IsNear(cone->GetSurfaceCOfG(), {0, 0, 5.0 / 6}));
  // Disc and mantle each have m * r * r / 2 about the axis, so one formula serves their sum.
  EXPECT_NEAR(cone->GetSurfaceInertiaMatrix()(2, 2), (9 + 15) * ZORPI * 9 / 2, 1e-6);
  EXPECT_NEAR(cone->GetVolume(), 12 * ZORPI, 1e-7);
  EXPECT_TRUE(IsNear(cone->GetVolumeCOfG(), {0, 0, 1}));
  // A solid cone has 3/10 * m * r * r about its axis, with m = 12 pi and r = 3.
  EXPECT_NEAR(cone->GetVolumeInertiaMatrix()(2, 2), 12 * ZORPI * 9 * 3 / 10, 1e-6);

  const auto skin = At(Feature(Square(0, 0, 0, 10)));
  EXPECT_NEAR(skin->GetSurfaceArea(), 100, 1e-9);
  double volume = 1.0;
  EXPECT_EQ(skin->GetVolumeInertia(nullptr, &volume, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(volume, 0.0);
  EXPECT_THROW(skin->GetVolume(), ZORSiMeasureError);
  EXPECT_THROW(skin->GetVolumeCOfG(), ZORSiMeasureError);
}

// The single getters must place their results too, not just the call that returns everything. The
// box centre (5, 10, 15) turns to (-10, 5, 15) and rises to z = 22. The sides across X are then 10
// and 30, which gives (100 + 900) / 12.
TEST_F(GeometricItems, EachMassPropertyAloneIsPlaced) {
  const Move position = Move(ZORMathVector(0, 0, 7)) * Move::Rotation(ZORMathK, ZORPI / 2);
  const auto box = At(Feature(Box({}, {10, 20, 30})), position);
  EXPECT_NEAR(box->GetVolume(), 6000, 1e-6);
  EXPECT_TRUE(IsNear(box->GetVolumeCOfG(), {-10, 5, 22}));
  EXPECT_NEAR(box->GetVolumeInertiaMatrix()(0, 0), 6000.0 * (100 + 900) / 12, 1e-3);

  const auto face = At(Reference(Polygon({{}, {10, 0, 0}, {10, 20, 0}, {0, 20, 0}})), position);
  EXPECT_TRUE(IsNear(face->GetSurfaceCOfG(), {-10, 5, 7}));
  EXPECT_NEAR(face->GetSurfaceInertiaMatrix()(0, 0), 200.0 * 100 / 12, 1e-6);
}

TEST_F(GeometricItems, OnlyARoundSurfaceHasACentre) {
  ZORMathPoint centre;
  EXPECT_EQ(At(Reference(Square(0, 0, 0, 1)))->GetSurfaceCenterPoint(centre), E_FAIL);
  ASSERT_EQ(At(Reference(Sphere({1, 2, 3}, 5), {ZORCell::kFace, 0}))->GetSurfaceCenterPoint(centre),
            S_OK);
  EXPECT_TRUE(IsNear(centre, {1, 2, 3}));
}

// Lengths go in as millimetres and come out in metres: a side of 50 gives 0.05 * 0.05 = 0.0025.
// The caller owns each array and frees it with delete[], which the unique_ptr temporaries do
// before the same pointers are filled again. Arguments passed as null are left out.
TEST_F(GeometricItems, ArraysAreInSiUnitsAndMayBeLeftOut) {
  double* values = nullptr;
  double* densities = nullptr;
  ZORMathPoint* centres = nullptr;
  ZORMath3x3Matrix* matrices = nullptr;
  int count = 0;
  ASSERT_EQ(At(Reference(Square(0, 0, 0, 50)))
                ->GetAllSurfaceInertia(&values, &centres, nullptr, &densities, nullptr, count),
            S_OK);
  EXPECT_EQ(count, 1);
  EXPECT_NEAR(std::unique_ptr<double[]>(values)[0], 0.0025, 1e-12);
  EXPECT_TRUE(IsNear(std::unique_ptr<ZORMathPoint[]>(centres)[0], {0.025, 0.025, 0}, 1e-12));
  EXPECT_EQ(std::unique_ptr<double[]>(densities)[0], 10.0);

  const auto cube = At(Feature(Box({}, {10, 10, 10})));
  ASSERT_EQ(
      cube->GetAllVolumeInertia(nullptr, &values, nullptr, &matrices, &densities, nullptr, count),
      S_OK);
  EXPECT_NEAR(std::unique_ptr<double[]>(values)[0], 1e-6, 1e-15);
  // The moment uses the volume as its mass, without the density of 1000: 1e-6 * 0.01 * 0.01 / 6.
  EXPECT_NEAR(std::unique_ptr<ZORMath3x3Matrix[]>(matrices)[0](2, 2), 1e-6 * 1e-4 / 6, 1e-18);
  EXPECT_EQ(std::unique_ptr<double[]>(densities)[0], 1000.0);
  // Unlike the arrays, the wet area stays in square millimetres: 6 * 100.
  EXPECT_NEAR(cube->GetVolumeWetArea(), 600, 1e-9);
  EXPECT_EQ(
      At(factory_.CreateCartesianPoint({}))->GetVolumeInertia(nullptr, nullptr, nullptr, nullptr),
      E_FAIL);
}

}  // namespace
