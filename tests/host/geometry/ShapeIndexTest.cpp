#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "search/CellMemory.h"
#include "search/ShapeIndex.h"

namespace {

struct IndexCase {
  std::string name;
  TopoDS_Shape shape;
};

// A plate whose top face has more edges and vertices than faces have as a rule.
TopoDS_Shape DrilledPlate() {
  constexpr int kHoles = 30;
  TopoDS_Compound drills;
  BRep_Builder builder;
  builder.MakeCompound(drills);
  for (int hole = 0; hole < kHoles; ++hole) {
    const gp_Ax2 axis(gp_Pnt(-45 + 3 * hole, 0, -1), gp::DZ());
    builder.Add(drills, BRepPrimAPI_MakeCylinder(axis, 1, 6).Shape());
  }
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(-50, -10, 0), 100, 20, 4).Shape();
  return BRepAlgoAPI_Cut(plate, drills).Shape();
}

// Two copies of one box: the same geometry at two places, which are two sets of cells.
TopoDS_Shape TwoPlacedBoxes() {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(40, 0, 0));
  TopoDS_Compound both;
  BRep_Builder builder;
  builder.MakeCompound(both);
  builder.Add(both, box);
  builder.Add(both, box.Moved(TopLoc_Location(shift)));
  return both;
}

std::vector<IndexCase> IndexCases() {
  const TopoDS_Shape plate = DrilledPlate();
  TopExp_Explorer top(plate, TopAbs_FACE);
  for (; top.More(); top.Next()) {
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(top.Current(), TopAbs_EDGE, edges);
    if (edges.Extent() > 30) break;
  }
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5, 10).Shape();
  return {{"a box", BRepPrimAPI_MakeBox(10, 20, 30).Shape()},
          {"a cylinder, whose side meets its seam twice", cylinder},
          {"the side of the cylinder alone", TopExp_Explorer(cylinder, TopAbs_FACE).Current()},
          {"a sphere, whose poles collapse edges", BRepPrimAPI_MakeSphere(7).Shape()},
          {"a drilled plate", plate},
          {"the drilled face of the plate", top.Current()},
          {"two placed copies of a box", TwoPlacedBoxes()}};
}

bool IsCollapsed(const TopoDS_Shape& cell) {
  return cell.ShapeType() == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(cell));
}

}  // namespace

// The index lists the cells of each dimension as the kernel's map of them does, collapsed edges
// left out: vertices, then edges, then faces, each once.
TEST(ShapeIndex, ListsEachCellOnceInTheKernelsOrder) {
  constexpr std::array kTypes{TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE};
  for (const IndexCase& each : IndexCases()) {
    ASSERT_FALSE(each.shape.IsNull()) << each.name;
    const search::ShapeIndex index(each.shape);
    int rank = 0;
    for (const TopAbs_ShapeEnum type : kTypes) {
      TopTools_IndexedMapOfShape cells;
      TopExp::MapShapes(each.shape, type, cells);
      for (int i = 1; i <= cells.Extent(); ++i) {
        const search::IndexedCell* cell = index.Find(cells(i));
        if (IsCollapsed(cells(i))) {
          EXPECT_EQ(cell, nullptr) << each.name;
          continue;
        }
        ASSERT_NE(cell, nullptr) << each.name << ", cell " << i << " of type " << type;
        EXPECT_EQ(cell->GetOrder(), i - 1) << each.name;
        EXPECT_EQ(cell->GetRank(), rank) << each.name;
        ++rank;
      }
    }
  }
}

