// The life cycle of the 2D command, its graph, and its calculations.

#include "ZORSiLaMeasure2DCmd.h"

#include <limits>

#include "Calibration2D.h"
#include "MeasureTrace.h"
#include "Snapping2D.h"
#include "ZORApplicationFrame.h"
#include "ZORFrmEditor.h"
#include "ZORFrmLayout.h"
#include "ZORMathDegrees.h"
#include "ZORMeasureCommand.h"
#include "ZORSiInMeasure.h"

namespace {

constexpr char kClassName[] = "ZORSiLaMeasure2DCmd";
// Beyond the undefined value, which the panel shows as no value.
constexpr double kNoValue = std::numeric_limits<double>::infinity();

// A reference into the remembered calibration: a typed value is stored there at once, while the
// segment is written back only by Cancel.
double& CalibrationValue() { return Calibration2D::Remembered().realLength; }

// The first two clicks need no action of their own, since IsPointIndicated has already stored and
// shown the point.
ZORDiaAction TraceOnly(const char* name) {
  return Action([name] { const ZORTraceScope trace(kMeasureTrace, kClassName, name); });
}

}  // namespace

ZORSiLaMeasure2DCmd::ZORSiLaMeasure2DCmd()
    : ZORStateCommand(kClassName), viewer_(ZORFrmLayout::GetCurrentLayout()->GetCurrentViewer()) {
  // Here `panel_` stays null, which Cancel takes as the sign that there is nothing to undo.
  if (!viewer_ || !GetEditor()) {
    RequestDelayedDestruction();
    return;
  }
  overlay_ = MakeRef<ZOR2DViewpoint>();
  panel_ = MakeRef<ZORDlgMeasure2DDialog>(ZORApplicationFrame::GetFrame()->GetMainWindow(), this);
  InitCalibration();
  if (CalibrationValue() == 0.0) return;
  if (modelLength_ != 0.0) panel_->ToggleMode();
  panel_->SetResults(distance_, angle_, radius_, CalibrationValue());
  ShowCalibrationInForce();
}

// The command works on a copy of the segment. A `modelLength_` of 0 means that there is no
// calibration yet.
void ZORSiLaMeasure2DCmd::InitCalibration() {
  Calibration2D& calibration = Calibration2D::Remembered();
  calibration.TakeUp(*GetEditor()->GetDocument());
  calibrationSegment_ = calibration.segment;
  modelLength_ = calibrationSegment_[0].DistanceTo(calibrationSegment_[1]);
}

void ZORSiLaMeasure2DCmd::SetDialog(ZORDlgDialog* panel) {
  if (!panel) RequestDelayedDestruction();
}

void ZORSiLaMeasure2DCmd::Cancel() {
  if (!panel_) return;
  if (const ZORFrmEditor* editor = GetEditor()) editor->GetHSO()->Empty();
  // The segment goes back to the remembered calibration, so that the next run on this document
  // starts with it.
  Calibration2D::Remembered().segment = calibrationSegment_;
  RemoveReps();
  viewer_->RemoveViewpoint(overlay_);
  panel_->RequestDelayedDestruction();
  ResetCursor();
}

// The three states form a ring, and each click leads to the next state. A two-point measure uses
// the ring as well: its second click enters the third state, from which the extra transition
// returns to the first without a click.
void ZORSiLaMeasure2DCmd::BuildGraph() {
  const auto addState = [this](const char* prompt) {
    return AddDialogState(CatalogText(k2DCatalog, prompt));
  };
  const States states{addState("FirstPointMsg"), addState("SecondPointMsg"),
                      addState("ThirdPointMsg")};
  AddPanelAgents(states);

  indicationAgent_ = AddAgent<ZORIndicationAgent>("Indication");
  indicationAgent_->SetMathPlane({});
  const std::array actions{TraceOnly("FirstPointSelected"), TraceOnly("SecondPointSelected"),
                           Action([this] { ThirdPointSelected(); })};
  for (const Step step : {kFirst, kSecond, kThird}) {
    states[step]->AddDialogAgent(indicationAgent_);
    // The condition does the work of the step and is not just a test: an indication without a
    // click updates the preview, and only a click lets the transition pass.
    AddTransition(states[step], states[(step + 1) % kStepCount],
                  AndCondition(IsLastModifiedAgentCondition(indicationAgent_),
                               [this, step] { return IsPointIndicated(step); }),
                  actions[step]);
  }
  AddTransition(
      states[kThird], states[kFirst], [this] { return IsTwoPointMeasure(); },
      Action([this] { EndTwoPointMeasure(); }));
  SetCursor(ZORMeasCursorType::FirstPoint);
}

