/*
 * Checks integrals, lengths and shape recognition against values known in closed form. Bodies come
 * from the shape makers, are often turned into splines and moved by a random placement, and then
 * go to the function under test; expected points are moved by the same placement, so results are
 * compared in the moved frame. Bodies that enclose no proper volume or have a damaged edge must
 * raise ZORError, and splines that come close to a plain shape without being one must yield an
 * empty result.
 */
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <cmath>

#include "Kernel.h"
#include "MathChecks.h"
#include "RandomPlacements.h"
#include "ZORBody.h"
#include "ZORCanonical.h"
#include "ZORError.h"
#include "ZORMassProperties.h"
#include "ZORShapeMakers.h"

namespace {

using namespace shapes;

// Bounds the quotient of measured and known value, so one figure serves solids of very different
// size.
constexpr double kRelative = 1e-9;

ZORCurve_var CurveOf(const Body& body) {
  return ZOREdge_var(body->GetCell(ZORCell::kEdge, 0))->GetCurve();
}

// The makers put the curved face of a solid first.
ZORFace_var FirstFace(const Body& body) { return body->GetCell(ZORCell::kFace, 0); }

TEST(MassProperties, MatchClosedFormsInAnyFrameAndAsSplines) {
  struct Solid {
    const char* name;
    Body body;
    double volume;
    double area;
    // Height along the solid's own axis, before the placement: a cone 40 high has it at 40 / 4 =
    // 10 above its base.
    double centreHeight;
    // About the axis and across it, for a unit of volume.
    double axial;
    double across;
  };
  // The moments are taken about the centre of mass. Cylinder, r = 4 and h = 30: r²/2 = 8 axially,
  // r²/4 + h²/12 = 4 + 75 across. Torus, R = 20 and r = 4: R² + 3r²/4 = 412 axially, R²/2 + 5r²/8
  // = 210 across.
  const std::vector<Solid> solids{
      {"cylinder", Cylinder({}, {0, 0, 30}, 4), ZORPI * 16 * 30, 2 * ZORPI * 4 * 34, 15, 8, 4 + 75},
      {"cone", Cone({}, {0, 0, 40}, 30, 0), ZORPI * 900 * 40 / 3, ZORPI * 30 * 80, 10, 270,
       135 + 60},
      {"sphere", Sphere({}, 10), 4000 * ZORPI / 3, 400 * ZORPI, 0, 40, 40},
      {"torus", Torus({}, ZORMathK, 20, 4), 2 * ZORPI * ZORPI * 320, 4 * ZORPI * ZORPI * 80, 0, 412,
       210},
  };
  RandomPlacements random(1);
  for (const Solid& known : solids) {
    for (const Body& stored : {known.body, AsNurbs(known.body)}) {
      SCOPED_TRACE(known.name);
      const ZORMathTransformation frame = random.Placement(2000);
      const ZORMassProperties mass = ZORDynCreateMassProperties3D(*Placed(stored, frame));
      EXPECT_NEAR(mass.volume / known.volume, 1, kRelative);
      EXPECT_NEAR(mass.wetArea / known.area, 1, kRelative);
      EXPECT_TRUE(IsNear(mass.centre, frame * ZORMathPoint(0, 0, known.centreHeight)));
      const ZORMath3x3Matrix inertia = mass.inertia * (1 / known.volume);
      const ZORMathVector axis = frame * ZORMathK;
      const ZORMathVector across = frame * ZORMathI;
      // Holds only if the turned axis is a principal direction and its moment is the known one, so
      // a wrong direction fails as well as a wrong size.
      EXPECT_TRUE(IsNear(inertia * axis / known.axial, axis));
      EXPECT_TRUE(IsNear(inertia * across / known.across, across));
    }
  }
  EXPECT_THROW(ZORDynCreateMassProperties3D(*Segment({}, {1, 0, 0})), ZORError);
}

TEST(MassProperties, ASolidWithAFaceMissingOrTurnedOverHasNoVolume) {
  const Body box = Box({}, {1, 2, 3});
  for (const bool isMissing : {true, false}) {
    const BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    // Starts at 1 to leave out face 0, which is either missing for good or added reversed below.
    for (int i = 1; i < 6; ++i)
      builder.Add(shell, kernel::ShapeOf(*box->GetCell(ZORCell::kFace, i)));
    if (!isMissing) builder.Add(shell, kernel::ShapeOf(*FirstFace(box)).Reversed());
    EXPECT_THROW(ZORDynCreateMassProperties3D(*kernel::MakeBody(BRepBuilderAPI_MakeSolid(shell))),
                 ZORError);
  }
}

// A stored shape may come damaged; an integral over it ends all the same.
TEST(MassProperties, AFaceWhoseSeamRunsFarOutOfItsSurfaceIsRefusedSoon) {
  const Body ball = Sphere({}, 10);
  const TopoDS_Face face = TopoDS::Face(kernel::ShapeOf(*FirstFace(ball)));
  TopExp_Explorer edges(face, TopAbs_EDGE);
  while (BRep_Tool::Degenerated(TopoDS::Edge(edges.Current()))) edges.Next();
  const TopoDS_Edge seam = TopoDS::Edge(edges.Current());
  // The kernel's shapes share their underlying edge, so this change reaches the ball itself. With
  // only3d false the range of the seam's curves on the surface is stretched too, not just that of
  // its curve in space.
  BRep_Builder().Range(seam, -1e200, BRep_Tool::Parameter(TopExp::LastVertex(seam), seam),
                       /*only3d=*/false);
  EXPECT_THROW(ZORDynCreateMassProperties3D(*ball), ZORError);
}

TEST(Lengths, OfAnEllipseAndOfTheFaceWithinIt) {
  // Half axes 10 and 2 give the squared modulus 1 - (2/10)² = 1 - 0.04.
  const double perimeter = 4 * 10 * std::comp_ellint_2(std::sqrt(1 - 0.04));
  const Body ellipse = Ellipse({}, ZORMathK, {10, 0, 0}, 2);
  for (const Body& stored : {ellipse, AsNurbs(ellipse)}) {
    EXPECT_NEAR(CurveOf(stored)->GetLength() / perimeter, 1, kRelative);
    // By symmetry a quarter of the perimeter leads from the end of the long axis to the end of the
    // short one.
    EXPECT_TRUE(IsNear(CurveOf(stored)->GetPointAtLength(perimeter / 4), {0, 2, 0}));
    const Body wall = Extruded(stored, {0, 0, 3});
    EXPECT_NEAR(ZORDynCreateMassProperties2D(*wall).wetArea / (3 * perimeter), 1, kRelative);
    // Only the two rims count; the seam, 3 long, would spoil the quotient.
    EXPECT_NEAR(wall->GetBorderLength().value() / (2 * perimeter), 1, kRelative);
  }
}

TEST(Lengths, SeamsAndPolesAreNoBorder) {
  EXPECT_FALSE(FirstFace(Sphere({}, 3))->GetBorderLength());
  // Leaves the base circle alone, 2π · 3; the seam and the collapsed edge at the apex add nothing.
  EXPECT_NEAR(FirstFace(Cone({}, {0, 0, 4}, 3, 0))->GetBorderLength().value(), 6 * ZORPI, 1e-9);
}

TEST(Recognition, FindsLinesAndCirclesInSplines) {
  const ZORMathTransformation frame = RandomPlacements(2).Placement(500);
  const auto canonical = [&](const Body& body) {
    return ZORCreateCurveToCanonic(*CurveOf(AsNurbs(Placed(body, frame))));
  };

  const ZORLine_var line = canonical(Segment({1, 0, 0}, {9, 0, 0}));
  ASSERT_TRUE(line);
  EXPECT_TRUE(IsNear(line->GetEndPoint(), frame * ZORMathPoint(9, 0, 0)));

  struct Known {
    Body body;
    double radius;
    double sweep;
  };
  // The second arc runs from 90° through 0° to -180°, three quarters of a turn. The third is 2
  // wide and rises only about 0.0005, yet must be found as a circle and not as a line.
  for (const Known& known : {Known{Circle({}, ZORMathK, 7), 7, 2 * ZORPI},
                             Known{Arc({0, 7, 0}, {7, 0, 0}, {-7, 0, 0}), 7, 1.5 * ZORPI},
                             Known{Arc({-1, 1000, 0}, {0, std::hypot(1, 1000), 0}, {1, 1000, 0}),
                                   std::hypot(1, 1000), 2 * std::atan(0.001)}}) {
    const ZORCircle_var circle = canonical(known.body);
    ASSERT_TRUE(circle) << known.sweep;
    EXPECT_NEAR(circle->GetRadius() / known.radius, 1, 1e-6);
    EXPECT_NEAR(circle->GetLimits().Span(), known.sweep, 1e-8);
    // The tolerance grows with the radius, since a tiny error on the flat arc shifts a centre 1000
    // away by much more.
    EXPECT_TRUE(IsNear(circle->GetCenter(), frame * ZORMathPoint(), 1e-6 * known.radius));
    EXPECT_TRUE(IsNear(circle->GetEndPoint(), frame * CurveOf(known.body)->GetEndPoint()));
  }

  // Near misses: half axes that differ by 0.005, and a curve that leaves its line by about 0.01.
  EXPECT_FALSE(canonical(Ellipse({}, ZORMathK, {7.005, 0, 0}, 7)));
  EXPECT_FALSE(canonical(Spline({{0, 0, 0}, {3, 0.01, 0}, {6, -0.01, 0}, {9, 0, 0}})));
}

TEST(Recognition, FindsPlainSurfacesInSplines) {
  const ZORMathTransformation frame = RandomPlacements(3).Placement(500);
  const auto canonical = [&](const Body& body) {
    return ZORCreateSurfaceToCanonic(*FirstFace(AsNurbs(Placed(body, frame)))->GetSurface());
  };

  const ZORPlane_var plane = canonical(Polygon({{0, 0, 2}, {9, 0, 2}, {0, 9, 2}}));
  ASSERT_TRUE(plane);
  // The point lies far outside the triangle, so a slight tilt of the plane would show.
  EXPECT_NEAR(plane->GetPlane().SignedDistanceTo(frame * ZORMathPoint(50, 50, 2)), 0, 1e-7);

  for (const Body& body :
       {Cylinder({}, {0, 0, 30}, 5), Extruded(Arc({5, 0, 0}, {4, 3, 0}, {3, 4, 0}), {0, 0, 30})}) {
    const ZORCylinder_var cylinder = canonical(body);
    ASSERT_TRUE(cylinder);
    EXPECT_NEAR(cylinder->GetRadius(), 5, 1e-8);
    EXPECT_NEAR(cylinder->GetAxialLength(), 30, 1e-6);
    const ZORMathLine axis(cylinder->GetAxis().origin, cylinder->GetAxis().third);
    // Height 100 is well past the 30 long face, which tests the axis's direction along with its
    // place.
    EXPECT_NEAR(axis.DistanceTo(frame * ZORMathPoint(0, 0, 100)), 0, 1e-7);
  }

  const ZORSphere_var sphere = canonical(Sphere({1, 2, 3}, 6));
  ASSERT_TRUE(sphere);
  EXPECT_NEAR(sphere->GetRadius(), 6, 1e-8);
  EXPECT_TRUE(IsNear(sphere->GetAxis().origin, frame * ZORMathPoint(1, 2, 3)));

  const ZORCone_var cone = canonical(Cone({}, {0, 0, 20}, 30, 15));
  ASSERT_TRUE(cone);
  // The radius falls by 15 over a height of 20, so it reaches zero at 40, beyond the face's upper
  // rim.
  EXPECT_TRUE(IsNear(cone->GetApex(), frame * ZORMathPoint(0, 0, 40)));

  EXPECT_FALSE(canonical(Torus({}, ZORMathK, 20, 4)));
  EXPECT_FALSE(canonical(Extruded(Ellipse({}, ZORMathK, {5.005, 0, 0}, 5), {0, 0, 9})));
}

}  // namespace
