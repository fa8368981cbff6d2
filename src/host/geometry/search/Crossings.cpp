#include "Crossings.h"

#include <algorithm>
#include <cmath>

namespace search {
namespace {

// In millimetres.
constexpr double kContact = 1e-6;
// An edge that meets a cell at a smaller sine runs along it.
constexpr double kMinCrossingSine = 1e-4;

bool RunAlong(const Slider& first, const Slider& second) {
  if (first.carrier->Dimension() > second.carrier->Dimension()) return RunAlong(second, first);
  if (first.carrier->Dimension() == 0) return false;
  const gp_XYZ tangent = first.carrier->Derive(first.at).first[0];
  const auto [du, dv] = second.carrier->Derive(second.at).first;
  const double limit = kMinCrossingSine * tangent.Modulus();
  if (second.carrier->Dimension() == 1) return tangent.CrossMagnitude(du) <= limit * du.Modulus();
  return std::abs(tangent.DotCross(du, dv)) <= limit * du.CrossMagnitude(dv);
}

class CrossingSearch {
 public:
  explicit CrossingSearch(double resolution) : resolution_(resolution) {}

  void Search(ShapeIndex& first, int dimension1, ShapeIndex& second, int dimension2) {
    const auto visit = [&](int item1, int item2, double) {
      SearchCells(first.GetCell(item1), second.GetCell(item2));
    };
    first.GetTree(dimension1).WalkAgainst(second.GetTree(dimension2), Reach, visit);
  }

  const std::vector<gp_XYZ>& Result() const { return points_; }

 private:
  void SearchCells(IndexedCell& first, IndexedCell& second) {
    Facetting& facets1 = first.GetFacetting();
    Facetting& facets2 = second.GetFacetting();
    const auto visit = [&](int index1, int index2, double) {
      const Facet& facet1 = facets1.GetFacet(index1);
      const Facet& facet2 = facets2.GetFacet(index2);
      const SimplexGap flat = NearestPoints(facet1.simplex, facet2.simplex);
      if (flat.distance - facet1.sag - facet2.sag > kContact) return;
      std::array sliders{facets1.SliderOn(facet1, flat.first),
                         facets2.SliderOn(facet2, flat.second)};
      Descend(sliders);
      const gp_XYZ point = sliders[0].Point();
      if ((point - sliders[1].Point()).Modulus() > kContact || IsKnown(point)) return;
      if (RunAlong(sliders[0], sliders[1])) return;
      if (first.Holds(sliders[0].at) && second.Holds(sliders[1].at)) points_.push_back(point);
    };
    facets1.GetTree().WalkAgainst(facets2.GetTree(), Reach, visit);
  }

  bool IsKnown(const gp_XYZ& point) const {
    return std::ranges::any_of(
        points_, [&](const gp_XYZ& known) { return (known - point).Modulus() <= resolution_; });
  }

  static double Reach() { return kContact; }

  double resolution_;
  std::vector<gp_XYZ> points_;
};

}  // namespace

std::vector<gp_XYZ> Crossings(ShapeIndex& first, ShapeIndex& second, double resolution) {
  CrossingSearch search(resolution);
  for (const auto& [dimension1, dimension2] : kDimensionOrder) {
    const bool twoFaces = dimension1 == 2 && dimension2 == 2;
    if (!twoFaces) search.Search(first, dimension1, second, dimension2);
  }
  return search.Result();
}

}  // namespace search
