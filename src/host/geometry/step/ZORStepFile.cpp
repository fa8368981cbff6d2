#include "ZORStepFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "ChildProcess.h"
#include "StepFileBytes.h"
#include "StepTranslation.h"
#include "ZORError.h"
#include "ZORSettingRepository.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Parsing takes time in proportion to the file and reports no progress on the way.
constexpr milliseconds kLeastParsingTime{10'000};
constexpr std::uintmax_t kBytesPerFurtherParsingMillisecond = 50;  // 20 s for each megabyte
// After parsing, the reader reports each entity that it turns into geometry and each body meshed.
constexpr milliseconds kLeastStepTime{10'000};
constexpr std::uintmax_t kBytesPerFurtherStepMillisecond = 200;  // 5 s for each megabyte
// The reader may use this much memory, and more as the file grows.
constexpr std::size_t kLeastMemory = std::size_t{2} << 30;
constexpr std::size_t kMemoryPerFileByte = 200;

constexpr std::string_view kRepository = "Step";
constexpr std::string_view kReadSecondsKey = "ReadSeconds";
constexpr int kDefaultReadSeconds = 3600;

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

// The user's limit on the whole reading; none when it is 0.
std::optional<milliseconds> ReadingTimeLimit(const ZORStepOptions& options) {
  if (options.timeLimit) return options.timeLimit;
  int limit = kDefaultReadSeconds;
  if (const auto* settings = ZORSettingRepository::GetRepository(kRepository))
    settings->ReadSetting(kReadSecondsKey, limit);
  if (limit <= 0) return std::nullopt;
  return seconds(limit);
}

std::string Seconds(milliseconds time) {
  return std::to_string(std::chrono::ceil<seconds>(time).count()) + " s";
}

std::string WhyItEnded(const ChildOutcome& outcome, const ChildLimits& limits) {
  switch (outcome.end) {
    case ChildOutcome::End::NotStarted:
      return "no process could be started to read it";
    case ChildOutcome::End::Crashed:
      return "is damaged: the STEP reader failed on it";
    case ChildOutcome::End::Stalled:
      return "is damaged: the STEP reader made no progress on it in " + Seconds(outcome.allowance);
    case ChildOutcome::End::TimedOut:
      return "took longer to read than the limit of " + Seconds(*limits.total) + "; " +
             std::string(kReadSecondsKey) + " in " + std::string(kRepository) +
             ".settings raises it";
    case ChildOutcome::End::OutOfMemory:
      return "needed more than " + std::to_string(limits.memoryBytes >> 20) +
             " MB of memory to read; it is damaged or too large for this machine";
    case ChildOutcome::End::Finished:
      break;
  }
  return {};
}

StepMeshes MeshesAsked(const ZORStepOptions& options) {
  if (options.meshBodies) return StepMeshes::ToMeasure;
  return options.meshToShow ? StepMeshes::ToShow : StepMeshes::None;
}

// The pieces carry one mesh for each body, whichever was asked.
void KeepMeshesToShow(ZORStepFile& file) {
  for (ZORStepDefinition& definition : file.definitions) {
    for (ZORStepBody& body : definition.bodies) body.meshToShow = std::exchange(body.mesh, {});
  }
}

}  // namespace

ZORStepFile ReadStepFile(const std::string& path, const ZORStepOptions& options) {
  const std::uintmax_t size = SizeOfReadableFile(path);
  const ChildLimits limits{
      .firstStep = kLeastParsingTime + milliseconds(size / kBytesPerFurtherParsingMillisecond),
      .total = ReadingTimeLimit(options),
      .memoryBytes = std::min(MostChildMemory(), kLeastMemory + kMemoryPerFileByte * size)};
  // Once the reader has found faulty entities, a step that takes long is a hang.
  const milliseconds stepTime =
      kLeastStepTime + milliseconds(size / kBytesPerFurtherStepMillisecond);
  ChildOutcome outcome = RunInChild(
      [&](ChildProgress& progress) {
        return TranslateStepFile(path, MeshesAsked(options), [&](bool damaged) {
          progress.Advance(damaged ? kLeastStepTime : stepTime);
        });
      },
      limits, options.onProgress);
  if (outcome.end != ChildOutcome::End::Finished) Refuse(path, WhyItEnded(outcome, limits));
  ZORStepFile file = StepFileOfPieces(std::move(outcome.answer));
  if (MeshesAsked(options) == StepMeshes::ToShow) KeepMeshesToShow(file);
  if (file.roots.empty()) Refuse(path, file.warning);
  if (!file.warning.empty()) file.warning = path + ": " + file.warning;
  return file;
}
