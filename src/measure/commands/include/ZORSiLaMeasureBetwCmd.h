#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BetweenSelection.h"
#include "DimensionManipulators.h"
#include "PickAcceptance.h"
#include "TemporaryDisplay.h"
#include "ZORDlgMeasureBtwnDialog.h"
#include "ZORSwitchingMeasureCommand.h"

class ZORDlgCoordinateEntryDialog;
class ZORKelMeasureMarkerRep;
class ZORMeasureComputation;
struct ZORBetweenResults;

inline CommandTally BetweenCmdCount;

// Measures the distance and the angle between a reference and a target. Each side is given in a
// first state and, for an intersection, a second one; typed points and arcs through three points
// have states of their own. Leaving the target's second state measures.
class ZORSiLaMeasureBetwCmd : public ZORSwitchingMeasureCommand, public ZORIBetweenPanelOwner {
  ZOR_CLASS(ZORSiLaMeasureBetwCmd, ZORStateCommand)
  // The start data may be null.
  explicit ZORSiLaMeasureBetwCmd(const ZORMeasureDataForCmd* data);

  std::string GetResourceFilename() const override { return kBetweenCatalog; }

  bool GetWysiwygMode() const override { return wysiwyg_; }
  void MeasureModeChanged() override;
  void RefInputTypeChanged() override { InputTypeChanged(reference_); }
  void TargetInputTypeChanged() override { InputTypeChanged(target_); }
  void RecomputeMeasure() override;
  void ApplyCustomisation() override;

  void UpdateManipulators(const ZORDimensionReps& reps) override;

 private:
  // Started with the argument "Qj_POINTPOINT" or "Qj_GEOMGEOM", the command shows its results on
  // two markers instead of the panel.
  enum class MarkerMode { Off, PointToPoint, GeometryToGeometry };

  struct Side {
    // As a stored measure counts its selections.
    int number;
    // What the keys of its texts start with.
    std::string key;
    ZORMeasCursorType cursor;
    ZORMeasCursorSide cursorSide;

    BetweenSelection selection{};
    // Of the panel's input type, or of the last one before that had a mode.
    ZORMeasSelectionMode selectionMode = ZORMeasSelectionMode::AnyGeometry;
    // Chosen from the contextual menu, until the side is complete.
    std::optional<ZORMeasInputType> oneShotInputType{};
    // The user has closed the coordinate entry; only a new choice of the input type opens it again.
    bool coordinateEntryClosed = false;

    TempRep preview{};
    TempRep pointMark{};
    ZORVar<ZORKelMeasureMarkerRep> marker{};

    ZORDialogState* firstState = nullptr;
    ZORDialogState* secondState = nullptr;
    ZORDialogState* coordinateState = nullptr;
    ZORDialogState* arcCentreState = nullptr;
    ZORPathElementAgent* firstAgent = nullptr;
    ZORPathElementAgent* secondAgent = nullptr;
  };

  // The reference and the target of one measure, each with its reading.
  using SelectionPair = std::array<BetweenSelection, 2>;

  // What an undo or a redo puts back.
  struct Picks {
    BetweenSelection reference;
    BetweenSelection target;
    std::optional<SelectionPair> measured;
  };

  // What shows the element under the cursor.
  struct HoverMarks {
    TempRep preview;
    TempRep axisLine;
    TempRep point;
    TempRep infiniteForm;
  };

  // The reference of the measure before, which a chain keeps on show.
  struct ChainLink {
    ZORPathElement_var element;
    TempRep pointMark;
    TempRep preview;
  };

  // Life cycle.
  void CreateMarkerReps();
  void CreatePanel();
  void Activate() override;
  void Cancel() override;
  void RemoveFeedback() override;
  ZORCommandGlobalUndo GetGlobalUndo() override;
  static void UndoRemoveEmptyContainer();

  // The graph.
  void BuildGraph() override;
  void CreateStates(Side& side);
  void AddFirstStateTransitions(Side& side);
  void AddArcCentreTransitions(Side& side);
  void AddSecondStateTransitions(Side& side);
  ZORStateCondition Awaits(const Side& side, ZORMeasInputType type) const;
  void ResetAgents();

