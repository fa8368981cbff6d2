#pragma once

#include <string>
#include <string_view>

#include "ZORBaseUnknown.h"
#include "ZOREvents.h"

// What takes part in a dialogue with the user: commands, agents, controls and manipulators. Each
// has a father, which it does not keep alive, and sends notifications by name.
class ZORCommand : public ZOREventSubscriber {
  ZOR_CLASS(ZORCommand, ZOREventSubscriber)
  explicit ZORCommand(ZORCommand* father = nullptr, std::string name = {});

  const std::string& GetName() const { return name_; }
  ZORCommand* GetFather() const { return father_.Get(); }
  void SetFather(ZORCommand* father) { father_ = father; }

  // Listens to a notification of `sender`, until either side dies.
  void AddAnalyseNotificationCB(ZORCommand* sender, std::string_view notification,
                                ZORCallback callback);
  // Stops listening to that notification of `sender`, or to all of them when it is empty.
  void RemoveAnalyseNotificationCB(ZORCommand* sender, std::string_view notification = {});
  void SendNotification(std::string_view notification, ZORBaseUnknown* subject = nullptr);

  // Queues this object for `RunDelayedDestructions`. May be called twice, and from a constructor;
  // the request lapses when the object dies earlier.
  void RequestDelayedDestruction();
  bool IsDestructionRequested() const { return destructionRequested_; }

  // Works off the queue; called when the handlers of a user's action have returned. Every queued
  // object is prepared before any is destroyed, so that an ending command still finds its panel.
  static void RunDelayedDestructions();

 protected:
  // The last call while the object and everything queued with it are whole.
  virtual void PrepareDestruction() {}
  // Gives up the reference that keeps the object alive: by default its maker's. A class whose
  // objects are held by a father or a list overrides this to leave that holder.
  virtual void FinishDestruction() { Release(); }

 private:
  ZORWeak<ZORCommand> father_;
  std::string name_;
  bool destructionRequested_ = false;
};
