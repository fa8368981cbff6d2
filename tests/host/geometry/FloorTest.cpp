#include <gtest/gtest.h>

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <TopoDS.hxx>
#include <functional>
#include <string>

#include "Kernel.h"
#include "RandomPlacements.h"
#include "ZORShapeMakers.h"
#include "ZORTopOperators.h"
#include "search/Floor.h"
#include "search/ShapeIndex.h"

namespace {

using namespace shapes;

constexpr double kSize = 1000;

Body Moved(const Body& body, const ZORMathTransformation& position) {
  return ZORCreateDynTransformation(*BRYCreateRootContainer(), *body, position);
}

std::vector<TopoDS_Shape> CellsOf(const Body& body) {
  std::vector<TopoDS_Shape> cells;
  for (const int dimension : {ZORCell::kVertex, ZORCell::kEdge, ZORCell::kFace}) {
    for (const ZORCell_var& cell : body->GetAllCells(dimension)) {
      const TopoDS_Shape& shape = kernel::ShapeOf(*cell);
      // A collapsed edge has no curve, and the search leaves it out.
      if (shape.ShapeType() == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(shape))) continue;
      cells.push_back(shape);
    }
  }
  return cells;
}

TopoDS_Shape FaceOn(const Body& body, GeomAbs_SurfaceType type) {
  for (const ZORCell_var& cell : body->GetAllCells(ZORCell::kFace)) {
    const TopoDS_Shape& face = kernel::ShapeOf(*cell);
    if (search::Carrier::Of(face).Surface().GetType() == type) return face;
  }
  throw std::logic_error("no such face");
}

// With what the borders of plane faces keep from the points of their planes, and how far they
// reach from them, as a search sees it.
double FloorBetween(const TopoDS_Shape& first, const TopoDS_Shape& second) {
  search::IndexedCell one(first, 0, 0);
  search::IndexedCell other(second, 1, 0);
  const auto clearanceOf = [](search::IndexedCell& cell) -> search::Clearance {
    return [&cell](const gp_XYZ& point) { return cell.ClearanceFrom(point); };
  };
  const auto reachOf = [](search::IndexedCell& cell) -> search::Clearance {
    return [&cell](const gp_XYZ& point) { return cell.ReachFrom(point); };
  };
  return search::Floor(search::Carrier::Of(first), search::Carrier::Of(second), kSize,
                       {clearanceOf(one), clearanceOf(other)}, {reachOf(one), reachOf(other)});
}

// How many floors between a cell of `one` and a cell of `other` are above zero; each must stay
// within their distance. `where` names the pair in a failure.
int PositiveFloorsBetween(const Body& one, const Body& other, const std::string& where) {
  int positive = 0;
  for (const TopoDS_Shape& cell : CellsOf(one)) {
    for (const TopoDS_Shape& otherCell : CellsOf(other)) {
      const double floor = FloorBetween(cell, otherCell);
      EXPECT_LE(floor, BRepExtrema_DistShapeShape(cell, otherCell).Value() + 1e-9) << where;
      if (floor > 0) ++positive;
    }
  }
  return positive;
}

// The cell of `body` of the given dimension and kind of carrier that passes through `point`.
TopoDS_Shape CellThrough(const Body& body, int dimension, int type, const ZORMathPoint& point) {
  const TopoDS_Shape vertex = kernel::ShapeOf(*shapes::Point(point));
  for (const ZORCell_var& cell : body->GetAllCells(dimension)) {
    const TopoDS_Shape& shape = kernel::ShapeOf(*cell);
    const search::Carrier carrier = search::Carrier::Of(shape);
    const int kind = dimension == ZORCell::kFace ? static_cast<int>(carrier.Surface().GetType())
                                                 : static_cast<int>(carrier.Curve().GetType());
    if (kind == type && BRepExtrema_DistShapeShape(shape, vertex).Value() < 1e-9) return shape;
  }
  throw std::logic_error("no such cell");
}

struct Facing {
  const char* name;
  Body first;
  GeomAbs_SurfaceType firstType;
  Body second;
  GeomAbs_SurfaceType secondType;
  double gap;
};