  // Input types, prompts and modes.
  bool IsReference(const Side& side) const { return &side == &reference_; }
  Side& OtherSide(const Side& side) { return IsReference(side) ? target_ : reference_; }
  ZORMeasInputType PanelInputType(const Side& side) const;
  // For the pick to come.
  ZORMeasInputType AwaitedInputType(const Side& side) const;
  // Of the selection held.
  BetweenSelection::Reading ReadingOf(const Side& side) const;
  // Also takes the selection mode over.
  void UpdatePrompt(Side& side);
  void ShowPrompt(const Side& side) const;
  void InputTypeChanged(Side& side);
  // Shows the side's cursor and marker.
  void Await(const Side& side);
  void SetPickingRep(ZORRep* marker) const;
  bool IsAlreadyGiven(Side& side);
  void SwapTargetToReference();
  void ReleaseChainLink();

  // Acceptance.
  PathClass GetPathItemType(ZORPathElement* path) const;
  // The agent's value as it would be measured under that type.
  ZORPathElement_var TakeElement(const ZORPathElementAgent& agent, ZORMeasInputType type,
                                 TempRep* preview = nullptr) const;
  // Shows the cursor of an accepted path.
  bool IsPathAcceptable(ZORPathElement& path, const Side& side) const;
  bool FitsInputType(ZORPathElement& path, const PathClass& found, ZORMeasInputType type) const;
  bool CheckFirstPick(Side& side);
  bool CheckSecondPick(Side& side);
  static std::optional<ZORMathPoint> FindIntersection(const Side& side, ZORPathElement* second);
  // The axis of a cylinder or a cone without exact geometry, where the type measures that instead.
  // An exact one has already been replaced by its axis line.
  static std::optional<ZORMathLine> CaptureSurfaceAxis(ZORPathElement* path, ZORMeasInputType type);

  // Feedback under the cursor.
  void FirstElementPreselected(Side& side);
  void SecondElementPreselected(Side& side);
  void IndicationMoved();
  void ShowHoveredElement(const ZORPathElement_var& element);
  void ShowHoveredPoint(const ZORMathPoint& point);
  void ShowPanelPoint(const Side& side, const std::optional<ZORMathPoint>& point) const;
  static void ShowDashed(TempRep& holder, const ZOR3DBagRep_var& marks,
                         ZORViewer* furtiveIn = nullptr);
  void ClearHover();

  // Picks.
  void FirstElementSelected(Side& side);
  void ReplaceSelection(Side& side, BetweenSelection selection);
  void TakeFirstElement(Side& side, ZORMeasInputType type);
  void TakeSelectionPoint(Side& side, ZORMeasInputType type, const ZORMathPoint& point);
  static void TakeAxis(Side& side, const ZORMathPoint& point, const ZORMathVector& direction);
  void DescribeReference();
  // Where the reference stands for a point, so that it can be measured against a tessellation.
  void ReduceReferenceToPoint();
  bool AwaitsSecondElement(const Side& side) const;
  void SecondElementSelected(Side& side);
  void TakeIntersection(Side& side);
  void CompleteTarget();
  // Its preview when it has one, else the highlight.
  void ShowElement(Side& side);
  void HideElement(Side& side);
  void ShowPointMark(Side& side, const ZORMathPoint& point) const;

  // Points and lines that are not picked.
  bool IsSightAxisClick(const Side& side);
  void CreateSightAxis(Side& side);
  // Whether the point counts.
  bool ArcCenterPicked(const Side& side);
  bool AddArcPoint(const Side& side, const ZORMathPoint& point);
  bool IsArcComplete() const;
  void TakeArcCentre(Side& side);
  void ShowArcPointCursor();
  void ForgetArcPoints();
  void ShowCoordinateDialog(Side& side);
  void CreateCoordinateDialog();
  void ProcessCoordinates(Side& side);

  // Undo and redo of picks.
  ZORDiaAction FirstPickAction(Side& side);
  ZORDiaAction SecondPickAction(Side& side);
  void RecordPicks();
  void RestorePicks(std::vector<Picks>& from, std::vector<Picks>& to);
  void ShowFirstPick(Side& side, bool shown);
  void ShowCompletion(Side& side, bool shown);
  void ForgetMeasure();

