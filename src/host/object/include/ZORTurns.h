#pragma once

#include <cstddef>
#include <functional>

// Runs `take(turn)` for each turn from 0 to `turns` - 1 on up to `threads` threads, this one among
// them, each thread taking the next turn as it comes free. The first failure ends the turns not yet
// taken and is thrown here once every thread has stopped.
void TakeTurns(std::size_t turns, std::size_t threads,
               const std::function<void(std::size_t)>& take);