// Surfaces that keep one distance all along a band, in any frame.
TEST(CarrierFloor, IsTheGapOfFacingSurfacesAlongTheirBand) {
  const std::vector<Facing> cases{
      {"parallel plates", Polygon({{0, 0, 2}, {10, 0, 2}, {10, 10, 2}, {0, 10, 2}}), GeomAbs_Plane,
       Polygon({{3, 3, 9}, {5, 3, 9}, {5, 5, 9}}), GeomAbs_Plane, 7},
      {"coaxial cylinders", Cylinder({}, {0, 0, 20}, 8), GeomAbs_Cylinder,
       Cylinder({0, 0, 5}, {0, 0, 20}, 5), GeomAbs_Cylinder, 3},
      {"concentric spheres", Sphere({1, 2, 3}, 12), GeomAbs_Sphere, Sphere({1, 2, 3}, 11.95),
       GeomAbs_Sphere, 0.05},
      {"a cylinder in a coaxial torus", Torus({}, ZORMathK, 20, 5), GeomAbs_Torus,
       Cylinder({0, 0, -10}, {0, 0, 20}, 10), GeomAbs_Cylinder, 5},
      {"a sphere in a cylinder", Cylinder({}, {0, 0, 20}, 8), GeomAbs_Cylinder,
       Sphere({1, 0, 10}, 3), GeomAbs_Sphere, 4},
      {"cylinders end to end", Cylinder({}, {0, 0, 10}, 4), GeomAbs_Cylinder,
       Cylinder({0, 0, 13}, {0, 0, 10}, 4), GeomAbs_Cylinder, 3},
      {"a ring around a coaxial shaft", Cylinder({}, {0, 0, 10}, 4), GeomAbs_Cylinder,
       Torus({0, 0, 5}, ZORMathK, 9, 2), GeomAbs_Torus, 3},
      {"a spline patch over a plate", Polygon({{0, 0, 2}, {10, 0, 2}, {10, 10, 2}, {0, 10, 2}}),
       GeomAbs_Plane, AsNurbs(Polygon({{3, 3, 9}, {5, 3, 9}, {5, 5, 9}, {3, 5, 9}})),
       GeomAbs_BSplineSurface, 7},
      {"a sphere over a plane", Polygon({{0, 0, 2}, {10, 0, 2}, {10, 10, 2}, {0, 10, 2}}),
       GeomAbs_Plane, Sphere({4, 4, 20}, 3), GeomAbs_Sphere, 15},
  };
  RandomPlacements random(7);
  for (const Facing& known : cases) {
    SCOPED_TRACE(known.name);
    for (const ZORMathTransformation& frame : {ZORMathTransformation(), random.Placement(300)}) {
      const TopoDS_Shape first = FaceOn(Moved(known.first, frame), known.firstType);
      const TopoDS_Shape second = FaceOn(Moved(known.second, frame), known.secondType);
      const double floor = FloorBetween(first, second);
      EXPECT_LE(floor, BRepExtrema_DistShapeShape(first, second).Value() + 1e-9);
      EXPECT_NEAR(floor, known.gap, 1e-9);
      // Turned a little, they no longer keep apart along a band.
      const Body tilted =
          Moved(known.second, frame * ZORMathTransformation::Rotation(ZORMathI, 0.2, {2, 1, 3}));
      const TopoDS_Shape turned = FaceOn(tilted, known.secondType);
      EXPECT_LE(FloorBetween(first, turned),
                BRepExtrema_DistShapeShape(first, turned).Value() + 1e-9);
    }
  }
}

// The floor of two cells, either way round, is `gap`, and never more than their distance.
void ExpectFloorEitherWay(const TopoDS_Shape& one, const TopoDS_Shape& other, double gap) {
  for (const auto& [a, b] : {std::pair{one, other}, std::pair{other, one}}) {
    const double floor = FloorBetween(a, b);
    EXPECT_LE(floor, BRepExtrema_DistShapeShape(a, b).Value() + 1e-9);
    EXPECT_NEAR(floor, gap, 1e-9);
  }
}

// A cell of a body through a point on it, and the floor that it keeps from another in closed form.
struct Through {
  const char* name;
  Body body;
  int dimension;
  int type;
  ZORMathPoint on;
  double gap;
};

// Each known cell against the cell that `opposite` gives in the same frame, as they stand and
// placed anywhere, either way round.
void ExpectKnownFloors(const std::vector<Through>& cases, unsigned seed,
                       const std::function<TopoDS_Shape(const ZORMathTransformation&)>& opposite) {
  RandomPlacements random(seed);
  for (const Through& known : cases) {
    SCOPED_TRACE(known.name);
    for (const ZORMathTransformation& frame : {ZORMathTransformation(), random.Placement(300)}) {
      const TopoDS_Shape cell =
          CellThrough(Moved(known.body, frame), known.dimension, known.type, frame * known.on);
      ExpectFloorEitherWay(cell, opposite(frame), known.gap);
    }
  }
}

// Pieces leaning over a plate at z = 0, their axes along (0, 0.6, 0.8): each keeps from it what its
// lowest rim, or its lowest circle of tube, keeps, which dips by its radius times 0.6.
TEST(CarrierFloor, KeepsWhatLeansOverAPlaneFromItsLowestRim) {
  const ZORMathVector leaning(0, 6, 8);
  const ZORMathVector normal(0, 0.6, 0.8);
  const Body plate = Polygon({{-50, -50, 0}, {50, -50, 0}, {50, 50, 0}, {-50, 50, 0}});
  const std::vector<Through> cases{
      {"a cylinder", Cylinder({0, 0, 10}, leaning, 2), ZORCell::kFace, GeomAbs_Cylinder,
       ZORMathPoint(2, 0, 10) + leaning * 0.5, 10 - 2 * 0.6},
      {"a cone", Cone({0, 0, 10}, leaning, 4, 1), ZORCell::kFace, GeomAbs_Cone,
       ZORMathPoint(2.5, 0, 10) + leaning * 0.5, 10 - 4 * 0.6},
      {"a torus",
       Torus({0, 0, 10}, normal, 5, 1),
       ZORCell::kFace,
       GeomAbs_Torus,
       {6, 0, 10},
       10 - 5 * 0.6 - 1},
      {"a circle",
       Circle({0, 0, 10}, normal, 5),
       ZORCell::kEdge,
       GeomAbs_Circle,
       {5, 0, 10},
       10 - 5 * 0.6},
  };
  ExpectKnownFloors(cases, 71, [&](const ZORMathTransformation& frame) {
    return FaceOn(Moved(plate, frame), GeomAbs_Plane);
  });
}

// Every pair of cells of two solids of each kind, placed anywhere: the floor never passes the
// distance of the cells.
TEST(CarrierFloor, NeverPassesTheDistanceOfTheCells) {
  const std::vector<Body> solids{
      Box({0, 0, 0}, {6, 5, 4}),
      Cylinder({}, {0, 0, 9}, 3),
      Sphere({}, 4),
      Torus({}, ZORMathK, 6, 2),
      Cone({}, {0, 0, 8}, 4, 1),
      Cylinder({1, 0, 0}, {0, 0, 9}, 2),
      AsNurbs(Box({0, 0, 0}, {3, 4, 5})),
      // Flats along its axis cut the cone in arcs of hyperbolas.
      Cut(Cut(Cone({}, {0, 0, 8}, 6, 2), Box({3, -9, -1}, {9, 9, 9})),
          Box({-9, -9, -1}, {9, -4, 9})),
  };
  RandomPlacements random(11);
  int positive = 0;
  for (std::size_t i = 0; i < solids.size(); ++i) {
    for (std::size_t j = 0; j < solids.size(); ++j) {
      const Body other = Moved(solids[j], random.Placement(12));
      positive +=
          PositiveFloorsBetween(solids[i], other, std::to_string(i) + " " + std::to_string(j));
    }
  }
  EXPECT_GT(positive, 100);
}

