#include "ZORSystem.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "ZORError.h"
#include "ZORScope.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadChunk = 1 << 16;
constexpr mode_t kNewFileMode = 0666;

[[noreturn]] void ThrowFileError(const std::string& action, const std::string& path) {
  const std::string reason = std::generic_category().message(errno);
  throw ZORError("cannot " + action + " " + path + ": " + reason);
}

// The resources lie beside the folder of the binary that holds this code: a library or a program.
fs::path FindResourceDirectory() {
  const fs::path fromBinary = "../share/torrimex";
  std::error_code error;
  Dl_info library{};
  if (dladdr(reinterpret_cast<void*>(&ResourcePath), &library) != 0) {
    fs::path found = fs::canonical(fs::path(library.dli_fname).parent_path() / fromBinary, error);
    if (!error) return found;
  }
  return fs::read_symlink("/proc/self/exe", error).parent_path() / fromBinary;
}

void RequireRegular(const struct stat& status, const std::string& path) {
  if (S_ISREG(status.st_mode)) return;
  const char* kind = S_ISDIR(status.st_mode)    ? "a directory"
                     : S_ISFIFO(status.st_mode) ? "a pipe"
                     : S_ISSOCK(status.st_mode) ? "a socket"
                                                : "a device";
  throw ZORError("cannot read " + path + ": it is " + kind + ", not a regular file");
}

ZORProblemHandler& ProblemHandler() {
  static ZORProblemHandler handler;
  return handler;
}

ZORProblemHandler& OperationProblemHandler() {
  static ZORProblemHandler handler;
  return handler;
}

}  // namespace

const char* ZORGetEnv(const char* name) { return std::getenv(name); }

namespace {
std::atomic<unsigned long> envChanges{0};
}  // namespace

void ZORSetEnv(const char* name, const char* value) {
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
  ++envChanges;
}

unsigned long ZOREnvChanges() { return envChanges.load(); }

std::string ResourcePath(std::string_view relativePath) {
  static const fs::path directory = FindResourceDirectory();
  return (directory / relativePath).string();
}

bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

void RequireRegularFile(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) ThrowFileError("read", path);
  RequireRegular(status, path);
}

std::string ReadWholeFile(const std::string& path, std::size_t mostBytes) {
  // Without waiting: opening a pipe would wait for a writer.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) ThrowFileError("read", path);
  const ScopeExit closeFile([&] { close(file); });
  struct stat status {};
  if (fstat(file, &status) != 0) ThrowFileError("read", path);
  RequireRegular(status, path);
  const auto tooLarge = [&] {
    return ZORError("cannot read " + path + ": it is larger than " + std::to_string(mostBytes) +
                    " bytes, which no such file needs");
  };
  if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) throw tooLarge();

  std::string content;
  std::array<char, kReadChunk> chunk{};
  while (const ssize_t count = read(file, chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) ThrowFileError("read", path);
    if (count > 0) content.append(chunk.data(), count);
    // The file may grow while it is read.
    if (content.size() > mostBytes) throw tooLarge();
  }
  return content;
}

std::string FileBehind(const std::string& path) {
  constexpr int kMostLinks = 40;  // as the kernel follows
  fs::path file = path;
  std::error_code error;
  for (int followed = 0; fs::is_symlink(file, error); ++followed) {
    const fs::path target = fs::read_symlink(file, error);
    if (error || followed == kMostLinks) {
      errno = error ? error.value() : ELOOP;
      ThrowFileError("write", path);
    }
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file.string();
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
  const std::string target = FileBehind(path);
  struct stat earlier {};
  const bool replaces = stat(target.c_str(), &earlier) == 0;
  if (replaces && !S_ISREG(earlier.st_mode)) {
    throw ZORError("cannot write " + path + ": it is not a regular file");
  }

  const std::string draft = target + ".draft" + std::to_string(getpid());
  unlink(draft.c_str());
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (file < 0) ThrowFileError("write", path);
  const ScopeExit cleanUp([&] {
    close(file);
    unlink(draft.c_str());
  });
  if (replaces) fchmod(file, earlier.st_mode & ACCESSPERMS);
  if (!WriteAll(file, content) || fsync(file) != 0 || rename(draft.c_str(), target.c_str()) != 0) {
    ThrowFileError("write", path);
  }
}

void ReportProblem(const std::string& text) {
  if (OperationProblemHandler()) {
    OperationProblemHandler()(text);
  } else {
    ReportProblemAside(text);
  }
}

void ReportProblemAside(const std::string& text) {
  if (ProblemHandler()) {
    ProblemHandler()(text);
  } else {
    std::fprintf(stderr, "torrimex: %s\n", text.c_str());
  }
}

ZORProblemHandler SetProblemHandler(ZORProblemHandler handler) {
  return std::exchange(ProblemHandler(), std::move(handler));
}

ZORProblemHandler SetOperationProblemHandler(ZORProblemHandler handler) {
  return std::exchange(OperationProblemHandler(), std::move(handler));
}
