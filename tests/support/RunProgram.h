#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "TestEnvironment.h"
#include "ZORSystem.h"

struct ProgramRun {
  int status = -1;  // stays so when the program was killed
  std::string output;
  std::string errors;
};

// Far beyond what any run of the program in a test takes, under the sanitizers too. It guards
// against a hang, which would otherwise show only as the time-out of the whole test, unexplained.
inline constexpr std::chrono::seconds kProgramTimeLimit{240};

// Runs the built program in the scratch folder. `arguments` pass through the shell. A program
// that runs past `limit` is ended, with every process that it started, and the test fails with
// what it printed.
inline ProgramRun RunProgram(const std::string& arguments,
                             std::chrono::milliseconds limit = kProgramTimeLimit) {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::milliseconds kLongestPause{20};
  std::string command = "cd '" + ScratchPath("") + "' && exec '" + ProgramPath() + "' " +
                        arguments + " >stdout 2>stderr";
  std::string shell = "sh";
  std::string option = "-c";
  char* words[] = {shell.data(), option.data(), command.data(), nullptr};
  // In a process group of its own, so that the processes that it starts end with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  pid_t program = -1;
  const int failure = posix_spawn(&program, "/bin/sh", nullptr, &attributes, words, environ);
  posix_spawnattr_destroy(&attributes);
  if (failure != 0) {
    ADD_FAILURE() << "cannot start torrimex " << arguments;
    return {};
  }

  const Clock::time_point deadline = Clock::now() + limit;
  std::chrono::milliseconds pause{1};
  int status = 0;
  bool ended = false;
  for (pid_t waited = 0; waited != program;) {
    waited = waitpid(program, &status, ended ? 0 : WNOHANG);
    if (waited < 0 && errno != EINTR) {
      // Without the program's status, a run must not pass for a sound one.
      ADD_FAILURE() << "cannot wait for torrimex " << arguments;
      return {};
    }
    if (waited != 0) continue;
    if (Clock::now() >= deadline) {
      kill(-program, SIGKILL);
      ended = true;
    } else {
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, kLongestPause);
    }
  }
  ProgramRun run{WIFEXITED(status) && !ended ? WEXITSTATUS(status) : -1,
                 ReadWholeFile(ScratchPath("stdout")), ReadWholeFile(ScratchPath("stderr"))};
  if (ended) {
    ADD_FAILURE() << "torrimex " << arguments << " ran longer than "
                  << std::chrono::duration<double>(limit).count()
                  << " s and was ended. Its standard output:\n"
                  << run.output << "\nIts standard error:\n"
                  << run.errors;
  }
  return run;
}