namespace {

// A wavy curve, alone: an edge of no face.
TopoDS_Shape SplineEdge() {
  TColgp_Array1OfPnt points(1, 4);
  points.SetValue(1, gp_Pnt(5, 0, 0));
  points.SetValue(2, gp_Pnt(8, 1, 4));
  points.SetValue(3, gp_Pnt(6, -2, 9));
  points.SetValue(4, gp_Pnt(9, 0, 12));
  return BRepBuilderAPI_MakeEdge(GeomAPI_PointsToBSpline(points).Curve()).Shape();
}

// Lines, circles, splines, collapsed edges at the poles of a sphere and seams, at places of their
// own and under a turn.
std::vector<IndexCase> BoxCases() {
  const TopoDS_Shape torus = BRepPrimAPI_MakeTorus(gp::XOY(), 20, 5).Shape();
  const gp_Ax2 tilted(gp_Pnt(1, 2, 3), gp_Dir(1, 2, 2));
  gp_Trsf turn;
  turn.SetRotation(gp_Ax1(gp_Pnt(4, -3, 2), gp_Dir(1, 1, 0)), 0.7);
  turn.SetTranslationPart(gp_Vec(30, -12, 5));
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
  return {{"a box", box},
          {"a turned box", box.Moved(TopLoc_Location(turn))},
          {"a tilted cylinder", BRepPrimAPI_MakeCylinder(tilted, 4, 9).Shape()},
          {"a cone", BRepPrimAPI_MakeCone(tilted, 9, 3, 12).Shape()},
          {"a piece of a sphere", BRepPrimAPI_MakeSphere(tilted, 6, -0.5, 1.2, 4.0).Shape()},
          {"a torus", torus},
          {"a torus of splines", BRepBuilderAPI_NurbsConvert(torus).Shape()},
          {"a turned torus", torus.Moved(TopLoc_Location(turn))},
          {"a spline edge", SplineEdge()},
          {"a drilled plate", DrilledPlate()}};
}

std::array<std::uint64_t, 7> BitsOf(const Bnd_Box& box) {
  std::array<double, 6> bounds{};
  box.Get(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5]);
  std::array<std::uint64_t, 7> bits{};
  for (std::size_t i = 0; i < bounds.size(); ++i) bits[i] = std::bit_cast<std::uint64_t>(bounds[i]);
  bits[6] = std::bit_cast<std::uint64_t>(box.GetGap());
  return bits;
}

}  // namespace

// The searches order their cells by these boxes, so a box that differs in the last bit from the
// kernel's may move a tie.
TEST(ShapeIndex, BoxesEachCellBitForBitAsTheKernelDoes) {
  for (const IndexCase& each : BoxCases()) {
    int cells = 0;
    for (const TopAbs_ShapeEnum type : {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE}) {
      for (TopExp_Explorer cell(each.shape, type); cell.More(); cell.Next(), ++cells) {
        Bnd_Box kernel;
        BRepBndLib::Add(cell.Current(), kernel, /*useTriangulation=*/false);
        const Bnd_Box ours = search::KernelBox(cell.Current());
        ASSERT_EQ(ours.IsVoid(), kernel.IsVoid()) << each.name << ", cell " << cells;
        if (kernel.IsVoid()) continue;
        EXPECT_EQ(BitsOf(ours), BitsOf(kernel)) << each.name << ", cell " << cells;
      }
    }
    EXPECT_GT(cells, 0) << each.name;
  }
}

namespace {

// A cone cut by a plane beside its axis, which meets it in a hyperbola: the kernel's box of such
// an edge can be too small, and the box around it takes in its facets.
TopoDS_Shape ConeCutBesideItsAxis() {
  const TopoDS_Shape cone = BRepPrimAPI_MakeCone(gp::XOY(), 10, 2, 12).Shape();
  return BRepAlgoAPI_Cut(cone, BRepPrimAPI_MakeBox(gp_Pnt(3, -20, -1), 20, 40, 20).Shape()).Shape();
}

bool HasAHyperbola(const TopoDS_Shape& shape) {
  for (TopExp_Explorer edge(shape, TopAbs_EDGE); edge.More(); edge.Next()) {
    if (BRepAdaptor_Curve(TopoDS::Edge(edge.Current())).GetType() == GeomAbs_Hyperbola) return true;
  }
  return false;
}

}  // namespace

// An index boxes a face on a plane from the boxes of its edges, which it made before: each such
// box is the box around the face, bit for bit, where an edge bulges out of the kernel's box too.
TEST(ShapeIndex, BoxesAFaceOnAPlaneAsTheBoxAroundIt) {
  gp_Trsf turn;
  turn.SetRotation(gp_Ax1(gp_Pnt(4, -3, 2), gp_Dir(1, 1, 0)), 0.7);
  turn.SetTranslationPart(gp_Vec(30, -12, 5));
  const TopoDS_Shape cone = ConeCutBesideItsAxis();
  const std::vector<IndexCase> cases{{"a cone cut beside its axis", cone},
                                     {"the cut cone, turned", cone.Moved(TopLoc_Location(turn))},
                                     {"a drilled plate", DrilledPlate()},
                                     {"a tilted cylinder", BoxCases()[1].shape}};
  ASSERT_TRUE(HasAHyperbola(cases[0].shape));
  for (const IndexCase& each : cases) {
    const search::ShapeIndex index(each.shape);
    int planes = 0;
    for (TopExp_Explorer face(each.shape, TopAbs_FACE); face.More(); face.Next()) {
      if (BRepAdaptor_Surface(TopoDS::Face(face.Current())).GetType() != GeomAbs_Plane) continue;
      ++planes;
      const Bnd_Box indexed = search::RememberedBox(face.Current(), [] { return Bnd_Box(); });
      EXPECT_EQ(BitsOf(indexed), BitsOf(search::BoxAround(face.Current())))
          << each.name << ", face " << planes;
    }
    EXPECT_GT(planes, 0) << each.name;
  }
}

