/*
 * Undoes and redoes by swapping the recorded states with those the objects have now. The caller
 * runs AnnounceDepartures, Exchange and AnnounceArrivals in this order: reps leave while the
 * objects still have their old state, and arrive once they have the new one. The same set then
 * serves for the way back.
 */
#include "ZORChangeSet.h"

#include <utility>

#include "ZORDocument.h"
#include "ZORDocumentContents.h"
#include "ZOREvents.h"
#include "ZORVisManager.h"

void ZORChangeSet::Record(ZORDocumentObject& object) {
  if (!changes_.contains(object.GetId())) {
    changes_.emplace(object.GetId(), Change{&object, object.State()});
  }
}

void ZORChangeSet::Absorb(ZORChangeSet& later) {
  // merge moves only the ids that this set lacks. For an id in both, the earlier state stays here
  // and the later one is dropped.
  changes_.merge(later.changes_);
  later.changes_.clear();
}

ZORChangeSet ZORChangeSet::TakeAnnotations() {
  ZORChangeSet taken;
  for (auto entry = changes_.begin(); entry != changes_.end();) {
    // The iterator moves on first, since extract invalidates the one it is given.
    const auto current = entry++;
    if (current->second.object->IsAnnotation()) taken.changes_.insert(changes_.extract(current));
  }
  return taken;
}

void ZORChangeSet::AnnounceDepartures() const {
  for (auto entry = changes_.rbegin(); entry != changes_.rend(); ++entry) {
    const auto& [object, next] = entry->second;
    const ZORObjectState& now = object->State();
    const bool leavesItsPlace =
        next.removed || next.father != now.father || next.displayFather != now.displayFather;
    if (!now.removed && leavesItsPlace) ZORVisManager::GetVisManager().Remove(object);
  }
}

void ZORChangeSet::Exchange(ZORDocument& document) {
  ZORDocumentContents& contents = *document.contents_;
  // Objects are delisted by their old state and enlisted by the new one, so no state may be
  // swapped before the first loop is through, nor any object enlisted before the second is.
  for (auto& [id, change] : changes_) change.object->Delist();
  for (auto& [id, change] : changes_) {
    std::swap(*change.object->state_, change.state);
    if (change.object->IsRemoved()) {
      // The change keeps its own handle, so the object lives on for a redo.
      contents.objects.erase(id);
    } else {
      contents.objects[id] = change.object;
    }
  }
  for (auto& [id, change] : changes_) change.object->Enlist();
  ++contents.revision;
  ++contents.modelRevision;
  for (auto& [id, change] : changes_) {
    // After the swap, change.state is the former state. Equal stamps mean the same content, so the
    // caches may stay.
    if (change.object->GetStamp() != change.state.stamp) change.object->DropCaches();
  }
}

void ZORChangeSet::AnnounceArrivals(ZORDocument& document) const {
  document.MendScene();
  bool changesModel = false;
  for (const auto& [id, change] : changes_) {
    changesModel = changesModel || !change.object->IsAnnotation();
    if (!change.object->IsRemoved()) change.object->OnRestored();
  }
  if (changesModel) document.RedrawAnnotations();
  Dispatch(&document, document.GetRedrawEvent());
  Dispatch(&document, ZORDocument::kTreeChangedEvent);
}
