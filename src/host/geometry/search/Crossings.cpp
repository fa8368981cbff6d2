#include "Crossings.h"

#include <algorithm>
#include <cmath>

namespace search {
namespace {

// In millimetres.
constexpr double kContact = 1e-6;
// An edge that meets a cell at a smaller sine runs along it.
constexpr double kMinCrossingSine = 1e-4;

// Two lines or planes that touch along a contact lie in one another there; a curved cell may
// only touch the other at a point, a corner of the intersection.
bool BothStraight(const Slider& first, const Slider& second) {
  return first.carrier->IsLineOrPlane() && second.carrier->IsLineOrPlane();
}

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

  // Whether two faces meet where the kernel's section may mark a corner that no crossing marks:
  // two curved faces, whose curves of intersection the kernel may split anywhere; or a plane and a
  // curved face that hold no crossing, which may meet along a closed curve, or touch at a point.
  // (A plane and a curved face that hold a crossing are taken to meet in arcs that end in them.)
  bool FacesMeetApart(ShapeIndex& first, ShapeIndex& second) const {
    bool meet = false;
    const auto reach = [&] { return meet ? -1.0 : kContact; };
    const auto visit = [&](int item1, int item2, double) {
      Facetting& facets1 = first.GetCell(item1).GetFacetting();
      Facetting& facets2 = second.GetCell(item2).GetFacetting();
      const int planes =
          int{facets1.GetCarrier().IsLineOrPlane()} + int{facets2.GetCarrier().IsLineOrPlane()};
      if (meet || planes == 2) return;
      const bool marked = planes == 1 && std::ranges::any_of(points_, [&](const gp_XYZ& point) {
                            return OnPiece(facets1, point) && OnPiece(facets2, point);
                          });
      meet = !marked && FacetsMeet(facets1, facets2);
    };
    first.GetTree(2).WalkAgainst(second.GetTree(2), reach, visit);
    return meet;
  }

  // Whether a curved cell touched the other where the search took the contact as running along.
  bool SkippedATouch() const { return skippedTouch_; }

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
      if (RunAlong(sliders[0], sliders[1])) {
        skippedTouch_ = skippedTouch_ || !BothStraight(sliders[0], sliders[1]);
        return;
      }
      if (first.Holds(sliders[0].at) && second.Holds(sliders[1].at)) points_.push_back(point);
    };
    facets1.GetTree().WalkAgainst(facets2.GetTree(), Reach, visit);
  }

  // Whether the point lies on the facetted piece, to within the contact.
  static bool OnPiece(const Facetting& facets, const gp_XYZ& point) {
    Bnd_Box near = facets.GetBox();
    near.Enlarge(kContact);
    if (near.IsOut(gp_Pnt(point))) return false;
    for (std::size_t i = 0; i < facets.FacetCount(); ++i) {
      const Facet& facet = facets.GetFacet(static_cast<int>(i));
      if (DistanceTo(facet.simplex, point) - facet.sag <= kContact) return true;
    }
    return false;
  }

  static bool FacetsMeet(Facetting& facets1, Facetting& facets2) {
    bool meet = false;
    const auto reach = [&] { return meet ? -1.0 : kContact; };
    const auto visit = [&](int index1, int index2, double) {
      const Facet& facet1 = facets1.GetFacet(index1);
      const Facet& facet2 = facets2.GetFacet(index2);
      const double gap = NearestPoints(facet1.simplex, facet2.simplex).distance;
      meet = meet || gap - facet1.sag - facet2.sag <= kContact;
    };
    facets1.GetTree().WalkAgainst(facets2.GetTree(), reach, visit);
    return meet;
  }

  bool IsKnown(const gp_XYZ& point) const {
    return std::ranges::any_of(
        points_, [&](const gp_XYZ& known) { return (known - point).Modulus() <= resolution_; });
  }

  static double Reach() { return kContact; }

  double resolution_;
  std::vector<gp_XYZ> points_;
  bool skippedTouch_ = false;
};

void SearchBorders(CrossingSearch& search, ShapeIndex& first, ShapeIndex& second) {
  for (const auto& [dimension1, dimension2] : kDimensionOrder) {
    const bool twoFaces = dimension1 == 2 && dimension2 == 2;
    if (!twoFaces) search.Search(first, dimension1, second, dimension2);
  }
}

}  // namespace

std::vector<gp_XYZ> Crossings(ShapeIndex& first, ShapeIndex& second, double resolution) {
  CrossingSearch search(resolution);
  SearchBorders(search, first, second);
  return search.Result();
}

std::optional<std::vector<gp_XYZ>> AllCorners(ShapeIndex& first, ShapeIndex& second,
                                              double resolution) {
  CrossingSearch search(resolution);
  SearchBorders(search, first, second);
  if (search.SkippedATouch() || search.FacesMeetApart(first, second)) return std::nullopt;
  return search.Result();
}

}  // namespace search
