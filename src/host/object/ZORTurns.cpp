#include "ZORTurns.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

void TakeTurns(std::size_t turns, std::size_t threads,
               const std::function<void(std::size_t)>& take) {
  std::atomic<std::size_t> next = 0;
  std::mutex failureLock;
  std::exception_ptr failure;
  const auto work = [&] {
    try {
      for (std::size_t turn = next++; turn < turns; turn = next++) take(turn);
    } catch (...) {
      const std::scoped_lock lock(failureLock);
      if (!failure) failure = std::current_exception();
      next = turns;
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < std::min(threads, turns); ++i) helpers.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
}