// A plate 4 thick with a hole of radius 5 through it, about the z axis: what passes through the
// hole, or lies over it, keeps from the plate's top what lies between it and the hole's rim.
TEST(CarrierFloor, KeepsWhatPassesThroughAHoleFromItsRim) {
  const Body plate = Cut(Box({-10, -10, 0}, {10, 10, 4}), Cylinder({0, 0, -1}, {0, 0, 6}, 5));
  const Body shaft = Cylinder({0, 0, -5}, {0, 0, 20}, 3);
  const std::vector<Through> cases{
      {"a coaxial shaft", shaft, ZORCell::kFace, GeomAbs_Cylinder, {0, 3, 0}, 2},
      {"a line along the shaft", shaft, ZORCell::kEdge, GeomAbs_Line, {3, 0, 0}, 2},
      {"the rim of the shaft's end",
       shaft,
       ZORCell::kEdge,
       GeomAbs_Circle,
       {0, 3, 15},
       std::hypot(11, 2)},
      {"a ball over the hole",
       Sphere({0, 0, 10}, 2),
       ZORCell::kFace,
       GeomAbs_Sphere,
       {0, 0, 12},
       std::hypot(6, 5) - 2},
      {"a ball off the axis",
       Sphere({1, 0, 10}, 2),
       ZORCell::kFace,
       GeomAbs_Sphere,
       {1, 0, 12},
       std::hypot(6, 4) - 2},
      {"a ring in the hole",
       Torus({0, 0, 4}, ZORMathK, 3, 1),
       ZORCell::kFace,
       GeomAbs_Torus,
       {0, 4, 4},
       1},
  };
  ExpectKnownFloors(cases, 31, [&](const ZORMathTransformation& frame) {
    return CellThrough(Moved(plate, frame), ZORCell::kFace, GeomAbs_Plane,
                       frame * ZORMathPoint(0, 7, 4));
  });
}

// A triangle in the plane y = 0 with corners (0, 0, 0), (40, 0, 0) and (40, 0, 30), as the side of
// a wedge: a ball or a point beside it keeps from it what lies between it and the triangle's
// nearest point, also where it stands past the bounds of the triangle's parameters, which come
// nearer than the triangle does.
TEST(CarrierFloor, KeepsWhatStandsBesideATriangleFromItsNearestPoint) {
  const Body triangle = Polygon({{0, 0, 0}, {40, 0, 0}, {40, 0, 30}});
  struct Beside {
    const char* name;
    Body body;
    int dimension;
    double gap;
  };
  const std::vector<Beside> cases{
      // Across from the slope, 22 from it in the plane.
      {"a ball past the slope", Sphere({-10, 5, 20}, 2), ZORCell::kFace, std::hypot(5, 22) - 2},
      {"a ball past the sharp corner", Sphere({-30, 4, 10}, 2), ZORCell::kFace,
       std::hypot(4, 30, 10) - 2},
      {"a ball past the square corner", Sphere({50, -6, -8}, 2), ZORCell::kFace,
       std::hypot(6, 10, 8) - 2},
      {"a ball over the triangle's bounds", Sphere({10, 3, 25}, 2), ZORCell::kFace,
       std::hypot(3, 14) - 2},
      {"a point past the sharp corner", Point({-30, 4, 10}), ZORCell::kVertex,
       std::hypot(4, 30, 10)},
      {"a point past the top", Point({44, -3, 40}), ZORCell::kVertex, std::hypot(4, 3, 10)},
  };
  RandomPlacements random(43);
  for (const Beside& known : cases) {
    SCOPED_TRACE(known.name);
    for (const ZORMathTransformation& frame : {ZORMathTransformation(), random.Placement(300)}) {
      const TopoDS_Shape side = FaceOn(Moved(triangle, frame), GeomAbs_Plane);
      const TopoDS_Shape other = CellsOf(Moved(known.body, frame)).back();
      for (const auto& [one, two] : {std::pair{side, other}, std::pair{other, side}}) {
        const double floor = FloorBetween(one, two);
        EXPECT_LE(floor, BRepExtrema_DistShapeShape(one, two).Value() + 1e-9);
        EXPECT_NEAR(floor, known.gap, 1e-9);
      }
    }
  }
  // Anywhere about it, and about a plate with a hole, the floor never passes the distance.
  const Body plate = Cut(Box({-10, -10, 0}, {10, 10, 4}), Cylinder({0, 0, -1}, {0, 0, 6}, 5));
  const TopoDS_Shape top = CellThrough(plate, ZORCell::kFace, GeomAbs_Plane, {0, 7, 4});
  const TopoDS_Shape side = FaceOn(triangle, GeomAbs_Plane);
  for (int trial = 0; trial < 40; ++trial) {
    const ZORMathVector offset = random.Vector(60);
    const ZORMathPoint centre(offset.x, offset.y, offset.z);
    for (const Body& body : {Sphere(centre, 1 + trial % 3), Point(centre)}) {
      const TopoDS_Shape other = CellsOf(body).back();
      for (const TopoDS_Shape& face : {top, side}) {
        EXPECT_LE(FloorBetween(face, other), BRepExtrema_DistShapeShape(face, other).Value() + 1e-9)
            << trial;
      }
    }
  }
}

