#pragma once

#include <optional>
#include <string>
#include <string_view>

// A path in a folder that is empty when a test starts and gone when it ends. The user's settings
// lie in that folder too, so every test starts without any.
std::string ScratchPath(std::string_view name);
// A path below the root of the repository, such as "examples/assembly.step".
std::string SourcePath(std::string_view relativePath);
// The built program.
std::string ProgramPath();

// Sets an environment switch until the scope is left.
class ScopedSwitch {
 public:
  explicit ScopedSwitch(std::string name, const std::string& value = "1");
  ScopedSwitch(const ScopedSwitch&) = delete;
  ScopedSwitch& operator=(const ScopedSwitch&) = delete;
  ~ScopedSwitch();

 private:
  std::string name_;
  std::optional<std::string> earlier_;
};
