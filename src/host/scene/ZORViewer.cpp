/*
 * Holds a scene bag, a furtive bag and overlays, draws them in a fixed order and finds what lies
 * under a pixel. Picking searches the scene bag only, so furtive reps and overlays are drawn but
 * not found through their own bags. The mouse position and the current pick belong together:
 * SetMousePosition renews both, while SetCurrentPick sets a pick and forgets the mouse. Render
 * does the drawing, and Draw only calls the redraw function if there is one.
 */
#include "ZORViewer.h"

#include <algorithm>

#include "Picking.h"
#include "ZOR3DManipulator.h"
#include "ZORRender.h"
#include "ZORVisManager.h"

namespace {

// Half the height of the picture, in the units of a picking marker.
constexpr double kMarkerUnitsPerHalfHeight = 20;

// Not owned. The destructor clears it, so that it never points at a viewer that is gone.
ZORViewer* currentViewer = nullptr;

void DrawSet(ZORRender& render, const ZORXSO* set, ZORColorIndex color) {
  if (!set) return;
  for (const ZORPathElement_var& path : set->GetElements()) {
    // Without a rep of the leaf's own, its whole father would light up.
    const ZORI3DGeoVisu_var leaf = path->Leaf();
    if (!leaf) continue;
    ZORRepPath reps;
    ZORVisManager::GetVisManager().GenerateRepPathFromPathElement(*path, reps);
    if (leaf->GiveRep()) render.DrawHighlight(reps, color);
  }
}

}  // namespace

ZORViewer* ZORViewer::GetCurrentViewer() { return currentViewer; }

void ZORViewer::SetCurrentViewer(ZORViewer* viewer) { currentViewer = viewer; }

ZORViewer::ZORViewer() : scene_(MakeRef<ZOR3DBagRep>()), furtive_(MakeRef<ZOR3DBagRep>()) {}

ZORViewer::~ZORViewer() {
  if (currentViewer == this) currentViewer = nullptr;
}

void ZORViewer::AddRep(const ZORRep_var& rep) {
  // A rep that is already directly in the bag is not added again, as a second place would draw it
  // twice.
  if (rep && !rep->IsChildOf(*scene_)) scene_->AddChild(rep);
}

void ZORViewer::AddFurtiveRep(const ZORRep_var& rep) {
  if (rep && !rep->IsChildOf(*furtive_)) furtive_->AddChild(rep);
}

void ZORViewer::RemoveRep(const ZORRep* rep) {
  // The rep may be in either bag or an overlay, and RemoveChild passes over one that it does not
  // hold.
  scene_->RemoveChild(rep);
  furtive_->RemoveChild(rep);
  for (const ZOR2DViewpoint_var& overlay : overlays_) overlay->RemoveRep(rep);
}

void ZORViewer::AddViewpoint(const ZOR2DViewpoint_var& overlay) {
  if (overlay && std::ranges::count(overlays_, overlay.Get(), &ZOR2DViewpoint_var::Get) == 0)
    overlays_.push_back(overlay);
}

void ZORViewer::RemoveViewpoint(const ZOR2DViewpoint* overlay) {
  std::erase_if(overlays_, [&](const ZOR2DViewpoint_var& held) { return held.Get() == overlay; });
}

void ZORViewer::SetHighlightSets(ZORXSO* highlighted, ZORXSO* preselected) {
  // Either set may be null, in which case DrawSet draws nothing for it.
  highlighted_ = highlighted;
  preselected_ = preselected;
}

void ZORViewer::Reframe() { viewpoint_.Reframe(GetBox(), viewport_); }

ZORRay ZORViewer::GetRayFromPixel(const ZORMathPoint2D& pixel) const {
  return viewpoint_.ComputeRayFromPixel(pixel, viewport_);
}

ZORMathPoint2D ZORViewer::GetPixelFromModel(const ZORMathPoint& point) const {
  return viewpoint_.ComputePixelFromModel(point, viewport_);
}

void ZORViewer::Render(ZORRender& render) {
  render.BeginView(viewpoint_, viewport_);
  scene_->DrawShading(render);
  // An object in both sets is drawn in both colours, the highlight last.
  DrawSet(render, preselected_.Get(), ZORColorIndex::Preselection);
  DrawSet(render, highlighted_.Get(), ZORColorIndex::Highlight);

  // Stays open until the method ends, so RenderExtras and the overlays are drawn at Marks or above
  // as well, not only the furtive reps.
  ZORRender::Scope scope(render, *furtive_);
  scope.RaiseTo(ZORDrawLayer::Marks);
  furtive_->DrawShading(render);
  RenderExtras(render);
  for (const ZOR2DViewpoint_var& overlay : overlays_) {
    render.BeginView(overlay->As3DViewpoint(viewport_), viewport_);
    overlay->GetBag().DrawShading(render);
  }
}