// Any change in the panel starts the measure anew.
void ZORSiLaMeasure2DCmd::AddPanelAgents(const States& states) {
  const auto listen = [&](const char* name, ZORCommand* control, std::string_view notification,
                          void (ZORSiLaMeasure2DCmd::*react)()) {
    auto* agent = AddAgent<ZORDialogAgent>(name);
    agent->AcceptOnNotify(control, notification);
    // A null `react` only restarts the measure. The agent is reset so that its output does not
    // count again in the first state.
    const ZORDiaAction action = Action([this, agent, react] {
      if (react) (this->*react)();
      agent->InitializeAcquisition();
    });
    for (ZORDialogState* state : states) {
      state->AddDialogAgent(agent);
      AddTransition(state, states[kFirst], IsOutputSetCondition(agent), action);
    }
  };
  listen("Selection Type Changed", panel_->GetMeasureTypeCombo(),
         ZORDlgCombo::GetSelectNotification(), nullptr);
  listen("Measure mode activated", panel_->GetMeasureCheckButton(),
         ZORDlgCheckButton::GetModifyNotification(), &ZORSiLaMeasure2DCmd::ModeActivated);
  listen("Calibration mode activated", panel_->GetCalibCheckButton(),
         ZORDlgCheckButton::GetModifyNotification(), &ZORSiLaMeasure2DCmd::ModeActivated);
  listen("Calibration changed", panel_->GetCalibValueField()->GetEditor(),
         ZORDlgEditor::GetModifyNotification(), &ZORSiLaMeasure2DCmd::CalibrationChanged);
}

bool ZORSiLaMeasure2DCmd::IsTwoPointMeasure() const {
  return IsCalibrating() || panel_->GetMeasureType() == ZORMeasure2DType::Distance;
}

void ZORSiLaMeasure2DCmd::ShowCursor(Step step) const {
  using enum ZORMeasCursorType;
  constexpr std::array kOfTwoPoints{Reference, Target, ThirdPoint};
  constexpr std::array kOfThreePoints{FirstPoint, SecondPoint, ThirdPoint};
  SetCursor(IsTwoPointMeasure() ? kOfTwoPoints[step] : kOfThreePoints[step]);
}

bool ZORSiLaMeasure2DCmd::IsPointIndicated(Step step) {
  ShowCursor(step);
  points_[step] = Snap2DPointToPolyline(*viewer_, indicationAgent_->GetValue());
  ShowPoint(previewMark_, points_[step], viewer_);
  // Read before the reset below, which would clear the click.
  const bool clicked = indicationAgent_->IsOutputSet();
  indicationAgent_->InitializeAcquisition();
  if (!clicked) return false;

  if (step == kFirst) pointMarks_ = {};
  // Stored here, before EndTwoPointMeasure draws the annotation from it.
  if (step == kSecond && IsCalibrating()) calibrationSegment_ = {points_[kFirst], points_[kSecond]};
  ShowPoint(pointMarks_[step], points_[step]);
  return true;
}

void ZORSiLaMeasure2DCmd::ThirdPointSelected() {
  ShowMarksAsAccepted();
  // Must precede ShowResult, which needs the centre found here.
  PerformMeasure();
  ShowResult();
}

void ZORSiLaMeasure2DCmd::EndTwoPointMeasure() {
  ShowMarksAsAccepted();
  ShowCursor(kFirst);
  ShowResult();
  PerformMeasure();
}

