#include "NearestGap.h"

#include <BRep_Tool.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>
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

// The nearest points of two facets, and at most one from each end of a curve's facet.
class Starts {
 public:
  explicit Starts(const SimplexGap& nearest) : starts_{nearest} {}

  void Add(const SimplexGap& start) { starts_[count_++] = start; }
  const SimplexGap* begin() const { return starts_.data(); }
  const SimplexGap* end() const { return starts_.data() + count_; }

 private:
  std::array<SimplexGap, 3> starts_;
  std::size_t count_ = 1;
};

// Along a curve that runs close beside another carrier the gap can dip twice within one facet, and
// a descent from the nearest points of the facets may take the shallower dip. One from each end of
// the curve's facet finds both.
Starts DescentStarts(const Facet& first, const Facet& second, const SimplexGap& nearest) {
  Starts starts(nearest);
  const bool alongFirst = first.simplex.size == 2;
  if ((!alongFirst && second.simplex.size != 2) || first.sag + second.sag < kTie) return starts;
  const Simplex& curve = (alongFirst ? first : second).simplex;
  const Simplex& other = (alongFirst ? second : first).simplex;
  for (const int end : {0, 1}) {
    SimplexGap start = NearestPoints({1, {curve.corners[end]}}, other);
    start.first = {1.0 - end, 1.0 * end};
    if (!alongFirst) std::swap(start.first, start.second);
    if (start.first != nearest.first || start.second != nearest.second) starts.Add(start);
  }
  return starts;
}

// How far from the origin the farthest point of a box lies.
double FarthestOf(const Bnd_Box& box) {
  if (box.IsVoid()) return 0.0;
  const gp_XYZ low = box.CornerMin().XYZ();
  const gp_XYZ high = box.CornerMax().XYZ();
  const gp_XYZ farthest(std::max(std::abs(low.X()), std::abs(high.X())),
                        std::max(std::abs(low.Y()), std::abs(high.Y())),
                        std::max(std::abs(low.Z()), std::abs(high.Z())));
  return farthest.Modulus();
}

// The closed-form floor of two cells, within `size` of the origin, with how near and how far the
// points of plane faces come to those of their planes.
double FloorOf(const std::array<IndexedCell*, 2>& cells, const Carrier& first,
               const Carrier& second, double size) {
  const auto clearanceOf = [](IndexedCell* cell) -> Clearance {
    return [cell](const gp_XYZ& point) { return cell->ClearanceFrom(point); };
  };
  const auto reachOf = [](IndexedCell* cell) -> Clearance {
    return [cell](const gp_XYZ& point) { return cell->ReachFrom(point); };
  };
  return Floor(first, second, size, {clearanceOf(cells[0]), clearanceOf(cells[1])},
               {reachOf(cells[0]), reachOf(cells[1])});
}

bool IsPlane(const Carrier& carrier) {
  return carrier.Dimension() == 2 && carrier.Surface().GetType() == GeomAbs_Plane;
}

// The same, or a lower floor of the carriers alone where that is already enough for `isEnough`:
// how near a plane face comes to a point classifies the point in the face, which costs far more
// than the rest of the floor, and most pairs that the floor rules out it rules out without.
template <class IsEnough>
double FloorOf(const std::array<IndexedCell*, 2>& cells, const Carrier& first,
               const Carrier& second, double size, const IsEnough& isEnough) {
  if (IsPlane(first) || IsPlane(second)) {
    const double ofCarriers = Floor(first, second, size);
    if (isEnough(ofCarriers)) return ofCarriers;
  }
  return FloorOf(cells, first, second, size);
}

// How far from the origin the points of two facettings may lie.
double SizeOf(const Facetting& first, const Facetting& second) {
  return std::max(FarthestOf(first.GetBox()), FarthestOf(second.GetBox()));
}

double FloorOf(const std::array<IndexedCell*, 2>& cells, const Facetting& first,
               const Facetting& second) {
  return FloorOf(cells, first.GetCarrier(), second.GetCarrier(), SizeOf(first, second));
}

template <class IsEnough>
double FloorOf(const std::array<IndexedCell*, 2>& cells, const Facetting& first,
               const Facetting& second, const IsEnough& isEnough) {
  return FloorOf(cells, first.GetCarrier(), second.GetCarrier(), SizeOf(first, second), isEnough);
}

