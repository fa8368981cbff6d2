// The marks and the annotation of the 2D command. A 2D viewer shows them in its scene, a 3D viewer
// in an overlay.

#include "Annotations2D.h"
#include "TemporaryReps.h"
#include "ZORSiLaMeasure2DCmd.h"

// In a 3D viewer the point goes through the viewer's pixels into the coordinates of the overlay,
// so the result depends on the view at the time of the call.
ZORMathPoint2D ZORSiLaMeasure2DCmd::Displayed(const ZORMathPoint2D& point) const {
  if (IsIn2DViewer()) return point;
  return overlay_->ComputeModelFromPixel(viewer_->GetPixelFromModel(InPlane(point)),
                                         viewer_->GetViewport());
}

// `furtiveIn` counts in a 2D viewer only; in the overlay a rep is added the same way with or
// without it.
void ZORSiLaMeasure2DCmd::Show(TempRep& rep, ZORViewer* furtiveIn) const {
  if (IsIn2DViewer()) {
    AddTemp2DRepToViewer(rep, furtiveIn);
  } else {
    Add2DRepToViewpoint(rep, viewer_, overlay_);
  }
}

void ZORSiLaMeasure2DCmd::ShowPoint(TempRep& mark, const ZORMathPoint2D& point,
                                    ZORViewer* furtiveIn) const {
  mark = Build2DPointRep(Displayed(point));
  Show(mark, furtiveIn);
}

void ZORSiLaMeasure2DCmd::ShowMarksAsAccepted() const {
  for (const TempRep& mark : pointMarks_) {
    if (mark) mark.Get()->SetColor(ZORColorIndex::AcceptedMark);
  }
}

void ZORSiLaMeasure2DCmd::ShowResult() {
  // Without a segment a measure has no scale and shows nothing. Calibration passes even at 0, as
  // EndTwoPointMeasure calls this before PerformMeasure has set the new length.
  if (modelLength_ == 0.0 && !IsCalibrating()) return;
  const bool isArc = !IsTwoPointMeasure() && panel_->GetMeasureType() == ZORMeasure2DType::Arc;
  // `hasCircle_` and `centre_` come from CalculateArc, so for an arc PerformMeasure must have run
  // first.
  if (isArc && !hasCircle_) return;
  resultRep_ = BuildResultRep();
  Show(resultRep_);
}

ZOR2DBagRep_var ZORSiLaMeasure2DCmd::BuildResultRep() const {
  constexpr ZORColorIndex kColor = ZORColorIndex::Annotation;
  // Drawn from the segment and not from `points_`: ModeActivated also shows a remembered one, for
  // which no point has been indicated.
  if (IsCalibrating()) {
    return Build2DDistanceRep(Displayed(calibrationSegment_[kFirst]),
                              Displayed(calibrationSegment_[kSecond]), kColor);
  }
  const ZORMathPoint2D first = Displayed(points_[kFirst]);
  const ZORMathPoint2D second = Displayed(points_[kSecond]);
  if (IsTwoPointMeasure()) return Build2DDistanceRep(first, second, kColor);
  const ZORMathPoint2D third = Displayed(points_[kThird]);
  if (panel_->GetMeasureType() == ZORMeasure2DType::Angle) {
    return Build2DAngleRep(first, second, third, kColor);
  }
  return Build2DArcRep(first, second, third, Displayed(centre_), kColor);
}

void ZORSiLaMeasure2DCmd::RemoveReps() {
  pointMarks_ = {};
  RemoveTempRepFromViewer(previewMark_);
  RemoveTempRepFromViewer(resultRep_);
}
