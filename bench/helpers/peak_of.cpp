// Runs a program to its end and prints its time and its peak memory, or that of the largest child
// that it waited for: "SECONDS KILOBYTES". A started program takes the peak of the process that
// starts it as its own first peak, so a large bench does not start its programs itself: this
// small one does.
//
// usage: helper_peak_of PROGRAM ARGUMENTS...     (the program's own output is thrown away)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) return EXIT_FAILURE;
  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t program = 0;
  if (posix_spawn(&program, argv[1], &actions, nullptr, argv + 1, environ) != 0)
    return EXIT_FAILURE;
  int status = 0;
  rusage usage{};
  if (wait4(program, &status, 0, &usage) != program) return EXIT_FAILURE;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return EXIT_FAILURE;
  std::printf("%.6f %ld\n", seconds, usage.ru_maxrss);
  return EXIT_SUCCESS;
}
