#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <new>
#include <string_view>

#include "ZORSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kWaitSlice{250};
// A child that gets less than this share of a processor, or none, is charged with it all the same.
constexpr int kLeastShareDivisor = 6;
constexpr std::size_t kReadBlock = 65536;
// The children together may take this share of the machine's memory.
constexpr std::size_t kMachineMemoryDivisor = 2;

// The progress that parent and child share; gone with the parent's handle.
class SharedProgress {
 public:
  SharedProgress()
      : place_(mmap(nullptr, sizeof(ChildProgress), PROT_READ | PROT_WRITE,
                    MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
    if (place_ != MAP_FAILED) progress_ = new (place_) ChildProgress();
  }
  SharedProgress(const SharedProgress&) = delete;
  SharedProgress& operator=(const SharedProgress&) = delete;
  ~SharedProgress() {
    if (place_ != MAP_FAILED) munmap(place_, sizeof(ChildProgress));
  }

  ChildProgress* Get() const { return progress_; }

 private:
  void* place_;
  ChildProgress* progress_ = nullptr;
};

// A crash is an expected end here: it leaves no message and no core file, and no signal handler
// of the parent's takes it for the parent's own.
void Silence() {
  for (const int deadly : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(deadly, SIG_DFL);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  dup2(nowhere, STDERR_FILENO);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
}

// Each piece travels as its length and its bytes, and is let go once written.
bool WriteAnswer(int pipe, ChildAnswer answer) {
  for (std::string& piece : answer) {
    const std::uint64_t length = piece.size();
    const std::string_view header(reinterpret_cast<const char*>(&length), sizeof length);
    if (!WriteAll(pipe, header) || !WriteAll(pipe, piece)) return false;
    std::string().swap(piece);
  }
  return true;
}

// Ends with `_exit`: the parent's buffers and exit handlers are not the child's to run.
[[noreturn]] void BeChild(const std::function<ChildAnswer(ChildProgress&)>& work,
                          ChildProgress& progress, int pipe) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Silence();
  try {
    _exit(WriteAnswer(pipe, work(progress)) ? EXIT_SUCCESS : EXIT_FAILURE);
  } catch (...) {
    _exit(EXIT_FAILURE);
  }
}

// Gathers the pieces of an answer as its bytes arrive.
class AnswerReader {
 public:
  void Take(std::string_view bytes) {
    while (!bytes.empty()) {
      if (header_.size() < sizeof(std::uint64_t)) {
        const std::size_t count = std::min(bytes.size(), sizeof(std::uint64_t) - header_.size());
        header_.append(bytes.substr(0, count));
        bytes.remove_prefix(count);
        if (header_.size() == sizeof(std::uint64_t))
          std::memcpy(&left_, header_.data(), sizeof left_);
      } else {
        const std::size_t count = std::min<std::uint64_t>(bytes.size(), left_);
        piece_.append(bytes.substr(0, count));
        bytes.remove_prefix(count);
        left_ -= count;
      }
      if (header_.size() == sizeof(std::uint64_t) && left_ == 0) {
        answer_.push_back(std::move(piece_));
        piece_.clear();
        header_.clear();
      }
    }
  }

  // Whether the bytes so far end with a whole piece.
  bool IsWhole() const { return header_.empty(); }
  ChildAnswer Answer() && { return std::move(answer_); }

 private:
  std::string header_;
  std::uint64_t left_ = 0;
  std::string piece_;
  ChildAnswer answer_;
};

// The time that the child had to work in, so that a busy machine does not fail a sound file.
milliseconds ChargedTime(pid_t child, milliseconds elapsed) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(child, &clock) != 0 || clock_gettime(clock, &used) != 0) return elapsed;
  const auto working = std::chrono::ceil<milliseconds>(std::chrono::seconds(used.tv_sec) +
                                                       std::chrono::nanoseconds(used.tv_nsec));
  return std::clamp(working, elapsed / kLeastShareDivisor, elapsed);
}

