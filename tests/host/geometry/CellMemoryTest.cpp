#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <limits>

#include "Kernel.h"
#include "RandomPlacements.h"
#include "search/CellMemory.h"
#include "search/Cuts.h"
#include "search/NearestGap.h"

namespace {

using search::Facetting;

TopoDS_Shape Torus() { return BRepPrimAPI_MakeTorus(gp::XOY(), 20, 5).Shape(); }

// A wavy curve beside the z axis.
TopoDS_Shape SplineEdge() {
  TColgp_Array1OfPnt points(1, 4);
  points.SetValue(1, gp_Pnt(5, 0, 0));
  points.SetValue(2, gp_Pnt(8, 0, 4));
  points.SetValue(3, gp_Pnt(6, 0, 9));
  points.SetValue(4, gp_Pnt(9, 0, 12));
  return BRepBuilderAPI_MakeEdge(GeomAPI_PointsToBSpline(points).Curve()).Shape();
}

TopoDS_Shape Placed(const TopoDS_Shape& shape, const gp_Trsf& place) {
  return shape.Moved(TopLoc_Location(place), /*theRaiseExc=*/false);
}

gp_Trsf RandomPlace(RandomPlacements& random, double reach) {
  return kernel::ToKernel(random.Placement(reach));
}

// The edges and faces of `shape`, each a carrier of its own. A sweep places copies of one edge.
std::vector<TopoDS_Shape> CurvesAndSurfaces(const TopoDS_Shape& shape) {
  std::vector<TopoDS_Shape> cells;
  for (const TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_FACE}) {
    for (TopExp_Explorer cell(shape, type); cell.More(); cell.Next()) {
      const bool collapsed =
          type == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(cell.Current()));
      const bool copy = std::any_of(cells.begin(), cells.end(), [&](const TopoDS_Shape& other) {
        return other.IsPartner(cell.Current());
      });
      if (!collapsed && !copy) cells.push_back(cell.Current());
    }
  }
  return cells;
}

bool AreSame(const Facetting& first, const Facetting& second) {
  if (first.FacetCount() != second.FacetCount()) return false;
  for (int i = 0; i < static_cast<int>(first.FacetCount()); ++i) {
    const search::Facet& one = first.GetFacet(i);
    const search::Facet& other = second.GetFacet(i);
    if (one.sag != other.sag || one.params != other.params) return false;
    for (int corner = 0; corner < one.simplex.size; ++corner) {
      if (!one.simplex.corners[corner].IsEqual(other.simplex.corners[corner], 0.0)) return false;
    }
  }
  return true;
}

// A cutting told the most pieces that a stretch may ask for stops judging the lines across a
// stretch once one asks for them, and cuts where it would have cut judging every line.
TEST(Cuts, AreTheSameWhereTheyStopAtTheMostPieces) {
  const TopoDS_Shape ball = BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 7).Shape();
  const TopoDS_Shape cone = BRepPrimAPI_MakeCone(gp::XOY(), 6, 2, 9).Shape();
  for (const TopoDS_Shape& shape : {Torus(), SplineEdge(), ball, cone}) {
    for (const TopoDS_Shape& cell : CurvesAndSurfaces(shape)) {
      const search::Carrier carrier = search::Carrier::Of(cell);
      for (int direction = 0; direction < carrier.Dimension(); ++direction) {
        const double range = carrier.Limits().high[direction] - carrier.Limits().low[direction];
        for (const double most : {2.0, 3.0}) {
          // Long stretches ask for the most; of the short ones, the lines across a surface ask
          // for more where they run longer or turn more.
          const auto pieces = [&](const search::Stretch& stretch) {
            if (stretch.span > range / 3 || stretch.chord > 3) return most;
            return stretch.chord < 1 && stretch.TurnsLessThan(0.3) ? 1.0 : 2.0;
          };
          EXPECT_EQ(search::Cuts(carrier, direction, pieces, most),
                    search::Cuts(carrier, direction, pieces))
              << "direction " << direction << ", at most " << most;
        }
      }
    }
  }
}

