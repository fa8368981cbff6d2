/*
 * Keeps the real standard output on a private descriptor for results, and sends whatever else is
 * written to stdout to standard error until the object is destroyed.
 */
#include "ResultOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Refusal.h"

ResultOutput::ResultOutput() : file_(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)) {
  // Text still buffered belongs to the old target, so it is flushed before the descriptor changes;
  // the destructor does the same before it switches back.
  std::fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

ResultOutput::~ResultOutput() {
  std::fflush(stdout);
  dup2(file_, STDOUT_FILENO);
  close(file_);
}

void ResultOutput::Print(std::string_view text) const {
  if (dprintf(file_, "%.*s", static_cast<int>(text.size()), text.data()) >= 0) return;
  throw Refusal(ExitStatus::NoResult, std::string("standard output: ") + std::strerror(errno));
}
