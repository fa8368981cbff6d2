#pragma once

#include <chrono>
#include <functional>
#include <string>

// What came back from work done in a child process.
struct ChildOutcome {
  enum class End { Finished, Crashed, TimedOut, NotStarted };
  End end = End::NotStarted;
  std::string output;  // complete only when the child finished
};

// Runs `work` in a forked child, so that neither a crash nor a hang in it can harm the caller. The
// child prints nothing and is killed at the time limit. `onWait` is called about once a second
// with the seconds elapsed.
ChildOutcome RunInChild(const std::function<std::string()>& work, std::chrono::milliseconds limit,
                        const std::function<void(int)>& onWait);
