#pragma once

// The values that a stored measure can hold, as its writers write them: what lies outside was not
// measured, and is refused where measures are read from a file.

#include <limits>
#include <string_view>

struct ZORValueRange {
  double lowest;
  double highest;
  // What a value out of range is not, in words that end a message: "is no length, …".
  std::string_view noun;

  constexpr bool Holds(double value) const { return value >= lowest && value <= highest; }
};

namespace measure_range {

inline constexpr double kHighest = std::numeric_limits<double>::max();
// Every road squares the lengths that it measures, so none is measured whose square is not finite:
// this is the largest double whose square is. A part moved that far away is still measured.
inline constexpr double kLongestLength = 1.3407807929942596e154;
inline constexpr double kFullTurn = 360;

inline constexpr ZORValueRange kAnyNumber{-kHighest, kHighest, "number"};
inline constexpr ZORValueRange kLength{0, kLongestLength, "length, from 0 to 1.34e154 mm"};
inline constexpr ZORValueRange kArea{0, kHighest, "area, 0 or more"};
inline constexpr ZORValueRange kVolume{0, kHighest, "volume, 0 or more"};
inline constexpr ZORValueRange kAngle{0, kFullTurn, "angle, from 0 to 360 degrees"};

}  // namespace measure_range