bool IsSphere(const Carrier& carrier) {
  return carrier.Dimension() == 2 && carrier.Surface().GetType() == GeomAbs_Sphere;
}

// A curve or a surface whose distance from a sphere no closed form tells, as a spline's.
bool HasNoClosedForm(const Carrier& carrier) {
  if (carrier.Dimension() == 0) return false;
  if (carrier.Dimension() == 1) {
    const GeomAbs_CurveType type = carrier.Curve().GetType();
    return type != GeomAbs_Line && type != GeomAbs_Circle;
  }
  return !IsElementary(carrier);
}

// Where a slider starts and how far it may slide, bit for bit, as a descent tells them apart.
struct DescentStart {
  std::array<std::uint64_t, 6> bits;

  static DescentStart Of(const Slider& slider) {
    const auto bitsOf = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    const ParamBox& range = slider.range;
    return {{bitsOf(slider.at[0]), bitsOf(slider.at[1]), bitsOf(range.low[0]), bitsOf(range.low[1]),
             bitsOf(range.high[0]), bitsOf(range.high[1])}};
  }
  bool operator==(const DescentStart&) const = default;

  struct Hash {
    std::size_t operator()(const DescentStart& start) const {
      std::uint64_t hash = 0;
      for (const std::uint64_t bits : start.bits) {
        hash = (hash ^ bits) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 29;
      }
      return hash;
    }
  };
};

// Descents come to rest far within this margin of what they find.
constexpr double kCentreMargin = kTie / 4;

// How near each facet of a facetting may come to `point`, nearest first, with its index.
using FacetBounds = std::vector<std::pair<double, int>>;

FacetBounds BoundsFrom(const Facetting& facetting, const gp_XYZ& point) {
  FacetBounds bounds;
  bounds.reserve(facetting.FacetCount());
  for (std::size_t i = 0; i < facetting.FacetCount(); ++i) {
    const Facet& facet = facetting.GetFacet(static_cast<int>(i));
    bounds.emplace_back(DistanceTo(facet.simplex, point) - facet.sag, static_cast<int>(i));
  }
  std::ranges::sort(bounds);
  return bounds;
}

// How near the points of a facetting's carrier come to `point`, from descents off each facet that
// could come nearer than those before, by `bounds`; none where a descent does not come to rest. A
// point has no parameters, so this is far cheaper than a search between two carriers.
std::optional<double> NearestDistance(const Facetting& facetting, const gp_XYZ& point,
                                      const FacetBounds& bounds) {
  const Carrier probe(point);
  const Simplex at{1, {point}};
  double nearest = std::numeric_limits<double>::infinity();
  // Neighbour facets often come nearest to the point on their common side, and start the same
  // descent there, which can only end where it ended before.
  std::unordered_set<DescentStart, DescentStart::Hash> started;
  for (const auto& [bound, index] : bounds) {
    if (bound >= nearest) break;
    const Facet& facet = facetting.GetFacet(index);
    std::array sliders{Slider{&probe, {}, {}},
                       facetting.SliderOn(facet, NearestPoints(at, facet.simplex).second)};
    if (!started.insert(DescentStart::Of(sliders[1])).second) continue;
    if (Descend(sliders) > 0.0) return std::nullopt;
    nearest = std::min(nearest, (sliders[1].Point() - point).Modulus());
  }
  return nearest;
}

// Whether what a point is known to keep from a carrier, as a floor, rules out the cells.
using RulesOut = std::function<bool(double)>;

// How near the points of facettings come to points, for one search: the faces of a sphere and its
// borders ask it for the same centre.
class CentreDistances {
 public:
  // What `NearestDistance` finds, or where `isEnough` takes what the facets' bounds alone keep
  // from the point, that: most cells that a centre rules out, it rules out so, without descents.
  std::optional<double> Of(const Facetting& facetting, const gp_XYZ& point,
                           const RulesOut& isEnough) {
    Known& known = KnownOf(facetting, point);
    if (!known.distance) {
      // No descent ends nearer than the nearest bound, but for far less than this margin.
      const double least =
          known.bounds.empty() ? kNoBound : known.bounds.front().first - kCentreMargin;
      if (std::isfinite(least) && isEnough(least)) return least;
      known.distance = NearestDistance(facetting, point, known.bounds);
      known.bounds = {};
    }
    return *known.distance;
  }

