#pragma once

#include <string>

#include "ZORDocumentInterfaces.h"

class ZORDocumentObject;

// A linkable part of a document object that is made on demand, such as a face of a feature (see
// ZORDocumentObject::GetSubObject). It does not keep its owner alive.
class ZORSubObject : public ZORILinkableObject {
  ZOR_CLASS(ZORSubObject, ZORBaseUnknown)
  // Null once the owner is removed.
  ZORDocumentObject* GetOwner() const { return link_.GetOwner(); }
  const std::string& GetSubObjectName() const { return link_.GetSubObjectName(); }

  ZORDocument* GetDocument() const override;
  ZORLink GetLink() override { return link_; }

 protected:
  ZORSubObject(ZORDocumentObject& owner, std::string name) : link_(&owner, std::move(name)) {}

 private:
  ZORLink link_;
};
