#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

// A larger distance is no result, in millimetres.
inline constexpr double kLargestDistance = 1e10;

// Keeps the nearest of the pairs offered to it, and the first among equal ones. A `Pair` has a
// member `distance`.
template <class Pair>
class Nearest {
 public:
  // A pair that could not be measured is passed over.
  void Offer(std::optional<Pair> pair) {
    if (pair && WouldTake(pair->distance)) best_ = std::move(pair);
  }

  // Calls `measure` unless a pair that is at least `bound` apart is too far anyway. When that gives
  // none, the true minimum is unknown until a pair within `bound` turns up.
  template <class Measure>
  void Consider(double bound, Measure measure) {
    if (!WouldTake(bound)) return;
    std::optional<Pair> pair = measure();
    if (!pair) unmeasuredBound_ = std::min(unmeasuredBound_, bound);
    Offer(std::move(pair));
  }

  const std::optional<Pair>& Best() const { return best_; }
  // The same, but none beyond `kLargestDistance` or when the true minimum is unknown.
  std::optional<Pair> Accepted() const {
    return best_ && best_->distance <= std::min(kLargestDistance, unmeasuredBound_) ? best_
                                                                                    : std::nullopt;
  }

 private:
  bool WouldTake(double distance) const { return !best_ || distance < best_->distance; }

  std::optional<Pair> best_;
  double unmeasuredBound_ = std::numeric_limits<double>::infinity();
};
