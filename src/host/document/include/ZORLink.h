#pragma once

#include <string>

#include "ZORBaseUnknown.h"

class ZORDocumentObject;
class ZORILinkableObject;

// The way back to an object of a document, or to a named sub-object of one. It owns nothing and
// survives saving, undo and a change of shape. A link that leaves its document is saved as broken.
class ZORLink {
 public:
  ZORLink() = default;
  explicit ZORLink(ZORDocumentObject* owner, std::string subObject = {});

  // Empty when the owner was removed or no longer has the sub-object.
  ZORVar<ZORILinkableObject> Resolve() const;
  // Null when the owner was removed.
  ZORDocumentObject* GetOwner() const;
  const std::string& GetSubObjectName() const { return subObject_; }
  // The link's lasting name; empty when its owner is gone.
  std::string GetBytes() const;

  bool operator==(const ZORLink& other) const;

 private:
  ZORWeak<ZORDocumentObject> owner_;
  std::string subObject_;
};
