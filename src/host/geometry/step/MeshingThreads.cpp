#include "MeshingThreads.h"

#include <algorithm>
#include <numeric>
#include <thread>

#include "ZORTurns.h"

namespace {

// Meshing is most of the work after reading, and each body is meshed on its own.
constexpr std::size_t kMostMeshThreads = 4;
// A body is heavy when its shape is at least half of what falls to each thread, by bytes.
constexpr std::size_t kHeavyShareDivisor = 2;

}  // namespace

void MeshOnThreads(const std::vector<std::size_t>& sizes,
                   const std::function<void(std::size_t body, MeshThreads threads)>& each) {
  const std::size_t threadCount =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostMeshThreads);
  const std::size_t bytes = std::accumulate(sizes.begin(), sizes.end(), std::size_t{0});
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_sort(order, std::ranges::greater(), [&](std::size_t i) { return sizes[i]; });
  const auto threadsFor = [&](std::size_t body) {
    const bool isHeavy =
        sizes.size() < threadCount || sizes[body] * threadCount * kHeavyShareDivisor >= bytes;
    return isHeavy ? MeshThreads::Many : MeshThreads::One;
  };

  TakeTurns(order.size(), threadCount,
            [&](std::size_t turn) { each(order[turn], threadsFor(order[turn])); });
}
