/*
 * Turns the measures of a document into one exchange element tree and reads such a tree back into
 * a document. On export each measure streams its nodes into a shared manager, and they are then
 * moved under the root. On import the root's name and version are tested first; after that one
 * Import object takes the children in order and picks a reader by the type or name in the element.
 * Each read runs in its own transaction, so a refused element neither stops the others nor changes
 * the document. What was left out, refused or skipped is returned by name.
 */
#include "ZORExchangeFile.h"

#include <algorithm>

#include "NodeFaults.h"
#include "NodeForm.h"
#include "ZORContainer.h"
#include "ZORDictionary.h"
#include "ZORDocument.h"
#include "ZORError.h"
#include "ZORKelMORVEXServicesUnstream.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasureNodeNames.h"
#include "ZORMorvexManagers.h"
#include "ZORScope.h"
#include "ZORSystem.h"
#include "ZORUndoHistory.h"
#include "ZORUnicodeString.h"

using namespace node_form;

namespace {

constexpr std::string_view kRoot = "torrimex-exchange";
constexpr std::string_view kVersionAttribute = "version";
constexpr std::string_view kVersion = "1";
constexpr std::string_view kStreamableType = "ZORKelMeasure_MORVEXStreamable_Impl";
constexpr std::string_view kReaderPrefix = "MORVEXPH2_";

// These classes share one late type, so they are made by name.
constexpr std::pair<std::string_view, std::string_view> kEncodedReaders[] = {
    {"msr:MeasureBetween", "ZORKelMeasureBetween_MORVEXUnstream_Impl"},
    {"msr:MeasureItem", "ZORKelMeasureItem_MORVEXUnstream_Impl"}};

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

void RequireExportAllowed() {
  const ZORVar<ZORIMorvexExportSettingAtt> setting =
      ZORDictionary::InstantiateLateType(kExportSettingComponent);
  // Starts as allowed, so only a setting that really hands back 0 stops the export.
  int exported = 1;
  setting->GetExportMeasures(exported);
  if (exported == 0)
    throw ZORError("measures are not exported: ExportMeasures is 0 in Exchange.settings");
}

// None for a measure that cannot be written whole.
std::vector<ZORLightXmlElement> NodesOf(const ZORISiMeasure_var& measure,
                                        ZORMorvexExportManager& manager) {
  const ZORVar<ZORIMorvexStreamable> kind = ZORDictionary::InstantiateLateType(kStreamableType);
  const ZORIMorvexStream_var stream = measure;
  if (!kind || FAILED(kind->IsStreamable()) || !stream || measure->GetNbDimensions() == 0)
    return {};
  const HRESULT result = stream->StreamFeatureNodes(&manager);
  // Taken before the result is looked at: the manager serves every measure of the export, and the
  // nodes of a failed one must not turn up among those of the next.
  std::vector<ZORLightXmlElement> nodes = manager.TakeNodes();
  if (FAILED(result)) nodes.clear();
  return nodes;
}

// The class name is the prefix and the type joined, so a type "X" asks for "MORVEXPH2_X". Callers
// take a null result to mean that there is no reader for the type.
ZORIMorvexUnstream_var ReaderOf(std::string_view featureType) {
  return ZORDictionary::InstantiateLateType(std::string(kReaderPrefix) + std::string(featureType));
}

class Import {
 public:
  explicit Import(ZORDocument& document) : document_(document) {}

  void ReadFeatureNode(const ZORLightXmlElement& node) {
    const std::string type = node.GetAttributeValue(kType);
    const ZORIMorvexUnstream_var reader = ReaderOf(type);
    // The nodes of other features are skipped; one without a type may well be a measure, and so is
    // one whose type is that of a measure but for a prefix, which is no namespace here, or blanks.
    if (!reader && !type.empty()) {
      const std::size_t prefix = type.rfind(':');
      // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole text is kept. "a:X
      // " becomes "X" here, and if that has a reader the node is refused with a reason instead of
      // being skipped as foreign.
      const std::string_view bare = Trimmed(std::string_view(type).substr(prefix + 1));
      if (!ReaderOf(bare)) return Skip(node, type);
      return Refuse(node, "its type " + Quoted(type) + " has " +
                              (prefix != type.npos ? "a prefix" : "blanks around it"));
    }
    // Tested before a transaction is opened, so a malformed node gets its own reason and no reader
    // sees it.
    if (const auto fault = FaultOf(node)) return Refuse(node, *fault);
    if (const auto problem = Read(*reader, node)) Refuse(node, *problem);
  }

