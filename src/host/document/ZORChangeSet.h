#pragma once

#include <map>

#include "ZORDocumentObject.h"
#include "ZORObjectState.h"

// For each object that changed, the state that it had before. Exchanging those states with the
// objects' own undoes the change and leaves the set that redoes it.
class ZORChangeSet {
 public:
  bool IsEmpty() const { return changes_.empty(); }
  // Keeps the object's present state, unless the set has an earlier one.
  void Record(ZORDocumentObject& object);
  // Takes over a later set, which is left empty.
  void Absorb(ZORChangeSet& later);
  // Moves the changes of annotations into a set of their own.
  ZORChangeSet TakeAnnotations();

  // The three stages of an undo or a redo. Listeners run in the first and the last.
  void AnnounceDepartures() const;
  void Exchange(ZORDocument& document);
  void AnnounceArrivals(ZORDocument& document) const;

 private:
  struct Change {
    ZORVar<ZORDocumentObject> object;
    ZORObjectState state;
  };
  std::map<ZORDocumentObject::Id, Change> changes_;
};
