#include "Facetting.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

#include "Cuts.h"

namespace search {
namespace {

// How far a carrier may turn along one facet, in radians: a full circle takes 16 of them.
constexpr double kFacetTurn = 0.4;
// The sag is only sampled, so the bound is set well above what was seen.
constexpr double kSagSafety = 1.5;
// A twisted surface has straight parameter lines and still needs several facets.
constexpr int kMinSurfaceSteps = 4;
// Keeps a descent off a kink by this share of the range, so that it reads its own side of it.
constexpr double kKinkClearance = 1e-11;

// How much rounding may tell apart what is measured along two parameter lines that are alike, in
// roundings of the largest coordinate: far more than the few operations of a point and a distance.
constexpr double kAlikeRoundings = 1024;
// Above the ratio of the sizes of two lines, whose own rounding it covers.
constexpr double kScaleSlack = 1 + 1e-9;

// Of a curve, `stretches` gets the stretches between the cuts, as `Cuts` gives them.
std::vector<double> FlatCuts(const Sampler& sampler, int direction,
                             std::vector<std::optional<Stretch>>* stretches = nullptr) {
  const Carrier& carrier = sampler.GetCarrier();
  if (carrier.IsLineOrPlane()) return carrier.Breaks(direction, GeomAbs_CN);
  constexpr double kRoundingSlack = 1.001;
  const int minSteps = carrier.Dimension() == 2 ? kMinSurfaceSteps : 1;
  const double range = carrier.Limits().high[direction] - carrier.Limits().low[direction];
  constexpr double kHalves = 2.0;
  const auto pieceCount = [&](const Stretch& stretch) {
    const bool isShort = stretch.span <= kRoundingSlack * range / minSteps;
    return isShort && stretch.TurnsLessThan(kFacetTurn) ? 1.0 : kHalves;
  };
  // Where the lines are alike but for their size, one that is flat by more than rounding could
  // tell apart speaks for all: each of them would be flat as well, the largest the last.
  const double rounding =
      kAlikeRoundings * std::numeric_limits<double>::epsilon() * (sampler.Reach() + 1.0);
  const double largest = sampler.LargestLineSize(direction);
  const auto othersAskNoMore = [&](const Stretch& first, double across) {
    if (carrier.Dimension() != 2 || pieceCount(first) > 1.0) return false;
    const std::optional<double> size = sampler.LineSize(direction, across);
    if (!size || !(*size > 0.0)) return false;
    const double scale = std::max(1.0, largest / *size) * kScaleSlack;
    return first.TurnsLessThan(kFacetTurn, scale, rounding * (1.0 + scale));
  };
  // Both judge a stretch that sags more, or whose chord or rounding is shorter, as turning more.
  return Cuts(sampler, direction, pieceCount, kHalves, stretches, othersAskNoMore,
              /*judgeByBounds=*/true);
}

Facet FacetThrough(const Sampler& sampler, std::initializer_list<Params> corners) {
  Facet facet;
  facet.simplex.size = 0;
  for (const Params& corner : corners) {
    facet.params[facet.simplex.size] = corner;
    facet.simplex.corners[facet.simplex.size++] = sampler.Value(corner);
  }
  return facet;
}

// The middle of the parameters from `from` to `to`, to the last bit the point of the same weights
// that `Facet::ParamsAt` gives on a side or the diagonal of a quad's triangle: its share of the
// third corner is a zero, which leaves a sum that starts from a zero unchanged.
Params Middle(const Params& from, const Params& to) {
  Params middle{};
  for (std::size_t k = 0; k < middle.size(); ++k) {
    middle[k] += 0.5 * from[k];
    middle[k] += 0.5 * to[k];
  }
  return middle;
}

// A carrier at the crossings of its cuts and at the middles of the sides between them, where
// neighbouring quads share their corners and the sides along which their sags are sampled.
class CutGrid {
 public:
  CutGrid(const Sampler& sampler, const std::vector<double>& us, const std::vector<double>& vs)
      : rowLength_(vs.size()),
        alongU_(us.size() * vs.size()),
        alongV_(alongU_ + (us.size() - 1) * vs.size()) {
    // One table for all three, which are made and dropped together.
    values_.reserve(alongV_ + us.size() * (vs.size() - 1));
    for (const double u : us) {
      for (const double v : vs) values_.push_back(sampler.Value({u, v}));
    }
    for (std::size_t i = 1; i < us.size(); ++i) {
      for (const double v : vs)
        values_.push_back(sampler.Value(Middle({us[i - 1], v}, {us[i], v})));
    }
    for (const double u : us) {
      for (std::size_t j = 1; j < vs.size(); ++j)
        values_.push_back(sampler.Value(Middle({u, vs[j - 1]}, {u, vs[j]})));
    }
  }

