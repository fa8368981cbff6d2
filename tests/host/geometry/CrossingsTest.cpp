#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <algorithm>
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

struct EdgeAndFace {
  std::string name;
  // The edge at `gap` from the face, which it meets at 0.
  std::function<TopoDS_Shape(double gap)> edge;
  TopoDS_Shape face;
};

TopoDS_Shape Plate() { return BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), -5, 5, -5, 5).Shape(); }

std::vector<EdgeAndFace> Cases() {
  constexpr double kRadius = 3;
  const auto overPlate = [](double gap) -> TopoDS_Shape {
    // Tilted so that it crosses the plate at 0 and its lowest end stands `gap` over it otherwise.
    const double low = gap > 0 ? gap : -1;
    return BRepBuilderAPI_MakeEdge(gp_Pnt(-4, 1, low), gp_Pnt(4, -2, low + 2)).Shape();
  };
  const auto ringAround = [](double gap) -> TopoDS_Shape {
    return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 2), gp::DZ()), kRadius + gap))
        .Shape();
  };
  const auto pastBall = [](double gap) -> TopoDS_Shape {
    const double height = gap > 0 ? kRadius + gap : kRadius - 1;
    return BRepBuilderAPI_MakeEdge(gp_Pnt(-6, 0, height), gp_Pnt(6, 0, height)).Shape();
  };
  const TopoDS_Shape tube =
      BRepBuilderAPI_MakeFace(gp_Cylinder(gp::XOY(), kRadius), 0, 2 * M_PI, 0, 4).Shape();
  const TopoDS_Shape ball = BRepBuilderAPI_MakeFace(gp_Sphere(gp::XOY(), kRadius)).Shape();
  return {
      {"a rod over a plate", overPlate, Plate()},
      {"a rod over a spline plate", overPlate, BRepBuilderAPI_NurbsConvert(Plate()).Shape()},
      {"a ring around a tube", ringAround, tube},
      {"a ring around a spline tube", ringAround, BRepBuilderAPI_NurbsConvert(tube).Shape()},
      {"a rod past a ball", pastBall, ball},
  };
}

bool Lists(const std::vector<std::array<TopoDS_Shape, 2>>& pairs, const TopoDS_Shape& edge,
           const TopoDS_Shape& face) {
  return std::ranges::any_of(pairs, [&](const std::array<TopoDS_Shape, 2>& pair) {
    return pair[0].IsSame(edge) && pair[1].IsSame(face);
  });
}

// Every edge that comes within reach of a face is listed, whichever of the two shapes holds it;
// one far beyond the reach is not, or the kernel would be asked to cut the two for nothing.
TEST(EdgesNearFaces, ListEveryEdgeWithinReachAndNoneFarBeyond) {
  struct Gap {
    double gap;
    bool listed;
  };
  const std::vector<Gap> gaps{{0, true}, {kReach / 2, true}, {1, false}};
  for (const EdgeAndFace& known : Cases()) {
    for (const Gap& gap : gaps) {
      SCOPED_TRACE(known.name + " " + std::to_string(gap.gap) + " apart");
      const TopoDS_Shape edge = known.edge(gap.gap);
      search::ShapeIndex edgeIndex(edge);
      search::ShapeIndex faceIndex(known.face);
      EXPECT_EQ(Lists(search::EdgesNearFaces(edgeIndex, faceIndex, kReach), edge, known.face),
                gap.listed);
      EXPECT_EQ(Lists(search::EdgesNearFaces(faceIndex, edgeIndex, kReach), edge, known.face),
                gap.listed);
    }
  }
}

}  // namespace
