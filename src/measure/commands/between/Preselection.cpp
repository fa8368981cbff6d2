// What the between command shows of the element under the cursor. It changes no selection.

#include "InputTypeRules.h"
#include "TemporaryElements.h"
#include "ZORSiLaMeasureBetwCmd.h"

namespace {

// In the coordinate plane that the point lies in, if any.
std::optional<ZORMathPoint2D> Flatten(const ZORMathPoint& point) {
  // The comparisons are exact, and the first zero coordinate decides. (0, 5, 7) gives (5, 7), (3,
  // 0, 7) gives (3, 7), and (1, 2, 3) gives nothing.
  if (point.x == 0.0) return ZORMathPoint2D{point.y, point.z};
  if (point.y == 0.0) return ZORMathPoint2D{point.x, point.z};
  if (point.z == 0.0) return ZORMathPoint2D{point.x, point.y};
  return std::nullopt;
}

bool IsHovering(const ZORDialogAgent& agent) {
  return agent.GetValuationState() == ZORValuationState::PreValuated;
}

}  // namespace

// Moving on to a new reference takes away the marks of the previous measure. While a target is
// sought the reference's mark has to stay, so only the target's point in the panel is cleared.
void ZORSiLaMeasureBetwCmd::FirstElementPreselected(Side& side) {
  if (IsReference(side)) {
    for (TempRep* mark :
         {&reference_.pointMark, &target_.pointMark, &elementMarks_, &constructionLines_}) {
      RemoveTempRepFromViewer(*mark);
    }
  } else {
    ShowPanelPoint(side, std::nullopt);
  }
  ClearHover();
  // Hover and state are reset before the test below, so they are also right when the cursor has
  // just left an element.
  Await(side);
  if (!IsHovering(*side.firstAgent)) return;

  const ZORMeasInputType type = AwaitedInputType(side);
  const ZORPathElement_var element = TakeElement(*side.firstAgent, type, &hover_.preview);
  if (!IsPathAcceptable(*element, side)) return;
  if (const auto axis = CaptureSurfaceAxis(element, type)) {
    // The axis line is shown in place of the element and of its point.
    hover_.axisLine = BuildLineRep(axis->GetOrigin(), axis->GetDirection());
    return AddTempRepToViewer(hover_.axisLine);
  }
  ShowHoveredElement(element);
  if (const auto point = FindSelectionPoint(element, type, panel_->GetModeOfCalc())) {
    ShowHoveredPoint(*point);
    // The panel follows the cursor for a target only; a reference appears there once it is picked.
    if (!IsReference(side)) ShowPanelPoint(side, point);
  } else if (ShowsInfiniteForm(type)) {
    ZOR3DBagRep_var marks;
    // Only the marks matter here, so the returned axis is dropped. The arrows on planes belong to
    // the hover; a pick builds its marks without them.
    BuildElementAxisReps(element, marks, PlaneArrows::With);
    ShowDashed(hover_.infiniteForm, marks, viewer_);
  }
}

void ZORSiLaMeasureBetwCmd::SecondElementPreselected(Side& side) {
  ShowPanelPoint(side, std::nullopt);
  ClearHover();
  Await(side);
  if (!IsHovering(*side.secondAgent)) return;

  const ZORPathElement_var element =
      TakeElement(*side.secondAgent, ZORMeasInputType::Intersection, &hover_.preview);
  const auto point = FindIntersection(side, element);
  // An element that gives no intersection with the first one is not shown at all, and the panel's
  // point stays empty.
  if (!point) return;
  ShowHoveredElement(element);
  ShowHoveredPoint(*point);
  ShowPanelPoint(side, point);

  ZOR3DBagRep_var marks;
  // A copy, so that building the extension lines for a mere hover cannot alter the picked
  // selection.
  ElementAxis first = side.selection.firstElement;
  ElementAxis second =
      BuildElementAxisReps(element, marks, PlaneArrows::With).value_or(ElementAxis());
  BuildExtensionLineReps(first, second, *point, marks);
  ShowDashed(hover_.infiniteForm, marks, viewer_);
}

void ZORSiLaMeasureBetwCmd::IndicationMoved() {
  ClearHover();
  SetCursor(cursorType_);
  const ZORDialogState* state = GetCurrentState();
  // The position in space is kept only while a first pick is awaited. In other states
  // clickInSpace_ keeps its earlier value.
  const bool awaitsFirstPick = state == reference_.firstState || state == target_.firstState;
  if (awaitsFirstPick && indicationAgent_->IsOutputSet()) {
    const ZORMathPoint2D& value = indicationAgent_->GetValue();
    clickInSpace_ = indicationAgent_->GetMathPlane().EvalPoint(value.x, value.y);
  }
  indicationAgent_->InitializeAcquisition();
}

void ZORSiLaMeasureBetwCmd::ShowHoveredElement(const ZORPathElement_var& element) {
  if (!hover_.preview) return preselectionSet_->AddElement(element);
  // Dashed under the cursor, while ShowElement draws a picked preview solid.
  SetBagRepLineType(hover_.preview.Get(), MarkLine::Dashed);
  AddTempRepToViewer(hover_.preview);
}

void ZORSiLaMeasureBetwCmd::ShowHoveredPoint(const ZORMathPoint& point) {
  if (!Query<ZOR2DViewer>(viewer_)) {
    hover_.point = BuildPointRep(point);
    AddTempRepToViewer(hover_.point, viewer_);
  } else if (const auto flat = Flatten(point)) {
    hover_.point = Build2DPointRep(*flat);
    AddTemp2DRepToViewer(hover_.point, viewer_);
  }
}

void ZORSiLaMeasureBetwCmd::ShowPanelPoint(const Side& side,
                                           const std::optional<ZORMathPoint>& point) const {
  // Callers pass absolute coordinates, and the panel shows those of the axis system in force. An
  // empty point stays empty and clears the display.
  const auto shown = point ? std::optional(axis_.FromAbsolute() * *point) : std::nullopt;
  if (IsReference(side)) {
    panel_->ShowRefPoint(shown);
  } else {
    panel_->ShowTargetPoint(shown);
  }
}

// Hover marks are passed with a viewer, the marks of a pick without one. The line type is set
// before the rep is added.
void ZORSiLaMeasureBetwCmd::ShowDashed(TempRep& holder, const ZOR3DBagRep_var& marks,
                                       ZORViewer* furtiveIn) {
  SetBagRepLineType(marks, MarkLine::Dashed);
  holder = marks;
  AddTempRepToViewer(holder, furtiveIn);
}

// Replacing the whole of hover_ lets go of the preview, axis line, point and infinite form
// together, so none outlasts the element it belonged to.
void ZORSiLaMeasureBetwCmd::ClearHover() {
  preselectionSet_->Empty();
  hover_ = {};
}