// Placed anew, a cell of a geometry that was facetted before takes the facets it had, moved: the
// same corners, moved, as the geometry at its new place has at the same parameters, and the same
// sags but for the rounding at the new place, which lies far out.
TEST(CellMemory, MovesTheFacetsOfAGeometryToItsOtherPlaces) {
  const std::vector<std::pair<const char*, TopoDS_Shape>> solids{
      {"torus", Torus()},
      {"cone", BRepPrimAPI_MakeCone(gp::XOY(), 9, 3, 12).Shape()},
      {"torus as splines", BRepBuilderAPI_NurbsConvert(Torus(), /*Copy=*/true).Shape()},
      {"swept spline", BRepPrimAPI_MakePrism(SplineEdge(), gp_Vec(3, 4, 0)).Shape()},
      {"turned spline", BRepPrimAPI_MakeRevol(SplineEdge(), gp::OZ()).Shape()}};
  RandomPlacements random(11);
  for (const auto& [name, solid] : solids) {
    const gp_Trsf place = RandomPlace(random, 1e5);
    for (const TopoDS_Shape& cell : CurvesAndSurfaces(solid)) {
      SCOPED_TRACE(name);
      const std::shared_ptr<Facetting> original = search::RememberedFacetting(cell);
      const TopoDS_Shape moved = Placed(cell, place);
      const std::shared_ptr<Facetting> facetting = search::RememberedFacetting(moved);
      const Facetting afresh(search::Carrier::Of(moved));
      EXPECT_EQ(facetting->GetCarrier().Limits().low, original->GetCarrier().Limits().low);
      EXPECT_EQ(facetting->GetCarrier().Limits().high, original->GetCarrier().Limits().high);
      ASSERT_EQ(facetting->FacetCount(), original->FacetCount());
      ASSERT_EQ(facetting->FacetCount(), afresh.FacetCount());
      for (int i = 0; i < static_cast<int>(facetting->FacetCount()); ++i) {
        const search::Facet& facet = facetting->GetFacet(i);
        const search::Facet& before = original->GetFacet(i);
        const double rounding = search::RoundingNear(facet.simplex.corners[0]);
        EXPECT_EQ(facet.params, before.params);
        EXPECT_NEAR(facet.sag, afresh.GetFacet(i).sag, rounding / 2);
        for (int corner = 0; corner < facet.simplex.size; ++corner) {
          gp_XYZ carried = before.simplex.corners[corner];
          place.Transforms(carried);
          const gp_XYZ& point = facet.simplex.corners[corner];
          EXPECT_TRUE(point.IsEqual(carried, 0.0));
          const gp_XYZ there = facetting->GetCarrier().Value(facet.params[corner]);
          EXPECT_LE((point - there).Modulus(), rounding);
        }
      }
    }
  }
}

// Facets cannot move with their sags where the move changes lengths or turns them inside out.
TEST(CellMemory, FacetsAGeometryAfreshWhereAMoveIsNotRigid) {
  gp_Trsf scale;
  scale.SetScale(gp_Pnt(1, 2, 3), 2.0);
  gp_Trsf mirror;
  mirror.SetMirror(gp_Ax2(gp_Pnt(4, 0, 0), gp_Dir(1, 2, 2)));
  for (const gp_Trsf& change : {scale, mirror}) {
    const TopoDS_Shape face = CurvesAndSurfaces(Torus()).back();
    search::RememberedFacetting(face);  // There to be borrowed.
    const TopoDS_Shape changed = Placed(face, change);
    EXPECT_TRUE(
        AreSame(*search::RememberedFacetting(changed), Facetting(search::Carrier::Of(changed))));
  }
}

