/*
 * Ties each object's state to the document's indexes, undo history, events and display. A change
 * made here to the state goes through Edit, which records the object and raises the document's
 * revisions before the caller writes. Enlist and Delist derive what fathers and containers hold,
 * and the numbers in use, from that state, so a field they read is changed between a Delist and an
 * Enlist. Removal takes an object out together with all that it holds, and sends events only once
 * the whole group is gone. Links between objects are kept as ids and looked up with Find, which
 * sees only objects that are not removed.
 */
#include "ZORDocumentObject.h"

#include <utility>

#include "ZORAnnotationDisplay.h"
#include "ZORContainer.h"
#include "ZORDictionary.h"
#include "ZORDocument.h"
#include "ZORDocumentContents.h"
#include "ZOREvents.h"
#include "ZORFeature.h"
#include "ZORIVisProperties.h"
#include "ZORObjectState.h"
#include "ZORSpecLifeCycleObjectExt.h"
#include "ZORUnicodeString.h"
#include "ZORVisManager.h"

namespace {

// The 3 of "Measure.3"; 0 when the name has no such number, or one too large to count on from.
int NumberAtEndOf(std::string_view name) {
  constexpr int kHighest = 1'000'000;
  const std::size_t dot = name.rfind('.');
  // The last dot counts, so "Plate.2.7" gives 7.
  const int number = dot == name.npos ? 0 : ParseInteger(name.substr(dot + 1)).value_or(0);
  return number <= kHighest ? number : 0;
}

// The map is local to the function so that it exists at the first call, even when a registration
// runs while other static objects are still being built.
std::map<std::string, ZORDocumentObject::Creator, std::less<>>& Creators() {
  static std::map<std::string, ZORDocumentObject::Creator, std::less<>> creators;
  return creators;
}

// Gives every object of a document visual properties that are saved and undone with it.
class ZORDocumentVisProperties : public ZORExtIVisProperties {
  ZOR_CLASS(ZORDocumentVisProperties, ZORExtIVisProperties)
};

// Keeps no numbers of its own: they live in the object's state, so a write that changes them is
// recorded for undo by Edit.
class ZORDocumentVisPropertiesStore : public ZORIVisPropertiesStore {
  ZOR_CLASS(ZORDocumentVisPropertiesStore, ZORBaseUnknown)
  std::vector<int> ReadVisProperties() override {
    return As<ZORDocumentObject>()->GetVisProperties();
  }
  void WriteVisProperties(const std::vector<int>& numbers) override {
    As<ZORDocumentObject>()->SetVisProperties(numbers);
  }
};

// These two constants exist for their initialisers, which attach the extensions to the base type
// of all document objects.
const auto kPropertiesEntry =
    Extend<ZORDocumentVisProperties, ZORIVisProperties>(ZORDocumentObject::ClassName());
const auto kStoreEntry =
    Extend<ZORDocumentVisPropertiesStore, ZORIVisPropertiesStore>(ZORDocumentObject::ClassName());

}  // namespace

// A second registration of the same type replaces the first.
bool ZORDocumentObject::RegisterType(std::string_view lateType, Creator creator) {
  Creators()[std::string(lateType)] = std::move(creator);
  return true;
}

// Gives null for a type that was not registered. The new object has no document yet, so edits to
// it are not recorded until it is given one.
ZORVar<ZORDocumentObject> ZORDocumentObject::Instantiate(std::string_view lateType) {
  const auto creator = Creators().find(lateType);
  if (creator == Creators().end()) return nullptr;
  ZORVar<ZORDocumentObject> object = creator->second();
  object->SetLateType(lateType);
  return object;
}

ZORDocumentObject::ZORDocumentObject() : state_(std::make_unique<ZORObjectState>()) {}

ZORDocumentObject::~ZORDocumentObject() = default;

ZORDocument* ZORDocumentObject::GetDocument() const { return document_.Get(); }

ZORLink ZORDocumentObject::GetLink() { return ZORLink(this); }

// An object outside any document counts as removed too, which makes Enlist and Delist do nothing
// for it.
bool ZORDocumentObject::IsRemoved() const { return state_->removed || !document_; }

ZORStamp ZORDocumentObject::GetStamp() const { return state_->stamp; }

// The record is made before the reference is returned, so it holds the state as it was. Every call
// on an object in a document counts as a change, even if the same value is then written; the
// setters therefore compare first.
ZORObjectState& ZORDocumentObject::Edit() {
  if (document_) {
    document_->contents_->history.Record(*this);
    ++document_->contents_->revision;
    if (!IsAnnotation()) ++document_->contents_->modelRevision;
  }
  return *state_;
}

void ZORDocumentObject::RenewStamp() {
  if (document_) Edit().stamp = ++document_->contents_->lastSerial;
  DropCaches();
}

void ZORDocumentObject::DropCaches() {
  // The map is emptied before its entries are released, so code that runs during the release finds
  // no half-destroyed cache.
  std::exchange(subObjects_, {}).clear();
  OnStateChanged();
}

ZORDocumentObject* ZORDocumentObject::Find(Id id) const {
  if (!document_ || id == ZORObjectState::kNone) return nullptr;
  const auto& objects = document_->contents_->objects;
  const auto found = objects.find(id);
  return found == objects.end() ? nullptr : found->second.Get();
}