 private:
  static constexpr double kNoBound = std::numeric_limits<double>::infinity();
  struct Known {
    const Facetting* facetting;
    gp_XYZ point;
    FacetBounds bounds;  // Until the distance is known.
    std::optional<std::optional<double>> distance;
  };

  Known& KnownOf(const Facetting& facetting, const gp_XYZ& point) {
    for (Known& known : known_) {
      if (known.facetting == &facetting && known.point.IsEqual(point, 0.0)) return known;
    }
    return known_.emplace_back(Known{&facetting, point, BoundsFrom(facetting, point), {}});
  }

  std::vector<Known> known_;
};

// What a sphere keeps from a curve or a surface that lies outside it: what that keeps from its
// centre, less its radius, all round, as where it turns about an axis through the centre.
double CentreFloor(const Carrier& sphere, const Facetting& other, CentreDistances& distances,
                   const RulesOut& rulesOut) {
  const gp_Sphere form = sphere.Surface().Sphere();
  const auto floorAt = [&](double apart) {
    return std::max(apart - form.Radius() - kCentreMargin, 0.0);
  };
  const std::optional<double> apart = distances.Of(
      other, form.Location().XYZ(), [&](double least) { return rulesOut(floorAt(least)); });
  if (!apart) return 0.0;
  return floorAt(*apart);
}

// Every point of a circle lies within this distance of `point`: the circle's radius and the
// point's distance from its axis, across it, and the point's height over its plane, along it.
double ReachFrom(const gp_XYZ& point, const gp_Circ& circle) {
  const gp_XYZ offset = point - circle.Location().XYZ();
  const double height = offset.Dot(circle.Axis().Direction().XYZ());
  const double off = (offset - height * circle.Axis().Direction().XYZ()).Modulus();
  return std::hypot(circle.Radius() + off, height);
}

// The same for a circle, from the centres of the spheres that carry faces of its body: any point
// keeps what the centre keeps less how far the circle reaches from it, and the rim of a dome,
// lying on the dome's sphere, keeps at least what the sphere keeps.
double CentreFloor(const Carrier& circle, const Facetting& other, CentreDistances& distances,
                   const std::vector<gp_XYZ>& centres, const RulesOut& rulesOut) {
  const gp_Circ form = circle.Curve().Circle();
  double floor = 0.0;
  for (const gp_XYZ& centre : centres) {
    const auto floorAt = [&](double apart) {
      return apart - ReachFrom(centre, form) - kCentreMargin;
    };
    const std::optional<double> apart =
        distances.Of(other, centre, [&](double least) { return rulesOut(floorAt(least)); });
    if (apart) floor = std::max(floor, floorAt(*apart));
  }
  return floor;
}

bool IsCircle(const Carrier& carrier) {
  return carrier.Dimension() == 1 && carrier.Curve().GetType() == GeomAbs_Circle;
}

// The same where either is a sphere, or a circle beside spheres, and the other has no closed
// form; 0 else.
double CentreFloorOf(const Facetting& first, const Facetting& second, CentreDistances& distances,
                     const std::function<const std::vector<gp_XYZ>&(int)>& centres,
                     const RulesOut& rulesOut) {
  double floor = 0.0;
  const std::array sides{std::pair{&first, &second}, std::pair{&second, &first}};
  for (std::size_t side = 0; side < sides.size(); ++side) {
    const auto& [near, other] = sides[side];
    if (!HasNoClosedForm(other->GetCarrier())) continue;
    if (IsSphere(near->GetCarrier()))
      floor = std::max(floor, CentreFloor(near->GetCarrier(), *other, distances, rulesOut));
    if (IsCircle(near->GetCarrier()))
      floor = std::max(floor, CentreFloor(near->GetCarrier(), *other, distances,
                                          centres(static_cast<int>(side)), rulesOut));
  }
  return floor;
}

