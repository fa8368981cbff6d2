/*
 * Holds a document's objects under their ids, along with its containers, history, scene and
 * revision counters. Every new object passes through Adopt, which gives it its id and state and
 * enlists it. The root container must exist before any feature is made, since features without a
 * container of their own go there and the root feature is looked up in it. The scene is built on
 * first demand, and MendScene then adds what it lacks.
 */
#include "ZORDocument.h"

#include "ZOR3DBagRep.h"
#include "ZORContainer.h"
#include "ZORDocumentContents.h"
#include "ZORError.h"
#include "ZORFeature.h"
#include "ZORFeatureCatalog.h"
#include "ZORObjectState.h"
#include "ZORStartUp.h"
#include "ZORVisManager.h"

namespace {

// It is not the root container, so that an extension of that one may hold it without a cycle.
class ZORStartUpContainer : public ZORIContainer, public ZORICatalogManager {
  ZOR_CLASS(ZORStartUpContainer, ZORBaseUnknown)
  std::vector<ZORBaseUnknown_var> ListMembers(std::string_view /*interfaceName*/) const override {
    return {};
  }
  HRESULT LoadCatalog(std::string_view fileName) override {
    return ResultOf(ZORStartUp::IsCatalogReadable(fileName));
  }
};

}  // namespace

ZORDocument::ZORDocument(std::string_view type)
    : contents_(std::make_unique<ZORDocumentContents>(*this)) {
  SetLateType(type);
  contents_->startUpContainer = MakeRef<ZORStartUpContainer>();
}

ZORDocument::~ZORDocument() {
  // Handles may outlive the document: leave no object pointing at another.
  for (const auto& [id, object] : contents_->objects) object->held_.clear();
}

ZORDocument_var ZORDocument::New(std::string_view type) {
  ZORDocument_var document = ZORDocument_var::Adopt(new ZORDocument(type));
  // GetRootContainer finds this container under a fixed key and throws if there is none, so it is
  // made before anything else.
  document->CreateContainer(type == kPartDocumentType ? kPartContainerType : kProductContainerType);
  // Making the root container is no step of the user's: it must not be undone, nor make a new
  // document count as modified.
  document->GetHistory().Clear();
  document->MarkUnmodified();
  return document;
}

const std::string& ZORDocument::GetPath() const { return contents_->path; }

// An undo counts the revision up as well, so a document that is saved and then undone counts as
// modified.
bool ZORDocument::IsModified() const { return contents_->revision != contents_->savedRevision; }

void ZORDocument::MarkUnmodified() { contents_->savedRevision = contents_->revision; }

std::uint64_t ZORDocument::GetRevision() const { return contents_->revision; }

ZORContainer& ZORDocument::GetRootContainer() const {
  return *contents_->containers.at(ZORDocumentContents::kRootContainer);
}

ZORIContainer_var ZORDocument::GetStartUpContainer() const { return contents_->startUpContainer; }

ZORContainer* ZORDocument::GetCompoundContainer() const { return &GetRootContainer(); }

std::vector<ZORContainer*> ZORDocument::GetContainers() const {
  std::vector<ZORContainer*> containers;
  for (const auto& [id, container] : contents_->containers) containers.push_back(container);
  return containers;
}

ZORContainer* ZORDocument::FindContainer(std::string_view lateType) const {
  for (const auto& [id, container] : contents_->containers) {
    // With several containers of the type, the first in the order of their ids is returned.
    if (container->IsA() == lateType) return container;
  }
  return nullptr;
}

void ZORDocument::Adopt(ZORDocumentObject& object, const std::string& name,
                        const ZORContainer* container) {
  // The document and the id come first, because a change set files an object under its id. Enlist
  // comes last, when the state names the container.
  object.document_ = this;
  object.id_ = ++contents_->lastId;
  ZORObjectState& state = object.Edit();
  state.removed = false;
  state.stamp = ++contents_->lastSerial;
  state.name = name;
  state.container = container ? container->GetId() : ZORObjectState::kNone;
  contents_->objects.emplace(object.id_, &object);
  object.Enlist();
}

