#include "ZORKelMeasure_MORVEXStream_Impl.h"

#include <array>

#include "MeasureFields.h"
#include "ZORDictionary.h"
#include "ZORKelMORVEXServicesStream.h"
#include "ZORMeasureNodeNames.h"
#include "ZORPathElement.h"
#include "ZORQEPMorvexServices.h"

using namespace measure_node;

namespace {

using Builders = ZORKelMORVEXServicesStream;
using Services = ZORQEPMorvexServices;
using ItemType = ZORSiMeasureItemType;
using EdgeType = ZORSiMeasureEdgeType;

constexpr std::string_view kSectionResultType = "SECTION_RESULT";
constexpr int kArcsDimensionCount = 2;

HRESULT FirstFailure(std::initializer_list<HRESULT> results) {
  for (const HRESULT result : results) {
    if (FAILED(result)) return result;
  }
  return S_OK;
}

// Fills one feature node. Only its results can make it fail.
class NodeWriter {
 public:
  NodeWriter(ZORISiMeasure& measure, const ZORMorvexNode& node, const std::string& identifier)
      : measure_(measure),
        node_(node),
        results_{measure,
                 Services::Ph2_Stream_CreateFeatureAttributeNode(kResults, kComponentType, {}),
                 identifier} {}

  HRESULT WriteBetween() const {
    Builders::Ph2_Stream_CreateDistanceModeNode(node_, measure_, kDistanceMode);
    AddList(kExtentModes, Field(&ZORISiMeasure::GetExtentMode, 1),
            Field(&ZORISiMeasure::GetExtentMode, 2));
    Builders::Ph2_Stream_CreatePointsNode(node_,
                                          {Field(&ZORISiMeasure::GetSelectionPoints, 1),
                                           Field(&ZORISiMeasure::GetSelectionPoints, 2)},
                                          kSelectionPoints);
    AddIfStored(kCalculationType, &ZORISiMeasure::GetCalculationType);
    AddList(kEdgeTypes, StoredEdgeType(measure_, 1), StoredEdgeType(measure_, 2));
    AddList(kItemTypes, StoredItemType(measure_, 1), StoredItemType(measure_, 2));
    node_.AddChild(results_.component);
    AddList(kSurfaceTypes, StoredSurfaceType(measure_, 1), StoredSurfaceType(measure_, 2));
    AddInputs(2);
    AddList(kSelectionModes, Field(&ZORISiMeasure::GetSelectionMode, 1),
            Field(&ZORISiMeasure::GetSelectionMode, 2));
    Builders::Ph2_Stream_CreateAlgorithmConfigurationNode(node_, measure_);

    const int count = measure_.GetNbDimensions();
    return FirstFailure(
        {count >= 1 ? Builders::Ph2_Stream_CreateDistanceResultNode(results_, 0) : S_OK,
         count >= 2 ? Builders::Ph2_Stream_CreateAngleResultNode(results_, 1) : S_OK});
  }

  HRESULT WriteItem() const {
    const ItemType itemType = StoredItemType(measure_);
    const EdgeType edgeType = StoredEdgeType(measure_);
    AddIfStored(kCalculationType, &ZORISiMeasure::GetCalculationType);
    if (itemType == ItemType::Edge && edgeType != EdgeType::Undetermined)
      AddList(kEdgeTypes, edgeType);
    AddList(kItemTypes, itemType);
    node_.AddChild(results_.component);
    if (itemType == ItemType::Surface) AddIfStored(kSurfaceTypes, &ZORISiMeasure::GetSurfaceType);
    AddInputs(1);
    AddIfStored(kSelectionModes, &ZORISiMeasure::GetSelectionMode);
    Builders::Ph2_Stream_CreateAlgorithmConfigurationNode(node_, measure_);
    return WriteItemResults(itemType, edgeType);
  }

  HRESULT WriteArcs() const {
    node_.AddChild(results_.component);
    if (measure_.GetNbDimensions() != kArcsDimensionCount) return S_OK;
    return FirstFailure({Builders::Ph2_Stream_CreateArc3PointsCurveResultNode(results_),
                         Builders::Ph2_Stream_CreateRadiusResultNode(results_, 0),
                         Builders::Ph2_Stream_CreateAngleResultNode(results_, 1)});
  }

 private:
  template <class Value>
  Value Field(HRESULT (ZORISiMeasure::*get)(int, Value&), int side) const {
    return SideField(measure_, get, side);
  }

  template <class... Values>
  void AddList(std::string_view name, Values... values) const {
    Builders::Ph2_Stream_CreateIntegerListNode(node_, {static_cast<int>(values)...}, name);
  }

  template <class Value>
  void AddIfStored(std::string_view name, HRESULT (ZORISiMeasure::*get)(Value&)) const {
    Value value{};
    if (FAILED((measure_.*get)(value))) return;
    Builders::Ph2_Stream_CreateIntegerNode(node_, static_cast<int>(value), name);
  }

  // The field of the only selection, as a list of one.
  template <class Value>
  void AddIfStored(std::string_view name, HRESULT (ZORISiMeasure::*get)(int, Value&)) const {
    Value value{};
    if (SUCCEEDED((measure_.*get)(1, value))) AddList(name, value);
  }

