#pragma once

#include <functional>
#include <string_view>

#include "ZORBaseUnknown.h"

struct ZOREvent {
  std::string_view name;
  ZORBaseUnknown* publisher = nullptr;
  // What the event is about, when that is not the publisher; may be null.
  ZORBaseUnknown* subject = nullptr;
};

using ZORCallback = std::function<void(const ZOREvent&)>;

// A base for classes that mainly listen. Any host object may subscribe.
class ZOREventSubscriber : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZOREventSubscriber, ZORBaseUnknown)
};

// Subscribes to the events of that name that `publisher` (or the object behind it) dispatches. The
// subscription ends when either side dies and keeps neither alive, so `callback` may capture the
// subscriber's `this`. With a null side nothing is subscribed.
void AddCallback(ZORBaseUnknown* subscriber, ZORBaseUnknown* publisher, std::string_view event,
                 ZORCallback callback);

// Ends the subscriber's subscriptions on `publisher`: those to `event`, or all when it is empty.
void RemoveSubscriberCallbacks(const ZORBaseUnknown* subscriber, ZORBaseUnknown* publisher,
                               std::string_view event = {});

// Calls the callbacks at once, in the order of subscription. A callback added meanwhile waits for
// the next event, and one removed meanwhile is not called.
void Dispatch(ZORBaseUnknown* publisher, std::string_view event, ZORBaseUnknown* subject = nullptr);
