/*
 * Checks which pairs of cells search::CellsNear lists for two shapes at a known distance. Small
 * makers build plates, tubes, balls, rings, rods and points, some of them converted to splines,
 * and Cases() combines them into pairs whose gap is a parameter. The test builds each pair at
 * three gaps, indexes both shapes and asks in both orders.
 */
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gp_Circ.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <string>
#include <vector>

#include "search/Crossings.h"

namespace {

// In millimetres.
constexpr double kReach = 0.01;
constexpr double kRadius = 3;

using TwoCells = std::array<TopoDS_Shape, 2>;

// Each call of `at` builds new shapes, so cells from two calls are never the same to IsSame.
struct CellsApart {
  std::string name;
  // Two cells at `gap` from each other, which meet at 0.
  std::function<TwoCells(double gap)> at;
};

TopoDS_Shape Plate() { return BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), -5, 5, -5, 5).Shape(); }
// The conversion keeps the plate's place and form but makes its surface a spline, so the same gap
// holds for both kinds.
TopoDS_Shape SplinePlate() { return BRepBuilderAPI_NurbsConvert(Plate()).Shape(); }
TopoDS_Shape Tube() {
  return BRepBuilderAPI_MakeFace(gp_Cylinder(gp::XOY(), kRadius), 0, 2 * M_PI, 0, 4).Shape();
}
TopoDS_Shape SplineTube() { return BRepBuilderAPI_NurbsConvert(Tube()).Shape(); }
TopoDS_Shape Ball() { return BRepBuilderAPI_MakeFace(gp_Sphere(gp::XOY(), kRadius)).Shape(); }
// At z = 2, halfway up the tube, so that the tube's wall and not its rim is nearest.
TopoDS_Shape Ring(double radius) {
  return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 2), gp::DZ()), radius)).Shape();
}
TopoDS_Shape Rod(const gp_Pnt& start, const gp_Pnt& end) {
  return BRepBuilderAPI_MakeEdge(start, end).Shape();
}
TopoDS_Shape Dot(const gp_Pnt& point) { return BRepBuilderAPI_MakeVertex(point).Shape(); }

// A rod tilted over a plate, its lower end `gap` above it, or crossing it at 0.
TopoDS_Shape RodOverPlate(double gap) {
  // At 0 the rod runs from z = -1 to 1 and pierces the plate at (0, -0.5, 0); at 0.005 it runs
  // from 0.005 to 2.005, and its lower end is the nearest point.
  const double low = gap > 0 ? gap : -1;
  return Rod(gp_Pnt(-4, 1, low), gp_Pnt(4, -2, low + 2));
}

std::vector<CellsApart> Cases() {
  return {
      {"a rod over a plate",
       [](double gap) {
         return TwoCells{RodOverPlate(gap), Plate()};
       }},
      {"a rod over a spline plate",
       [](double gap) {
         return TwoCells{RodOverPlate(gap), SplinePlate()};
       }},
      {"a ring around a tube",
       [](double gap) {
         return TwoCells{Ring(kRadius + gap), Tube()};
       }},
      {"a ring around a spline tube",
       [](double gap) {
         return TwoCells{Ring(kRadius + gap), SplineTube()};
       }},
      {"a rod past a ball",
       [](double gap) {
         // The rod passes over the pole at 3 + gap; at 0 it drops to z = 2 and pierces the ball at
         // x = ±√5.
         const double height = gap > 0 ? kRadius + gap : kRadius - 1;
         return TwoCells{Rod(gp_Pnt(-6, 0, height), gp_Pnt(6, 0, height)), Ball()};
       }},
      {"a point over a spline plate",
       [](double gap) {
         return TwoCells{Dot(gp_Pnt(1, 2, gap)), SplinePlate()};
       }},
      {"a point beside a spline tube",
       [](double gap) {
         return TwoCells{Dot(gp_Pnt(0, kRadius + gap, 1)), SplineTube()};
       }},
      {"a point beside a ring",
       [](double gap) {
         return TwoCells{Dot(gp_Pnt(kRadius + gap, 0, 2)), Ring(kRadius)};
       }},
      {"a rod across a rod",
       [](double gap) {
         return TwoCells{Rod(gp_Pnt(-2, 0, gap), gp_Pnt(2, 0, gap)),
                         Rod(gp_Pnt(0, -2, 0), gp_Pnt(0, 2, 0))};
       }},
      {"a rod across a ring",
       [](double gap) {
         // Runs along the ring's tangent at (3, 0, 2), which it touches at 0.
         return TwoCells{Rod(gp_Pnt(kRadius + gap, -2, 2), gp_Pnt(kRadius + gap, 2, 2)),
                         Ring(kRadius)};
       }},
  };
}

bool Lists(const std::vector<TwoCells>& pairs, const TwoCells& cells) {
  // IsSame compares the underlying shape and its location but not its orientation. The order
  // within the pair counts: the first cell must come from the first index.
  return std::ranges::any_of(pairs, [&](const TwoCells& pair) {
    return pair[0].IsSame(cells[0]) && pair[1].IsSame(cells[1]);
  });
}

// Every pair of cells that come within reach of each other is listed, whichever shape comes
// first; a pair far beyond the reach is not, or the kernel would be asked to meet the two for
// nothing.
TEST(CellsNear, ListEveryPairWithinReachAndNoneFarBeyond) {
  struct Gap {
    double gap;
    bool listed;
  };
  // 0.005 is half the reach and 1 a hundred times it; whether a pair just beyond 0.01 is listed
  // stays open.
  const std::vector<Gap> gaps{{0, true}, {kReach / 2, true}, {1, false}};
  for (const CellsApart& known : Cases()) {
    for (const Gap& gap : gaps) {
      SCOPED_TRACE(known.name + " " + std::to_string(gap.gap) + " apart");
      // Built once for both indexes and the expected pair, since the comparison goes by identity
      // and not by geometry.
      const TwoCells cells = known.at(gap.gap);
      search::ShapeIndex first(cells[0]);
      search::ShapeIndex second(cells[1]);
      EXPECT_EQ(Lists(search::CellsNear(first, second, kReach), cells), gap.listed);
      // With the indexes swapped, the cells of the expected pair swap too.
      EXPECT_EQ(Lists(search::CellsNear(second, first, kReach), {cells[1], cells[0]}), gap.listed);
    }
  }
}

}  // namespace