// A segment from the origin to (40, 0, 0): a ball or a point keeps from it what lies between it and
// the segment's nearest point, an end where it stands past one.
TEST(CarrierFloor, KeepsWhatStandsBesideASegmentFromItsNearestPoint) {
  const Body segment = Segment({0, 0, 0}, {40, 0, 0});
  const struct {
    const char* name;
    Body body;
    double gap;
  } cases[]{
      {"a ball beside the middle", Sphere({25, 3, 4}, 2), 5 - 2},
      {"a ball past the start", Sphere({-12, 3, 4}, 2), 13 - 2},
      {"a ball past the end", Sphere({52, -4, 3}, 2), 13 - 2},
      {"a point past the end", Point({46, 2, 3}), 7},
  };
  RandomPlacements random(47);
  for (const auto& known : cases) {
    SCOPED_TRACE(known.name);
    for (const ZORMathTransformation& frame : {ZORMathTransformation(), random.Placement(300)}) {
      const TopoDS_Shape line = CellThrough(Moved(segment, frame), ZORCell::kEdge, GeomAbs_Line,
                                            frame * ZORMathPoint(20, 0, 0));
      const TopoDS_Shape other = CellsOf(Moved(known.body, frame)).back();
      for (const auto& [one, two] : {std::pair{line, other}, std::pair{other, line}}) {
        const double floor = FloorBetween(one, two);
        EXPECT_LE(floor, BRepExtrema_DistShapeShape(one, two).Value() + 1e-9);
        EXPECT_NEAR(floor, known.gap, 1e-9);
      }
    }
  }
}

// A ball of radius 2 beside the upper half of a sphere of radius 10 about the origin, or beside a
// cylinder of radius 5 from the origin up to 10: the nearest point of the piece lies across from
// the ball's centre where the piece reaches there, or else on its rim.
TEST(CarrierFloor, KeepsABallFromAPieceOfASphereOrACylinderAsItsNearestPoint) {
  const Body dome = Cut(Sphere({}, 10), Box({-50, -50, -50}, {50, 50, 0}));
  const Body tube = Cylinder({}, {0, 0, 10}, 5);
  struct Beside {
    const char* name;
    const Body& piece;
    GeomAbs_SurfaceType type;
    ZORMathPoint centre;
    double gap;
  };
  const std::vector<Beside> cases{
      {"over the dome", dome, GeomAbs_Sphere, {0, 0, 20}, 20 - 10 - 2},
      {"under the dome's rim", dome, GeomAbs_Sphere, {0, 0, -20}, std::hypot(10, 20) - 2},
      {"in the sphere, under the rim", dome, GeomAbs_Sphere, {0, 0, -5}, std::hypot(10, 5) - 2},
      {"in the dome", dome, GeomAbs_Sphere, {0, 3, 4}, 10 - 5 - 2},
      {"in the tube", tube, GeomAbs_Cylinder, {1, 0, 5}, 5 - 1 - 2},
      {"beside the tube", tube, GeomAbs_Cylinder, {0, 9, 5}, 9 - 5 - 2},
      {"over the tube", tube, GeomAbs_Cylinder, {0, 0, 20}, std::hypot(5, 10) - 2},
      {"in the tube's axis, past its end",
       tube,
       GeomAbs_Cylinder,
       {0, 0, -3},
       std::hypot(5, 3) - 2},
  };
  RandomPlacements random(37);
  for (const Beside& known : cases) {
    SCOPED_TRACE(known.name);
    for (const ZORMathTransformation& frame : {ZORMathTransformation(), random.Placement(300)}) {
      const TopoDS_Shape piece = FaceOn(Moved(known.piece, frame), known.type);
      const TopoDS_Shape ball = FaceOn(Moved(Sphere(known.centre, 2), frame), GeomAbs_Sphere);
      const double floor = FloorBetween(piece, ball);
      EXPECT_LE(floor, BRepExtrema_DistShapeShape(piece, ball).Value() + 1e-9);
      EXPECT_NEAR(floor, known.gap, 1e-9);
    }
  }
  // Anywhere about them, and about a quarter of a sphere, the floor never passes the distance.
  const Body quarter = Cut(dome, Box({-50, -50, -50}, {0, 50, 50}));
  for (int trial = 0; trial < 40; ++trial) {
    const ZORMathVector offset = random.Vector(16);
    const Body ball = Sphere({offset.x, offset.y, offset.z}, 1 + trial % 3);
    for (const auto& [piece, type] : {std::pair{&dome, GeomAbs_Sphere},
                                      {&quarter, GeomAbs_Sphere},
                                      {&tube, GeomAbs_Cylinder}}) {
      const TopoDS_Shape face = FaceOn(*piece, type);
      const TopoDS_Shape other = FaceOn(ball, GeomAbs_Sphere);
      EXPECT_LE(FloorBetween(face, other), BRepExtrema_DistShapeShape(face, other).Value() + 1e-9)
          << trial;
    }
  }
}

