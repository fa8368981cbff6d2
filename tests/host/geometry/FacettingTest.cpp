#include <gtest/gtest.h>

#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>

#include "Kernel.h"
#include "RandomPlacements.h"
#include "search/Cuts.h"
#include "search/Facetting.h"

namespace {

using search::Facet;
using search::Weights;

// The sag of a facet stands above the farthest of the points where the carrier was sampled: the
// middles of its sides and its centre.
constexpr double kSagOverSampled = 1.5;

double FarthestSample(const search::Carrier& carrier, const Facet& facet) {
  constexpr double kThird = 1.0 / 3.0;
  constexpr std::array<Weights, 4> kSamples{
      {{0.5, 0.0, 0.5}, {0.5, 0.5, 0.0}, {0.0, 0.5, 0.5}, {kThird, kThird, kThird}}};
  double farthest = 0.0;
  for (const Weights& sample : kSamples) {
    farthest = std::max(farthest,
                        search::DistanceTo(facet.simplex, carrier.Value(facet.ParamsAt(sample))));
  }
  return farthest;
}

// The sag of a segment stands above that of the stretch of the curve between its ends.
double SegmentSag(const search::Carrier& carrier, const Facet& segment) {
  return kSagOverSampled * search::StretchOf(carrier, segment.params[0], segment.params[1]).sag;
}

// The sag is found without measuring every sample against its facet, where a sample plainly lies
// nearer than the farthest, and a segment takes that of the stretch that its cuts judged; it is
// still the sag that measuring every sample gives, to the last bit, as the tie of a pair of facets
// may turn on it. Poles and apexes make facets without area, and far from the origin rounding is
// most of every distance.
TEST(Facetting, SagsAreThoseOfTheFarthestSampleOfEachFacet) {
  const std::vector<std::pair<const char*, TopoDS_Shape>> solids{
      {"ball", BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 7).Shape()},
      {"cone", BRepPrimAPI_MakeCone(gp::XOY(), 6, 0, 9).Shape()},
      {"torus", BRepPrimAPI_MakeTorus(gp::XOY(), 20, 5).Shape()},
      {"cylinder", BRepPrimAPI_MakeCylinder(4, 30).Shape()},
      {"ball as splines",
       BRepBuilderAPI_NurbsConvert(BRepPrimAPI_MakeSphere(9).Shape(), /*Copy=*/true).Shape()}};
  RandomPlacements random(3);
  for (const double reach : {0.0, 1e5, 1e15}) {
    const TopLoc_Location place(kernel::ToKernel(random.Placement(reach)));
    for (const auto& [name, solid] : solids) {
      for (const TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_FACE}) {
        for (TopExp_Explorer cell(solid.Moved(place), type); cell.More(); cell.Next()) {
          if (type == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(cell.Current()))) continue;
          SCOPED_TRACE(std::string(name) + " within " + std::to_string(reach));
          const search::Facetting facetting(search::Carrier::Of(cell.Current()));
          const search::Carrier& carrier = facetting.GetCarrier();
          int strays = 0;
          for (int i = 0; i < static_cast<int>(facetting.FacetCount()); ++i) {
            const Facet& facet = facetting.GetFacet(i);
            const double sag =
                (facet.simplex.size == 3 ? kSagOverSampled * FarthestSample(carrier, facet)
                                         : SegmentSag(carrier, facet)) +
                search::RoundingNear(facet.simplex.corners[0]);
            if (facet.sag != sag && ++strays <= 3)
              ADD_FAILURE() << "facet " << i << ": " << facet.sag << " against " << sag;
          }
          EXPECT_EQ(strays, 0);
        }
      }
    }
  }
}

}  // namespace
