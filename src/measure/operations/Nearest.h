#pragma once

#include <optional>
#include <utility>

// A larger distance is no result, in millimetres.
inline constexpr double kLargestDistance = 1e10;

// Keeps the nearest of the pairs offered to it, and the first among equal ones. A `Pair` has a
// member `distance`.
template <class Pair>
class Nearest {
 public:
  bool WouldTake(double distance) const { return !best_ || distance < best_->distance; }

  // A pair that could not be measured is passed over.
  void Offer(std::optional<Pair> pair) {
    if (pair && WouldTake(pair->distance)) best_ = std::move(pair);
  }

  const std::optional<Pair>& Best() const { return best_; }
  // The same, but none beyond `kLargestDistance`.
  std::optional<Pair> Accepted() const {
    return best_ && best_->distance <= kLargestDistance ? best_ : std::nullopt;
  }

 private:
  std::optional<Pair> best_;
};