// About the z axis: the lower half of a tube of radius 2 about a circle of radius 10, and the
// upper half of a sphere of radius 10. Turned about the axis, their points lie on arcs of the half
// plane, and what comes nearest to an arc is often one of its ends.
TEST(CarrierFloor, KeepsWhatLiesAboutAnAxisFromTheArcsOfATubeAndADome) {
  const Body tube = Cut(Torus({}, ZORMathK, 10, 2), Box({-20, -20, 0}, {20, 20, 5}));
  const Body dome = Cut(Sphere({}, 10), Box({-20, -20, -20}, {20, 20, 0}));
  const Body shaft = Cylinder({0, 0, 1}, {0, 0, 4}, 4);
  struct Cell {
    const Body& body;
    int dimension;
    int type;
    ZORMathPoint on;
  };
  const Cell halfTube{tube, ZORCell::kFace, GeomAbs_Torus, {10, 0, -2}};
  const Cell halfSphere{dome, ZORCell::kFace, GeomAbs_Sphere, {0, 0, 10}};
  const Body ring = Circle({0, 0, 5}, ZORMathK, 10);
  const Body plate = Box({-20, -20, -6}, {20, 20, -5});
  const Body post = Cylinder({0, 0, -10}, {0, 0, 8}, 3);
  const struct {
    const char* name;
    Cell first;
    Cell second;
    double gap;
  } cases[]{
      {"a shaft over the tube's inner rim",
       halfTube,
       {shaft, ZORCell::kFace, GeomAbs_Cylinder, {4, 0, 3}},
       std::hypot(4, 1)},
      {"a ring over the tube",
       halfTube,
       {ring, ZORCell::kEdge, GeomAbs_Circle, {10, 0, 5}},
       std::hypot(2, 5)},
      {"a plate under the tube", halfTube, {plate, ZORCell::kFace, GeomAbs_Plane, {0, 0, -5}}, 3},
      {"a post under the dome's rim",
       halfSphere,
       {post, ZORCell::kFace, GeomAbs_Cylinder, {3, 0, -5}},
       std::hypot(7, 2)},
  };
  RandomPlacements random(41);
  for (const auto& known : cases) {
    SCOPED_TRACE(known.name);
    for (const ZORMathTransformation& frame : {ZORMathTransformation(), random.Placement(300)}) {
      const auto cellOf = [&](const Cell& cell) {
        return CellThrough(Moved(cell.body, frame), cell.dimension, cell.type, frame * cell.on);
      };
      const TopoDS_Shape one = cellOf(known.first);
      const TopoDS_Shape other = cellOf(known.second);
      const double floor = FloorBetween(one, other);
      EXPECT_LE(floor, BRepExtrema_DistShapeShape(one, other).Value() + 1e-9);
      EXPECT_NEAR(floor, known.gap, 1e-9);
    }
  }
}

}  // namespace

// Trimmed pieces about one axis, each turned about it and slid along it, where the closed forms
// keep their floors above zero: the floor still never passes the distance of the cells.
TEST(CarrierFloor, NeverPassesTheDistanceOfTrimmedPiecesAboutAnAxis) {
  const Body halfSpace = Box({0, -50, -50}, {50, 50, 50});
  const std::vector<Body> pieces{
      Cut(Cylinder({}, {0, 0, 9}, 3), halfSpace),
      Cut(Torus({}, ZORMathK, 6, 2), halfSpace),
      Cut(Sphere({}, 4), Box({-50, -50, 1}, {50, 50, 50})),
      Cut(Box({-8, -8, 0}, {8, 8, 4}), Cylinder({0, 0, -1}, {0, 0, 6}, 5)),
      Cut(Cylinder({}, {0, 0, 5}, 9), Cylinder({0, 0, -1}, {0, 0, 7}, 7)),
      Cone({}, {0, 0, 8}, 4, 1),
      AsNurbs(Cut(Box({-2, -2, 0}, {2, 2, 3}), halfSpace)),
  };
  RandomPlacements random(23);
  int positive = 0;
  for (int trial = 0; trial < 2; ++trial) {
    const ZORMathTransformation frame = random.Placement(300);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Body one = Moved(pieces[i], frame);
      for (std::size_t j = 0; j < pieces.size(); ++j) {
        const ZORMathVector slide = ZORMathK * (random.Vector(12).z);
        const ZORMathTransformation about =
            ZORMathTransformation::Rotation(ZORMathK, random.Vector(ZORPI).x, {});
        const Body other = Moved(pieces[j], frame * ZORMathTransformation(slide) * about);
        positive += PositiveFloorsBetween(
            one, other,
            std::to_string(i) + " " + std::to_string(j) + " trial " + std::to_string(trial));
      }
    }
  }
  EXPECT_GT(positive, 500);
}