// The memory keeps a bounded number of cells. One that it has let go is held by nothing, and
// lends its facets to no later place of its geometry.
TEST(CellMemory, LendsNothingOnceItHasLetACellGo) {
  constexpr int kMoreCellsThanKept = 600;
  const TopoDS_Shape face = CurvesAndSurfaces(Torus()).back();
  const int unheld = face.TShape()->GetRefCount();
  search::RememberedFacetting(face);
  for (int i = 0; i < kMoreCellsThanKept; ++i)
    search::RememberedFacetting(CurvesAndSurfaces(BRepPrimAPI_MakeBox(1, 2, 3).Shape()).back());
  EXPECT_EQ(face.TShape()->GetRefCount(), unheld);
  RandomPlacements random(13);
  const TopoDS_Shape moved = Placed(face, RandomPlace(random, 100));
  EXPECT_TRUE(AreSame(*search::RememberedFacetting(moved), Facetting(search::Carrier::Of(moved))));
}

// Two copies of one solid, the second placed by `motion` from the first.
struct CopiesCase {
  const char* name;
  TopoDS_Shape solid;
  gp_Trsf motion;
  double distance;
};

std::vector<CopiesCase> Copies() {
  gp_Trsf ring;  // Through the hole of the first, its axis along x.
  ring.SetRotation(gp::OY(), M_PI / 2);
  ring.SetTranslationPart(gp_Vec(0, 17, 0));
  gp_Trsf crossing;  // Along y, above the first.
  crossing.SetRotation(gp::OZ(), M_PI / 2);
  crossing.SetTranslationPart(gp_Vec(0, 0, 12));
  const TopoDS_Shape shaft =
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(-30, 0, 0), gp::DX()), 4, 60).Shape();
  return {{"linked rings", Torus(), ring, 17 - 5 - 5}, {"crossed shafts", shaft, crossing, 4}};
}

TEST(CellMemory, CopiesOfASolidLieAsFarApartAsTheirPlacesSay) {
  RandomPlacements random(12);
  for (const CopiesCase& copies : Copies()) {
    const gp_Trsf first = RandomPlace(random, 100);
    search::ShapeIndex one(Placed(copies.solid, first));
    search::ShapeIndex other(Placed(copies.solid, first * copies.motion));
    const std::optional<search::Gap> gap = search::NearestGap(one, other);
    ASSERT_TRUE(gap) << copies.name;
    EXPECT_NEAR(gap->distance, copies.distance, 1e-9) << copies.name;
  }
}

// Searches of the same cells share what they learnt: one that ended at its reach must not keep a
// later one that reaches farther from the gap, and one that found the gap tells it again.
TEST(CellMemory, SearchesOfTheSameCellsFindWhatAFreshSearchFinds) {
  RandomPlacements random(13);
  for (const CopiesCase& copies : Copies()) {
    const gp_Trsf first = RandomPlace(random, 100);
    const TopoDS_Shape one = Placed(copies.solid, first);
    const TopoDS_Shape other = Placed(copies.solid, first * copies.motion);
    const auto searched = [&](double reach) {
      search::ShapeIndex index1(one);
      search::ShapeIndex index2(other);
      return search::NearestGap(index1, index2, reach);
    };
    EXPECT_FALSE(searched(copies.distance / 2)) << copies.name;
    const std::optional<search::Gap> gap = searched(std::numeric_limits<double>::infinity());
    ASSERT_TRUE(gap) << copies.name;
    EXPECT_NEAR(gap->distance, copies.distance, 1e-9) << copies.name;
    for (const double reach : {copies.distance + 1, std::numeric_limits<double>::infinity()}) {
      const std::optional<search::Gap> again = searched(reach);
      ASSERT_TRUE(again) << copies.name;
      EXPECT_EQ(again->distance, gap->distance) << copies.name;
      for (const int side : {0, 1})
        EXPECT_TRUE(again->feet[side].point.IsEqual(gap->feet[side].point, 0.0)) << copies.name;
    }
  }
}

