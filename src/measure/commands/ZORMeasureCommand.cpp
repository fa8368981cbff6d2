#include "ZORMeasureCommand.h"

#include <algorithm>
#include <utility>

#include "LifeCycleObject.h"
#include "ZORApplicationFrame.h"
#include "ZORDocument.h"
#include "ZORDocumentObject.h"
#include "ZORFeatureCatalog.h"
#include "ZORForeignElements.h"
#include "ZORFrmEditor.h"
#include "ZORFrmLayout.h"
#include "ZORISiResults.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMsgCatalog.h"

ZORMeasureCommand::ZORMeasureCommand(std::string name)
    : ZORStateCommand(std::move(name)),
      viewer_(ZORFrmLayout::GetCurrentLayout()->GetCurrentViewer()) {
  if (const ZORFrmEditor* editor = GetEditor()) {
    highlightSet_ = editor->GetHSO();
    preselectionSet_ = editor->GetPSO();
  }
}

void ZORMeasureCommand::Refuse() {
  refused_ = true;
  RequestDelayedDestruction();
}

bool ZORMeasureCommand::IsDocumentA(std::string_view type) const {
  return HasDocument() && GetEditor()->GetDocument()->GetType() == type;
}

bool ZORMeasureCommand::IsProductActiveInAnalysis() const {
  if (!IsDocumentA(kAnalysisDocumentType)) return false;
  const ZORPathElement_var active = GetEditor()->GetUIActiveObject();
  return active->Leaf() && active->Leaf()->IsAKindOf("ASMPRODUCT");
}

void ZORMeasureCommand::PrepareDocument() const {
  ZORDocument* document = GetEditor()->GetDocument();
  if (auto* review = Query<ZORIQEPVastrelEnvironment>(document)) review->Prepare(true);
  if (const ZORICatalogManager_var catalogs = ZORSiMuFindStartUpCont(document)) {
    catalogs->LoadCatalog(kMeasureCatalog);
  }
}

void ZORMeasureCommand::AddFeedback(ZORDialogState* state, ZORDialogAgent* agent,
                                    std::function<void()> show) {
  const auto neverFires = [show = std::move(show)] {
    show();
    return false;
  };
  AddTransition(state, state, AndCondition(IsLastModifiedAgentCondition(agent), neverFires));
}

void ZORMeasureCommand::Own(const ZORISiDimension_var& dimension) {
  if (!dimension) return;
  dimension->SetOwnerCommand(static_cast<ZORIDimensionOwner*>(this));
  if (std::count(owned_.begin(), owned_.end(), dimension) == 0) owned_.push_back(dimension);
}

void ZORMeasureCommand::Disown(const ZORISiDimension_var& dimension) {
  if (!dimension) return;
  dimension->SetOwnerCommand(nullptr);
  std::erase(owned_, ZORISiDimension_var(dimension));
}

void ZORMeasureCommand::DisownAll() {
  for (const auto& dimension : std::exchange(owned_, {})) dimension->SetOwnerCommand(nullptr);
}

void ZORMeasureCommand::RemoveMeasureFromResult(const ZORISiMeasure_var& measure) {
  const auto* stored = Query<ZORDocumentObject>(measure);
  if (!stored || stored->IsRemoved()) return;
  if (ZORMeasureHolder* result = AsMeasureHolder(measure->GetFather())) {
    result->RemoveMeasure(measure, ZORNotify::No);
  }
  if (const LifeCycleObject_var life = measure) life->remove();
}

ZORUnicodeString CatalogText(std::string_view catalog, std::string_view key) {
  return ZORMsgCatalog::BuildMessage(catalog, key);
}

void Inform(std::string_view catalog, std::string_view key) {
  KEL_DlgNotify(catalog, "Information", key);
}
