/*
 * Agents take input for a state command: they store a value, then a valuation state, and ask the
 * command to evaluate its transitions. Valuate is the common gate, which drops input that the
 * command's current state does not wait for.
 */
#include "ZORDialogAgent.h"

#include <utility>

#include "ZORStateCommand.h"

ZORDialogAgent::ZORDialogAgent(ZORStateCommand* command, std::string name)
    : ZORCommand(command, std::move(name)) {}

void ZORDialogAgent::AcceptOnNotify(ZORCommand* notifier, std::string_view notification) {
  AddAnalyseNotificationCB(notifier, notification,
                           [this](const ZOREvent&) { Valuate(ZORValuationState::Valuated); });
}

void ZORDialogAgent::Valuate(ZORValuationState state) {
  auto* command = Query<ZORStateCommand>(GetFather());
  const ZORDialogState* current = command ? command->GetCurrentState() : nullptr;
  // An agent outside the current state, or a command that is suspended or ended, must not fire
  // transitions.
  if (!current || !current->Holds(this) || !command->IsListening()) return;
  // Set before Evaluate, whose conditions may read it.
  state_ = state;
  command->Evaluate(this);
}

void ZORAcquisitionAgent::SetValuation() {
  if (GetValuationState() == ZORValuationState::PreValuated) Valuate(ZORValuationState::Valuated);
}

void ZORAcquisitionAgent::Acquire(ZORValuationState state, ZORModifier modifier) {
  modifier_ = modifier;
  Valuate(state);
}

void ZORPathElementAgent::InitializeAcquisition() {
  ZORAcquisitionAgent::InitializeAcquisition();
  value_ = nullptr;
}

bool ZORPathElementAgent::Offer(const ZORPathElement& path, ZORValuationState state,
                                ZORModifier modifier) {
  const ZORPathElement_var value = path.Clone();
  if (!elementType_.empty()) {
    const int index = value->IndexOf(value->SearchObject(elementType_));
    if (index < 0) return false;
    // Cuts the path behind the wanted element: found at index 1 of 4, it leaves 2. The clone keeps
    // the caller's path whole.
    value->Truncate(index + 1);
  }
  value_ = value;
  Acquire(state, modifier);
  return true;
}

void ZORIndicationAgent::SetMathPlane(const ZORMathPlane& plane) {
  plane_ = plane;
  ownPlane_ = true;
}

bool ZORIndicationAgent::Offer(const ZORMathLine& ray, const ZORMathPlane& screen,
                               ZORValuationState state, ZORModifier modifier) {
  // Without a plane of its own the agent takes the screen's anew at each offer.
  if (!ownPlane_) plane_ = screen;
  const auto point = plane_.Intersect(ray);
  if (!point) return false;
  const ZORMathVector offset = *point - plane_.GetOrigin();
  // Coordinates in the plane: with origin (10, 0, 0), directions x and y and a hit at (13, 4, 0)
  // the value is (3, 4).
  value_ = {offset.Dot(plane_.GetFirstDirection()), offset.Dot(plane_.GetSecondDirection())};
  Acquire(state, modifier);
  return true;
}
