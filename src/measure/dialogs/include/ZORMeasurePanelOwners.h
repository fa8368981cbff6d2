#pragma once

// What the panels ask of their commands. A panel does not keep its command alive, and goes without
// these calls once the command is gone. It already asks the getters while it is being constructed.

#include <optional>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORMathTransformation.h"

class ZORDlgDialog;
class ZORISpecObject;

// All that the 2D panel needs.
class ZORIMeasurePanelOwner : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMeasurePanelOwner)

  // A panel passes null after requesting its own destruction; the command then requests its own.
  virtual void SetDialog(ZORDlgDialog* panel) = 0;
};

// A command whose measures can be kept and customised: all that the arcs panel needs.
class ZORIStoringPanelOwner : public virtual ZORIMeasurePanelOwner {
  ZOR_INTERFACE(ZORIStoringPanelOwner)

  // Called when the user changes the choice; the first one is to be read from the panel.
  virtual void SetKeep(bool keep) = 0;
  // The panel's flags have changed: the dimensions are to follow.
  virtual void ApplyCustomisation() = 0;
};

// One of the two commands between which the user can switch: all that the item panel needs.
class ZORISwitchingPanelOwner : public virtual ZORIStoringPanelOwner {
  ZOR_INTERFACE(ZORISwitchingPanelOwner)

  // A style of `ZORMeasureDataForCmd`.
  virtual int GetStyle() const = 0;
  virtual std::vector<ZORVar<ZORISpecObject>> GetMeasureList() const = 0;
  virtual bool GetOnlyShown() const = 0;
  // From coordinates in the other axis system to absolute ones; none while no such system is in
  // force. The panel asks whenever it gets results, and keeps the answer with them.
  virtual std::optional<ZORMathTransformation> GetAxisTransformation() const = 0;

  virtual void SetOnlyShown(bool onlyShown) = 0;
  virtual void SetInvert(bool invert) = 0;
  virtual void SetUndoAtEnd(bool undo) = 0;
};

class ZORIBetweenPanelOwner : public virtual ZORISwitchingPanelOwner {
  ZOR_INTERFACE(ZORIBetweenPanelOwner)

  virtual bool GetWysiwygMode() const = 0;

  // Also called, with the old mode, for the radio button that loses its check.
  virtual void MeasureModeChanged() = 0;
  virtual void RefInputTypeChanged() = 0;
  virtual void TargetInputTypeChanged() = 0;
  // The kind of distance has changed.
  virtual void RecomputeMeasure() = 0;
};
