/*
 * Passes notifications between commands and destroys commands later, in two stages. A request puts
 * a weak handle into a queue shared by all commands, and RunDelayedDestructions empties it: a
 * command is finished only when no request still waits to be prepared.
 */
#include "ZORCommand.h"

#include <deque>
#include <utility>

#include "ZORScope.h"

namespace {

struct DestructionQueue {
  std::deque<ZORWeak<ZORCommand>> requested;
  std::deque<ZORWeak<ZORCommand>> prepared;
  bool running = false;
};

// Never destroyed: the destructors of static objects may still make requests.
DestructionQueue& Queue() {
  static auto* const queue = new DestructionQueue;
  return *queue;
}

ZORVar<ZORCommand> TakeFirst(std::deque<ZORWeak<ZORCommand>>& commands) {
  // The queue must not be empty. The result is null when the command has died since it was queued,
  // and both callers then pass it over.
  ZORVar<ZORCommand> first = commands.front().Get();
  commands.pop_front();
  return first;
}

}  // namespace

ZORCommand::ZORCommand(ZORCommand* father, std::string name)
    : father_(father), name_(std::move(name)) {}

void ZORCommand::AddAnalyseNotificationCB(ZORCommand* sender, std::string_view notification,
                                          ZORCallback callback) {
  AddCallback(this, sender, notification, std::move(callback));
}

void ZORCommand::RemoveAnalyseNotificationCB(ZORCommand* sender, std::string_view notification) {
  RemoveSubscriberCallbacks(this, sender, notification);
}

void ZORCommand::SendNotification(std::string_view notification, ZORBaseUnknown* subject) {
  Dispatch(this, notification, subject);
}

void ZORCommand::RequestDelayedDestruction() {
  // The flag is never reset here, so a repeated request cannot queue the command twice.
  if (std::exchange(destructionRequested_, true)) return;
  Queue().requested.emplace_back(this);
}

void ZORCommand::RunDelayedDestructions() {
  DestructionQueue& queue = Queue();
  // A call made from within PrepareDestruction or FinishDestruction returns at once; the loop
  // already running picks up whatever was queued meanwhile.
  if (queue.running) return;
  const ScopedValue running(queue.running, true);
  while (!queue.requested.empty() || !queue.prepared.empty()) {
    if (queue.requested.empty()) {
      if (const auto command = TakeFirst(queue.prepared)) command->FinishDestruction();
    } else if (const auto command = TakeFirst(queue.requested)) {
      queue.prepared.emplace_back(command);
      command->PrepareDestruction();
    }
  }
}
