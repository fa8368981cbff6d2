/*
 * Resolves links to an object or to a named part of it, treating a removed owner as missing.
 */
#include "ZORLink.h"

#include <utility>

#include "ZORDocumentObject.h"
#include "ZORSubObject.h"

ZORLink::ZORLink(ZORDocumentObject* owner, std::string subObject)
    : owner_(owner), subObject_(std::move(subObject)) {}

ZORDocumentObject* ZORLink::GetOwner() const {
  ZORDocumentObject* owner = owner_.Get();
  return owner && !owner->IsRemoved() ? owner : nullptr;
}

ZORILinkableObject_var ZORLink::Resolve() const {
  ZORDocumentObject* owner = GetOwner();
  if (!owner || subObject_.empty()) return owner;
  return owner->GetSubObject(subObject_);
}

std::string ZORLink::GetBytes() const {
  const ZORDocumentObject* owner = GetOwner();
  if (!owner) return {};
  // Owner 12 gives "12", and with sub-object "F" it gives "12/F".
  return std::to_string(owner->GetId()) + (subObject_.empty() ? "" : "/" + subObject_);
}

bool ZORLink::operator==(const ZORLink& other) const {
  // Compares the stored owners, removed or not. Through GetOwner, links to two different removed
  // objects would look equal.
  return owner_.Get() == other.owner_.Get() && subObject_ == other.subObject_;
}

ZORDocument* ZORSubObject::GetDocument() const {
  const ZORDocumentObject* owner = GetOwner();
  return owner ? owner->GetDocument() : nullptr;
}
