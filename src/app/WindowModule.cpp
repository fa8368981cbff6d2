#include "WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "Refusal.h"

namespace fs = std::filesystem;

namespace {

// The module's place is fixed when the program is built, relative to the program's own file, so
// that no setting or argument can choose which code is loaded.
fs::path ModulePath() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error)
    throw Refusal(ExitStatus::NoResult, "cannot find the program's own file: " + error.message());
  return program.parent_path() / TORRIMEX_WINDOW_MODULE;
}

// The loader's reason names the file already.
[[noreturn]] void RefuseModule(const fs::path& path, const char* reason) {
  throw Refusal(ExitStatus::NoResult, std::string("cannot load the window's module: ") +
                                          (reason != nullptr ? reason : path.c_str()));
}

const WindowEntries& Load() {
  const fs::path path = ModulePath();
  // Kept loaded for the rest of the process: Qt's objects outlive any one call.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) RefuseModule(path, dlerror());
  using Entries = const WindowEntries* (*)();
  auto entries = reinterpret_cast<Entries>(dlsym(module, kWindowEntriesSymbol));
  if (entries == nullptr) RefuseModule(path, dlerror());
  return *entries();
}

}  // namespace

const WindowEntries& LoadWindowModule() {
  static const WindowEntries& entries = Load();
  return entries;
}
