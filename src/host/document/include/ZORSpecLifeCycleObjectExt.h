#pragma once

#include <string_view>

#include "LifeCycleObject.h"
#include "ZORDocumentInterfaces.h"

// The base of an extension that adds to the removal of a feature.
class ZORSpecLifeCycleObjectExt : public LifeCycleObject {
  ZOR_CLASS(ZORSpecLifeCycleObjectExt, ZORBaseUnknown)
  // See ZORDocumentObject::RemoveFromDocument.
  void remove(int closing = 0) override;
};

// The host has no clipboard.
inline bool ZORSpecIsClipSource(const ZORIContainer_var& /*container*/) { return false; }

// The host never saves by itself.
class ZOROmbAutoSaveManager {
 public:
  static bool ZORAutoSaveRunning() { return false; }
};

// Appends a link by its name, which is how every link is stored here.
inline void ZORSpecWstSetExternalObjectName(const ZORISpecAttrAccess_var& attributes,
                                            std::string_view name,
                                            const ZORILinkableObject_var& object) {
  attributes->SetExternalObject(name, object);
}
