#include "Crossings.h"

#include <algorithm>
#include <cmath>

namespace search {
namespace {

// In millimetres.
constexpr double kContact = 1e-6;
// An edge that meets a cell at a smaller sine runs along it.
constexpr double kMinCrossingSine = 1e-4;
// An edge that crosses a cell at a smaller sine may cross it again close by, where a descent from
// the same facets comes to rest at the first crossing.
constexpr double kShallowCrossingSine = 0.3;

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

// The sine of the angle at which an edge crosses an edge or a face; 1 where a vertex is one of
// them.
double CrossingSine(const Slider& first, const Slider& second) {
  if (first.carrier->Dimension() > second.carrier->Dimension()) return CrossingSine(second, first);
  if (first.carrier->Dimension() == 0) return 1.0;
  const gp_XYZ tangent = first.carrier->Derive(first.at).first[0];
  const auto [du, dv] = second.carrier->Derive(second.at).first;
  if (second.carrier->Dimension() == 1) {
    return tangent.CrossMagnitude(du) / (tangent.Modulus() * du.Modulus());
  }
  return std::abs(tangent.DotCross(du, dv)) / (tangent.Modulus() * du.CrossMagnitude(dv));
}

// The corners of two facets, each with the nearest point of the other facet: more starts for
// descents through a pair of facets that a curve crosses twice.
std::vector<std::array<Weights, 2>> CornerStarts(const Facet& first, const Facet& second) {
  std::vector<std::array<Weights, 2>> starts;
  const auto addCorners = [&](const Simplex& own, const Simplex& other, bool ownIsFirst) {
    if (own.size < 2) return;
    for (int corner = 0; corner < own.size; ++corner) {
      Weights atCorner{};
      atCorner[corner] = 1.0;
      const Weights onOther = NearestPoints(Simplex{1, {own.corners[corner]}}, other).second;
      starts.push_back(ownIsFirst ? std::array{atCorner, onOther} : std::array{onOther, atCorner});
    }
  };
  addCorners(first.simplex, second.simplex, true);
  addCorners(second.simplex, first.simplex, false);
  return starts;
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
      const std::array pair{Start{first, facet1}, Start{second, facet2}};
      if (!DescendFrom(pair, {flat.first, flat.second})) return;
      for (const std::array<Weights, 2>& corners : CornerStarts(facet1, facet2))
        DescendFrom(pair, corners);
    };
    facets1.GetTree().WalkAgainst(facets2.GetTree(), Reach, visit);
  }

  // A cell and one of its facets, from which a descent starts.
  struct Start {
    IndexedCell& cell;
    const Facet& facet;
  };

  // Descends from the points of the two facets, and keeps a new crossing where they come to rest.
  // Whether other starts in the facets may still reach one: the points came to rest apart, or at a
  // shallow crossing found before, beside which another may lie.
  bool DescendFrom(const std::array<Start, 2>& pair, const std::array<Weights, 2>& weights) {
    std::array sliders{pair[0].cell.GetFacetting().SliderOn(pair[0].facet, weights[0]),
                       pair[1].cell.GetFacetting().SliderOn(pair[1].facet, weights[1])};
    Descend(sliders);
    const gp_XYZ point = sliders[0].Point();
    if ((point - sliders[1].Point()).Modulus() > kContact) return true;
    if (const auto known = KnownAt(point)) return shallow_[*known];
    if (RunAlong(sliders[0], sliders[1])) {
      skippedTouch_ = skippedTouch_ || !BothStraight(sliders[0], sliders[1]);
      return false;
    }
    if (pair[0].cell.Holds(sliders[0].at) && pair[1].cell.Holds(sliders[1].at)) {
      points_.push_back(point);
      shallow_.push_back(CrossingSine(sliders[0], sliders[1]) < kShallowCrossingSine);
    }
    return false;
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

  std::optional<std::size_t> KnownAt(const gp_XYZ& point) const {
    const auto known = std::ranges::find_if(
        points_, [&](const gp_XYZ& known) { return (known - point).Modulus() <= resolution_; });
    if (known == points_.end()) return std::nullopt;
    return static_cast<std::size_t>(known - points_.begin());
  }

  static double Reach() { return kContact; }

  double resolution_;
  std::vector<gp_XYZ> points_;
  std::vector<bool> shallow_;  // Of each point.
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
