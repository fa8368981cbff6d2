/*
 * Finds, creates and removes containers of a document, gathers the measures they hold and rebuilds
 * those that are due. Gathering walks the containers and picks members by type; the update takes
 * that list, checks each measure's state and sorts the outcomes into a report. Container lookups
 * share one function that can also create, while removal first tests the members.
 */
#include "ZORMeasureDocumentUtils.h"

#include <algorithm>

#include "ZORAxisSystem.h"
#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZORError.h"
#include "ZORFeature.h"
#include "ZORFrmEditor.h"
#include "ZORISiMeasure.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORModelPart.h"
#include "ZORUndoHistory.h"

namespace {

constexpr std::string_view kMeasureType = "MEASURE";

// A script and an exchange file name a measure by its name.
const bool kDeclared =
    ZORDocumentObject::DeclareUniqueNames(kMeasureType, ZORDocumentObject::NameScope::Document);

// Tries the feature's own class and its bases first, then the extensions of its metaclass, which
// are compared by exact name.
bool IsOfClass(const ZORFeature& feature, const std::string& className) {
  if (feature.IsAKindOf(className)) return true;
  const std::vector<ZORMetaClass*>& extensions = feature.GetMetaObject()->Extensions();
  return std::ranges::find(extensions, className, &ZORMetaClass::Name) != extensions.end();
}

}  // namespace

ZORBaseUnknown_var ZORMeasureDocumentUtils::GetUIActivatedObject() {
  return ZORKelPathUtilsIn::GetUIActivePathElement()->Leaf();
}

ZORPathElement_var ZORMeasureDocumentUtils::GetOriginOfUIActivePart() {
  ZORPathElement_var path = ZORKelPathUtilsIn::GetUIActivePathElement();
  if (FAILED(ZORKelPathUtilsIn::CheckPartPathElement(path))) return nullptr;
  const auto* part = Query<ZORModelPart>(path->Leaf());
  ZORAxisSystem* origin = part ? part->GetOriginAxisSystem() : nullptr;
  if (!origin) return nullptr;
  // The path was cut after its part above, so the axis system lands directly below the part even
  // when something inside it was active.
  path->AddChildElement(origin);
  return path;
}

void ZORMeasureDocumentUtils::DeActivateUndoRedo() { ZORUndoHistory::SetBlocked(true); }

void ZORMeasureDocumentUtils::ActivateUndoRedo() { ZORUndoHistory::SetBlocked(false); }

std::vector<ZORISpecObject_var> ZORMeasureDocumentUtils::GetMeasures(const ZORDocument* document) {
  if (!document) return {};
  std::vector<ZORFeature*> measures;
  for (const ZORContainer* container : document->GetContainers()) {
    for (ZORFeature* member : container->GetMembers()) {
      if (member->IsA() == kMeasureType) measures.push_back(member);
    }
  }
  // Ids from different containers can interleave, so the order comes from one sort over all of
  // them, not from the walk.
  std::ranges::sort(measures, {}, &ZORFeature::GetId);
  return {measures.begin(), measures.end()};
}

ZORMeasureDocumentUtils::UpdateReport ZORMeasureDocumentUtils::UpdateMeasures(
    const ZORDocument* document) {
  UpdateReport report;
  // The list is complete before the first update, so a rebuild that changes a container's members
  // does not disturb this loop.
  for (const ZORISpecObject_var& measure : GetMeasures(document)) {
    const ZORMeasUpdateState state = ZORKelMeasFeatServices::CheckMeasureUpdateState(measure);
    // Failed measures are tried again on each run; those in other states get no event.
    const bool isDue =
        state == ZORMeasUpdateState::ToRebuild || state == ZORMeasUpdateState::Failed;
    if (!isDue) continue;
    if (Attempt([&] { measure->Update(); })) {
      report.rebuilt.push_back(measure);
    } else {
      report.failed.push_back(measure);
      // Its look tells its state.
      ZORSiMuModify3DRepEvent(measure);
    }
    ZORSiMuModifSpecEvent(measure);
  }
  return report;
}

ZORIContainer_var ZORSiMuFindMeasureContainers(ZORDocument* document, std::string_view lateType,
                                               bool create) {
  if (!document) return nullptr;
  ZORContainer* container = document->FindContainer(lateType);
  // The condition groups as (container || !create): an existing container is returned whatever the
  // flag, a missing one gives null when create is false, and is made when create is true.
  return container || !create ? container : &document->CreateContainer(lateType);
}

HRESULT ZORSiMuFindElseCreateContainer(ZORIContainer_var& container,
                                       const ZORBaseUnknown_var& target, std::string_view lateType,
                                       bool create) {
  container = ZORSiMuFindMeasureContainers(GetDocumentOf(target), lateType, create);
  return ResultOf(container != nullptr);
}

ZORIContainer_var ZORSiMuFindStartUpCont(ZORDocument* document) {
  return document ? document->GetStartUpContainer() : nullptr;
}

ZORISpecObject_var ZORSiMuFindRoot(ZORDocument* document) {
  return document ? document->GetRoot() : nullptr;
}

void RemoveContainerIfEmpty(std::string_view lateType, const std::vector<std::string>& classNames) {
  const ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  const ZORDocument* document = editor ? editor->GetDocument() : nullptr;
  ZORContainer* container = document ? document->FindContainer(lateType) : nullptr;
  if (!container) return;
  // One matching member keeps the container. Members of other classes do not, and with an empty
  // list only measures do.
  for (const ZORFeature* member : container->GetMembers()) {
    const auto isOf = [member](const std::string& name) { return IsOfClass(*member, name); };
    // A measure stays whatever the caller lists.
    if (member->IsA() == kMeasureType || std::ranges::any_of(classNames, isOf)) return;
  }
  container->RemoveFromDocument();
}
