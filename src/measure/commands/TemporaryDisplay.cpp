/*
 * Shows a temporary rep in at most one viewer at a time. The Add functions first call MoveTo,
 * which takes the rep out of its earlier viewer, then add it to the new one and redraw.
 */
#include "TemporaryDisplay.h"

TempRep::~TempRep() { MoveTo(nullptr); }

void TempRep::MoveTo(ZORViewer* viewer) {
  // This also runs when the viewer stays the same, so a rep shown again is not added twice.
  if (ZORViewer* earlier = std::exchange(viewer_, viewer).Get()) {
    earlier->RemoveRep(rep_);
    earlier->Draw();
  }
}

void AddTempRepToViewer(TempRep& rep, ZORViewer* furtiveIn) {
  if (!rep) return;
  if (furtiveIn) {
    if (!Query<ZOR3DViewer>(furtiveIn)) return;
    rep.Get()->SetColor(ZORColorIndex::Foreground);
  }
  AddTemp2DRepToViewer(rep, furtiveIn);
}

void AddTemp2DRepToViewer(TempRep& rep, ZORViewer* furtiveIn) {
  ZORViewer* viewer = furtiveIn ? furtiveIn : ZORViewer::GetCurrentViewer();
  if (!rep || !viewer) return;
  rep.MoveTo(viewer);
  if (furtiveIn) {
    viewer->AddFurtiveRep(rep.Get());
  } else {
    viewer->AddRep(rep.Get());
  }
  viewer->Draw();
}

void Add2DRepToViewpoint(TempRep& rep, ZORViewer* viewer, ZOR2DViewpoint* overlay) {
  if (!rep || !viewer || !overlay) return;
  rep.MoveTo(viewer);
  overlay->AddRep(rep.Get());
  viewer->AddViewpoint(overlay);
  viewer->Draw();
}
