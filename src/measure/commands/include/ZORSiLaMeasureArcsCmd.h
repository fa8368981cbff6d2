#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "DimensionManipulators.h"
#include "TemporaryDisplay.h"
#include "ZORDlgMeasureArcsDialog.h"
#include "ZORMeasureCommand.h"
#include "ZORSiInMeasure.h"

class ZORMeasureDataForCmd;

inline CommandTally ArcsCmdCount;

// Measures the arc through three picked points, and stores it with a radius and an angle dimension.
// Such a measure is never recomputed: editing one only changes what it shows, and where.
class ZORSiLaMeasureArcsCmd : public ZORMeasureCommand, public ZORIStoringPanelOwner {
  ZOR_CLASS(ZORSiLaMeasureArcsCmd, ZORStateCommand)
  // Of the start data, which may be null, only the measure to edit is used.
  explicit ZORSiLaMeasureArcsCmd(const ZORMeasureDataForCmd* data);

  std::string GetResourceFilename() const override { return "TorrimexCmd"; }

  void SetDialog(ZORDlgDialog* panel) override;
  void SetKeep(bool keep) override { keep_ = keep; }
  void ApplyCustomisation() override;

  void UpdateManipulators(const ZORDimensionReps& reps) override;
  void RecoverMeasure(const ZORISpecObject_var& measure) override;

 private:
  // The picks of one arc, in their order.
  enum Step : std::size_t { kStart, kMiddle, kEnd, kStepCount };

  struct Arc : ZORArcSection {
    ZORMathPoint start;
    ZORMathPoint middle;
    ZORMathPoint end;
  };

  struct Dimensions {
    ZORISiDimension_var radius;
    ZORISiDimension_var angle;
  };

  // What an accepted pick gave and did, for undo and redo.
  struct Pick {
    std::optional<ZORMathPoint> point;
    // The rest is set by an end pick that measured.
    std::optional<Arc> arc{};
    ZORISiMeasure_var removed{};
    Dimensions made{};
  };

  void BuildGraph() override;
  void Cancel() override;

  // Picks.
  Step AwaitedStep() const { return static_cast<Step>(pickCount_ % kStepCount); }
  void AddTransitions(ZORDialogState* from, ZORDialogState* to, ZORPathElementAgent& agent);
  static bool IsPathAcceptable(ZORPathElement* path);
  void Preselect(const ZORPathElementAgent& agent);
  void ClearPreselection();
  void PointSelected(ZORPathElementAgent& agent);
  void UndoPick();
  void RedoPick();
  void ShowCursor() const;
  // The cursor, and the marks of the points that the arc has so far.
  void ShowProgress();

  // Measuring.
  std::optional<Arc> PerformCalculation() const;
  void PerformMeasure(ZORPathElement* endPath);
  void StoreMeasure(const Arc& arc, ZORPathElement* endPath);
  void AddDimension(const ZORISiDimension_var& dimension);
  void ShowResults(const Arc& arc) const;

  // The measure in hand.
  void LoadMeasure(const ZORISiMeasure_var& measure);
  void ShowFlagsOfDimensions() const;
  void AttachManipulators();
  void ReleaseMeasure(bool remove);

  // Null only when the start was refused.
  ZORVar<ZORDlgMeasureArcsDialog> panel_;
  bool keep_ = false;

  ZORIndicationAgent* indicationAgent_ = nullptr;
  // Of all arcs, oldest first. Those beyond `pickCount_` have been undone.
  std::vector<Pick> picks_;
  std::size_t pickCount_ = 0;
  TempRep previewMark_;
  std::vector<TempRep> pointMarks_;

  // Created or recovered last; empty while editing.
  ZORISiMeasure_var measure_;
  ZORISiMeasure_var measureToEdit_;
  Dimensions dimensions_;
  DimensionManipulators radiusManipulators_;
  DimensionManipulators angleManipulators_;
};
