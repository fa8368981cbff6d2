#include "ModelFile.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "Refusal.h"
#include "ZORError.h"
#include "ZORModelPart.h"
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

// A name comes from a file that anyone may write: its control characters, which would steer the
// terminal or break the line, show as U+FFFD.
std::string Printable(std::string_view name) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kDelete = 0x7F;
  constexpr unsigned char kLeadOfC1 = 0xC2;
  constexpr unsigned char kLastC1 = 0x9F;
  std::string printable;
  for (std::size_t at = 0; at < name.size(); ++at) {
    const auto byte = static_cast<unsigned char>(name[at]);
    const bool isC1 = byte == kLeadOfC1 && at + 1 < name.size() &&
                      static_cast<unsigned char>(name[at + 1]) <= kLastC1 &&
                      static_cast<unsigned char>(name[at + 1]) >= 0x80;
    if (byte < kFirstPrintable || byte == kDelete || isC1) {
      printable += kReplacement;
      at += isC1 ? 1 : 0;
    } else {
      printable += name[at];
    }
  }
  return printable;
}

void AppendInstances(const ZORModelProduct& father, const std::string& prefix, std::string& lines) {
  for (const ZORModelProduct* product : father.GetChildProducts()) {
    const std::string path = prefix + Printable(product->GetAlias());
    if (product->GetChildrenCount() == 0) lines += path + '\n';
    AppendInstances(*product, path + '/', lines);
  }
}

// A drawing's root is its plot, a part document's its part, any other model's a product; the
// commands rely on that.
ZORDocument_var WithRootOfItsType(ZORDocument_var document, const std::string& path) {
  ZORFeature* root = document->GetRoot();
  const std::string& type = document->GetType();
  const auto [fits, kind] =
      type == kPlotterDocumentType ? std::pair(dynamic_cast<ZORPlot*>(root) != nullptr, "a drawing")
      : type == kPartDocumentType
          ? std::pair(dynamic_cast<ZORModelPart*>(root) != nullptr, "a part")
          : std::pair(dynamic_cast<ZORModelProduct*>(root) != nullptr, "a product");
  if (!fits) throw ZORError("cannot open " + path + ": its root is not " + kind);
  return document;
}

ZORDocument_var Open(const std::string& path, const ZORStepOptions& options) {
  try {
    // What the file holds decides how it is read, and peeking into a pipe would wait for a writer.
    RequireRegularFile(path);
    if (ZORDocument::IsDocumentFile(path)) return WithRootOfItsType(ZORDocument::Open(path), path);
    if (IsPlotterFile(path)) return ZORPlot::Import(path);
    return ImportStepFile(path, options);
  } catch (const ZORError& error) {
    throw Refusal(ExitStatus::BadInput, error.what());
  }
}

}  // namespace

ZORDocument_var OpenModel(const std::string& path, ModelUse use) {
  const auto onProgress = [&path](int seconds) {
    if (seconds % kProgressInterval != kFirstProgressSecond || !WantsProgress(path)) return;
    std::cerr << "torrimex: reading " << path << " (" << seconds << " s)\n";
  };
  return Open(
      path, {.onProgress = onProgress, .meshBodies = false, .meshToShow = use == ModelUse::Shown});
}

ZORDocument_var OpenModel(const std::string& path, const std::function<void(int)>& onProgress) {
  return Open(path, {.onProgress = onProgress, .meshBodies = false, .meshToShow = true});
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
