/*
 * Finds the tests' paths and switches environment variables for a scope.
 */
#include "TestEnvironment.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "ZORSystem.h"

namespace fs = std::filesystem;

std::string ScratchPath(std::string_view name) {
  // The process id keeps test processes that run at once out of each other's folders.
  static const fs::path folder =
      fs::temp_directory_path() / ("torrimex-test-" + std::to_string(getpid()));
  return (folder / name).string();
}

std::string SourcePath(std::string_view relativePath) {
  return (fs::canonical(ResourcePath(".")).parent_path() / relativePath).string();
}

std::string ProgramPath() {
  return (fs::read_symlink("/proc/self/exe").parent_path() / "torrimex").string();
}

ScopedSwitch::ScopedSwitch(std::string name, const std::string& value) : name_(std::move(name)) {
  // Read before the next call overwrites it; null leaves earlier_ empty, so the destructor passes
  // null back, not an empty text.
  if (const char* earlier = ZORGetEnv(name_.c_str())) earlier_ = earlier;
  ZORSetEnv(name_.c_str(), value.c_str());
}

ScopedSwitch::~ScopedSwitch() { ZORSetEnv(name_.c_str(), earlier_ ? earlier_->c_str() : nullptr); }
