/*
 * Keeps callbacks with the publisher they listen to and calls those whose event matches.
 * Subscriptions are shared, so a dispatch under way sees through the removed flag that one was
 * cancelled after it took its copy of the list.
 */
#include "ZOREvents.h"

#include <utility>
#include <vector>

#include "ZORAttachments.h"

namespace {

bool IsOver(const std::shared_ptr<ZORSubscription>& subscription) {
  return subscription->removed || !subscription->subscriber;
}

ZORAttachments* AttachmentsOf(ZORBaseUnknown* publisher) {
  return publisher != nullptr ? ZORAttachments::IfAny(*publisher->GetImpl()) : nullptr;
}

}  // namespace

void AddCallback(ZORBaseUnknown* subscriber, ZORBaseUnknown* publisher, std::string_view event,
                 ZORCallback callback) {
  if (subscriber == nullptr || publisher == nullptr) return;
  // Makes the attachments if need be, whereas removal and dispatch only look for existing ones.
  auto& subscriptions = ZORAttachments::Of(*publisher->GetImpl()).subscriptions;
  // Sweeping only when the list would grow keeps subscribing cheap for a busy publisher.
  if (subscriptions.size() == subscriptions.capacity()) std::erase_if(subscriptions, IsOver);
  subscriptions.push_back(std::make_shared<ZORSubscription>(
      ZORSubscription{subscriber, std::string(event), std::move(callback)}));
}

void RemoveSubscriberCallbacks(const ZORBaseUnknown* subscriber, ZORBaseUnknown* publisher,
                               std::string_view event) {
  ZORAttachments* attachments = AttachmentsOf(publisher);
  if (attachments == nullptr) return;
  for (const auto& subscription : attachments->subscriptions) {
    if (subscription->subscriber.Get() != subscriber) continue;
    // An empty event cancels all that the subscriber has with this publisher. The mark comes
    // before the erasure because a running Dispatch may still hold the subscription.
    if (event.empty() || subscription->event == event) subscription->removed = true;
  }
  std::erase_if(attachments->subscriptions, IsOver);
}

void Dispatch(ZORBaseUnknown* publisher, std::string_view event, ZORBaseUnknown* subject) {
  const ZORAttachments* attachments = AttachmentsOf(publisher);
  if (attachments == nullptr) return;
  // Callbacks may subscribe or cancel, which changes the publisher's list, so the loop runs over a
  // copy. A subscription added meanwhile waits for the next dispatch.
  std::vector<std::shared_ptr<ZORSubscription>> listeners;
  for (const auto& subscription : attachments->subscriptions) {
    if (subscription->event == event) listeners.push_back(subscription);
  }

  const ZORBaseUnknown_var heldPublisher = publisher;
  for (const auto& subscription : listeners) {
    if (IsOver(subscription)) continue;
    const ZORBaseUnknown_var heldSubscriber = subscription->subscriber.Get();
    subscription->callback({event, publisher, subject});
  }
}