// The centres of the spheres that carry faces of an index.
std::vector<gp_XYZ> SphereCentresOf(ShapeIndex& index) {
  std::vector<gp_XYZ> centres;
  BoxTree& faces = index.GetTree(2);
  for (int i = 0; i < faces.Size(); ++i) {
    const TopoDS_Shape& shape = index.GetCell(faces.Item(i)).GetShape();
    if (shape.IsNull() || shape.ShapeType() != TopAbs_FACE) continue;
    TopLoc_Location location;
    const auto sphere =
        Handle(Geom_SphericalSurface)::DownCast(BRep_Tool::Surface(TopoDS::Face(shape), location));
    if (sphere) centres.push_back(sphere->Location().Transformed(location.Transformation()).XYZ());
  }
  return centres;
}

// Descents of one search by the points that they start from and how far these may slide, on which
// alone a descent depends: neighbour facets of a curve share their ends, and a descent from the
// end of one against a facet is the same as that from the end of the other.
class SlidingDescents {
 public:
  DescentRest From(const std::array<std::uint64_t, 2>& facettings,
                   const std::array<Slider, 2>& sliders) {
    const Key key{facettings, {sliders[0].at, sliders[1].at}, {sliders[0].range, sliders[1].range}};
    const auto known = rests_.find(key);
    if (known != rests_.end()) return known->second;
    std::array moved = sliders;
    const double reserve = Descend(moved);
    return rests_.emplace(key, DescentRest{{moved[0].at, moved[1].at}, reserve}).first->second;
  }

 private:
  struct Key {
    std::array<std::uint64_t, 2> facettings;
    std::array<Params, 2> at;
    std::array<ParamBox, 2> ranges;

    // Bit for bit, as a descent tells them apart.
    std::array<std::uint64_t, 14> Bits() const {
      std::array<std::uint64_t, 14> bits{facettings[0], facettings[1]};
      std::size_t next = 2;
      for (int side = 0; side < 2; ++side) {
        for (const double value : {at[side][0], at[side][1], ranges[side].low[0],
                                   ranges[side].low[1], ranges[side].high[0], ranges[side].high[1]})
          bits[next++] = std::bit_cast<std::uint64_t>(value);
      }
      return bits;
    }
    bool operator==(const Key& other) const { return Bits() == other.Bits(); }
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      std::uint64_t hash = 0;
      for (const std::uint64_t bits : key.Bits()) {
        hash = (hash ^ bits) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 29;
      }
      return hash;
    }
  };

  std::unordered_map<Key, DescentRest, KeyHash> rests_;
};

class GapSearch {
 public:
  GapSearch(double reach, ShapeIndex& first, ShapeIndex& second)
      : limit_(reach), indices_{&first, &second} {}