void ZORSiLaMeasure2DCmd::ModeActivated() {
  panel_->ToggleMode();
  RemoveReps();
  // Measure mode starts with an empty view; calibration mode shows its known segment again.
  if (!IsCalibrating() || modelLength_ == 0.0) return;
  for (const Step step : {kFirst, kSecond}) ShowPoint(pointMarks_[step], calibrationSegment_[step]);
  ShowMarksAsAccepted();
  ShowResult();
}

// Also in measure mode, where the field waits for the switch to calibration mode: a file without a
// calibration segment of its own takes up the real length of the last one.
void ZORSiLaMeasure2DCmd::ShowCalibrationInForce() const {
  panel_->GetCalibValueField()->SetValue(CalibrationValue());
}

// A text that is no number reads as a negative one.
void ZORSiLaMeasure2DCmd::CalibrationChanged() {
  ZORDlgMeasureValueField* field = panel_->GetCalibValueField();
  // With 50 in force, a text that reads as -1 leaves 50, and the field gets it back. A 0 is
  // accepted, and PerformCalculation then reports the missing calibration for a distance or an
  // arc.
  if (const double typed = field->GetValue(); typed >= 0.0) CalibrationValue() = typed;
  field->SetValue(CalibrationValue());
}

void ZORSiLaMeasure2DCmd::PerformMeasure() {
  PerformCalculation();
  panel_->SetResults(distance_, angle_, radius_, CalibrationValue());
}

void ZORSiLaMeasure2DCmd::PerformCalculation() {
  const double chord =
      ZORSiInMeasure::MeasureBetweenPtPt(InPlane(points_[kFirst]), InPlane(points_[kSecond]));
  // In calibration the distance becomes the model length of the scale, and the results of the last
  // measure stay as they are.
  if (IsCalibrating()) {
    modelLength_ = chord;
    return;
  }
  const ZORMeasure2DType type = panel_->GetMeasureType();
  if (type == ZORMeasure2DType::Distance) {
    distance_ = RealLength(chord);
  } else {
    CalculateArc();
  }
  // An angle does not depend on the scale and needs no calibration.
  if (type != ZORMeasure2DType::Angle && (modelLength_ == 0.0 || CalibrationValue() == 0.0)) {
    Inform(k2DCatalog, "MeasureNotCalibratedMsg");
  }
}

void ZORSiLaMeasure2DCmd::CalculateArc() {
  const auto& [first, second, third] = points_;
  const ZORArcSection arc =
      ZORSiInMeasure::MeasureArcSection(InPlane(first), InPlane(second), InPlane(third));
  distance_ = RealLength(arc.length);
  radius_ = RealLength(arc.radius);
  centre_ = {arc.centre.x, arc.centre.y};
  angle_ = arc.angle == kFullTurn ? kHalfTurn : arc.angle;
  // The host gives points in line, or two of them the same, an arc of radius 0: it has no values.
  hasCircle_ = arc.radius > 0;
  // The infinities are for an arc only; an angle of points in line still has a value, found below.
  if (panel_->GetMeasureType() == ZORMeasure2DType::Arc && !hasCircle_) {
    distance_ = angle_ = radius_ = kNoValue;
    Inform(k2DCatalog, "NoCircleThroughPoints");
  }
  if (panel_->GetMeasureType() != ZORMeasure2DType::Angle) return;

  // Points in line give no arc. Their angle is a half turn only when the vertex lies between them.
  const bool legsOverlap = arc.angle == 0.0 && (first - second).Dot(third - second) > 0.0;
  // The vertex lies on the circle, so its angle is half of the arc that does not pass through it:
  // (1, 0), (0, 1), (-1, 0) give a half turn of arc and a quarter turn of angle. Points in line
  // give (full - 0) / 2, a half turn, unless the legs overlap, as with (1, 0), (0, 0), (2, 0),
  // where the dot product is 2 and the angle 0.
  angle_ = legsOverlap ? 0.0 : (kFullTurn - angle_) / 2;
}

// A segment of 200 that stands for 50 mm turns a model length of 8 into 8 * 50 / 200 = 2 mm.
// Without a segment the result is 0 rather than a division by 0.
double ZORSiLaMeasure2DCmd::RealLength(double modelLength) const {
  return modelLength_ == 0.0 ? 0.0 : modelLength * CalibrationValue() / modelLength_;
}
