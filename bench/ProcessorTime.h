#pragma once

#include <ctime>

// Processor time, which other programs and the disk do not disturb.
template <class Work>
double SecondsFor(Work work) {
  const std::clock_t start = std::clock();
  work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}
