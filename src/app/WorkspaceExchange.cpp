// Measures to and from XML files.

#include "Refusal.h"
#include "Workspace.h"
#include "ZORContainer.h"
#include "ZORError.h"
#include "ZORExchangeFile.h"
#include "ZORIQEPDBIntegration.h"
#include "ZORISiMeasure.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORLightXmlParser.h"
#include "ZORMeasureCreation.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORScope.h"
#include "ZORSystem.h"

namespace {

// Gives "'A', 'B'" for A and B: the comma goes before a name only once the list holds something.
// No names give an empty string.
std::string Quoted(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "'" : ", '") + name + "'";
  return list;
}

// Each with the reason why.
std::string Listed(const std::vector<ZORRefusedMeasure>& refused) {
  std::string list;
  for (const auto& [name, reason] : refused) {
    list.append(list.empty() ? "'" : ", '").append(name).append("' (").append(reason).append(")");
  }
  return list;
}

void WarnOfOldValues(const std::vector<std::string>& names, const std::string& path) {
  if (names.empty()) return;
  ReportProblem("not up to date, and written to " + path + " with old values: " + Quoted(names));
}

ZORLightXmlElement ParseFile(const std::string& path) {
  ZORLightXmlParser parser;
  ZORLightXmlElement root;
  // The parser's own text becomes the refusal, with the status of bad input. Both imports parse
  // before they start a change, so a malformed file leaves the document as it was.
  if (FAILED(parser.Parse(ZORLightXmlInputFile{path}, root))) {
    throw Refusal(ExitStatus::BadInput, parser.GetError());
  }
  return root;
}

// The kind of measure that the reader of an "msr:" file expects there. The reader goes by the
// path, not by what the file holds, and looks for a measure between first.
std::string_view WordInPath(std::string_view path) {
  // The whole path is searched, folders included, and the order of the two words matters:
  // "MeasureBetween/MeasureItem.xml" counts as a measure between.
  for (const std::string_view word : {kMeasureBetweenKeyword, kMeasureItemKeyword}) {
    if (path.find(word) != path.npos) return word;
  }
  return {};
}

// By the name of the file's root; empty for a file of no measure.
std::string_view WordOfContent(const ZORLightXmlElement& root) {
  for (const std::string_view word : {kMeasureBetweenKeyword, kMeasureItemKeyword}) {
    // Only the end of the root's name is compared, so a namespace prefix before the word does not
    // matter.
    if (root.GetName().ends_with(word)) return word;
  }
  return {};
}

// What the path of a file that holds a measure of the kind `word` must be, and why.
std::string PathRule(std::string_view word) {
  const std::string kind = "'" + std::string(word) + "'";
  const std::string between = std::string("'") + kMeasureBetweenKeyword + "'";
  // `WordInPath` looks for a measure between first, so an item's path must also be free of that
  // word. The path of a measure between needs no such condition, since its word wins wherever it
  // stands.
  const bool item = word == kMeasureItemKeyword;
  return "the path of a file that holds a measure " + kind + " must hold " + kind +
         (item ? " and not " + between : "") + ", since the kind of measure is read from the path";
}

// The export of one measure answers nothing; a file that cannot be written is reported instead.
std::string ProblemOfExport(ZORIQEPDBIntegration& measure, const std::string& path) {
  // Declared before `restore`, so it outlives the handler that writes into it. A later problem
  // replaces an earlier one, and an empty text means that none was reported.
  std::string problem;
  const ZORProblemHandler earlier =
      SetOperationProblemHandler([&problem](const std::string& text) { problem = text; });
  // Puts the earlier handler back even when the export throws. Left in place, the handler would
  // write into a string that no longer exists.
  const ScopeExit restore([&] { SetOperationProblemHandler(earlier); });
  measure.ExportFile(path, {}, 0);
  return problem;
}

}  // namespace

void Workspace::Export(const std::string& path) {
  RequireIdle();
  try {
    const ZORExportedMeasures exported = ExportMeasures(GetDocument());
    // Written before the warnings, which speak of a file that exists; an error thrown here becomes
    // the refusal below and leaves them unsaid.
    ZORLightXmlOutputFormatter(ZORLightXmlOutputFile{path}).Write(exported.root);
    if (!exported.leftOut.empty()) {
      ReportProblem("left out of " + path +
                    ", which cannot carry them: " + Quoted(exported.leftOut));
    }
    WarnOfOldValues(exported.outOfDate, path);
  } catch (const ZORError& error) {
    throw Refusal(ExitStatus::NoResult, error.what());
  }
}

