#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "TemporaryDisplay.h"
#include "ZORDlgMeasure2DDialog.h"
#include "ZORStateCommand.h"

// Measures a distance, an angle or an arc between clicked points of the plane z = 0. Lengths are
// scaled by a calibration: a segment, and the real length that it stands for. The calibration of
// the last document lasts while the module is loaded. Nothing is stored in the document.
class ZORSiLaMeasure2DCmd : public ZORStateCommand, public ZORIMeasurePanelOwner {
 public:
  ZORSiLaMeasure2DCmd();

  std::string GetResourceFilename() const override { return "TorrimexCmd"; }
  std::string GetResourceClass() const override { return GetName(); }

  void SetDialog(ZORDlgDialog* panel) override;

 private:
  // The clicks of one measure, in their order.
  enum Step : std::size_t { kFirst, kSecond, kThird, kStepCount };
  using States = std::array<ZORDialogState*, kStepCount>;

  void InitCalibration();
  void Cancel() override;

  // The graph.
  void BuildGraph() override;
  void AddPanelAgents(const States& states);
  bool IsCalibrating() const { return panel_->GetCalibCheckButton()->IsChecked(); }
  bool IsTwoPointMeasure() const;
  void ShowCursor(Step step) const;
  // Follows the pointer; true for a click.
  bool IsPointIndicated(Step step);
  void ThirdPointSelected();
  void EndTwoPointMeasure();
  void ModeActivated();
  // In the field of the real length.
  void ShowCalibrationInForce() const;
  void CalibrationChanged();

  // Measuring.
  void PerformMeasure();
  void PerformCalculation();
  void CalculateArc();
  // 0 without a calibration.
  double RealLength(double modelLength) const;

  // Marks and annotations.
  bool IsIn2DViewer() const { return !Query<ZOR3DViewer>(viewer_); }
  // Where a point of the model is drawn: in a 3D viewer, its place in the overlay.
  ZORMathPoint2D Displayed(const ZORMathPoint2D& point) const;
  void Show(TempRep& rep, ZORViewer* furtiveIn = nullptr) const;
  void ShowPoint(TempRep& mark, const ZORMathPoint2D& point, ZORViewer* furtiveIn = nullptr) const;
  void ShowMarksAsAccepted() const;
  void ShowResult();
  ZOR2DBagRep_var BuildResultRep() const;
  void RemoveReps();

  ZORViewer_var viewer_;
  ZOR2DViewpoint_var overlay_;
  // Null only when the start was refused.
  ZORVar<ZORDlgMeasure2DDialog> panel_;
  ZORIndicationAgent* indicationAgent_ = nullptr;

  // In the coordinates of the model, after snapping.
  std::array<ZORMathPoint2D, kStepCount> points_{};
  std::array<ZORMathPoint2D, 2> calibrationSegment_{};
  ZORMathPoint2D centre_;
  // False for three points of an arc through which no circle passes.
  bool hasCircle_ = true;
  // Of the calibration segment; 0 when there is none.
  double modelLength_ = 0.0;
  // Real millimetres and degrees. The distance of an arc is its length.
  double distance_ = 0.0;
  double angle_ = 0.0;
  double radius_ = 0.0;

  TempRep previewMark_;
  std::array<TempRep, kStepCount> pointMarks_;
  TempRep resultRep_;
};