// How many cells of an index have been cut into facets.
int FacettedCells(search::ShapeIndex& index) {
  int facetted = 0;
  for (int dimension = 0; dimension < 3; ++dimension) {
    search::BoxTree& tree = index.GetTree(dimension);
    for (int i = 0; i < tree.Size(); ++i) facetted += index.GetCell(tree.Item(i)).IsFacetted();
  }
  return facetted;
}

// A pin of radius 3 through a hole of radius 5 in a plate, 2 mm from it all round, its ends far
// from the plate: every pair of cells whose boxes come within 1 mm keeps 2 mm apart in closed form,
// so a search that takes only gaps under 1 mm cuts none of them into facets, and one that takes
// any finds the 2 mm.
TEST(CellMemory, FacetsNoCellOfAPairThatItsFloorRulesOut) {
  const TopoDS_Shape plate =
      BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(gp_Pnt(-10, -10, 0), 20, 20, 4).Shape(),
                      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -1), gp::DZ()), 5, 6).Shape())
          .Shape();
  const TopoDS_Shape pin =
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -20), gp::DZ()), 3, 44).Shape();
  search::ShapeIndex plateIndex(plate);
  search::ShapeIndex pinIndex(pin);
  EXPECT_FALSE(search::NearestGap(pinIndex, plateIndex, 1.0));
  EXPECT_EQ(FacettedCells(pinIndex), 0);
  EXPECT_EQ(FacettedCells(plateIndex), 0);
  const std::optional<search::Gap> gap = search::NearestGap(pinIndex, plateIndex);
  ASSERT_TRUE(gap);
  EXPECT_NEAR(gap->distance, 2, 1e-9);
}

}  // namespace

namespace {

// Plates with round holes, with a slot of two arcs, and the faces of turned solids: the curves of
// parameters of their edges are segments and arcs. One plate lies at a place of its own, turned,
// so that its faces and edges carry the move.
// 40 by 20 by 4 mm, from (-20, -10, 0), with a hole of radius 4 about x = -12, y = 1 and a slot
// of two such holes about x = 3 and x = 5.
TopoDS_Shape DrilledPlate() {
  TopoDS_Shape drilled = BRepPrimAPI_MakeBox(gp_Pnt(-20, -10, 0), 40, 20, 4).Shape();
  for (const double x : {-12.0, 3.0, 5.0}) {
    const gp_Ax2 axis(gp_Pnt(x, 1, -1), gp::DZ());
    drilled = BRepAlgoAPI_Cut(drilled, BRepPrimAPI_MakeCylinder(axis, 4, 6).Shape()).Shape();
  }
  return drilled;
}

gp_Trsf PlateTurn() {
  gp_Trsf turn;
  turn.SetRotation(gp_Ax1(gp_Pnt(4, -3, 2), gp_Dir(1, 1, 1)), 0.9);
  turn.SetTranslationPart(gp_Vec(25, -7, 3));
  return turn;
}

std::vector<TopoDS_Face> FacesOfSegmentsAndArcs() {
  const TopoDS_Shape drilled = DrilledPlate();
  const gp_Ax2 tilted(gp_Pnt(1, 2, 3), gp_Dir(1, 2, 2));
  const gp_Trsf turn = PlateTurn();
  std::vector<TopoDS_Face> faces;
  for (const TopoDS_Shape& solid :
       {drilled, Placed(drilled, turn), BRepPrimAPI_MakeCylinder(tilted, 4, 9, 5.0).Shape(),
        BRepPrimAPI_MakeCone(tilted, 9, 3, 12).Shape(), Torus(),
        BRepPrimAPI_MakeSphere(tilted, 6, -0.5, 1.2, 4.0).Shape()}) {
    for (TopExp_Explorer face(solid, TopAbs_FACE); face.More(); face.Next())
      faces.push_back(TopoDS::Face(face.Current()));
  }
  return faces;
}

}  // namespace