void ZORDocumentObject::Enlist() {
  if (IsRemoved()) return;
  ZORDocumentContents& contents = *document_->contents_;
  if (auto* feature = dynamic_cast<ZORFeature*>(this)) {
    // One map holds both kinds of entry: a father keys its features by rank, a container by id. A
    // feature of equal rank would be overwritten here, which is why the reader checks the rank
    // before it enlists.
    if (ZORDocumentObject* father = Find(state_->father)) father->held_[state_->rank] = feature;
    if (ZORDocumentObject* container = Find(state_->container)) container->held_[id_] = feature;
    if (state_->number != 0) contents.numbers[IsA()].insert(state_->number);
  } else if (auto* container = dynamic_cast<ZORContainer*>(this)) {
    contents.containers[id_] = container;
  }
}

// Must run while the state still has the father, container, rank and number that Enlist used, and
// before the object is marked removed, since it then returns at once.
void ZORDocumentObject::Delist() {
  if (IsRemoved()) return;
  ZORDocumentContents& contents = *document_->contents_;
  if (ZORDocumentObject* father = Find(state_->father)) father->held_.erase(state_->rank);
  if (ZORDocumentObject* container = Find(state_->container)) container->held_.erase(id_);
  // Takes out a single entry: with two features numbered 3, one 3 stays. An erase by value would
  // drop both.
  if (state_->number != 0) contents.numbers[IsA()].extract(state_->number);
  contents.containers.erase(id_);
}

void ZORDocumentObject::TakeOut(std::vector<ZORVar<ZORDocumentObject>>& removed) {
  while (!held_.empty()) {
    // The reference keeps the object alive while its entries go. The map is read afresh in each
    // pass, because one removal can take other held objects with it.
    const ZORVar<ZORDocumentObject> last = held_.rbegin()->second;
    // An annotation may have dependants that only its extension knows of.
    if (last->IsAnnotation()) last->As<LifeCycleObject>()->remove(0);
    // The extension's remove may already have taken the annotation out through RemoveFromDocument.
    if (!last->IsRemoved()) last->TakeOut(removed);
  }
  removed.emplace_back(this);
  ZORVisManager::GetVisManager().Remove(this);
  // The order matters: Delist needs the object not yet marked, and Edit records it while it still
  // counts as present.
  Delist();
  Edit().removed = true;
  document_->contents_->objects.erase(id_);
}

void ZORDocumentObject::RemoveFromDocument() {
  if (IsRemoved() || id_ == ZORDocumentContents::kRootContainer) return;
  const ZORDocument_var document = document_.Get();
  // Holds the removed objects, this one included, until their events have been sent.
  std::vector<ZORVar<ZORDocumentObject>> removed;
  TakeOut(removed);
  for (const ZORVar<ZORDocumentObject>& object : removed) {
    if (const ZORISpecEvents_var events = object) Dispatch(object, events->GetDeleteEvent());
  }
  if (!IsAnnotation()) document->RedrawAnnotations();
  Dispatch(document, ZORDocument::kTreeChangedEvent, this);
}

void ZORDocumentObject::remove(int /*closing*/) { RemoveFromDocument(); }

void ZORSpecLifeCycleObjectExt::remove(int /*closing*/) {
  if (auto* object = As<ZORDocumentObject>()) object->RemoveFromDocument();
}

ZORDocumentObject* ZORDocumentObject::GetDisplayFather() const {
  return Find(state_->displayFather);
}

void ZORDocumentObject::SetDisplayFather(ZORDocumentObject* father) {
  const Id id = father ? father->id_ : ZORObjectState::kNone;
  if (id != state_->displayFather) Edit().displayFather = id;
}

const std::vector<int>& ZORDocumentObject::GetVisProperties() const {
  return state_->visProperties;
}

void ZORDocumentObject::SetVisProperties(const std::vector<int>& numbers) {
  if (numbers != state_->visProperties) Edit().visProperties = numbers;
}

ZORILinkableObject_var ZORDocumentObject::GetSubObject(std::string_view name) {
  if (const auto known = subObjects_.find(name); known != subObjects_.end()) return known->second;
  ZORILinkableObject_var made = MakeSubObject(name);
  // A null result is not kept, so the next call for that name tries again.
  if (made) subObjects_.emplace(name, made);
  return made;
}

ZORILinkableObject_var ZORDocumentObject::MakeSubObject(std::string_view /*name*/) { return {}; }

std::string ZORDocumentObject::GetAlias() const {
  if (!state_->alias.empty()) return state_->alias;
  if (!state_->name.empty()) return state_->name;
  // With type "Measure", no names and number 3 this gives "Measure.3"; with number 0, just
  // "Measure".
  const std::string& stem = state_->instantiationName.empty() ? IsA() : state_->instantiationName;
  return state_->number == 0 ? stem : stem + "." + std::to_string(state_->number);
}

void ZORDocumentObject::SetAlias(const std::string& alias) {
  if (alias == state_->alias) return;
  Edit().alias = alias;
  // Later features are numbered beyond the alias, so that none of them gets the same name.
  if (const int number = NumberAtEndOf(alias); state_->number != 0 && number > state_->number) {
    Delist();
    Edit().number = number;
    Enlist();
  }
  Redraw();
}

void ZORDocumentObject::DispatchModify(const ZORModifyVisProperties& change) {
  ZORVisManager::GetVisManager().ModifyProperties(this, change);
  Redraw();
}

void ZORDocumentObject::Redraw() {
  Dispatch(this, ZORIRedrawEvent::kEvent);
  Dispatch(document_.Get(), ZORDocument::kTreeChangedEvent, this);
}

void ZORDocumentObject::OnRestored() {
  ZORVisManager& manager = ZORVisManager::GetVisManager();
  manager.Rebuild(this);
  if (IsAnnotation()) {
    ShowInDisplayFather(*this);
  } else if (ZORDocumentObject* father = Find(state_->father)) {
    // An object whose father is gone, or that never had one, is rebuilt but not connected.
    manager.Connect(this, father);
  }
}
