#include "NearestGap.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Descent.h"

namespace search {
namespace {

// Gaps that differ by less than this many millimetres are equal.
constexpr double kTie = 1e-9;

// Decides between equal gaps: the lower wins.
struct Precedence {
  int dimensions = 0;
  std::pair<int, int> cells;
  std::pair<int, int> facets;

  auto operator<=>(const Precedence&) const = default;
};

class GapSearch {
 public:
  void Search(ShapeIndex& first, int dimension1, ShapeIndex& second, int dimension2) {
    dimensions_ = dimension1 + dimension2;
    const auto visit = [&](int item1, int item2, double boxDistance) {
      SearchCells({&first.GetCell(item1), &second.GetCell(item2)}, boxDistance);
    };
    first.GetTree(dimension1).WalkAgainst(second.GetTree(dimension2), reach_, visit);
  }

  const std::optional<Gap>& Result() const { return best_; }

 private:
  using Cells = std::array<IndexedCell*, 2>;

  double Reach() const {
    if (!best_) return std::numeric_limits<double>::infinity();
    return best_->distance + (dimensions_ > precedence_.dimensions ? -kTie : kTie);
  }

  bool CouldWin(double distance, const Precedence& precedence) const {
    if (!best_) return true;
    return distance < best_->distance + (precedence < precedence_ ? kTie : -kTie);
  }

  void SearchCells(const Cells& cells, double boxDistance) {
    Precedence precedence{dimensions_, std::minmax({cells[0]->GetRank(), cells[1]->GetRank()}), {}};
    if (!CouldWin(boxDistance, precedence)) return;
    Facetting& first = cells[0]->GetFacetting();
    Facetting& second = cells[1]->GetFacetting();
    const auto visit = [&](int facet1, int facet2, double facetBoxDistance) {
      precedence.facets = std::minmax(facet1, facet2);
      if (!CouldWin(facetBoxDistance, precedence)) return;
      SearchFacets(cells, first.GetFacet(facet1), second.GetFacet(facet2), precedence);
    };
    first.GetTree().WalkAgainst(second.GetTree(), reach_, visit);
  }

  void SearchFacets(const Cells& cells, const Facet& first, const Facet& second,
                    const Precedence& precedence) {
    const SimplexGap flat = NearestPoints(first.simplex, second.simplex);
    if (!CouldWin(std::max(flat.distance - first.sag - second.sag, 0.0), precedence)) return;

    std::array<Slider, 2> sliders{cells[0]->GetFacetting().SliderOn(first, flat.first),
                                  cells[1]->GetFacetting().SliderOn(second, flat.second)};
    Descend(sliders);
    const gp_XYZ point1 = sliders[0].Point();
    const gp_XYZ point2 = sliders[1].Point();
    const double distance = (point2 - point1).Modulus();
    if (!CouldWin(distance, precedence)) return;
    if (!cells[0]->Holds(sliders[0].at) || !cells[1]->Holds(sliders[1].at)) return;
    best_ = Gap{distance,
                {Foot{point1, sliders[0].at, cells[0]->GetShape()},
                 Foot{point2, sliders[1].at, cells[1]->GetShape()}}};
    precedence_ = precedence;
  }

  const BoxTree::Reach reach_ = [this] { return Reach(); };
  int dimensions_ = 0;
  std::optional<Gap> best_;
  Precedence precedence_;
};

}  // namespace

std::optional<Gap> NearestGap(ShapeIndex& first, ShapeIndex& second) {
  GapSearch search;
  for (const auto& [dimension1, dimension2] : kDimensionOrder) {
    search.Search(first, dimension1, second, dimension2);
  }
  return search.Result();
}

std::optional<Gap> NearestGap(ShapeIndex& shape, const gp_XYZ& point) {
  ShapeIndex probe{Carrier(point)};
  return NearestGap(shape, probe);
}

}  // namespace search