namespace {

// A cell of a body, the one through a point of it.
struct Cell {
  Body body;
  int dimension;
  int type;
  ZORMathPoint on;
};

// Two cells and the floor that they keep, in closed form.
struct KnownFloor {
  const char* name;
  Cell first;
  Cell second;
  double gap;
};

// Each pair, as made and at a random place, keeps its floor either way round, and never more than
// the distance of its cells.
void ExpectFloors(const std::vector<KnownFloor>& cases, unsigned seed) {
  RandomPlacements random(seed);
  for (const auto& known : cases) {
    SCOPED_TRACE(known.name);
    for (const ZORMathTransformation& frame : {ZORMathTransformation(), random.Placement(300)}) {
      const auto cellOf = [&](const Cell& cell) {
        return CellThrough(Moved(cell.body, frame), cell.dimension, cell.type, frame * cell.on);
      };
      const TopoDS_Shape one = cellOf(known.first);
      const TopoDS_Shape other = cellOf(known.second);
      ExpectFloorEitherWay(one, other, known.gap);
    }
  }
}

// A plate 4 thick with a hole of radius 5 through it, about the z axis, and flat ends within the
// hole: each keeps from the hole, and from its rim, what lies between the hole and the end's
// farthest point from the axis, on a circle, at a corner, at the end of an arc or inside one.
TEST(CarrierFloor, KeepsAFlatEndInAHoleFromItByItsFarthestPoint) {
  const Body plate = Cut(Box({-10, -10, 0}, {10, 10, 4}), Cylinder({0, 0, -1}, {0, 0, 6}, 5));
  const Cell hole{plate, ZORCell::kFace, GeomAbs_Cylinder, {5, 0, 2}};
  const Cell rim{plate, ZORCell::kEdge, GeomAbs_Circle, {5, 0, 4}};
  const Cell flush{Cylinder({0, 0, -5}, {0, 0, 9}, 3), ZORCell::kFace, GeomAbs_Plane, {1, 0, 4}};
  const Cell under{Cylinder({0, 0, -10}, {0, 0, 7}, 3), ZORCell::kFace, GeomAbs_Plane, {1, 0, -3}};
  const Cell post{Box({-2, -2, -5}, {2, 2, 4}), ZORCell::kFace, GeomAbs_Plane, {1, 1, 4}};
  // A quarter of a pin of radius 3 about (1, 0), where x <= 1 and y >= 0: its arc runs from (1, 3)
  // to (-2, 0), and turns away from the axis nowhere between.
  const Body quarter =
      Cut(Cut(Cylinder({1, 0, -5}, {0, 0, 9}, 3), Box({1, -10, -10}, {10, 10, 10})),
          Box({-10, -10, -10}, {10, 0, 10}));
  const Cell slice{quarter, ZORCell::kFace, GeomAbs_Plane, {0, 1, 4}};
  // Off the axis, their farthest points lie inside their arcs, away from the joints: of a whole
  // circle about (1, -1), and of more than half a turn about (0, -1), cut along y = 0.5.
  const Cell aside{Cylinder({1, -1, -5}, {0, 0, 9}, 3), ZORCell::kFace, GeomAbs_Plane, {1, -1, 4}};
  const Body flat = Cut(Cylinder({0, -1, -5}, {0, 0, 9}, 3), Box({-10, 0.5, -10}, {10, 10, 10}));
  const Cell cutAside{flat, ZORCell::kFace, GeomAbs_Plane, {0, -1, 4}};
  ExpectFloors({{"the end of a pin flush with the plate", hole, flush, 2},
                {"the same against the rim", rim, flush, 2},
                {"the end of a pin off the axis", hole, aside, 2 - std::sqrt(2)},
                {"the end of a flatted pin off the axis", hole, cutAside, 1},
                {"the end of a pin under the plate", hole, under, std::hypot(3, 2)},
                {"the top of a square post", hole, post, 5 - 2 * std::sqrt(2)},
                {"the top of a quarter of a pin", hole, slice, 5 - std::sqrt(10)}},
               37);
}

// A cone from radius 6 at z = 0 to 2 at z = 8, its apex at z = 12, cut by the plane x = 3 along
// its axis: the cut is an arc of a hyperbola whose vertex is (3, 0, 6), as a chamfer meets the
// flat of a nut.
Body ChamferedFlat() { return Cut(Cone({}, {0, 0, 8}, 6, 2), Box({3, -9, -1}, {9, 9, 9})); }

// Pieces about the z axis, and others about an axis beside it: their points keep apart by what lies
// between their spans along the axes, which they reach where their rims pass over each other.
TEST(CarrierFloor, KeepsPiecesAboutParallelAxesApartByTheirSpansAlongThem) {
  const Body below = Box({-50, -50, -50}, {50, 50, 0});
  const Body above = Box({-50, -50, 0}, {50, 50, 50});
  const ZORMathVector aside(0.3, 0.2, 0);
  // A zone of a sphere of radius 10 from z = 1 up to z = 9, and one turned over about z = 12.
  const Body zone =
      Cut(Cut(Sphere({}, 10), Box({-20, -20, -20}, {20, 20, 1})), Box({-20, -20, 9}, {20, 20, 20}));
  const Body facingZone =
      Moved(zone, ZORMathTransformation(aside) *
                      ZORMathTransformation::Rotation(ZORMathI, ZORPI, {0, 0, 12}));
  // The lower half of a tube of radius 2 about a circle of radius 10 in z = 8: from z = 6 up.
  const Body tube =
      Cut(Torus({0, 0, 8}, ZORMathK, 10, 2), Moved(above, ZORMathTransformation(ZORMathK * 8)));
  const std::vector<KnownFloor> cases{
      {"domes facing",
       {zone, ZORCell::kFace, GeomAbs_Sphere, {std::sqrt(75), 0, 5}},
       {facingZone, ZORCell::kFace, GeomAbs_Sphere, ZORMathPoint(std::sqrt(75), 0, 19) + aside},
       6},
      {"tube halves facing",
       {Cut(Torus({}, ZORMathK, 10, 2), above), ZORCell::kFace, GeomAbs_Torus, {10, 0, -2}},
       {Cut(Torus(ZORMathPoint(0, 0, 5) + aside, ZORMathK, 10, 2),
            Moved(below, ZORMathTransformation(ZORMathK * 5))),
        ZORCell::kFace, GeomAbs_Torus, ZORMathPoint(10, 0, 7) + aside},
       5},
      {"cones narrow end to narrow end",
       {Cone({}, {0, 0, 8}, 4, 1), ZORCell::kFace, GeomAbs_Cone, {2.5, 0, 4}},
       {Cone(ZORMathPoint(0, 0, 19) + aside, {0, 0, -8}, 4, 1), ZORCell::kFace, GeomAbs_Cone,
        ZORMathPoint(2.5, 0, 15) + aside},
       3},
      // Across the axis, its top at (10, 0, 3), under the tube's lowest circle.
      {"an arc under the tube",
       {Arc({7, 0, 0}, {10 - 3 * std::sqrt(0.5), 0, 3 * std::sqrt(0.5)}, {10, 0, 3}),
        ZORCell::kEdge,
        GeomAbs_Circle,
        {7, 0, 0}},
       {tube, ZORCell::kFace, GeomAbs_Torus, {10, 0, 6}},
       3},
      {"a slanted segment under the tube",
       {Segment({13, 0, 0}, {10, 0, 3}), ZORCell::kEdge, GeomAbs_Line, {13, 0, 0}},
       {tube, ZORCell::kFace, GeomAbs_Torus, {10, 0, 6}},
       3},
  };
  ExpectFloors(cases, 53);
}

// Each of the pieces, all placed at random, against each other moved by `shiftOf` and turned at
// random about its axis: the floors of their cells, each checked against their distance; answers
// how many were above zero.
int PositiveFloorsAboutParallelAxes(
    const std::vector<Body>& pieces, unsigned seed,
    const std::function<ZORMathVector(RandomPlacements&)>& shiftOf) {
  RandomPlacements random(seed);
  const ZORMathTransformation frame = random.Placement(300);
  int positive = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Body one = Moved(pieces[i], frame);
    for (std::size_t j = 0; j < pieces.size(); ++j) {
      const ZORMathVector shift = shiftOf(random);
      const ZORMathTransformation about =
          ZORMathTransformation::Rotation(ZORMathK, random.Vector(ZORPI).x, {});
      const Body other = Moved(pieces[j], frame * ZORMathTransformation(shift) * about);
      positive += PositiveFloorsBetween(one, other, std::to_string(i) + " " + std::to_string(j));
    }
  }
  return positive;
}

