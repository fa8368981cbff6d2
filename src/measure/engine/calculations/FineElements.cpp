#include "FineElements.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "KeptCopies.h"
#include "ZORDistanceOperators.h"
#include "ZORVisManager.h"

namespace {

using Pairs = std::vector<ZORElementPair>;

// With more pairs of cells than this, one measure of their two bodies is quicker at ruling them
// out. A pair that cannot beat the best so far ends at its bounds, while the bodies' measure
// indexes every cell of both and proves their nearest to full accuracy: on nuts side by side it
// costs as much as some fifty pairs, on turned bottles and screw threads more than their dozen.
constexpr std::size_t kFewPairs = 64;

constexpr double kNoReach = std::numeric_limits<double>::infinity();

bool AreSame(const ZORRepPath& one, const ZORRepPath& other) {
  return one.GetReps() == other.GetReps() && one.GetSubElementList() == other.GetSubElementList();
}

// The side narrowed to the element at which `reps` end; the side itself when its own reps end there
// too, or when they lead to no element. Leaf and position must come from the same path.
DistanceOperand Isolate(DistanceOperand side, const ZORRepPath& reps) {
  if (reps.GetLeaf() == side.reps.GetLeaf()) return side;
  const ZORPathElement_var element = GetPathElemFromPathRep(reps);
  if (!GetLeafElement(element)) return side;
  side.selection = element;
  // A part has no unbounded plane, and that of whichever face is nearest cannot stand for it.
  side.extent = ZORExtent::Finite;
  return side;
}

ZORRepPath BodyOf(ZORRepPath element, const DistanceOperand& side) {
  if (element.Size() <= side.reps.Size()) return element;
  element.RemoveRep(element.GetLeaf());
  element.SetSubElementList({});
  return element;
}

class FineElementSearch {
 public:
  FineElementSearch(const ZORMeasureEngineSettings& settings, const DistanceOperand& first,
                    const DistanceOperand& second, ZORFacettedPairing& facetted)
      : settings_(settings), first_(first), second_(second), facetted_(facetted) {}

  std::optional<MeasuredGap> Run(const ZORElementPair& nearest) {
    if (!Try(nearest)) return std::nullopt;
    if (!CanImproveTo(0)) return best_;
    for (const Pairs& rivals : ByBodies(RivalsOf(nearest))) {
      const double least = LeastDistance(rivals);
      for (const ZORElementPair& rival : rivals) {
        if (CanImproveTo(least) && !Try(rival)) return std::nullopt;
      }
    }
    return best_;
  }

 private:
  bool CanImproveTo(double distance) const {
    return !best_ || distance < best_->distance - kNegligible;
  }

  std::optional<MeasuredGap> Measure(const ZORElementPair& pair) {
    return ExactDistance(settings_, IsolatedOnce(first_, pair.element1, firsts_),
                         IsolatedOnce(second_, pair.element2, seconds_), true);
  }

  // Rival pairs share their faces, and finding the element of a path, and its operations and
  // position, is costly.
  using Isolated = std::map<std::pair<std::vector<const ZORRep*>, std::vector<int>>, ExactSide>;

  static const ExactSide& IsolatedOnce(const DistanceOperand& side, const ZORRepPath& reps,
                                       Isolated& known) {
    std::pair key{std::vector<const ZORRep*>(reps.GetReps().begin(), reps.GetReps().end()),
                  reps.GetSubElementList()};
    auto found = known.find(key);
    if (found == known.end()) found = known.emplace(std::move(key), Isolate(side, reps)).first;
    return found->second;
  }

  // False when the pair cannot be measured exactly. A rival matters only where it beats the best
  // so far, so its measure may end as soon as it cannot.
  bool Try(const ZORElementPair& pair) {
    const ZORDistanceWithin within(best_ ? best_->distance : kNoReach);
    const auto gap = Measure(pair);
    if (gap && CanImproveTo(gap->distance)) best_ = gap;
    return gap.has_value();
  }

  Pairs RivalsOf(const ZORElementPair& measured) const {
    Pairs rivals = facetted_.FindElementsWithin(best_->distance);
    std::erase_if(rivals, [&](const ZORElementPair& pair) {
      return AreSame(pair.element1, measured.element1) && AreSame(pair.element2, measured.element2);
    });
    return rivals;
  }

  ZORElementPair BodiesOf(const ZORElementPair& pair) const {
    return {BodyOf(pair.element1, first_), BodyOf(pair.element2, second_)};
  }

  // The groups come in the order of their first pairs, so that no address decides a tie.
  std::vector<Pairs> ByBodies(const Pairs& pairs) const {
    std::vector<Pairs> groups;
    std::map<std::vector<const ZORRep*>, std::size_t> numbers;
    for (const ZORElementPair& pair : pairs) {
      const auto [body1, body2] = BodiesOf(pair);
      std::vector<const ZORRep*> key(body1.GetReps().begin(), body1.GetReps().end());
      key.insert(key.end(), body2.GetReps().begin(), body2.GetReps().end());
      const auto [entry, isNew] = numbers.try_emplace(std::move(key), groups.size());
      if (isNew) groups.emplace_back();
      groups[entry->second].push_back(pair);
    }
    return groups;
  }

  // None of these pairs, which share their two bodies, is nearer than this. Where the bodies come
  // no nearer than the best so far, neither does any of the pairs, nor can it replace that or any
  // later best: so their measure may end as soon as it cannot beat it.
  double LeastDistance(const Pairs& pairs) {
    if (pairs.size() <= kFewPairs || !CanImproveTo(0)) return 0;
    const ZORDistanceWithin within(best_->distance);
    const auto gap = Measure(BodiesOf(pairs.front()));
    return gap ? gap->distance : 0;
  }

  const ZORMeasureEngineSettings& settings_;
  const DistanceOperand& first_;
  const DistanceOperand& second_;
  ZORFacettedPairing& facetted_;
  std::optional<MeasuredGap> best_;
  Isolated firsts_;
  Isolated seconds_;
};

}  // namespace

std::optional<MeasuredGap> DistanceOfFineElements(const ZORMeasureEngineSettings& settings,
                                                  const DistanceOperand& first,
                                                  const DistanceOperand& second,
                                                  const ZORElementPair& nearest,
                                                  ZORFacettedPairing& facetted) {
  // Rival pairs share their faces, and each measure of a pair copies them.
  const KeptCopies copies;
  return FineElementSearch(settings, first, second, facetted).Run(nearest);
}