  void Search(ShapeIndex& first, int dimension1, ShapeIndex& second, int dimension2) {
    dimensions_ = dimension1 + dimension2;
    const auto visit = [&](int item1, int item2, double boxDistance) {
      SearchCells({&first.GetCell(item1), &second.GetCell(item2)},
                  {first.GetBox(item1), second.GetBox(item2)}, boxDistance);
    };
    const auto reach = [this] { return Reach(); };
    first.GetTree(dimension1).WalkAgainst(second.GetTree(dimension2), reach, visit);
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

  // Two cells, and what bounds the distance of their points from below.
  struct CellPair {
    Cells cells;
    std::array<Facetting*, 2> facettings;
    double floor;  // No point of one comes nearer than this to any of the other.
    Precedence precedence;
  };

  // A pair of facets of a cell pair.
  struct FacetPair {
    std::pair<int, int> facets;  // As their precedence counts them.
    std::array<int, 2> indices;
    double boxDistance;
  };

  // The most that a gap of two cells of this precedence may come to and still win, whatever the
  // precedence of their facets.
  double WinningBelow(const Precedence& precedence) const {
    if (!best_) return limit_;
    const auto cellsOf = [](const Precedence& each) {
      return std::pair{each.dimensions, each.cells};
    };
    return best_->distance + (cellsOf(precedence) <= cellsOf(precedence_) ? kTie : -kTie);
  }

  // As `CouldWin`; what does not counts towards the least that the cells searched came to.
  bool Passes(double distance, const Precedence& precedence) {
    if (CouldWin(distance, precedence)) return true;
    least_ = std::min(least_, distance);
    return false;
  }

  // Two cells of the same facettings, of the same geometry and place, make the same search again,
  // which found nothing before where it took more.
  void SearchCells(const Cells& cells, const std::array<const Bnd_Box*, 2>& boxes,
                   double boxDistance) {
    const Precedence precedence{
        dimensions_, std::minmax({cells[0]->GetRank(), cells[1]->GetRank()}), {}};
    if (!CouldWin(boxDistance, precedence)) return;
    const auto rulesOut = [&](double floor) { return !CouldWin(floor, precedence); };
    const std::optional<double> floorBefore = FloorBeforeFacets(cells, boxes, rulesOut);
    if (floorBefore && rulesOut(*floorBefore)) return;
    Facetting& first = cells[0]->GetFacetting();
    const std::uint64_t second = cells[1]->GetFacetting().GetId();
    if (first.GetFruitless().FindsNone(second, WinningBelow(precedence))) return;
    const std::pair outcomes{wins_, unsettled_};
    least_ = std::numeric_limits<double>::infinity();
    SearchFacets(cells, precedence, floorBefore.has_value());
    if (std::pair{wins_, unsettled_} == outcomes) first.GetFruitless().Remember(second, least_);
  }

  // What `FloorOf` tells of cells not yet facetted, from their boxes, which hold their points as
  // well as the boxes of their facets do: cutting them into facets is the costly part of most
  // pairs, and most pairs that their floor rules out it rules out so. None where both are
  // facetted, or where a cell has no box.
  template <class IsEnough>
  static std::optional<double> FloorBeforeFacets(const Cells& cells,
                                                 const std::array<const Bnd_Box*, 2>& boxes,
                                                 const IsEnough& isEnough) {
    if (!boxes[0] || !boxes[1]) return std::nullopt;
    const Carrier& first = cells[0]->GetCarrier();
    const Carrier& second = cells[1]->GetCarrier();
    if (cells[0]->IsFacetted() && cells[1]->IsFacetted()) return std::nullopt;
    const double size = std::max(FarthestOf(*boxes[0]), FarthestOf(*boxes[1]));
    return FloorOf(cells, first, second, size, isEnough);
  }

  // The floor of the carriers alone is not tried again where it fell short before facets.
  void SearchFacets(const Cells& cells, const Precedence& precedence, bool carriersTried) {
    Facetting& first = cells[0]->GetFacetting();
    Facetting& second = cells[1]->GetFacetting();
    const auto rulesOut = [&](double floor) { return !CouldWin(floor, precedence); };
    // Facing cells tie all along a band, where facets could only find the same gap again.
    double floor =
        carriersTried ? FloorOf(cells, first, second) : FloorOf(cells, first, second, rulesOut);
    if (!Passes(floor, precedence)) return;
    const auto centres = [this](int side) -> const std::vector<gp_XYZ>& {
      if (!centres_[side]) centres_[side] = SphereCentresOf(*indices_[side]);
      return *centres_[side];
    };
    floor = std::max(floor, CentreFloorOf(first, second, centreDistances_, centres, rulesOut));
    if (!Passes(floor, precedence)) return;
    CellPair pair{cells, {&first, &second}, floor, precedence};
    bool onBand = IsOnBand(floor);
    const auto visit = [&](int facet1, int facet2, double facetBoxDistance) {
      if (onBand) return;
      SearchFacetPair(pair, {std::minmax(facet1, facet2), {facet1, facet2}, facetBoxDistance});
      onBand = IsOnBand(floor);
    };
    const auto reach = [&] { return onBand ? -1.0 : Reach(); };
    const double passedBy = first.GetTree().WalkAgainst(second.GetTree(), reach, visit);
    if (onBand) {
      SearchBand(pair);
    } else {
      least_ = std::min(least_, passedBy);
    }
  }

  // Whether no point of cells kept `floor` apart comes nearer than the best gap by a tie: then
  // only pairs of facets that come before the best may still win.
  bool IsOnBand(double floor) const { return best_ && floor >= best_->distance - kTie; }

  // Along a band every pair of facets finds the gap again, nearest first or not, and each that
  // comes before the best wins over it. Taken in their order of precedence, the first that finds
  // the gap is the one that would win in the end, and those after it need no descent.
  void SearchBand(CellPair& pair) {
    std::vector<FacetPair> facetPairs;
    const auto collect = [&](int facet1, int facet2, double facetBoxDistance) {
      facetPairs.push_back({std::minmax(facet1, facet2), {facet1, facet2}, facetBoxDistance});
    };
    const double reach = best_->distance + kTie;
    const auto withinReach = [reach] { return reach; };
    least_ = std::min(least_, pair.facettings[0]->GetTree().WalkAgainst(
                                  pair.facettings[1]->GetTree(), withinReach, collect));
    // Of two pairs that count alike, the one met first in the walk wins, as it would have there.
    std::ranges::stable_sort(facetPairs, {}, &FacetPair::facets);
    for (const FacetPair& facetPair : facetPairs) {
      pair.precedence.facets = facetPair.facets;
      if (!Passes(pair.floor, pair.precedence)) return;  // Neither this one nor any after it.
      SearchFacetPair(pair, facetPair);
    }
  }

  void SearchFacetPair(CellPair& pair, const FacetPair& facetPair) {
    pair.precedence.facets = facetPair.facets;
    if (!Passes(std::max(facetPair.boxDistance, pair.floor), pair.precedence)) return;
    const Facet& first = pair.facettings[0]->GetFacet(facetPair.indices[0]);
    const Facet& second = pair.facettings[1]->GetFacet(facetPair.indices[1]);
    // Rounding may put the parting planes a little farther apart than the nearest points.
    const double parted = PartingGap(first.simplex, second.simplex) - kTie;
    if (!Passes(parted - first.sag - second.sag, pair.precedence)) return;
    const SimplexGap flat = NearestPoints(first.simplex, second.simplex);
    const double bound = std::max(flat.distance - first.sag - second.sag, pair.floor);
    if (!Passes(bound, pair.precedence)) return;
    for (const SimplexGap& start : DescentStarts(first, second, flat)) {
      std::array sliders{pair.facettings[0]->SliderOn(first, start.first),
                         pair.facettings[1]->SliderOn(second, start.second)};
      const DescentRests::Start from{
          pair.facettings[1]->GetId(), facetPair.indices, {start.first, start.second}};
      const DescentRest& rest = pair.facettings[0]->GetRests().From(from, [&] {
        return descents_.From({pair.facettings[0]->GetId(), pair.facettings[1]->GetId()}, sliders);
      });
      sliders[0].at = rest.at[0];
      sliders[1].at = rest.at[1];
      const double reserve = rest.reserve;
      if (reserve > 0.0) {
        ++unsettled_;
        const double hoped = (sliders[1].Point() - sliders[0].Point()).Modulus() - reserve;
        unsettledBound_ = std::min(unsettledBound_, std::max(bound, hoped));
      }
      Offer(pair.cells, sliders, pair.precedence);
    }
  }

  void Offer(const Cells& cells, const std::array<Slider, 2>& sliders,
             const Precedence& precedence) {
    const gp_XYZ point1 = sliders[0].Point();
    const gp_XYZ point2 = sliders[1].Point();
    const double distance = (point2 - point1).Modulus();
    if (!Passes(distance, precedence)) return;
    if (!cells[0]->Holds(sliders[0].at) || !cells[1]->Holds(sliders[1].at)) return;
    best_ = Gap{distance,
                {Foot{point1, sliders[0].at, cells[0]->GetShape()},
                 Foot{point2, sliders[1].at, cells[1]->GetShape()}}};
    precedence_ = precedence;
    ++wins_;
  }

  SlidingDescents descents_;
  // Gaps no shorter than this are of no interest.
  double limit_;
  std::array<ShapeIndex*, 2> indices_;
  // Of the spheres that carry faces of each shape, once asked for.
  std::array<std::optional<std::vector<gp_XYZ>>, 2> centres_;
  CentreDistances centreDistances_;
  int dimensions_ = 0;
  std::optional<Gap> best_;
  Precedence precedence_;
  // The shortest gap that a descent which did not come to rest might have reached.
  double unsettledBound_ = std::numeric_limits<double>::infinity();
  // How many gaps won, and how many descents did not come to rest.
  int wins_ = 0;
  int unsettled_ = 0;
  // How near the cells searched now came, or would have come where a bound ruled them out. A gap
  // that they did not take, as the face did not hold it, is not counted: it never wins.
  double least_ = std::numeric_limits<double>::infinity();
};

}  // namespace

std::optional<Gap> NearestGap(ShapeIndex& first, ShapeIndex& second, double reach) {
  GapSearch search(reach, first, second);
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
