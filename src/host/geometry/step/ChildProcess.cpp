#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "ZORSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kWaitSlice{250};
// A child that gets less than this share of a processor, or none, is charged with it all the same.
constexpr int kLeastShareDivisor = 6;
constexpr std::size_t kReadBlock = 65536;

// A crash is an expected end here: it leaves no message and no core file.
void Silence() {
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  dup2(nowhere, STDERR_FILENO);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
}

// Ends with `_exit`: the parent's buffers and exit handlers are not the child's to run.
[[noreturn]] void BeChild(const std::function<std::string()>& work, int pipe) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Silence();
  try {
    _exit(WriteAll(pipe, work()) ? EXIT_SUCCESS : EXIT_FAILURE);
  } catch (...) {
    _exit(EXIT_FAILURE);
  }
}

// The time that the child had to work in, so that a busy machine does not fail a sound file.
milliseconds ChargedTime(pid_t child, milliseconds elapsed) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(child, &clock) != 0 || clock_gettime(clock, &used) != 0) return elapsed;
  const auto working = std::chrono::ceil<milliseconds>(std::chrono::seconds(used.tv_sec) +
                                                       std::chrono::nanoseconds(used.tv_nsec));
  return std::clamp(working, elapsed / kLeastShareDivisor, elapsed);
}

// False when the time limit passed before the child closed the pipe.
bool ReadUntilClosed(pid_t child, int pipe, milliseconds limit,
                     const std::function<void(int)>& onWait, std::string& output) {
  const Clock::time_point start = Clock::now();
  std::array<char, kReadBlock> block{};
  int secondsTold = 0;
  for (milliseconds spent{0}; ChargedTime(child, spent) < limit;
       spent = std::chrono::duration_cast<milliseconds>(Clock::now() - start)) {
    if (spent >= std::chrono::seconds(secondsTold + 1) && onWait) onWait(++secondsTold);
    pollfd waiting{pipe, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(std::min(kWaitSlice, limit).count())) <= 0) continue;
    const ssize_t count = read(pipe, block.data(), block.size());
    if (count == 0) return true;
    if (count > 0) output.append(block.data(), static_cast<std::size_t>(count));
  }
  return false;
}

bool EndedWell(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

ChildOutcome RunInChild(const std::function<std::string()>& work, milliseconds limit,
                        const std::function<void(int)>& onWait) {
  ChildOutcome outcome;
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return outcome;
  const auto [readEnd, writeEnd] = ends;

  const pid_t child = fork();
  if (child == 0) BeChild(work, writeEnd);
  close(writeEnd);
  if (child > 0) {
    const bool inTime = ReadUntilClosed(child, readEnd, limit, onWait, outcome.output);
    if (!inTime) kill(child, SIGKILL);
    outcome.end = EndedWell(child) ? ChildOutcome::End::Finished : ChildOutcome::End::Crashed;
    if (!inTime) outcome.end = ChildOutcome::End::TimedOut;
  }
  close(readEnd);
  return outcome;
}
