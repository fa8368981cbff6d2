#include "ModelFile.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "Refusal.h"
#include "ZORError.h"
#include "ZORModelProduct.h"
#include "ZORPlot.h"
#include "ZORPlotterFile.h"
#include "ZORStepImport.h"
#include "ZORSystem.h"

namespace {

constexpr int kFirstProgressSecond = 2;
constexpr int kProgressInterval = 5;
constexpr std::uintmax_t kLargeFileBytes = 1'000'000;

// A small file is slow only when it is damaged, and then a script should get one line: the refusal.
bool WantsProgress(const std::string& path) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  return isatty(STDERR_FILENO) != 0 || (!failure && size >= kLargeFileBytes);
}

void AppendInstances(const ZORModelProduct& father, const std::string& prefix, std::string& lines) {
  for (const ZORModelProduct* product : father.GetChildProducts()) {
    const std::string path = prefix + product->GetAlias();
    if (product->GetChildrenCount() == 0) lines += path + '\n';
    AppendInstances(*product, path + '/', lines);
  }
}

}  // namespace

ZORDocument_var OpenModel(const std::string& path) {
  return OpenModel(path, [&path](int seconds) {
    if (seconds % kProgressInterval != kFirstProgressSecond || !WantsProgress(path)) return;
    std::cerr << "torrimex: reading " << path << " (" << seconds << " s)\n";
  });
}

ZORDocument_var OpenModel(const std::string& path, const std::function<void(int)>& onProgress) {
  try {
    // What the file holds decides how it is read, and peeking into a pipe would wait for a writer.
    RequireRegularFile(path);
    if (ZORDocument::IsDocumentFile(path)) return ZORDocument::Open(path);
    if (IsPlotterFile(path)) return ZORPlot::Import(path);
    return ImportStepFile(path, {.onProgress = onProgress});
  } catch (const ZORError& error) {
    throw Refusal(ExitStatus::BadInput, error.what());
  }
}

void Require3DModel(const ZORDocument& document) {
  if (document.GetType() != kPlotterDocumentType) return;
  throw Refusal(ExitStatus::NoResult,
                "the model is a 2D drawing, with no instances, faces or edges; measure it with the "
                "2d command, in the window or in a script");
}

std::string ListInstances(const ZORDocument& document) {
  Require3DModel(document);
  std::string lines;
  if (const auto* root = dynamic_cast<ZORModelProduct*>(document.GetRoot()))
    AppendInstances(*root, "", lines);
  return lines;
}
