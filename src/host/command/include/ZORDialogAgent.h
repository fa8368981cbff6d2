#pragma once

#include <string>
#include <string_view>

#include "ZORCommand.h"
#include "ZORMath2D.h"
#include "ZORMathPlane.h"
#include "ZORPathElement.h"

class ZORStateCommand;

enum class ZORValuationState { Empty = 0, PreValuated = 2, Valuated = 3 };

// The key held with a pick; `Control` adds to a selection.
enum class ZORModifier { None = 0, Control = 4 };

// A command sends this to itself each time it is activated.
inline constexpr std::string_view ZORActivate = "ZORActivate";

// Takes one kind of input for a state command, while a state that holds it is the current one. It
// keeps its value, also across states, until `InitializeAcquisition`.
class ZORDialogAgent : public ZORCommand {
  ZOR_CLASS(ZORDialogAgent, ZORCommand)
  ZORDialogAgent(ZORStateCommand* command, std::string name);

  // From now on that notification of `notifier` values the agent.
  void AcceptOnNotify(ZORCommand* notifier, std::string_view notification);
  virtual void InitializeAcquisition() { state_ = ZORValuationState::Empty; }

  ZORValuationState GetValuationState() const { return state_; }
  bool IsOutputSet() const { return state_ == ZORValuationState::Valuated; }

 protected:
  // Has the command try the transitions of its current state.
  void Valuate(ZORValuationState state);

 private:
  ZORValuationState state_ = ZORValuationState::Empty;
};

// An agent for the mouse: `PreValuated` while it hovers, `Valuated` after a click.
class ZORAcquisitionAgent : public ZORDialogAgent {
  ZOR_CLASS(ZORAcquisitionAgent, ZORDialogAgent)
  using ZORDialogAgent::ZORDialogAgent;

  ZORModifier GetModifier() const { return modifier_; }
  // Turns the hovered value into a pick; nothing happens without one.
  void SetValuation();

 protected:
  void Acquire(ZORValuationState state, ZORModifier modifier);

 private:
  ZORModifier modifier_ = ZORModifier::None;
};

// Takes the element under the cursor.
class ZORPathElementAgent : public ZORAcquisitionAgent {
  ZOR_CLASS(ZORPathElementAgent, ZORAcquisitionAgent)
  using ZORAcquisitionAgent::ZORAcquisitionAgent;

  // Only paths with an element of that interface or class are taken, cut behind that element.
  void SetElementType(std::string type) { elementType_ = std::move(type); }
  // The agent's own copy, which the command may change. Null while there is no value.
  ZORPathElement* GetValue() const { return value_; }
  void InitializeAcquisition() override;

  // False when the path is not of the element type.
  bool Offer(const ZORPathElement& path, ZORValuationState state, ZORModifier modifier);

 private:
  std::string elementType_;
  ZORPathElement_var value_;
};

// Selects geometry for use in another document. All documents are open together here, so there is
// nothing to import.
class ZORFeatureImportAgent : public ZORPathElementAgent {
  ZOR_CLASS(ZORFeatureImportAgent, ZORPathElementAgent)
  using ZORPathElementAgent::ZORPathElementAgent;
};

// Takes the moves and clicks that no path agent takes, as points of a plane.
class ZORIndicationAgent : public ZORAcquisitionAgent {
  ZOR_CLASS(ZORIndicationAgent, ZORAcquisitionAgent)
  using ZORAcquisitionAgent::ZORAcquisitionAgent;

  // Without one, each point lies in the screen plane of its moment.
  void SetMathPlane(const ZORMathPlane& plane);
  const ZORMathPlane& GetMathPlane() const { return plane_; }
  // In the coordinates of the plane.
  const ZORMathPoint2D& GetValue() const { return value_; }

  // `ray` runs from the eye through the cursor. False when it misses the plane.
  bool Offer(const ZORMathLine& ray, const ZORMathPlane& screen, ZORValuationState state,
             ZORModifier modifier);

 private:
  ZORMathPlane plane_;
  bool ownPlane_ = false;
  ZORMathPoint2D value_;
};