// Over a grid that runs across every border, and on the borders themselves, a face's classifier
// tells each point as the kernel's own does.
TEST(FaceClassifier, TellsEveryPointAsTheKernelDoes) {
  constexpr int kSteps = 97;
  constexpr double kTolerance = 1e-9;
  int inside = 0;
  int outside = 0;
  for (const TopoDS_Face& face : FacesOfSegmentsAndArcs()) {
    search::FaceClassifier classifier(face);
    double lowU = 0.0;
    double highU = 0.0;
    double lowV = 0.0;
    double highV = 0.0;
    BRepTools::UVBounds(face, lowU, highU, lowV, highV);
    std::vector<search::Params> points;
    for (int i = 0; i <= kSteps; ++i) {
      for (int j = 0; j <= kSteps; ++j) {
        points.push_back({lowU + (highU - lowU) * i / kSteps, lowV + (highV - lowV) * j / kSteps});
      }
    }
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next()) {
      double first = 0.0;
      double last = 0.0;
      const auto curve = BRep_Tool::CurveOnSurface(TopoDS::Edge(edge.Current()), face, first, last);
      for (double share : {0.0, 0.3, 0.5}) {
        const gp_Pnt2d on = curve->Value(first + share * (last - first));
        points.push_back({on.X(), on.Y()});
      }
      // Level with an end along either parameter, as the centre of a hole is with the joint of
      // its circle, a ray from the point passes through the end.
      const gp_Pnt2d end = curve->Value(first);
      for (int i = 0; i <= kSteps; ++i) {
        points.push_back({lowU + (highU - lowU) * i / kSteps, end.Y()});
        points.push_back({end.X(), lowV + (highV - lowV) * i / kSteps});
      }
    }
    for (const search::Params& at : points) {
      const TopAbs_State kernel =
          BRepClass_FaceClassifier(face, gp_Pnt2d(at[0], at[1]), kTolerance).State();
      ASSERT_EQ(classifier.Classify(at, kTolerance), kernel) << at[0] << " " << at[1];
      inside += kernel == TopAbs_IN;
      outside += kernel == TopAbs_OUT;
    }
  }
  EXPECT_GT(inside, 10'000);
  EXPECT_GT(outside, 10'000);
}

// On the top and the bottom of the drilled plate, at its place and turned elsewhere, a point of
// the face lies as far from the border as from the nearest side, hole or slot. The slot's arcs
// end where its holes meet, so its middle lies as far from those ends as they are from each other.
TEST(FaceClassifier, TellsHowFarAPointOfAPlaneLiesFromTheBorder) {
  struct Case {
    double x;
    double y;
    double distance;
  };
  const std::vector<Case> cases{
      {-12, 1, 4}, {-12, 4, 1}, {15, 0, 5}, {-19, -9, 1}, {4, 1, std::sqrt(15.0)}, {4, 8, 2}};
  const TopoDS_Shape drilled = DrilledPlate();
  for (const gp_Trsf& place : {gp_Trsf(), PlateTurn()}) {
    int faces = 0;
    for (TopExp_Explorer each(Placed(drilled, place), TopAbs_FACE); each.More(); each.Next()) {
      const TopoDS_Face& face = TopoDS::Face(each.Current());
      const BRepAdaptor_Surface surface(face);
      if (surface.GetType() != GeomAbs_Plane) continue;
      const gp_Pln plane = surface.Plane();
      const gp_Pln unmoved = plane.Transformed(place.Inverted());
      if (!unmoved.Axis().IsParallel(gp::OZ(), 1e-12)) continue;  // A side.
      ++faces;
      search::FaceClassifier classifier(face);
      for (const Case& point : cases) {
        const gp_Pnt at = gp_Pnt(point.x, point.y, unmoved.Location().Z()).Transformed(place);
        search::Params params{};
        ElSLib::Parameters(plane, at, params[0], params[1]);
        const std::optional<double> distance = classifier.DistanceToBorder(params);
        ASSERT_TRUE(distance) << point.x << " " << point.y;
        EXPECT_NEAR(*distance, point.distance, 1e-12) << point.x << " " << point.y;
      }
    }
    EXPECT_EQ(faces, 2);
  }
}