  // The axis system, the calculation mode and the selections.
  void AddInputs(int sideCount) const {
    ZORPathElement axis;
    if (SUCCEEDED(measure_.GetAxisSystemPathElem(&axis))) {
      Builders::Ph2_Stream_CreatePathElemNode(node_, {&axis}, kAxisSystem);
    }
    AddIfStored(kCalculationMode, &ZORISiMeasure::GetCalculationMode);

    std::array<ZORPathElement, 2> selections;
    std::vector<const ZORPathElement*> paths;
    for (int side = 1; side <= sideCount; ++side) {
      if (FAILED(measure_.GetSelection(side, &selections[side - 1]))) return;
      paths.push_back(&selections[side - 1]);
    }
    if (FAILED(Builders::Ph2_Stream_CreatePathElemNode(node_, paths, kSelections))) return;
    Builders::Ph2_Stream_CreateIntegerListNode(node_, std::vector(paths.size(), 1),
                                               kSelectionCounts);
  }

  HRESULT WriteItemResults(ItemType itemType, EdgeType edgeType) const {
    switch (itemType) {
      case ItemType::Point:
        return Builders::Ph2_Stream_CreatePointResultNode(results_, 0);
      case ItemType::Edge:
        return WriteEdgeResults(edgeType);
      case ItemType::Surface:
        return Builders::Ph2_Stream_CreateSurfaceResultNode(results_, 0);
      case ItemType::Volume:
        return Builders::Ph2_Stream_CreateVolumeResultNode(results_, 0);
      default:
        return S_OK;
    }
  }

  HRESULT WriteEdgeResults(EdgeType edgeType) const {
    switch (edgeType) {
      case EdgeType::Line:
        return Builders::Ph2_Stream_CreateLineResultNode(results_, 0);
      case EdgeType::Arc:
        return FirstFailure({Builders::Ph2_Stream_CreateCurveResultNode(results_, 0),
                             Builders::Ph2_Stream_CreateRadiusResultNode(results_, 1),
                             Builders::Ph2_Stream_CreateAngleResultNode(results_, 2)});
      case EdgeType::Curve:
        return Builders::Ph2_Stream_CreateCurveResultNode(results_, 0);
      default:
        return S_OK;
    }
  }

  ZORISiMeasure& measure_;
  ZORMorvexNode node_;
  Builders::Results results_;
};

struct NodeKind {
  std::string_view type;
  HRESULT (NodeWriter::*write)() const;
  HRESULT withoutFathers;
};

HRESULT StreamNode(ZORIMorvexExportManager& manager, ZORISiMeasure& measure, ZORBaseUnknown* father,
                   const NodeKind& kind) {
  ZORUnicodeString name = StoredAlias(&measure);
  Services::Ph2_Stream_CheckName(name);
  ZORMorvexNode node;
  std::string identifier;
  HRESULT result =
      Services::Ph2_Stream_CreateFeatureNode(manager, name, kind.type, node, identifier);
  if (SUCCEEDED(result)) result = Services::Ph2_Stream_Register(manager, father, node);
  if (FAILED(result)) return result;

  result = (NodeWriter(measure, node, identifier).*kind.write)();
  if (const auto look = Services::Ph2_Stream_CreateFeatureVisPropertiesNode(&measure)) {
    node.AddChild(*look);
  }
  return result;
}

HRESULT StreamNodes(ZORIMorvexExportManager& manager, ZORISiMeasure& measure,
                    const NodeKind& kind) {
  std::vector<ZORBaseUnknown_var> fathers;
  HRESULT result = Services::Ph2_Stream_GetFathers(manager, &measure, fathers);
  if (FAILED(result)) return result;
  if (fathers.empty()) return kind.withoutFathers;
  for (const ZORBaseUnknown_var& father : fathers) {
    result = FirstFailure({result, StreamNode(manager, measure, father, kind)});
  }
  return result;
}

HRESULT StreamMeasureBetweenNode(ZORIMorvexExportManager& manager, ZORISiMeasure& measure) {
  return StreamNodes(manager, measure, {kBetween, &NodeWriter::WriteBetween, S_OK});
}

HRESULT StreamMeasureItemNode(ZORIMorvexExportManager& manager, ZORISiMeasure& measure) {
  return StreamNodes(manager, measure, {kItem, &NodeWriter::WriteItem, E_FAIL});
}

HRESULT StreamMeasureArc3PointsNode(ZORIMorvexExportManager& manager, ZORISiMeasure& measure) {
  return StreamNodes(manager, measure, {kArcs, &NodeWriter::WriteArcs, S_OK});
}

bool IsExportForbidden() {
  const ZORVar<ZORIMorvexExportSettingAtt> setting =
      ZORDictionary::InstantiateLateType(kExportSettingComponent);
  int exported = 1;
  return setting && SUCCEEDED(setting->GetExportMeasures(exported)) && exported == 0;
}

}  // namespace

HRESULT ZORKelMeasure_MORVEXStream_Impl::StreamFeatureNodes(ZORIMorvexExportManager* manager) {
  if (manager == nullptr) return E_INVALIDARG;
  const ZORISiMeasure_var measure = GetImpl();
  if (IsExportForbidden() || !measure) return E_FAIL;
  const ZORISpecObject_var father = measure->GetFather();
  if (father && father->GetTypeName() == kSectionResultType) return S_OK;

  const auto type = ExportableType(measure);
  if (type == ZORKelMeasureType::Item) return StreamMeasureItemNode(*manager, *measure);
  if (type == ZORKelMeasureType::Between) return StreamMeasureBetweenNode(*manager, *measure);
  if (type == ZORKelMeasureType::ArcThreePoints)
    return StreamMeasureArc3PointsNode(*manager, *measure);
  return E_FAIL;
}
