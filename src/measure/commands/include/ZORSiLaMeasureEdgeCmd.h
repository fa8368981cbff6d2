#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DimensionManipulators.h"
#include "PickAcceptance.h"
#include "TemporaryDisplay.h"
#include "ZORDlgMeasureEdgeDialog.h"
#include "ZORMeasureComputation.h"
#include "ZORSwitchingMeasureCommand.h"

inline CommandTally ItemCmdCount;

// Measures one item: a point, an edge, a surface, a volume or a thickness with each pick, several
// elements of one kind together, or the angle through three picks.
class ZORSiLaMeasureEdgeCmd : public ZORSwitchingMeasureCommand {
  ZOR_CLASS(ZORSiLaMeasureEdgeCmd, ZORStateCommand)
  // The start data may be null.
  explicit ZORSiLaMeasureEdgeCmd(const ZORMeasureDataForCmd* data);
  ~ZORSiLaMeasureEdgeCmd() override;

  std::string GetResourceFilename() const override { return "TorrimexCmd"; }

  void ApplyCustomisation() override;
  void UpdateManipulators(const ZORDimensionReps& reps) override;
  // Also reloads the measure being edited, once an undo or a redo has changed it.
  void RecoverMeasure(const ZORISpecObject_var& measure) override;

 private:
  // What the user has picked. An undo or a redo puts it back as a whole.
  struct Selection {
    // Measured together; for an angle, its picks so far.
    std::vector<ZORPathElement_var> elements{};
    // What they are measured as.
    ZORSiMeasureItemType itemType = ZORSiMeasureItemType::NotAcceptable;
    // Shown for the last element instead of its highlight; either may be null.
    ZORRep_var preview{};
    ZORPathElement_var polygon{};
  };

  static constexpr std::size_t kLastAnglePick = 2;

  enum class MultiAction { Replace, Add, Remove };

  // An acceptable element under the cursor, and what a click on it does to the selection.
  struct Pick {
    ZORPathElement_var element{};
    ZORRep_var preview{};
    // The element with the polygon of a cloud that was taken off it, or null.
    ZORPathElement_var polygon{};
    MultiAction action = MultiAction::Replace;
    std::size_t removeIndex = 0;
    // Where a thickness is taken, and the normal of the wall there.
    ZORMathPoint point{};
    ZORMathVector normal{};
  };

  // Life cycle.
  void CreatePanel();
  void RemoveFeedback() override;
  ZORCommandGlobalUndo GetGlobalUndo() override;

  // The graph.
  void BuildGraph() override;
  ZORDialogState* AddPickState(const char* promptKey);
  void AddItemTransitions(ZORDialogState* state);
  // `index` counts the picks of the angle from 0.
  void AddAngleTransition(ZORDialogState* from, ZORDialogState* to, std::size_t index);
  bool IsAngleByThreePoints() const;
  void IndicationMoved();
  void MeasureEmptySelection();

  // Acceptance.
  PathClass GetPathItemType(ZORPathElement* path) const;
  // Shows the cursor of an accepted path.
  bool IsPathAcceptable(ZORPathElement& path) const;
  // The agent's value as it would be measured.
  Pick TakeElement() const;
  // Both give nothing for an element that is refused.
  std::optional<Pick> ReadItemPick() const;
  std::optional<Pick> ReadAnglePick(std::size_t index) const;
  // False when the pick is at no point of a wall.
  bool LocateOnWall(Pick& pick) const;
  // False when the element can neither join the selection nor leave it.
  bool DecideMultiAction(Pick& pick) const;

  // Feedback under the cursor.
  void EdgePreselected();
  void AnglePointPreselected(std::size_t index);
  static void ShowMultiCursor(MultiAction action);
  void ShowThicknessPreview(const Pick& pick);
  void ClearHover();

  // Picks.
  // Keeps an accepted pick for the transition's action, and makes the agent ready for the next.
  bool Accept(std::optional<Pick> pick);
  bool CheckItemPick();
  void AllElementsSelected();
  void AnglePointSelected(std::size_t index);
  void ShowSelection();

  // Undo and redo of picks.
  enum class PickEffect { Selects, Measures };
  ZORDiaAction PickAction(std::function<void()> take, PickEffect effect);
  void RestoreSelection(std::vector<Selection>& from, std::vector<Selection>& to);
  void ForgetMeasure();

  // Measuring.
  ZORMeasureItemMode ItemMode() const;
  // `point` and `direction` are those of a thickness; an angle is seen along `direction`.
  void PerformMeasure(const ZORMathPoint& point, const ZORMathVector& direction);
  const char* MeasureKeyword() const;
  // The second or third pick of an angle; null for any other measure.
  ZORPathElement* AnglePick(std::size_t index) const;
  ZORPathElement* AxisPathInForce() const { return axis_.inForce ? axis_.path.Get() : nullptr; }
  bool CheckMeasureResult(const ZORItemResults& results) const;
  // `inPlace`: the measure in hand was there before this pick, which was to change it.
  void RejectResult(bool inPlace);
  void FillNewMeasure(ZORSoftwareConfiguration* configuration);
  void StoreSelection();
  void BuildMeasure(const ZORMeasureComputation& record);

  // Stored measures, the panel and the other axis system.
  void PerformEdition();
  void LoadMeasure(const ZORISiMeasure_var& measure) override;
  void LoadResults(ZORISiMeasure& measure);
  void NameSelection(const ZORISiMeasure_var& measure);
  // The results with their points and their plane in the axis system in force.
  ZORItemResults TransformResultsToAxis() const;
  void UpdatePanelResults(const ZORISiMeasure_var& measure);
  ZORPathElement* ElementForAxisCheck() const override;
  void AxisSystemChanged(AxisChange change) override;
  void UpdateMeasureAxisSystem(const ZORISiMeasure_var& measure);

  // The dimensions.
  void TakeDimensions(ZORISiMeasure& measure);
  void ReleaseDimensions() override;
  void CustomiseItemDimension() const;
  void AttachManipulators();
  void AngleManipulated();

  // Held by the base class.
  ZORDlgMeasureEdgeDialog* panel_ = nullptr;
  ZORPathElementAgent* edgeAgent_ = nullptr;
  ZORIndicationAgent* indicationAgent_ = nullptr;
  ZORDialogAgent* emptyAgent_ = nullptr;

  // The one accepted last.
  Pick pick_;
  Selection selection_;
  std::vector<Selection> undoSelections_;
  std::vector<Selection> redoSelections_;

  TempRep preselectionPreview_;
  TempRep selectionPreview_;
  TempRep thicknessPreview_;

  // Of the last measure that succeeded or was loaded; always absolute.
  ZORItemResults results_;
  ZORUnicodeString selectionName_;
  ZORUnicodeString leafName_;

  ZORISiDimension_var itemDimension_;
  ZORISiDimension_var arcDimension_;
  ZORISiDimension_var angleDimension_;
  DimensionManipulators itemManipulators_;
  DimensionManipulators arcManipulators_;
  DimensionManipulators angleManipulators_;
};
