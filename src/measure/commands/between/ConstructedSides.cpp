// The sides of a measure between that are no element: a line of sight, the centre of an arc through
// three points, and a typed point.

#include <algorithm>
#include <utility>

#include "TemporaryElements.h"
#include "ZORDlgCoordinateEntryDialog.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasurePathUtils.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORSiInMeasure.h"
#include "ZORSiLaMeasureBetwCmd.h"
#include "ZORSystem.h"

namespace {

// The length of this array is also the number of points that make an arc, as `IsArcComplete`
// compares against it.
constexpr std::array kArcPointCursors = {
    ZORMeasCursorType::FirstPoint, ZORMeasCursorType::SecondPoint, ZORMeasCursorType::ThirdPoint};
// In millimetres.
constexpr double kLeastArcPointGap = 0.001;

// A point exactly 0.001 from an earlier one is still refused. The first two points need only this
// distance, while the third must also give an arc with a radius above zero.
bool ExtendsArc(const std::vector<ZORMathPoint>& points, const ZORMathPoint& point) {
  const auto isTooNear = [&](const ZORMathPoint& earlier) {
    return earlier.DistanceTo(point) <= kLeastArcPointGap;
  };
  if (std::any_of(points.begin(), points.end(), isTooNear)) return false;
  return points.size() < 2 ||
         ZORSiInMeasure::MeasureArcSection(points[0], points[1], point).radius > 0.0;
}

}  // namespace

bool ZORSiLaMeasureBetwCmd::IsSightAxisClick(const Side& side) {
  if (AwaitedInputType(side) != ZORMeasInputType::PickingAxis) {
    // A click left over from before is dropped while another type is awaited, so that it cannot
    // create an axis as soon as the user switches to `PickingAxis`.
    clickInSpace_.reset();
    return false;
  }
  SetCursor(ZORMeasurableName::Line, side.cursorSide);
  return clickInSpace_.has_value();
}

void ZORSiLaMeasureBetwCmd::CreateSightAxis(Side& side) {
  // There must be a click, which `IsSightAxisClick` tests. The exchange uses it up, so one click
  // makes one axis.
  const ZORMathPoint point = *std::exchange(clickInSpace_, std::nullopt);
  // The old selection is replaced first, because doing so later would wipe out the new pick point.
  ReplaceSelection(side, {});
  side.selection.pickPoint = point;
  TakeAxis(side, point, ZORMeasureVisuUtils::MEAS_GetSightDirection());
  if (!IsReference(side)) ReduceReferenceToPoint();
}

bool ZORSiLaMeasureBetwCmd::ArcCenterPicked(const Side& side) {
  // Both the path and the fact of the click are read before the reset, which clears them.
  const ZORPathElement_var path = side.firstAgent->GetValue();
  const bool clicked = side.firstAgent->IsOutputSet();
  side.firstAgent->InitializeAcquisition();
  ClearHover();
  const auto point = FindSelectionPoint(path, ZORMeasInputType::PointOnGeometry);
  if (!point || !IsVisibleSpaceShown() || ZORKelPathUtilsIn::IsApplicativeDataInPathElement(path)) {
    return false;
  }
  // A hover only shows where the point would fall; only a click can add it.
  if (!clicked) ShowHoveredPoint(*point);
  return clicked && AddArcPoint(side, *point);
}

bool ZORSiLaMeasureBetwCmd::AddArcPoint(const Side& side, const ZORMathPoint& point) {
  // The first point of the reference starts a new measure, so the highlight of the last one goes.
  if (IsReference(side) && arcPoints_.empty()) EmptyHighlight();
  if (!ExtendsArc(arcPoints_, point)) return false;
  arcPoints_.push_back(point);
  // The last point returns before any mark or cursor is set. With three points
  // `ShowArcPointCursor` would read past the end of its array, and `at` would throw.
  if (IsArcComplete()) return true;
  AddTempRepToViewer(arcPointMarks_.emplace_back(BuildPointRep(point)));
  ShowArcPointCursor();
  return true;
}

