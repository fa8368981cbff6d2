#include "ZORExchangeFile.h"

#include <algorithm>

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
#include "ZORUndoHistory.h"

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

void RequireExportAllowed() {
  const ZORVar<ZORIMorvexExportSettingAtt> setting =
      ZORDictionary::InstantiateLateType(kExportSettingComponent);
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
  std::vector<ZORLightXmlElement> nodes = manager.TakeNodes();
  if (FAILED(result)) nodes.clear();
  return nodes;
}

bool IsSoundAttribute(const ZORLightXmlElement& attribute) {
  const std::string type = attribute.GetAttributeValue(kType);
  const std::string text = attribute.GetAttributeValue(kValue);
  if (type != measure_node::kRealType && type != measure_node::kIntegerType) return true;
  if (type == measure_node::kIntegerType && !ParseIntegers(text)) return false;
  const auto numbers = ParseReals(text);
  if (!numbers || numbers->empty()) return false;
  return numbers->size() ==
         FixedCountOf(attribute.GetAttributeValue(kName)).value_or(numbers->size());
}

// The readers take what does not convert, such as the two numbers of "25,5", as 0 or as the origin,
// which would pass for a measured value.
bool HasSoundNumbers(const ZORLightXmlElement& node) {
  if (node.GetName() == kAttribute && !IsSoundAttribute(node)) return false;
  return std::all_of(node.GetChildren().begin(), node.GetChildren().end(), HasSoundNumbers);
}

class Import {
 public:
  explicit Import(ZORDocument& document) : document_(document) {}

  void ReadFeatureNode(const ZORLightXmlElement& node) {
    const ZORIMorvexUnstream_var reader = ZORDictionary::InstantiateLateType(
        std::string(kReaderPrefix) + node.GetAttributeValue(kType));
    if (!reader) return;
    const bool hasResult =
        ZORKelMORVEXServicesUnstream::Ph2_Unstream_GetResultNode(&node, 1) != nullptr;
    if (!hasResult || !HasSoundNumbers(node) || !Read(*reader, node)) Refuse(node);
  }

  void ReadEncoded(const ZORLightXmlElement& encoded) {
    if (encoded.GetAttributeValue(kType) != "measure") return;
    const auto& inner = encoded.GetChildren().empty() ? encoded : encoded.GetChildren().front();
    ZORIMorvexUnstream_var reader;
    for (const auto& [rootName, className] : kEncodedReaders) {
      if (rootName == inner.GetName()) reader = ZORDictionary::InstantiateClass(className);
    }
    if (!reader || !Read(*reader, encoded)) Refuse(inner);
  }

  const std::vector<std::string>& Refused() const { return refused_; }

 private:
  bool Read(ZORIMorvexUnstream& reader, const ZORLightXmlElement& element) {
    ZORTransaction transaction(document_, "Import");
    const auto result = Attempt(
        [&] { return reader.Unstream(&element, &document_.GetRootContainer(), &manager_); });
    if (FAILED(result.value_or(E_FAIL))) return false;
    transaction.Commit();
    return true;
  }

  void Refuse(const ZORLightXmlElement& element) {
    std::string name = element.GetAttributeValue(kName, "a measure without a name");
    std::replace(name.begin(), name.end(), '\n', ' ');
    refused_.push_back(std::move(name));
  }

  ZORDocument& document_;
  ZORMorvexImportManager manager_;
  std::vector<std::string> refused_;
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
    const ZORMeasUpdateState state = ZORKelMeasFeatServices::CheckMeasureUpdateState(measure);
    std::vector<ZORLightXmlElement> nodes = NodesOf(measure, manager);
    if (nodes.empty()) {
      exported.leftOut.push_back(name);
    } else if (state == ZORMeasUpdateState::ToRebuild || state == ZORMeasUpdateState::Failed) {
      exported.outOfDate.push_back(name);
    }
    for (ZORLightXmlElement& node : nodes) exported.root.AddChild(std::move(node));
  }
  return exported;
}

std::vector<std::string> ImportMeasures(const ZORLightXmlElement& root, ZORDocument& document) {
  if (root.GetName() != kRoot) throw ZORError("it is no exchange file");
  if (root.GetAttributeValue(kVersionAttribute) != kVersion) {
    throw ZORError("it is an exchange file of a version that this program does not know");
  }
  Import reading(document);
  for (const ZORLightXmlElement& child : root.GetChildren()) {
    if (child.GetName() == kFeature) reading.ReadFeatureNode(child);
    if (child.GetName() == kEncoded) reading.ReadEncoded(child);
  }
  return reading.Refused();
}
