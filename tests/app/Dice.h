#pragma once

#include <cstddef>
#include <iterator>
#include <random>

#include "ZORMathVector.h"

// Choices that are the same for the same seed. Within one expression the order of two throws is the
// compiler's, so make one throw in each.
class Dice {
 public:
  explicit Dice(unsigned seed) : generator_(seed) {}

  std::size_t Below(std::size_t count) { return generator_() % count; }
  bool OneIn(std::size_t count) { return Below(count) == 0; }
  template <class Range>
  auto AnyOf(const Range& range) {
    return std::begin(range)[Below(std::size(range))];
  }
  // Whole numbers from `-reach` to `reach`, so that elements often touch or coincide.
  double Number(int reach) { return static_cast<double>(Below(2 * reach + 1)) - reach; }
  ZORMathVector Vector(int reach) { return {Number(reach), Number(reach), Number(reach)}; }

 private:
  std::mt19937 generator_;
};
