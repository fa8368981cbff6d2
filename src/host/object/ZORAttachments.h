#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZOREvents.h"

struct ZORSubscription {
  ZORWeak<ZORBaseUnknown> subscriber;
  std::string event;
  ZORCallback callback;
  bool removed = false;
};

// What only some objects need, kept apart so that the many others stay small.
struct ZORAttachments {
  struct Extension {
    const ZORMetaClass* type;
    std::unique_ptr<ZORBaseUnknown> instance;
  };

  // Makes the attachments when the object has none yet.
  static ZORAttachments& Of(const ZORBaseUnknown& object);
  static ZORAttachments* IfAny(const ZORBaseUnknown& object) { return object.attachments_.get(); }

  std::shared_ptr<const void> lifeToken;
  std::vector<Extension> extensions;
  std::vector<std::shared_ptr<ZORSubscription>> subscriptions;
};