  const gp_XYZ& At(std::size_t i, std::size_t j) const { return values_[i * rowLength_ + j]; }
  // Of the side from the crossing (i - 1, j) to (i, j).
  const gp_XYZ& AlongU(std::size_t i, std::size_t j) const {
    return values_[alongU_ + (i - 1) * rowLength_ + j];
  }
  // Of the side from the crossing (i, j - 1) to (i, j).
  const gp_XYZ& AlongV(std::size_t i, std::size_t j) const {
    return values_[alongV_ + i * (rowLength_ - 1) + j - 1];
  }

 private:
  std::size_t rowLength_;
  // Where the middles of the sides along each parameter start, after the crossings.
  std::size_t alongU_;
  std::size_t alongV_;
  std::vector<gp_XYZ> values_;
};

// The triangle from the low corner of a quad through `turn` to its high corner.
Facet QuadTriangle(const Params& low, const Params& turn, const Params& high,
                   const std::array<gp_XYZ, 3>& values) {
  Facet facet;
  facet.simplex.size = 3;
  facet.params = {low, turn, high};
  facet.simplex.corners = {values[0], values[1], values[2]};
  return facet;
}

// A point where the sag of a triangle is sampled, and no less than its distance from the triangle:
// its distance from the triangle's point of the same weights.
struct SagProbe {
  gp_XYZ point;
  double reach = 0.0;
};

// How much more than the reach of a probe rounding may make of its distance from `triangle`: the
// distances of points of the size of their coordinates, and the direction of a thin triangle's
// normal, are only as good as rounding.
double RoundingOfDistances(const Simplex& triangle, double farthest) {
  constexpr double kRoundings = 64;
  const auto& [a, b, c] = triangle.corners;
  double size = 1.0;
  for (const gp_XYZ& corner : triangle.corners) {
    size = std::max({size, std::abs(corner.X()), std::abs(corner.Y()), std::abs(corner.Z())});
  }
  const double across =
      std::max({(b - a).SquareModulus(), (c - a).SquareModulus(), (c - b).SquareModulus()});
  // The distance of a point over a triangle with area is taken along its normal.
  const double area = (b - a).Crossed(c - a).Modulus();
  const double thinness = area > 0.0 ? 1.0 + across / area : 1.0;
  return kRoundings * std::numeric_limits<double>::epsilon() *
         (size + farthest + (std::sqrt(across) + farthest) * thinness);
}

// The greatest distance of the probes from `triangle`, as `DistanceTo` gives them. A probe whose
// reach leaves it nearer than the greatest found so far cannot change it, so the farthest reach
// goes first, and the probes that then lie nearer are passed by: on a smooth carrier most do.
double GreatestDistance(const Simplex& triangle, const std::array<SagProbe, 4>& probes) {
  std::size_t first = 0;
  bool finite = true;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    finite = finite && std::isfinite(probes[i].reach);
    if (probes[i].reach > probes[first].reach) first = i;
  }
  // What is not a number has no order: all are measured, in the order given.
  if (!finite) first = 0;
  double greatest = DistanceTo(triangle, probes[first].point);
  std::optional<double> rounding;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    if (i == first) continue;
    if (finite && probes[i].reach < greatest) {
      if (!rounding) rounding = RoundingOfDistances(triangle, probes[first].reach);
      if (probes[i].reach + *rounding < greatest) continue;
    }
    greatest = std::max(greatest, DistanceTo(triangle, probes[i].point));
  }
  return greatest;
}

// Both triangles of a quad probe the middle of their shared diagonal, given as `diagonalMiddle`;
// `sideMiddles` are the carrier at the middles of the sides from the first corner and to the last,
// which the quad shares with its neighbours.
double TriangleSag(const Sampler& sampler, const Facet& triangle, const gp_XYZ& diagonalMiddle,
                   const std::array<gp_XYZ, 2>& sideMiddles) {
  constexpr double kThird = 1.0 / 3.0;
  const auto& [a, b, c] = triangle.simplex.corners;
  // The points of the triangle with the weights of the probes, first that of the diagonal's middle.
  const std::array<gp_XYZ, 4> within{(a + c) * 0.5, (a + b) * 0.5, (b + c) * 0.5,
                                     (a + b + c) * kThird};
  std::array<SagProbe, 4> probes;
  probes[0].point = diagonalMiddle;
  probes[1].point = sideMiddles[0];
  probes[2].point = sideMiddles[1];
  probes[3].point = sampler.Value(triangle.ParamsAt({kThird, kThird, kThird}));
  for (std::size_t i = 0; i < probes.size(); ++i)
    probes[i].reach = (probes[i].point - within[i]).Modulus();
  return GreatestDistance(triangle.simplex, probes);
}

