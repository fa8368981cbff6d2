#pragma once

#include <optional>
#include <string>
#include <vector>

#include "OtherAxisSystem.h"
#include "ZORDlgMeasurePanel.h"
#include "ZORMeasureCommand.h"
#include "ZORMeasurePanelOwners.h"
#include "ZORSoftwareConfiguration.h"

class ZORMeasureDataForCmd;

// The between and the item commands together.
inline CommandTally MeasureCmdCount;

// What the between and the item command have in common: the start, the measures made and what
// becomes of them at the end, the panel's options, and the other axis system.
//
// A constructor runs its start checks, calls `Begin`, makes its panel, calls `AdoptPanel` and, when
// there is a measure to edit, `BeginEdition`.
class ZORSwitchingMeasureCommand : public ZORMeasureCommand,
                                   public virtual ZORISwitchingPanelOwner {
 public:
  void SetDialog(ZORDlgDialog* panel) override;
  void SetKeep(bool keep) override { keep_ = keep; }
  void SetInvert(bool invert) override { invert_ = invert; }
  void SetUndoAtEnd(bool undo) override { undoAtEnd_ = undo; }
  void SetOnlyShown(bool onlyShown) override;
  bool GetOnlyShown() const override { return onlyShown_; }
  int GetStyle() const override;
  ZORListValZORISpecObject_var GetMeasureList() const override { return measureList_; }
  std::optional<ZORMathTransformation> GetAxisTransformation() const override;

  // Takes the measure as the current one and loads it, unless the command holds one.
  void RecoverMeasure(const ZORISpecObject_var& measure) override;

 protected:
  // What the user has just done to the other axis system.
  enum class AxisChange { SwitchedOff, SwitchedOn, ToggledWhileChoosing, Chosen };

  ZORSwitchingMeasureCommand(std::string name, CommandTally& tally);

  // The start and the end.

  // A 3D viewer or a drawing, and the visible space on show.
  bool CanShowMeasures() const;
  // Counts the command, takes the host's options over and reads the start data, which may be null.
  void Begin(const ZORMeasureDataForCmd* data);
  // The command holds the panel until its own destruction, so it is never without one.
  void AdoptPanel(ZORDlgMeasurePanel* panel);
  // Reads the update state of the measure to edit, shows it when it is hidden, and loads it.
  void BeginEdition();
  // Empties the selection unless its size lies in that range.
  void KeepSelectionOnlyOfSize(int least, int most) const;

  void Activate() override;
  void Desactivate() override;
  void Cancel() override;
  void AfterUndoAtEnd() override;
  // Takes all marks out of the viewer, and restores the cursor.
  virtual void RemoveFeedback() = 0;

  // For `GetGlobalUndo`: removes the empty measure container when that header is at rest or the
  // document is an analysis, or `anyway`.
  static void RemoveEmptyContainer(std::string_view commandClass, bool anyway = false);

  // The measures.

  // The one being edited, else the current one; may be empty.
  const ZORISiMeasure_var& MeasureInHand() const {
    return measureToEdit_ ? measureToEdit_ : currentMeasure_;
  }
  // Whether a new measure is to replace the current one.
  bool ReplacesCurrentMeasure() const;
  // Gives a new current measure the options in force. Returns the configuration to compute the
  // measure in hand with; it may be empty.
  ZORSoftwareConfiguration_var ConfigureMeasure();
  // Lets go of the current measure. `drop` also deletes it; `undo` deletes all of the list.
  void ReleaseMeasure(bool drop, bool undo);
  // Deletes the current measure and takes it out of the list.
  void DropCurrentMeasure();

  virtual void LoadMeasure(const ZORISiMeasure_var& measure) = 0;
  // Destroys the manipulators, and disowns and forgets the dimensions held.
  virtual void ReleaseDimensions() = 0;

  // The other axis system.

  // Makes the agents of the axis controls and the state in which an axis system is picked. Not the
  // first call of `BuildGraph`, since the first state is the initial one.
  void CreateAxisState();
  // Lets `state` listen to the axis controls, and adds its two transitions to the axis state.
  void AddTransitionsToAxisState(ZORDialogState* state);
  void AddTransitionsFromAxisState(ZORDialogState* state);
  // Takes over the axis system of a stored measure, and has the panel show it.
  void LoadAxisSystem(const ZORISiMeasure_var& measure);
  // Empties the highlight, but for the axis system.
  void EmptyHighlight();

  // The element whose part the axis system must lie in; may be null.
  virtual ZORPathElement* ElementForAxisCheck() const = 0;
  // Called once `axis_` and the controls have followed.
  virtual void AxisSystemChanged(AxisChange change) = 0;

  OtherAxisSystem axis_;
  // From which the axis state was last entered; null before.
  ZORDialogState* stateBeforeAxis_ = nullptr;

  // Created or recovered last.
  ZORISiMeasure_var currentMeasure_;
  ZORISiMeasure_var measureToEdit_;
  // Those of the start data, then those that the command made.
  ZORListValZORISpecObject_var measureList_;
  // Of the measure to edit.
  ZORMeasUpdateState updateState_ = ZORMeasUpdateState::UpToDate;
  bool keep_ = false;
  bool editing_ = false;
  bool undoAtEnd_ = true;
  bool onlyShown_ = false;
  bool styleRestricted_ = false;

 private:
  // Remembers an edited measure that the update on OK failed.
  bool IsWorkKept(const ZORISiMeasure_var& endMeasure);
  void MarkFailedAgain();
  void ValuateParameters(const ZORISiMeasure_var& endMeasure) const;
  void DropCurrentAndReplacedMeasures();
  void KeepReplacedMeasuresThatCameBack();
  void DropListedMeasures();
  void RestoreHostOptions() const;

  void UseAxisOfMovedActivePart();
  bool OtherAxisChecked();
  bool OtherAxisToggled();
  bool AxisSystemSelected();
  bool AxisNameChosen();
  bool PreselectAxisSystem();
  void PutAxisInForce(bool inForce);
  void ShowAxisName() const;

  CommandTally& tally_;
  int instanceNumber_ = 0;
  int savedCrossDetectionMode_ = 0;
  bool invert_ = false;
  bool editedMeasureWasHidden_ = false;
  ZORVar<ZORDlgMeasurePanel> panel_;
  // Those of the start data.
  ZORListValZORISpecObject_var carriedOver_;
  // Dropped for a newer one. An undo brings them back without the command's knowledge.
  std::vector<ZORISiMeasure_var> replaced_;
  // Edited, and failed by the update on OK, which the undo at the end takes back.
  ZORISiMeasure_var failedOnOk_;

  ZORDialogState* axisState_ = nullptr;
  ZORDialogAgent* axisButtonAgent_ = nullptr;
  ZORDialogAgent* axisNameAgent_ = nullptr;
  ZORPathElementAgent* axisSelectionAgent_ = nullptr;
};