  void ReadEncoded(const ZORLightXmlElement& encoded) {
    const std::string type = encoded.GetAttributeValue(kType);
    if (type != "measure") return Skip(encoded, type);
    // An element without children is taken as its own content, so there is always a name to look
    // up and to report.
    const auto& inner = encoded.GetChildren().empty() ? encoded : encoded.GetChildren().front();
    ZORIMorvexUnstream_var reader;
    for (const auto& [rootName, className] : kEncodedReaders) {
      if (rootName == inner.GetName()) reader = ZORDictionary::InstantiateClass(className);
    }
    if (!reader)
      return Refuse(inner, "it holds " + Quoted(inner.GetName()) + ", which is not read");
    // The reader gets the outer element, while a refusal takes its name from the inner one.
    if (const auto problem = Read(*reader, encoded)) Refuse(inner, *problem);
  }

  // A file of a later version is refused whole, so what this one does not know is damage.
  void ReadUnknown(const ZORLightXmlElement& element) {
    Refuse(element, Quoted(element.GetName()) + " is not read");
  }

  const ZORImportedMeasures& Outcome() const { return outcome_; }

 private:
  // Why the element was not read; none when it was. A refused read leaves nothing behind.
  std::optional<std::string> Read(ZORIMorvexUnstream& reader, const ZORLightXmlElement& element) {
    // Stays the reason when the reader fails without reporting a problem; otherwise the last text
    // reported wins.
    std::string problem = "it cannot be read";
    const ZORProblemHandler earlier =
        SetOperationProblemHandler([&problem](const std::string& text) { problem = text; });
    // Locals go in reverse order: first the transaction, then this, then the text. The handler
    // writes to that text by reference, so it has to be replaced while the text still exists.
    const ScopeExit restore([&] { SetOperationProblemHandler(earlier); });
    ZORTransaction transaction(document_, "Import");
    const auto result = Attempt(
        [&] { return reader.Unstream(&element, &document_.GetRootContainer(), &manager_); });
    // An attempt that yields no result counts as a failure. Returning from here passes over the
    // commit.
    if (FAILED(result.value_or(E_FAIL))) {
      // The manager outlives this element and is no part of the transaction, so it has to be told
      // of the failure separately.
      manager_.ForgetMeasureNames();
      return problem;
    }
    transaction.Commit();
    return std::nullopt;
  }

  void Refuse(const ZORLightXmlElement& element, const std::string& reason) {
    outcome_.refused.push_back({NameOf(element, "a measure without a name"), reason});
  }

  void Skip(const ZORLightXmlElement& element, const std::string& type) {
    const std::string unnamed = "an element " + Quoted(element.GetName()) + " without a name";
    outcome_.skipped.push_back({NameOf(element, unnamed), "of type " + Quoted(type)});
  }

  static std::string NameOf(const ZORLightXmlElement& element, const std::string& unnamed) {
    std::string name = element.GetAttributeValue(kName, unnamed);
    // Line breaks become blanks so that a name stays on one line wherever the outcome is listed.
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
  }

  ZORDocument& document_;
  ZORMorvexImportManager manager_;
  ZORImportedMeasures outcome_;
};

}  // namespace

ZORExportedMeasures ExportMeasures(const ZORDocument& document) {
  RequireExportAllowed();
  ZORExportedMeasures exported;
  exported.root.SetName(kRoot);
  exported.root.AddAttribute(kVersionAttribute, kVersion);
  ZORMorvexExportManager manager;
  for (const ZORISpecObject_var& measure : ZORMeasureDocumentUtils::GetMeasures(&document)) {
    const std::string name = ZORIAlias_var(measure)->GetAlias();
    // Asked before streaming, so the state is the one the measure had when its turn came.
    const ZORMeasUpdateState state = ZORKelMeasFeatServices::CheckMeasureUpdateState(measure);
    std::vector<ZORLightXmlElement> nodes = NodesOf(measure, manager);
    // A measure left out is not named as out of date as well. One that is out of date is still
    // written, and the list merely tells the caller so.
    if (nodes.empty()) {
      exported.leftOut.push_back(name);
    } else if (state == ZORMeasUpdateState::ToRebuild || state == ZORMeasUpdateState::Failed) {
      exported.outOfDate.push_back(name);
    }
    for (ZORLightXmlElement& node : nodes) exported.root.AddChild(std::move(node));
  }
  return exported;
}

ZORImportedMeasures ImportMeasures(const ZORLightXmlElement& root, ZORDocument& document) {
  if (root.GetName() != kRoot) throw ZORError("it is no exchange file");
  // The version is compared as text, so "1.0" is as unknown as "2".
  if (root.GetAttributeValue(kVersionAttribute) != kVersion) {
    throw ZORError("it is an exchange file of a version that this program does not know");
  }
  Import reading(document);
  for (const ZORLightXmlElement& child : root.GetChildren()) {
    if (child.GetName() == kFeature) {
      reading.ReadFeatureNode(child);
    } else if (child.GetName() == kEncoded) {
      reading.ReadEncoded(child);
    } else {
      reading.ReadUnknown(child);
    }
  }
  return reading.Outcome();
}