// The memory that a process has in use; 0 when it cannot be told.
std::size_t ResidentBytes(pid_t process) {
  std::ifstream statm("/proc/" + std::to_string(process) + "/statm");
  std::size_t pages = 0;
  std::size_t resident = 0;
  statm >> pages >> resident;
  return statm ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

// Watches the child's time, progress and memory while it works.
class Watch {
 public:
  Watch(pid_t child, const ChildProgress& progress, const ChildLimits& limits)
      : child_(child), progress_(progress), limits_(limits) {}

  // Finished while the child keeps within its limits.
  ChildOutcome::End Check() {
    const auto elapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - start_);
    charged_ = ChargedTime(child_, elapsed);
    if (const std::uint64_t steps = progress_.Steps(); steps != steps_) {
      steps_ = steps;
      lastStep_ = charged_;
    }
    allowance_ = steps_ == 0 ? limits_.firstStep : progress_.Allowance();
    if (limits_.total && charged_ >= *limits_.total) return ChildOutcome::End::TimedOut;
    if (charged_ - lastStep_ > allowance_) return ChildOutcome::End::Stalled;
    if (limits_.memoryBytes > 0 && ResidentBytes(child_) > inherited_ + limits_.memoryBytes)
      return ChildOutcome::End::OutOfMemory;
    return ChildOutcome::End::Finished;
  }

  milliseconds Elapsed() const {
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start_);
  }
  milliseconds Charged() const { return charged_; }
  std::uint64_t Steps() const { return steps_; }
  milliseconds Allowance() const { return allowance_; }

 private:
  pid_t child_;
  const ChildProgress& progress_;
  const ChildLimits& limits_;
  // The child starts with the parent's pages, which it shares until it writes them.
  std::size_t inherited_ = ResidentBytes(getpid());
  Clock::time_point start_ = Clock::now();
  milliseconds charged_{0};
  milliseconds lastStep_{0};
  milliseconds allowance_{0};
  std::uint64_t steps_ = 0;
};

// Finished when the child closed the pipe within its limits, else the limit that it passed.
ChildOutcome::End ReadUntilClosed(Watch& watch, int pipe, const std::function<void(int)>& onWait,
                                  AnswerReader& answer) {
  std::array<char, kReadBlock> block{};
  int secondsTold = 0;
  for (;;) {
    if (const ChildOutcome::End end = watch.Check(); end != ChildOutcome::End::Finished) return end;
    if (watch.Elapsed() >= std::chrono::seconds(secondsTold + 1) && onWait) onWait(++secondsTold);
    pollfd waiting{pipe, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(kWaitSlice.count())) <= 0) continue;
    const ssize_t count = read(pipe, block.data(), block.size());
    if (count == 0) return ChildOutcome::End::Finished;
    if (count > 0) answer.Take({block.data(), static_cast<std::size_t>(count)});
  }
}

bool EndedWell(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

ChildOutcome RunInChild(const std::function<ChildAnswer(ChildProgress&)>& work,
                        const ChildLimits& limits, const std::function<void(int)>& onWait) {
  ChildOutcome outcome;
  const SharedProgress shared;
  std::array<int, 2> ends{};
  if (shared.Get() == nullptr || pipe2(ends.data(), O_CLOEXEC) != 0) return outcome;
  const auto [readEnd, writeEnd] = ends;

  const pid_t child = fork();
  if (child == 0) BeChild(work, *shared.Get(), writeEnd);
  close(writeEnd);
  if (child > 0) {
    Watch watch(child, *shared.Get(), limits);
    AnswerReader answer;
    ChildOutcome::End end = ChildOutcome::End::NotStarted;
    try {
      end = ReadUntilClosed(watch, readEnd, onWait, answer);
    } catch (...) {
      // `onWait` gave up the work, as a user who cancels a reading does: the child goes with it.
      kill(child, SIGKILL);
      EndedWell(child);
      close(readEnd);
      throw;
    }
    if (end != ChildOutcome::End::Finished) kill(child, SIGKILL);
    const bool endedWell = EndedWell(child) && answer.IsWhole();
    outcome.end =
        end == ChildOutcome::End::Finished && !endedWell ? ChildOutcome::End::Crashed : end;
    if (outcome.end == ChildOutcome::End::Finished) outcome.answer = std::move(answer).Answer();
    outcome.steps = shared.Get()->Steps();
    outcome.spent = watch.Charged();
    outcome.allowance = watch.Allowance();
  }
  close(readEnd);
  return outcome;
}

std::size_t MostChildMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) /
         kMachineMemoryDivisor;
}