void Workspace::Import(const std::string& path) {
  RequireIdle();
  const ZORLightXmlElement root = ParseFile(path);
  ZORImportedMeasures imported;
  try {
    // The result is kept outside the change, because what was skipped or refused is told only
    // after the undo step is complete.
    Change("Import", [&] { imported = ImportMeasures(root, GetDocument()); });
  } catch (const ZORError& error) {
    throw Refusal(ExitStatus::BadInput, "cannot read " + path + ": " + error.what());
  }
  // Comes before the refusal below, which would leave the method with the skipped measures
  // unmentioned.
  if (!imported.skipped.empty()) {
    ReportProblem("skipped in " + path + ", which holds types that this program does not read: " +
                  Listed(imported.skipped));
  }
  if (!imported.refused.empty()) {
    // Thrown after `Change` has returned, so the measures that could be read stay in the document.
    throw Refusal(ExitStatus::NoResult,
                  "damaged in " + path + ", and not imported: " + Listed(imported.refused));
  }
}

std::string_view Workspace::MeasureFileWord(const ZORBaseUnknown_var& object) {
  const ZORISiMeasure_var measure = object;
  ZORKelMeasureType type{};
  if (!measure || FAILED(measure->GetMeasureType(type))) return {};
  if (type == ZORKelMeasureType::Between) return kMeasureBetweenKeyword;
  // The result of `GetItemType` is not looked at: the item keeps this value unless the call sets
  // another.
  auto item = ZORSiMeasureItemType::NotAcceptable;
  measure->GetItemType(1, item);
  // Goes by the order of the enumerators: an item type declared before `Volume` counts as one that
  // the file can carry.
  const bool fits = type == ZORKelMeasureType::Item && item <= ZORSiMeasureItemType::Volume;
  return fits ? kMeasureItemKeyword : "";
}

void Workspace::ExportMeasure(const ZORBaseUnknown_var& measure, const std::string& path) {
  RequireIdle();
  const ZORIAlias_var alias = measure;
  const std::string name = alias ? alias->GetAlias() : "";
  const std::string word(MeasureFileWord(measure));
  // Checked before anything is written, so a measure of the wrong kind leaves no file behind.
  if (word.empty()) {
    throw Refusal(ExitStatus::NoResult,
                  "'" + name +
                      "' cannot be exported alone: only a measure between, or one of a "
                      "point, an edge, a surface or a volume can");
  }
  const std::string problem = ProblemOfExport(*ZORIQEPDBIntegration_var(measure), path);
  if (!problem.empty()) throw Refusal(ExitStatus::NoResult, problem);

  // An out-of-date measure is still exported; the user is only warned, and only once the file is
  // written.
  const ZORMeasUpdateState state = ZORKelMeasFeatServices::CheckMeasureUpdateState(measure);
  if (state == ZORMeasUpdateState::ToRebuild || state == ZORMeasUpdateState::Failed) {
    WarnOfOldValues({name}, path);
  }
  // A path without the right word is no reason to refuse here, as the file itself is complete and
  // can be renamed. `ImportMeasure` does refuse such a path.
  if (WordInPath(path) != word) {
    ReportProblem(path + " is written, but cannot be imported under this name: " + PathRule(word));
  }
}

void Workspace::ImportMeasure(const std::string& path) {
  RequireIdle();
  const ZORLightXmlElement root = ParseFile(path);
  // What the file holds is compared with what its path promises before the container sees it,
  // since the reader would go by the path alone.
  const std::string_view held = WordOfContent(root);
  if (held.empty()) {
    throw Refusal(ExitStatus::BadInput,
                  "cannot read " + path + ": it holds no 'MeasureBetween' and no 'MeasureItem'");
  }
  // The file can be read: the line is refused, and renaming the file mends it.
  if (WordInPath(path) != held) {
    throw Refusal(ExitStatus::NoResult,
                  path + " is not imported: " + PathRule(held) + "; rename the file");
  }
  Change("Import", [&] {
    const ZORIQEPDBIntegration_var container =
        ZORSiMuFindMeasureContainers(&GetDocument(), kMeasureContainerType, true);
    // Stands as the reason when there is no container, or when the import fails without reporting
    // a problem of its own.
    std::string problem = "it cannot be read";
    const ZORProblemHandler earlier =
        SetOperationProblemHandler([&problem](const std::string& text) { problem = text; });
    const ScopeExit restore([&] { SetOperationProblemHandler(earlier); });
    if (container && SUCCEEDED(container->ImportFile(path))) return;
    // Thrown from inside the change, unlike in `Import`: with a single measure there is nothing
    // else to keep. The name comes from the file's root, since no measure was made that could give
    // it.
    throw Refusal(ExitStatus::NoResult, "damaged in " + path + ", and not imported: " +
                                            Listed({{root.GetAttributeValue("name"), problem}}));
  });
}
