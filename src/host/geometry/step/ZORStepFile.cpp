#include "ZORStepFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "ChildProcess.h"
#include "StepFileBytes.h"
#include "StepTranslation.h"
#include "ZORError.h"

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kLeastTimeLimit{10'000};
constexpr std::uintmax_t kBytesPerFurtherMillisecond = 50;  // 20 s for each megabyte

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  throw ZORError(path + ": " + reason);
}

std::uintmax_t SizeOfReadableFile(const std::string& path) {
  if (access(path.c_str(), R_OK) != 0) Refuse(path, std::strerror(errno));
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure) Refuse(path, failure.message());
  if (size == 0) Refuse(path, "is empty");
  return size;
}

}  // namespace

ZORStepFile ReadStepFile(const std::string& path, const ZORStepOptions& options) {
  const milliseconds allowance(SizeOfReadableFile(path) / kBytesPerFurtherMillisecond);
  const milliseconds limit = options.timeLimit.value_or(kLeastTimeLimit + allowance);
  const ChildOutcome outcome = RunInChild([&] { return BytesOfStepFile(TranslateStepFile(path)); },
                                          limit, options.onProgress);
  switch (outcome.end) {
    case ChildOutcome::End::NotStarted:
      Refuse(path, "no process could be started to read it");
    case ChildOutcome::End::Crashed:
      Refuse(path, "is damaged: the STEP reader failed on it");
    case ChildOutcome::End::TimedOut:
      Refuse(path, "could not be read within " + std::to_string(limit.count() / 1000) +
                       " s; it is probably damaged");
    case ChildOutcome::End::Finished:
      break;
  }
  ZORStepFile file = StepFileOfBytes(outcome.output);
  if (file.roots.empty()) Refuse(path, file.warning);
  if (!file.warning.empty()) file.warning = path + ": " + file.warning;
  return file;
}