bool ZORSiLaMeasureBetwCmd::IsArcComplete() const {
  return arcPoints_.size() == kArcPointCursors.size();
}

void ZORSiLaMeasureBetwCmd::TakeArcCentre(Side& side) {
  // The points are copied because the next line clears the member, which also readies it for the
  // other side's arc.
  const std::vector<ZORMathPoint> points = arcPoints_;
  ForgetArcPoints();
  const ZORMathPoint centre =
      ZORSiInMeasure::MeasureArcSection(points[0], points[1], points[2]).centre;
  ReplaceSelection(side, BetweenSelection::OfPoint(centre));
  side.pointMark = BuildArcThroughPointsRep(points[0], points[1], points[2], centre);
  AddTempRepToViewer(side.pointMark);
  // With a constructed target, the reference is measured from a point too.
  if (!IsReference(side)) ReduceReferenceToPoint();
}

void ZORSiLaMeasureBetwCmd::ShowArcPointCursor() {
  cursorType_ = kArcPointCursors.at(arcPoints_.size());
  SetCursor(cursorType_);
}

void ZORSiLaMeasureBetwCmd::ForgetArcPoints() {
  arcPoints_.clear();
  arcPointMarks_.clear();
}

void ZORSiLaMeasureBetwCmd::ShowCoordinateDialog(Side& side) {
  // The flag from an earlier closing is cleared, so that it tells only about this showing of the
  // dialog.
  side.coordinateEntryClosed = false;
  // The dialog is made on first use and then shared by both sides; only its title changes.
  if (!coordinateDialog_) CreateCoordinateDialog();
  coordinateDialog_->Show(CatalogText(kBetweenCatalog, side.key + "CoordEntryTitle"));
}

// Both sides share the agents: with one each, the OK that completes the reference would go on to
// the target's.
void ZORSiLaMeasureBetwCmd::CreateCoordinateDialog() {
  coordinateDialog_ = panel_->Add<ZORDlgCoordinateEntryDialog>();
  auto* applied = AddAgent<ZORDialogAgent>("Coord applied");
  applied->AcceptOnNotify(coordinateDialog_, ZORDlgDialog::GetDiaOKNotification());
  auto* visibility = AddAgent<ZORDialogAgent>("Coord visibility");
  visibility->AcceptOnNotify(coordinateDialog_, ZORDialog::GetVisibilityNotification());
  for (Side* side : {&reference_, &target_}) {
    side->coordinateState->AddDialogAgent(applied);
    side->coordinateState->AddDialogAgent(visibility);
    // OK takes the side on to its second state, while closing the dialog without it goes back to
    // the first state and records the closing.
    AddTransition(side->coordinateState, side->secondState, IsLastModifiedAgentCondition(applied),
                  Action([this, side] { ProcessCoordinates(*side); }));
    AddTransition(
        side->coordinateState, side->firstState, [this] { return !coordinateDialog_->IsVisible(); },
        Action([side] { side->coordinateEntryClosed = true; }));
  }
}

// The user types in the coordinates of the UI-active element.
void ZORSiLaMeasureBetwCmd::ProcessCoordinates(Side& side) {
  // The position converts the typed values from the element's axes. If the element is only shifted
  // by (10, 0, 0), typing (1, 2, 3) gives the point (11, 2, 3).
  const ZORMathPoint point = GetPathPosition(ZORKelPathUtilsIn::GetUIActivePathElement()) *
                             coordinateDialog_->GetCoordinates();
  ReplaceSelection(side, BetweenSelection::OfPoint(point));
  coordinateDialog_->Hide();
  // The variable only has to exist; its value is not looked at.
  const bool once = ZORGetEnv("DISABLE_COORDINATE_SELECTION") != nullptr;
  if (IsReference(side)) {
    ShowPointMark(side, point);
    ShowPanelPoint(side, point);
    if (once) panel_->DisableRefInputTypeCombo();
  } else if (once) {
    panel_->DisableTargetInputTypeCombo();
  }
}