ZORContainer& ZORDocument::CreateContainer(std::string_view lateType) {
  const ZORVar<ZORContainer> container = MakeRef<ZORContainer>();
  container->SetLateType(lateType);
  Adopt(*container, {}, nullptr);
  // Puts the new container's bag into the scene, if there is a scene yet.
  MendScene();
  return *container;
}

ZORFeature& ZORDocument::CreateFeature(std::string_view lateType, const std::string& name,
                                       ZORFeature* father, ZORContainer* container) {
  // Both this and the container are checked before Adopt, so a refusal leaves the document as it
  // was.
  const ZORVar<ZORFeature> feature = ZORDocumentObject::Instantiate(lateType);
  if (!feature) throw ZORError("there is no feature of type " + std::string(lateType));
  if (container && (container->IsRemoved() || container->GetDocument() != this)) {
    throw ZORError("the container for " + name + " is not in the document");
  }
  Adopt(*feature, name, container ? container : &GetRootContainer());
  // The father is set only now, when the feature has its id and belongs to the document.
  if (father) feature->SetFatherFeature(father);
  return *feature;
}

ZORFeature* ZORDocument::GetRoot() const {
  return dynamic_cast<ZORFeature*>(GetRootContainer().Find(contents_->root));
}

void ZORDocument::SetRoot(ZORFeature& root) {
  // The former root leaves the display before contents_->root changes, since GetRoot could not
  // find it afterwards. Setting the same root again removes nothing.
  if (GetRoot() != &root) ZORVisManager::GetVisManager().Remove(GetRoot());
  contents_->root = root.GetId();
  ++contents_->revision;
  MendScene();
}

ZORUndoHistory& ZORDocument::GetHistory() { return contents_->history; }

ZOR3DBagRep& ZORDocument::GetSceneRep() {
  if (!contents_->scene) {
    // The scene must be stored before MendScene is called, which returns at once when there is
    // none.
    contents_->scene = MakeRef<ZOR3DBagRep>();
    MendScene();
  }
  return *contents_->scene;
}

void ZORDocument::MendScene() {
  ZOR3DBagRep* scene = contents_->scene;
  if (!scene) return;
  const auto show = [scene](ZORDocumentObject* object) {
    // An object with a flat representation supplies its own rep; for the others the vis manager
    // does.
    const ZORI2DGeoVisu_var flat = object;
    const ZORRep_var rep =
        flat ? ZORRep_var(flat->GetRep()) : ZORVisManager::GetVisManager().GetRep(object);
    // Only what is missing is added, so this may be called after any change. It takes nothing out:
    // reps that must go are removed by the callers.
    if (rep && !rep->IsChildOf(*scene)) scene->AddChild(rep);
  };
  show(GetRoot());
  for (ZORContainer* container : GetContainers()) show(container);
}

void ZORDocument::RedrawAnnotations() {
  for (const ZORContainer* container : GetContainers()) {
    // Only annotations displayed directly in a container are rebuilt here, from a list of handles
    // that stays the same while reps change.
    for (const ZORVar<ZORFeature>& member : container->GetDisplayedMembers()) {
      ZORVisManager::GetVisManager().Rebuild(member);
    }
  }
}

std::vector<ZORBaseUnknown_var> ZORDocument::GiveDocRoots() const {
  if (ZORFeature* root = GetRoot()) return {root};
  return {};
}

std::string_view ZORDocument::GetRedrawEvent() const { return "ZORDocumentRestoredNotification"; }

ZORDocument* GetDocumentOf(const ZORBaseUnknown_var& object) {
  // An object of a document answers through its link. Failing that, the object may be the document
  // itself; for anything else the result is null.
  if (const ZORILinkableObject_var linkable = object) return linkable->GetDocument();
  return Query<ZORDocument>(object);
}