void ZORViewer::Draw() {
  if (redraw_) redraw_();
}

std::vector<ZORPickPath> ZORViewer::Pick(const ZORMathPoint2D& pixel, double windowSize) const {
  // The window is given by its full width and the query takes half of it: 10 becomes 5.
  return PickInScene(*scene_, {viewpoint_, viewport_, pixel, windowSize / 2});
}

std::vector<ZORPickPath> ZORViewer::PickAtMouse(double windowSize) const {
  // A known mouse position is picked afresh with the window asked for. A pick from SetCurrentPick
  // comes back as it is, whatever the window.
  if (mouse_) return Pick(*mouse_, windowSize);
  if (currentPick_) return {*currentPick_};
  return {};
}

std::optional<ZORPickPath> ZORViewer::PickFaceAtMouse() const {
  constexpr ZORMathVector2D kAround[] = {{1, 0}, {-1, 0},  {0, 1},  {0, -1},
                                         {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  if (!mouse_) return std::nullopt;
  const auto faceAt = [&](const ZORMathPoint2D& pixel) {
    return PickFace(*scene_, {viewpoint_, viewport_, pixel});
  };
  if (auto face = faceAt(*mouse_)) return face;
  // Widens step by step, so that the smallest step to a face wins: 8 tries at 1 pixel, then 8 at
  // 2, up to kPickPixels. Within a step the straight directions come before the diagonal ones,
  // which reach further.
  for (int pixels = 1; pixels <= kPickPixels; ++pixels)
    for (const ZORMathVector2D& direction : kAround)
      if (auto face = faceAt(*mouse_ + direction * pixels)) return face;
  return std::nullopt;
}

void ZORViewer::SetMousePosition(const ZORMathPoint2D& pixel) {
  PickQuery query{viewpoint_, viewport_, pixel, kPickPixels};
  query.maxCount = 1;
  std::vector<ZORPickPath> picks = PickInScene(*scene_, query);
  mouse_ = pixel;
  // Cleared even when nothing is hit, so that no pick from an earlier position remains.
  currentPick_.reset();
  if (!picks.empty()) currentPick_ = std::move(picks.front());
}

ZORGraphicPathElement_var ZORViewer::SetCurrentPick(const ZORPathElement& path,
                                                    const ZORMathPoint& point,
                                                    const ZORMathVector& normal) {
  ZORRepPath reps;
  ZORVisManager::GetVisManager().GenerateRepPathFromPathElement(path, reps);
  // With a mouse position left in place, PickAtMouse would pick there again and not return the
  // pick set here.
  mouse_.reset();
  currentPick_.emplace(std::move(reps), point, normal);
  return MakeRef<ZORGraphicPathElement>(path, point, normal);
}

ZOR3DManipulator_var ZORViewer::FindManipulator(const ZORMathPoint2D& pixel) const {
  const std::vector<ZOR3DManipulator*>& manipulators = ZOR3DManipulator::GetAll();
  // Spares a search through the scene when there is no manipulator to find.
  if (manipulators.empty()) return {};
  PickQuery query{viewpoint_, viewport_, pixel, kPickPixels};
  query.seeThrough = true;
  // The first match wins, in the order of the picks, then of the reps along a path, then of the
  // manipulators.
  for (const ZORPickPath& pick : PickInScene(*scene_, query))
    for (const ZORRep_var& rep : pick.GetReps())
      for (ZOR3DManipulator* manipulator : manipulators)
        if (manipulator->Manipulates(rep.Get())) return manipulator;
  return {};
}

void ZORNavigation3DViewer::RenderExtras(ZORRender& render) {
  const ZORPickPath* pick = GetCurrentPickPath();
  if (!pick || !picking_.GetRep()) return;
  // Ties the marker's size to the picture and not to the model: with a half height of 100 one
  // marker unit is 5, and at any zoom it is a twentieth of half the picture.
  const double scale = GetMain3DViewpoint().GetHalfHeight() / kMarkerUnitsPerHalfHeight;
  // The marker's z axis runs against the surface normal, and z.Cross(x) completes a right-handed
  // set of axes. The same scale on all three keeps the marker's proportions.
  const ZORMathVector z = -pick->GetGlobalNormal().Normalized();
  const ZORMathVector x = z.AnyPerpendicular();
  const ZORMath3x3Matrix directions =
      ZORMath3x3Matrix::FromColumns(x * scale, z.Cross(x) * scale, z * scale);
  const ZORRender::Scope scope(
      render, ZORMathTransformation(directions, pick->GetGlobalIntersection().AsVector()));
  picking_.GetRep()->DrawShading(render);
}
