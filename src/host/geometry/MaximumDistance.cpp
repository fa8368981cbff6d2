/*
 * Finds the point of the second body that lies farthest from the first, where the distance of a
 * point is that to its nearest point on the first. The second body is tessellated, each sample is
 * measured, and the longest few, with the hint if there is one, are improved by climbing in ever
 * smaller steps. The longest result wins. The search is one-sided, so swapping the bodies can
 * change the answer.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "Flat.h"
#include "Kernel.h"
#include "ZORDistanceOperators.h"
#include "ZORTessellate.h"
#include "search/NearestGap.h"

namespace {

// A body with a diagonal of 300 is sampled at a step of 10, which is also the first step of the
// climb.
constexpr double kSamplesAlongDiagonal = 30.0;
constexpr std::size_t kClimbCount = 4;
constexpr int kMaxClimbSteps = 200;
constexpr double kFinestStep = 1e-6;

struct SampleStore : ZORTessStore {
  void StoreVertex(const ZORMathPoint& point) override { samples.push_back(point); }
  void StoreEdge(std::span<const ZORMathPoint> points) override { StoreFace(points); }
  void StoreFace(std::span<const ZORMathPoint> points) override {
    samples.insert(samples.end(), points.begin(), points.end());
  }

  std::vector<ZORMathPoint> samples;
};

std::vector<ZORMathPoint> SamplesOf(const ZORBody& body, double step) {
  ZORTessellate tessellation(kernel::MakeBody(kernel::ShapeOf(body)), {.sag = step, .step = step});
  tessellation.Run();
  SampleStore store;
  tessellation.GetVertices(store);
  tessellation.GetEdges(store);
  tessellation.GetFaces(store);
  return std::move(store.samples);
}

ZORMathPoint NearestOn(search::ShapeIndex& shape, const ZORMathPoint& point) {
  const std::optional<search::Gap> gap = search::NearestGap(shape, kernel::ToKernel(point).XYZ());
  if (!gap) throw ZORError("cannot measure a distance to an empty body");
  return kernel::ToPoint(gap->feet[0].point);
}

class FarthestSearch {
 public:
  // Only the first body may be infinite here, and it is cut down to a piece near the second.
  FarthestSearch(const ZORBody& first, const ZORBody& second)
      : first_(kernel::ShapeNear(first, second)), second_(kernel::ShapeOf(second)) {}

  ZORMaximumDistance From(const ZORMathPoint& onSecond) {
    const ZORMathPoint onFirst = NearestOn(first_, onSecond);
    return {onFirst.DistanceTo(onSecond), onFirst, onSecond, {}};
  }

  // Pulls the point back onto the second body, so a step that leaves it still gives a valid
  // candidate.
  ZORMaximumDistance FromNear(const ZORMathPoint& point) { return From(NearestOn(second_, point)); }

  // The distance has ridges where the nearest point jumps, so this tries steps instead of slopes.
  ZORMaximumDistance Climb(ZORMaximumDistance best, double step) {
    for (int i = 0; i < kMaxClimbSteps && step > kFinestStep; ++i) {
      const ZORMaximumDistance start = best;
      const ZORMathVector away = (start.onSecond - start.onFirst).Normalized();
      for (const ZORMathVector& direction :
           {away, ZORMathI, -ZORMathI, ZORMathJ, -ZORMathJ, ZORMathK, -ZORMathK}) {
        // Each trial starts from the same point, not from the best so far, so a round makes at
        // most one of the seven moves.
        const ZORMaximumDistance trial = FromNear(start.onSecond + direction * step);
        // The margin keeps rounding noise from passing for progress.
        if (trial.distance > best.distance + kCoincidenceTolerance) best = trial;
      }
      // A round that gains nothing, or whose move mostly falls back to the start, halves the step.
      // From 10 it takes 24 halvings to get below the finest step.
      if (best.onSecond.DistanceTo(start.onSecond) < step / 4) step /= 2;
    }
    return best;
  }

 private:
  search::ShapeIndex first_;
  search::ShapeIndex second_;
};

}  // namespace

ZORMaximumDistance ZORCreateDistanceMaxTopo(const ZORBody& first, const ZORBody& second,
                                            const std::optional<ZORMathPoint>& hint) {
  // The distance to an unbounded body has no maximum, so the answer is zero with a diagnosis, not
  // an exception.
  if (second.IsInfinite()) return {0.0, {}, {}, {std::string(kUnboundedMaximumDiagnosis)}};
  return kernel::Call("measure the maximum distance", [&] {
    const double step =
        std::max(second.GetBoundingBox().Diagonal() / kSamplesAlongDiagonal, kModelResolution);
    FarthestSearch search(first, second);
    std::vector<ZORMaximumDistance> starts;
    for (const ZORMathPoint& sample : SamplesOf(second, step))
      starts.push_back(search.From(sample));
    if (starts.empty()) throw ZORError("cannot measure a distance to an empty body");
    // A stable sort keeps equal samples in their order, so the choice of starts does not vary.
    std::ranges::stable_sort(starts, std::greater(), &ZORMaximumDistance::distance);
    starts.resize(std::min(starts.size(), kClimbCount));
    // Added after the cut, so the hint is climbed even when its distance is short.
    if (hint) starts.push_back(search.FromNear(*hint));
    for (ZORMaximumDistance& start : starts) start = search.Climb(start, step);
    // Among equal distances the first wins, so a sampled start goes before the hint.
    return *std::ranges::max_element(starts, {}, &ZORMaximumDistance::distance);
  });
}