  // The contextual menu.
  // The side that awaits a pick in the current state, or null.
  Side* PickingSide();
  ZORPathElementAgent* PickingAgent(const Side& side) const;
  void ContextMenuRequested();
  void ContextMenuItemSelected(ZORMeasInputType type);

  // Measuring.
  BetweenSelection PrepareSelection(Side& side);
  void PerformMeasure();
  // Measures `measured_`: into the measure to edit while editing, else into a new one. False when
  // the result is refused or there is none; the measure in hand is then as it was.
  bool MeasurePair();
  void KeepEarlierResult();
  void DropRefusedMeasure();
  // None for a refused result, or where there is none.
  std::optional<ZORBetweenResults> Compute(ZORMeasureComputation& record, const SelectionPair& pair,
                                           ZORSoftwareConfiguration* configuration) const;
  bool IsExactEnough(const SelectionPair& pair, ZORSiCalculationType type) const;
  int DistanceKind() const;
  void TakeResults(const ZORBetweenResults& computed, SelectionPair& pair);
  void StoreSelections(const SelectionPair& pair, ZORSoftwareConfiguration* configuration);
  void BuildMeasure(const ZORMeasureComputation& record, const SelectionPair& pair);
  // Owns its dimensions and, unless restricted, shows the panel's flags on them.
  void TakeDimensions(const ZORISiMeasure_var& measure);
  void ExpressResultsInAxisSystem();
  ZORPathElement* ElementForAxisCheck() const override { return reference_.selection.path; }
  void AxisSystemChanged(AxisChange change) override;

  // Stored measures and their display.
  void LoadMeasure(const ZORISiMeasure_var& measure) override;
  void LoadDimension(const ZORISiMeasure_var& measure, const ZORISiDimension_var& dimension);
  BetweenSelection StoredSelection(const Side& side) const;
  void ShowStoredInputTypes();
  void UpdatePanelResults(const ZORISiMeasure_var& measure);
  // While the measure's flags still ask for the kind of distance that it holds, they are those that
  // a refused recompute gives it back.
  void RecordFlagsOfResult();
  void ShowOnDimensions(const ZORResultCustomization& flags);
  void ReleaseDimensions() override;
  void AttachManipulators();
  void AngleManipulated();
  void RefreshAngleDimension();
  void UpdateMarkerValues() const;

  // Held by the base class.
  ZORDlgMeasureBtwnDialog* panel_ = nullptr;
  // A child of the panel; null until it is needed.
  ZORDlgCoordinateEntryDialog* coordinateDialog_ = nullptr;
  bool wysiwyg_ = false;
  // No point marks are shown.
  bool restricted_ = false;
  MarkerMode markerMode_ = MarkerMode::Off;
  // As last applied.
  ZORMeasureBetweenMode measureMode_ = ZORMeasureBetweenMode::Between;
  ZORMeasCursorType cursorType_ = ZORMeasCursorType::Reference;
  ZORMeasCursorType previousCursor_ = ZORMeasCursorType::Standard;

  Side reference_{1, "Ref", ZORMeasCursorType::Reference, ZORMeasCursorSide::Reference};
  Side target_{2, "Target", ZORMeasCursorType::Target, ZORMeasCursorSide::Target};
  // What the measure in hand was taken on; the sides move on with the next picks.
  std::optional<SelectionPair> measured_;
  std::vector<Picks> undoPicks_;
  std::vector<Picks> redoPicks_;

  ZORIndicationAgent* indicationAgent_ = nullptr;
  std::optional<ZORMathPoint> clickInSpace_;
  std::vector<ZORMathPoint> arcPoints_;
  std::vector<TempRep> arcPointMarks_;

  HoverMarks hover_;
  ChainLink chainLink_;
  TempRep elementMarks_;
  TempRep constructionLines_;

  ZORBetweenPanelResults results_;
  // The flags that go with the values of the measure in hand.
  ZORResultCustomization flagsOfResult_{};
  ZORISiDimension_var distanceDimension_;
  ZORISiDimension_var angleDimension_;
  DimensionManipulators distanceManipulators_;
  DimensionManipulators angleManipulators_;
};
