/*
 * Refreshes the tree node of a measure: it colours the node, gives it an icon and closes it. The
 * icon is looked up in a message catalog under a key that joins the feature's type name, its
 * command kind and its update state. Whether the node is closed depends on the main record, which
 * stores a level while capturing and is asked for it on replay.
 */
#include "ZORKelNavigModify.h"

#include <string>

#include "FeatureSupport.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMsgCatalog.h"

namespace {

constexpr std::string_view kIconCatalog = "ZORKelTypes";
constexpr std::string_view kExpandLevel = "MeasureExpand";
constexpr int kTreeColor = 0;

// An empty optional equals none of the kinds, so a feature without a kind adds nothing to the key.
const char* KindPart(std::optional<ZORKelMeasureCmdType> kind) {
  if (kind == ZORKelMeasureCmdType::Between) return "Between";
  if (kind == ZORKelMeasureCmdType::Item) return "Item";
  return kind == ZORKelMeasureCmdType::Arcs ? "Arcs" : "";
}

const char* StatePart(ZORMeasUpdateState state, bool onlyShown) {
  switch (state) {
    case ZORMeasUpdateState::UpToDate:
      return onlyShown ? ".IconNameOnlyShown" : ".IconName";
    case ZORMeasUpdateState::Failed:
      return ".IconNameNotValid";
    case ZORMeasUpdateState::Locked:
      return ".IconNameLocked";
    default:
      return ".IconNameNoUpdate";
  }
}

std::string IconKey(const ZORISpecObject_var& feature) {
  const ZORISiMeasure_var measure = feature;
  const auto kind = CommandKindOf(measure);
  // An arc measure is never rebuilt, but it still tells when what it measured has changed.
  const ZORMeasUpdateState state = kind ? ZORKelMeasFeatServices::CheckMeasureUpdateState(measure)
                                        : ZORMeasUpdateState::UpToDate;
  const bool onlyShown = ZORKelMeasFeatServices::GetMeasShownElemsStatus(measure) == 1;
  // For a type name T, a locked Item measure gives TItem.IconNameLocked; without a kind the result
  // is T.IconName or T.IconNameOnlyShown.
  return feature->GetTypeName() + KindPart(kind) + StatePart(state, onlyShown);
}

// Records made before nodes were kept closed must find them open on replay.
bool KeepsNodeClosed() {
  ZORRecord* record = ZORRecord::GetMain();
  if (record == nullptr) return true;
  if (record->IsReplaying()) {
    int level = 0;
    return SUCCEEDED(record->GetSoftwareRecordLevel(kExpandLevel, level)) && level != 0;
  }
  // Leaves the mark that the replay branch looks for; a replay that cannot read it, or reads 0,
  // leaves the node open.
  if (record->IsCapturing()) record->SetSoftwareRecordLevel(kExpandLevel, 1);
  return true;
}

}  // namespace

void ZORKelNavigModify::UpdateElem(ZORNavigInstance* instance) {
  const TracedOperation traced("ZORKelNavigModify::UpdateElem");
  auto* node = As<ZORIGraphNode>();
  if (node == nullptr) return;
  node->SetColor(kTreeColor);

  const ZORISpecObject_var feature = instance != nullptr ? instance->GetReference() : nullptr;
  if (!feature) return;
  node->SetIconName(ZORMsgCatalog::BuildMessage(kIconCatalog, IconKey(feature)));
  ZORNavigController* controller = GetController();
  // KeepsNodeClosed stands first because it also writes to a capturing record, and so does that
  // even without a controller.
  if (KeepsNodeClosed() && controller != nullptr) controller->SetDepth(0);
}