// The least and the most coordinates of a facet's corners, each as far out as its sag.
std::pair<gp_XYZ, gp_XYZ> BoundsOf(const Facet& facet) {
  gp_XYZ low = facet.simplex.corners[0];
  gp_XYZ high = low;
  for (int i = 1; i < facet.simplex.size; ++i) {
    const gp_XYZ& corner = facet.simplex.corners[i];
    low.SetCoord(std::min(low.X(), corner.X()), std::min(low.Y(), corner.Y()),
                 std::min(low.Z(), corner.Z()));
    high.SetCoord(std::max(high.X(), corner.X()), std::max(high.Y(), corner.Y()),
                  std::max(high.Z(), corner.Z()));
  }
  const gp_XYZ margin(facet.sag, facet.sag, facet.sag);
  return {low - margin, high + margin};
}

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> count{0};
  return ++count;
}

}  // namespace

std::size_t DescentRests::Hash(const Start& start) {
  // Spreads every bit over the whole hash: the last bits of weights are mostly zero.
  std::uint64_t hash = start.other;
  const auto mix = [&](std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 29;
  };
  for (int side = 0; side < 2; ++side) {
    mix(static_cast<std::uint64_t>(start.facets[side]));
    for (const double weight : start.weights[side]) mix(std::bit_cast<std::uint64_t>(weight));
  }
  return hash;
}

DescentRests::Slot& DescentRests::SlotOf(const Start& start) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Hash(start) & mask;; i = (i + 1) & mask) {
    if (!slots_[i].used || slots_[i].start == start) return slots_[i];
  }
}

void DescentRests::Grow() {
  constexpr std::size_t kFirstSlots = 64;
  std::vector<Slot> old = std::move(slots_);
  const bool forget = count_ >= kMostRests;
  slots_.assign(old.empty() || forget ? kFirstSlots : 2 * old.size(), Slot{});
  count_ = 0;
  if (forget) return;
  for (Slot& slot : old) {
    if (!slot.used) continue;
    SlotOf(slot.start) = slot;
    ++count_;
  }
}

bool FruitlessSearches::FindsNone(std::uint64_t other, double below) const {
  const auto known = std::ranges::find(searches_, other, &std::pair<std::uint64_t, double>::first);
  return known != searches_.end() && below <= known->second;
}

void FruitlessSearches::Remember(std::uint64_t other, double below) {
  const auto known = std::ranges::find(searches_, other, &std::pair<std::uint64_t, double>::first);
  if (known == searches_.end()) {
    searches_.emplace_back(other, below);
  } else {
    known->second = std::max(known->second, below);
  }
}

Params Facet::ParamsAt(const Weights& weights) const {
  Params result{};
  for (int i = 0; i < simplex.size; ++i) {
    result[0] += weights[i] * params[i][0];
    result[1] += weights[i] * params[i][1];
  }
  return result;
}

Facetting::Facetting(Carrier carrier) : id_(NextId()), carrier_(std::move(carrier)) {
  const Sampler sampler(carrier_);
  if (carrier_.Dimension() == 0) {
    Add(FacetThrough(sampler, {Params{}}));
    return;
  }
  // Of a curve, the stretches that the cuts judged are those of its segments.
  std::vector<std::optional<Stretch>> stretches;
  const std::vector<double> us = FlatCuts(sampler, 0, &stretches);
  if (carrier_.Dimension() == 1) {
    facets_.reserve(us.size() - 1);
    for (std::size_t i = 1; i < us.size(); ++i) {
      const std::optional<Stretch> judged = i <= stretches.size() ? stretches[i - 1] : std::nullopt;
      AddSegment(sampler, us[i - 1], us[i], judged);
    }
    return;
  }
  const std::vector<double> vs = FlatCuts(sampler, 1);
  facets_.reserve(2 * (us.size() - 1) * (vs.size() - 1));
  const CutGrid grid(sampler, us, vs);
  for (std::size_t i = 1; i < us.size(); ++i) {
    for (std::size_t j = 1; j < vs.size(); ++j) {
      AddQuad(sampler, {us[i - 1], vs[j - 1]}, {us[i], vs[j]},
              {grid.At(i - 1, j - 1), grid.At(i, j - 1), grid.At(i - 1, j), grid.At(i, j)},
              {grid.AlongU(i, j - 1), grid.AlongV(i, j), grid.AlongV(i - 1, j), grid.AlongU(i, j)});
    }
  }
}