// Pieces whose axes run side by side, at random along and about them: the floor never passes the
// distance of their cells.
TEST(CarrierFloor, NeverPassesTheDistanceOfPiecesAboutParallelAxes) {
  const Body halfSpace = Box({0, -50, -50}, {50, 50, 50});
  const std::vector<Body> pieces{
      Cut(Cut(Sphere({}, 5), Box({-9, -9, -9}, {9, 9, 1})), halfSpace),
      Cut(Torus({}, ZORMathK, 6, 2), Box({-9, -9, 0}, {9, 9, 9})),
      Cut(Cone({}, {0, 0, 8}, 4, 1), halfSpace),
      Cut(Cylinder({}, {0, 0, 9}, 3), halfSpace),
      Arc({3, 0, 0}, {3 * std::sqrt(0.5), 0, 3 * std::sqrt(0.5)}, {0, 0, 3}),
      Segment({4, 1, 0}, {2, 0, 5}),
      ChamferedFlat(),
  };
  const int positive = PositiveFloorsAboutParallelAxes(pieces, 59, [](RandomPlacements& random) {
    const ZORMathVector aside = random.Vector(2);
    return ZORMathVector(aside.x, aside.y, random.Vector(12).z);
  });
  EXPECT_GT(positive, 200);
}

}  // namespace

namespace {

// Pieces about the z axis, and others about parallel axes: side by side, farther apart than both
// reach from their axes, they keep what their meridians keep in the plane through both axes; an
// arc of a hyperbola keeps, along the axis of the cone it lies on, what its vertex keeps.
TEST(CarrierFloor, KeepsPiecesAboutParallelAxesAsTheirMeridiansInThePlaneOfTheAxes) {
  // From radius 2 at z = 0 to 6 at z = 8: its meridian runs from (2, 0) to (6, 8).
  const Body widening = Cone({}, {0, 0, 8}, 2, 6);
  const Cell slant{widening, ZORCell::kFace, GeomAbs_Cone, {4.4, 0, 4.8}};
  const Cell hyperbola{ChamferedFlat(), ZORCell::kEdge, GeomAbs_Hyperbola, {3, 0, 6}};
  const std::vector<KnownFloor> cases{
      // Narrowing from 6 to 2 about x = 20: its meridian faces the first's, 12 * 8 / sqrt(80)
      // away, from (4.4, 0, 4.8) to its rim at (14, 0, 0).
      {"cones slanted alike, side by side",
       slant,
       {Cone({20, 0, 0}, {0, 0, 8}, 6, 2), ZORCell::kFace, GeomAbs_Cone, {16, 0, 4}},
       96 / std::sqrt(80)},
      {"a cylinder beside a cone's wide rim",
       slant,
       {Cylinder({20, 0, 0}, {0, 0, 8}, 5), ZORCell::kFace, GeomAbs_Cylinder, {15, 0, 4}},
       9},
      {"a circle beside a cone",
       slant,
       {Circle({20, 0, 8}, ZORMathK, 3), ZORCell::kEdge, GeomAbs_Circle, {17, 0, 8}},
       11},
      {"a circle over a hyperbola's vertex",
       hyperbola,
       {Circle({0, 0, 10}, ZORMathK, 3), ZORCell::kEdge, GeomAbs_Circle, {3, 0, 10}},
       4},
      {"a cone's rim over a hyperbola's vertex",
       hyperbola,
       {Cone({0, 0, 10}, {0, 0, 8}, 3, 6), ZORCell::kFace, GeomAbs_Cone, {4.5, 0, 14}},
       4},
      {"a plate over a hyperbola's vertex",
       hyperbola,
       {Polygon({{-5, -5, 9}, {5, -5, 9}, {5, 5, 9}, {-5, 5, 9}}),
        ZORCell::kFace,
        GeomAbs_Plane,
        {0, 0, 9}},
       3},
  };
  ExpectFloors(cases, 61);
}

// Pieces side by side about parallel axes, at random along, about and beside them: the floor
// never passes the distance of their cells.
TEST(CarrierFloor, NeverPassesTheDistanceOfPiecesSideBySide) {
  const std::vector<Body> pieces{
      Cone({}, {0, 0, 8}, 2, 6),
      Cut(Cone({}, {0, 0, 8}, 4, 1), Box({0, -9, -1}, {9, 9, 9})),
      Cut(Cylinder({}, {0, 0, 9}, 3), Box({-9, -9, 4}, {0, 9, 9})),
      ChamferedFlat(),
      Cut(Torus({}, ZORMathK, 5, 1), Box({-9, -9, 0}, {9, 9, 9})),
      Segment({0, 0, 0}, {0, 0, 5}),
  };
  // Their axes from 12 to 16 apart: some pieces reach past the line halfway.
  const int positive = PositiveFloorsAboutParallelAxes(pieces, 67, [](RandomPlacements& random) {
    const double turn = random.Vector(ZORPI).x;
    const double apart = 14 + random.Vector(2).x;
    return ZORMathVector(apart * std::cos(turn), apart * std::sin(turn), random.Vector(10).z);
  });
  EXPECT_GT(positive, 300);
}

}  // namespace

