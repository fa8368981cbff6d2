/*
 * Runs short jobs through RunInChild and checks the outcome that comes back. The first test walks
 * a table in which a job meets one limit, breaks one or crashes, and holds them all to the same
 * time bound. The others cover the pieces of a long answer, memory that the parent already holds,
 * and an exception thrown while the parent waits. Limits and working times are set far enough
 * apart that just one limit can explain an ending.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "step/ChildProcess.h"

namespace {

using std::chrono::milliseconds;
using End = ChildOutcome::End;
using Clock = std::chrono::steady_clock;

// Keeps a processor busy, so that the child's own time passes as fast as the clock's.
void Work(milliseconds time) {
  const Clock::time_point end = Clock::now() + time;
  while (Clock::now() < end) {
  }
}

struct Case {
  const char* what;
  // A plain function pointer, so a job cannot capture: what it needs is static or made inside it.
  ChildAnswer (*work)(ChildProgress&);
  ChildLimits limits;
  End end;
};

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

TEST(ChildProcessTest, EndsTheChildAtTheLimitThatItPasses) {
  const std::vector<Case> cases = {
      {"answers",
       [](ChildProgress&) {
         return ChildAnswer{"answer", "more"};
       },
       {.firstStep = milliseconds(5000)},
       End::Finished},
      {"crashes",
       [](ChildProgress&) {
         std::raise(SIGSEGV);
         return ChildAnswer();
       },
       {.firstStep = milliseconds(5000)},
       End::Crashed},
      {"works long, but on steps that each take less than they may",
       [](ChildProgress& progress) {
         // Twelve steps of 100 ms make 1200 ms, twice the 600 ms of the first step, so the job
         // finishes only if Advance grants further time.
         for (int step = 0; step < 12; ++step) {
           Work(milliseconds(100));
           progress.Advance(milliseconds(600));
         }
         return ChildAnswer{"answer", "more"};
       },
       {.firstStep = milliseconds(600)},
       End::Finished},
      {"gets stuck after a step",
       [](ChildProgress& progress) {
         // The 300 ms must take the place of the first 5000 ms; if those still counted, the run
         // would break the bound of 4 seconds below.
         progress.Advance(milliseconds(300));
         Work(milliseconds(5000));
         return ChildAnswer();
       },
       {.firstStep = milliseconds(5000)},
       End::Stalled},
      {"makes progress beyond the whole time",
       [](ChildProgress& progress) {
         // The steps would take 5000 ms together, but 50 ms is far below the 1000 ms allowed for
         // one, which leaves the total of 600 ms to end the job.
         for (int step = 0; step < 100; ++step) {
           Work(milliseconds(50));
           progress.Advance(milliseconds(1000));
         }
         return ChildAnswer();
       },
       {.firstStep = milliseconds(1000), .total = milliseconds(600)},
       End::TimedOut},
      {"takes more memory than it may",
       [](ChildProgress&) {
         // Filling with ones writes to the whole block, so the memory is really taken: 512 MB
         // against a limit of 128.
         std::vector<char> hoard(512 * kMegabyte, 1);
         // Holds the memory long enough to be noticed, yet for less than the 10 seconds of the
         // step, so the job cannot count as stalled.
         Work(milliseconds(5000));
         return ChildAnswer{std::string(1, hoard.back())};
       },
       {.firstStep = milliseconds(10'000), .memoryBytes = 128 * kMegabyte},
       End::OutOfMemory},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const Clock::time_point start = Clock::now();
    const ChildOutcome outcome = RunInChild(test.work, test.limits, {});
    EXPECT_EQ(outcome.end, test.end);
    const ChildAnswer expected =
        test.end == End::Finished ? ChildAnswer{"answer", "more"} : ChildAnswer();
    EXPECT_EQ(outcome.answer, expected);
    // Below the 5 seconds that the stuck, the stepping and the hoarding jobs would need, so
    // letting one run to its end fails here.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
  }
}

TEST(ChildProcessTest, HandsBackEachPieceAsItWasWhateverItsLength) {
  // Longer than what the parent reads at a time, and of no length at all.
  static const ChildAnswer pieces{"first", std::string(3 * kMegabyte / 2, 'x') + "end", "", "last"};
  // A fault in gathering the pieces leaves the parent waiting for ever; the alarm ends it.
  constexpr unsigned kMostSeconds = 10;
  // The block runs in a process of its own, so the alarm kills that one and not the test run, and
  // its exit code carries the verdict back.
  EXPECT_EXIT(
      {
        alarm(kMostSeconds);
        const ChildOutcome outcome = RunInChild([](ChildProgress&) { return pieces; },
                                                {.firstStep = milliseconds(5000)}, {});
        const bool asGiven = outcome.end == End::Finished && outcome.answer == pieces;
        if (!asGiven) std::fprintf(stderr, "%zu pieces came back\n", outcome.answer.size());
        std::_Exit(asGiven ? EXIT_SUCCESS : EXIT_FAILURE);
      },
      testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(ChildProcessTest, ChargesTheChildOnlyWithTheMemoryThatItTakesBeyondTheParents) {
  // Twice the child's limit, and written before the child starts: counted against the child, it
  // would end the run as OutOfMemory.
  const std::vector<char> parents(256 * kMegabyte, 1);
  const ChildOutcome outcome = RunInChild(
      [](ChildProgress&) {
        Work(milliseconds(600));
        return ChildAnswer{"answer", "more"};
      },
      {.firstStep = milliseconds(5000), .memoryBytes = 128 * kMegabyte}, {});
  EXPECT_EQ(outcome.end, End::Finished);
  EXPECT_EQ(parents.back(), 1);
}

// As when the user cancels a reading: the child goes at once, and leaves no process behind.
TEST(ChildProcessTest, WhatTheWaitThrowsEndsTheChild) {
  // A local type that nothing else throws, so catching it proves that the exception came from the
  // wait.
  struct GivenUp {};
  const Clock::time_point start = Clock::now();
  EXPECT_THROW(RunInChild(
                   [](ChildProgress&) {
                     Work(milliseconds(20'000));
                     return ChildAnswer{"answer"};
                   },
                   {.firstStep = milliseconds(30'000)}, [](int) { throw GivenUp(); }),
               GivenUp);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
  // With WNOHANG, waitpid gives 0 for a child still running and its id for one not yet reaped; -1
  // with ECHILD means that none is left. Clearing errno first keeps an old value from passing.
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