Facetting::Facetting(const Facetting& elsewhere, const gp_Trsf& motion, Carrier carrier)
    : id_(NextId()), carrier_(std::move(carrier)), kinks_(elsewhere.Kinks()) {
  facets_.reserve(elsewhere.facets_.size());
  for (Facet facet : elsewhere.facets_) {
    // The share of a sag that rounding adds depends on the place; the rest moves with the facet.
    facet.sag = std::max(facet.sag - RoundingNear(facet.simplex.corners[0]), 0.0);
    for (int i = 0; i < facet.simplex.size; ++i) motion.Transforms(facet.simplex.corners[i]);
    Add(facet);
  }
}

const std::array<std::vector<double>, 2>& Facetting::Kinks() const {
  if (!kinks_) kinks_ = {carrier_.Breaks(0, GeomAbs_C1), carrier_.Breaks(1, GeomAbs_C1)};
  return *kinks_;
}

Slider Facetting::SliderOn(const Facet& facet, const Weights& start) const {
  const double share = 1.0 / facet.simplex.size;
  const Params centre = facet.ParamsAt({share, share, share});
  ParamBox range = carrier_.Limits();
  for (int direction = 0; direction < carrier_.Dimension(); ++direction) {
    const std::vector<double>& kinks = Kinks()[direction];
    const double clearance = kKinkClearance * (kinks.back() - kinks.front());
    const auto above = std::upper_bound(kinks.begin() + 1, kinks.end() - 1, centre[direction]);
    if (above - 1 != kinks.begin()) range.low[direction] = *(above - 1) + clearance;
    if (above + 1 != kinks.end()) range.high[direction] = *above - clearance;
  }
  return {&carrier_, range, facet.ParamsAt(start)};
}

void Facetting::AddSegment(const Sampler& sampler, double from, double to,
                           const std::optional<Stretch>& stretch) {
  // The stretch judged by the cuts was sampled at the segment's ends already.
  const Stretch judged = stretch ? *stretch : StretchOf(sampler, {from, 0.0}, {to, 0.0});
  Facet segment;
  segment.simplex = {2, {judged.ends[0], judged.ends[1]}};
  segment.params[0] = {from, 0.0};
  segment.params[1] = {to, 0.0};
  segment.sag = kSagSafety * judged.sag;
  Add(segment);
}

void Facetting::AddQuad(const Sampler& sampler, const Params& low, const Params& high,
                        const QuadCorners& values, const QuadSides& sides) {
  std::array<Facet, 2> triangles{
      QuadTriangle(low, {high[0], low[1]}, high, {values[0], values[1], values[3]}),
      QuadTriangle(low, {low[0], high[1]}, high, {values[0], values[2], values[3]})};
  const gp_XYZ diagonalMiddle = sampler.Value(Middle(low, high));
  for (std::size_t k = 0; k < triangles.size(); ++k) {
    triangles[k].sag = kSagSafety * TriangleSag(sampler, triangles[k], diagonalMiddle,
                                                {sides[2 * k], sides[2 * k + 1]});
    Add(triangles[k]);
  }
}

BoxTree& Facetting::GetTree() {
  if (!tree_) {
    tree_.emplace();
    for (std::size_t i = 0; i < facets_.size(); ++i) {
      const auto [low, high] = BoundsOf(facets_[i]);
      tree_->Add(static_cast<int>(i), low, high);
    }
  }
  return *tree_;
}

void Facetting::Add(const Facet& facet) {
  Facet& added = facets_.emplace_back(facet);
  // Far from the origin the corners, and the samples of the sag, are only as good as rounding.
  added.sag += RoundingNear(added.simplex.corners[0]);
  const auto [low, high] = BoundsOf(added);
  box_.Update(low.X(), low.Y(), low.Z(), high.X(), high.Y(), high.Z());
}

}  // namespace search
