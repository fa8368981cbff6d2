#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the child tells the parent while it works. It lies in memory that both share.
class ChildProgress {
 public:
  // One more step is done, and the next may take up to `allowance` of the child's time before the
  // parent takes the child for stuck.
  void Advance(std::chrono::milliseconds allowance) {
    allowance_.store(allowance.count());
    steps_.fetch_add(1);
  }

  std::uint64_t Steps() const { return steps_.load(); }
  std::chrono::milliseconds Allowance() const {
    return std::chrono::milliseconds(allowance_.load());
  }

 private:
  std::atomic<std::uint64_t> steps_{0};
  std::atomic<std::int64_t> allowance_{0};
};

struct ChildLimits {
  // What the first step may take; each later step is given what `ChildProgress::Advance` said.
  std::chrono::milliseconds firstStep{0};
  // What all the work may take, when set.
  std::optional<std::chrono::milliseconds> total;
  // The most memory that the child may take beyond what it inherits from the parent; 0 for no
  // limit.
  std::size_t memoryBytes = 0;
};

// What work in a child hands back, in pieces: each travels and arrives on its own, so that neither
// end needs room for all of it twice over.
using ChildAnswer = std::vector<std::string>;

// What came back from work done in a child process.
struct ChildOutcome {
  enum class End { Finished, Crashed, Stalled, TimedOut, OutOfMemory, NotStarted };
  End end = End::NotStarted;
  ChildAnswer answer;                  // complete only when the child finished
  std::uint64_t steps = 0;             // those that the child had done when it ended
  std::chrono::milliseconds spent{0};  // of the child's time
  // What the step under way when it ended was allowed.
  std::chrono::milliseconds allowance{0};
};

// Runs `work` in a forked child, so that neither a crash nor a hang in it can harm the caller. The
// child prints nothing and is killed at any of the limits. `onWait` is called about once a second
// with the seconds elapsed; what it throws ends the child and passes on.
ChildOutcome RunInChild(const std::function<ChildAnswer(ChildProgress&)>& work,
                        const ChildLimits& limits, const std::function<void(int)>& onWait);

// The most memory that the children are given, whatever their input: a share of the machine's.
std::size_t MostChildMemory();
