#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <array>
#include <string>
#include <vector>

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