namespace {

// A ring of radius 10 and tube 2 about the z axis, and pins along x: a line along the plane of a
// circle keeps from it its height over the plane and what it passes the circle by within it.
TEST(CarrierFloor, KeepsALineAlongTheRingsPlaneAsItsHeightAndItsPassing) {
  const Body ring = Torus({}, ZORMathK, 10, 2);
  const std::vector<Through> cases{
      {"a pin under the ring",
       Cylinder({-20, 3, -7}, {40, 0, 0}, 1),
       ZORCell::kFace,
       GeomAbs_Cylinder,
       {0, 3, -6},
       7 - 2 - 1},
      {"a pin below and beside the ring",
       Cylinder({-20, 14, -3}, {40, 0, 0}, 1),
       ZORCell::kFace,
       GeomAbs_Cylinder,
       {0, 14, -2},
       5 - 2 - 1},
      {"a segment under the ring",
       Segment({-20, 3, -7}, {20, 3, -7}),
       ZORCell::kEdge,
       GeomAbs_Line,
       {0, 3, -7},
       7 - 2},
  };
  ExpectKnownFloors(cases, 73, [&](const ZORMathTransformation& frame) {
    return FaceOn(Moved(ring, frame), GeomAbs_Torus);
  });
}

// Pieces about the z axis, and others lying across it, along the xy plane, anywhere: the floor
// never passes the distance of their cells.
TEST(CarrierFloor, NeverPassesTheDistanceOfPiecesAcrossEachOther) {
  const std::vector<Body> upright{
      Cut(Torus({}, ZORMathK, 6, 2), Box({-9, -9, 0}, {9, 9, 9})),
      Arc({3, 0, 0}, {0, 3, 0}, {-3, 0, 0}),
      Cut(Cylinder({}, {0, 0, 9}, 3), Box({0, -9, -1}, {9, 9, 10})),
  };
  // Along x.
  const std::vector<Body> lying{
      Cylinder({-10, 0, 0}, {20, 0, 0}, 1),
      Segment({-10, 0, 0}, {10, 0, 0}),
      Cut(Torus({}, ZORMathI, 4, 1), Box({-9, -9, -9}, {9, 0, 9})),
  };
  RandomPlacements random(79);
  const ZORMathTransformation frame = random.Placement(300);
  int positive = 0;
  for (std::size_t i = 0; i < upright.size(); ++i) {
    const Body one = Moved(upright[i], frame);
    for (std::size_t j = 0; j < lying.size(); ++j) {
      for (int k = 0; k < 3; ++k) {
        const ZORMathTransformation about =
            ZORMathTransformation::Rotation(ZORMathK, random.Vector(ZORPI).x, {});
        const Body other =
            Moved(lying[j], frame * ZORMathTransformation(random.Vector(12)) * about);
        positive += PositiveFloorsBetween(one, other, std::to_string(i) + " " + std::to_string(j));
      }
    }
  }
  EXPECT_GT(positive, 50);
}

}  // namespace

namespace {

// Segments and shafts that cross at sines from twice the least that counts as a turn up to 1e-7,
// a micrometre apart where they pass, anywhere: the cross product of such directions is mostly
// rounding, which turns the normal of their lines by as much over their sine.
TEST(CarrierFloor, NeverPassesTheGapOfNearlyParallelLines) {
  constexpr double kGap = 1e-3;
  RandomPlacements random(83);
  for (const double sine : {2e-12, 1e-11, 1e-10, 1e-9, 1e-7}) {
    SCOPED_TRACE(sine);
    // Along z from z = -10, and along x = sine * z from z = -5, kGap farther than they reach from
    // their lines at z = 0.
    const ZORMathVector along(20 * sine, 0, 20 * std::sqrt(1 - sine * sine));
    const auto beside = [&](double reach) { return ZORMathPoint(-5 * sine, reach + kGap, -5); };
    const struct {
      Body first;
      Body second;
      int dimension;
      int type;
      double reach;
    } pairs[]{
        {Segment({0, 0, -10}, {0, 0, 10}), Segment(beside(0), beside(0) + along), ZORCell::kEdge,
         GeomAbs_Line, 0},
        {Cylinder({0, 0, -10}, {0, 0, 20}, 1), Cylinder(beside(2), along, 1), ZORCell::kFace,
         GeomAbs_Cylinder, 1},
    };
    for (const auto& pair : pairs) {
      for (int k = 0; k < 4; ++k) {
        const ZORMathTransformation frame = random.Placement(300);
        const auto cellOf = [&](const Body& body, double y) {
          return CellThrough(Moved(body, frame), pair.dimension, pair.type,
                             frame * ZORMathPoint(0, y, 0));
        };
        const TopoDS_Shape one = cellOf(pair.first, pair.reach);
        const TopoDS_Shape other = cellOf(pair.second, pair.reach + kGap);
        for (const auto& [a, b] : {std::pair{one, other}, std::pair{other, one}}) {
          const double floor = FloorBetween(a, b);
          EXPECT_LE(floor, kGap + 1e-9);
          EXPECT_LE(floor, BRepExtrema_DistShapeShape(a, b).Value() + 1e-9);
          // Crossing as widely, they keep most of it.
          if (sine >= 1e-9) {
            EXPECT_GT(floor, 0.9 * kGap);
          }
        }
      }
    }
  }
}

}  // namespace
