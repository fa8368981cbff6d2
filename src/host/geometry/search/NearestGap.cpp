#include "NearestGap.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "Descent.h"
#include "Floor.h"
#include "ZORError.h"

namespace search {
namespace {

// Gaps that differ by less than this many millimetres are equal.
constexpr double kTie = 1e-9;
// By how many millimetres a result may be in doubt.
constexpr double kAccuracy = 1e-6;

// Decides between equal gaps: the lower wins.
struct Precedence {
  int dimensions = 0;
  std::pair<int, int> cells;
  std::pair<int, int> facets;

  auto operator<=>(const Precedence&) const = default;
};

// Along a curve that runs close beside another carrier the gap can dip twice within one facet, and
// a descent from the nearest points of the facets may take the shallower dip. One from each end of
// the curve's facet finds both.
std::vector<SimplexGap> DescentStarts(const Facet& first, const Facet& second,
                                      const SimplexGap& nearest) {
  std::vector<SimplexGap> starts{nearest};
  const bool alongFirst = first.simplex.size == 2;
  if ((!alongFirst && second.simplex.size != 2) || first.sag + second.sag < kTie) return starts;
  const Simplex& curve = (alongFirst ? first : second).simplex;
  const Simplex& other = (alongFirst ? second : first).simplex;
  for (const int end : {0, 1}) {
    SimplexGap start = NearestPoints({1, {curve.corners[end]}}, other);
    start.first = {1.0 - end, 1.0 * end};
    if (!alongFirst) std::swap(start.first, start.second);
    if (start.first != nearest.first || start.second != nearest.second) starts.push_back(start);
  }
  return starts;
}

double ReachOf(const Bnd_Box& box) {
  if (box.IsVoid()) return 0.0;
  return std::max(box.CornerMin().XYZ().Modulus(), box.CornerMax().XYZ().Modulus());
}

double FloorOf(const Facetting& first, const Facetting& second) {
  const double size = std::max(ReachOf(first.GetBox()), ReachOf(second.GetBox()));
  return Floor(first.GetCarrier(), second.GetCarrier(), size);
}

class GapSearch {
 public:
  explicit GapSearch(double reach) : limit_(reach) {}

  void Search(ShapeIndex& first, int dimension1, ShapeIndex& second, int dimension2) {
    dimensions_ = dimension1 + dimension2;
    const auto visit = [&](int item1, int item2, double boxDistance) {
      SearchCells({&first.GetCell(item1), &second.GetCell(item2)}, boxDistance);
    };
    first.GetTree(dimension1).WalkAgainst(second.GetTree(dimension2), reach_, visit);
  }

  const std::optional<Gap>& Result() const {
    const double found = best_ ? best_->distance : limit_;
    if (unsettledBound_ < found - kAccuracy) {
      throw ZORError("cannot find the nearest points to full accuracy");
    }
    return best_;
  }

 private:
  using Cells = std::array<IndexedCell*, 2>;

  double Reach() const {
    if (!best_) return limit_;
    return best_->distance + (dimensions_ > precedence_.dimensions ? -kTie : kTie);
  }

  bool CouldWin(double distance, const Precedence& precedence) const {
    if (!best_) return distance < limit_;
    return distance < best_->distance + (precedence < precedence_ ? kTie : -kTie);
  }

  void SearchCells(const Cells& cells, double boxDistance) {
    Precedence precedence{dimensions_, std::minmax({cells[0]->GetRank(), cells[1]->GetRank()}), {}};
    if (!CouldWin(boxDistance, precedence)) return;
    Facetting& first = cells[0]->GetFacetting();
    Facetting& second = cells[1]->GetFacetting();
    // Facing cells tie all along a band, where facets could only find the same gap again.
    if (!CouldWin(FloorOf(first, second), precedence)) return;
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
    const double bound = std::max(flat.distance - first.sag - second.sag, 0.0);
    if (!CouldWin(bound, precedence)) return;
    for (const SimplexGap& start : DescentStarts(first, second, flat)) {
      std::array sliders{cells[0]->GetFacetting().SliderOn(first, start.first),
                         cells[1]->GetFacetting().SliderOn(second, start.second)};
      const double reserve = Descend(sliders);
      if (reserve > 0.0) {
        const double hoped = (sliders[1].Point() - sliders[0].Point()).Modulus() - reserve;
        unsettledBound_ = std::min(unsettledBound_, std::max(bound, hoped));
      }
      Offer(cells, sliders, precedence);
    }
  }

  void Offer(const Cells& cells, const std::array<Slider, 2>& sliders,
             const Precedence& precedence) {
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

  // Gaps no shorter than this are of no interest.
  double limit_;
  const BoxTree::Reach reach_ = [this] { return Reach(); };
  int dimensions_ = 0;
  std::optional<Gap> best_;
  Precedence precedence_;
  // The shortest gap that a descent which did not come to rest might have reached.
  double unsettledBound_ = std::numeric_limits<double>::infinity();
};

}  // namespace

std::optional<Gap> NearestGap(ShapeIndex& first, ShapeIndex& second, double reach) {
  GapSearch search(reach);
  for (const auto& [dimension1, dimension2] : kDimensionOrder) {
    search.Search(first, dimension1, second, dimension2);
  }
  return search.Result();
}

std::optional<Gap> NearestGap(ShapeIndex& shape, const gp_XYZ& point) {
  ShapeIndex probe{Carrier(point)};
  return NearestGap(shape, probe, std::numeric_limits<double>::infinity());
}

}  // namespace search