namespace {

TopoDS_Shape Gathered(const std::vector<TopoDS_Shape>& pieces) {
  TopoDS_Compound whole;
  BRep_Builder builder;
  builder.MakeCompound(whole);
  for (const TopoDS_Shape& piece : pieces) builder.Add(whole, piece);
  return whole;
}

TopLoc_Location Shift(double x) {
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(x, 0, 0));
  return TopLoc_Location(shift);
}

}  // namespace

// A measure indexes each face that it searches alone, gathered or not: the index takes the face's
// edges from its own list of cells, and the box is still the one around the face, bit for bit.
// Each face is of a shape made afresh, whose boxes no index has made before.
TEST(ShapeIndex, BoxesAFaceOnAPlaneIndexedAloneAsTheBoxAroundIt) {
  gp_Trsf turn;
  turn.SetRotation(gp_Ax1(gp_Pnt(-2, 5, 1), gp_Dir(0, 1, 1)), 1.1);
  turn.SetTranslationPart(gp_Vec(-7, 3, 20));
  const struct {
    std::string name;
    TopoDS_Shape shape;
  } cases[] = {{"a cone cut beside its axis, turned", ConeCutBesideItsAxis().Moved(turn)},
               {"a drilled plate", DrilledPlate()}};
  for (const auto& each : cases) {
    int planes = 0;
    for (TopExp_Explorer face(each.shape, TopAbs_FACE); face.More(); face.Next()) {
      if (BRepAdaptor_Surface(TopoDS::Face(face.Current())).GetType() != GeomAbs_Plane) continue;
      ++planes;
      const TopoDS_Shape alone = planes % 2 == 0 ? face.Current() : Gathered({face.Current()});
      const search::ShapeIndex index(alone);
      const Bnd_Box indexed = search::RememberedBox(face.Current(), [] { return Bnd_Box(); });
      EXPECT_EQ(BitsOf(indexed), BitsOf(search::BoxAround(face.Current())))
          << each.name << ", face " << planes;
    }
    EXPECT_GT(planes, 1) << each.name;
  }
}

// Shapes of the same cells at the same places share one index. Two faces placed by three moves,
// the middle one with the first face or with the second, lie at other places, although the moves
// come in the same order: in one of the two products of each pair, whichever order the kernel
// keeps them in.
TEST(ShapeIndex, IsSharedOnlyByShapesOfTheSameCellsAtTheSamePlaces) {
  TopExp_Explorer faces(BRepPrimAPI_MakeBox(10, 20, 30).Shape(), TopAbs_FACE);
  const TopoDS_Shape first = faces.Current();
  faces.Next();
  const TopoDS_Shape second = faces.Current();
  const TopLoc_Location one = Shift(40);
  const TopLoc_Location two = Shift(80);
  const TopLoc_Location three = Shift(160);
  const auto placed = [&](const TopLoc_Location& firstPlace, const TopLoc_Location& secondPlace) {
    return Gathered({first.Located(firstPlace), second.Located(secondPlace)});
  };
  using Places = std::pair<TopLoc_Location, TopLoc_Location>;
  for (const auto& [before, after] :
       {std::pair<Places, Places>{{one * two, three}, {one, two * three}},
        std::pair<Places, Places>{{two * one, three}, {one, three * two}}}) {
    const search::ShapeIndex* shared =
        search::SharedIndexOf(placed(before.first, before.second)).get();
    EXPECT_EQ(search::SharedIndexOf(placed(before.first, before.second)).get(), shared);

    const TopoDS_Shape moved = placed(after.first, after.second);
    const std::shared_ptr<search::ShapeIndex> index = search::SharedIndexOf(moved);
    EXPECT_NE(index.get(), shared);
    for (TopExp_Explorer face(moved, TopAbs_FACE); face.More(); face.Next())
      EXPECT_NE(index->Find(face.Current()), nullptr);
  }

  // The very same shape comes back to its index; turned over, its faces face the other way.
  const TopoDS_Shape same = placed(one, two);
  const search::ShapeIndex* shared = search::SharedIndexOf(same).get();
  EXPECT_EQ(search::SharedIndexOf(same).get(), shared);
  EXPECT_NE(search::SharedIndexOf(same.Reversed()).get(), shared);
  EXPECT_EQ(search::SharedIndexOf(same).get(), shared);
}
