#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ZORGraphicPathElement.h"
#include "ZORRepPath.h"
#include "ZORViewpoint.h"
#include "ZORXSO.h"

class ZOR3DManipulator;
class ZORRender;

// A scene with a camera, a pointer and a current pick. It needs no screen: a window mirrors it
// by calling `Render` and by passing the mouse on.
class ZORViewer : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZORViewer, ZORBaseUnknown)

  ~ZORViewer() override;

  // The viewer of the current window, or null. It is not kept alive by being current.
  static ZORViewer* GetCurrentViewer();
  static void SetCurrentViewer(ZORViewer* viewer);

  // Null, and a rep that is already there, are ignored.
  void AddRep(const ZORRep_var& rep);
  // Shows a temporary mark over the scene, where it cannot be picked.
  void AddFurtiveRep(const ZORRep_var& rep);
  // Takes a rep out of the scene, the furtive reps and the 2D viewpoints, wherever it is.
  void RemoveRep(const ZORRep* rep);
  const std::vector<ZORRep_var>& GetReps() const { return scene_->GetChildren(); }
  const std::vector<ZORRep_var>& GetFurtiveReps() const { return furtive_->GetChildren(); }

  void AddViewpoint(const ZOR2DViewpoint_var& overlay);
  void RemoveViewpoint(const ZOR2DViewpoint* overlay);
  const std::vector<ZOR2DViewpoint_var>& GetOverlayViewpoints() const { return overlays_; }

  // The sets whose paths are drawn highlighted and preselected; either may be null.
  void SetHighlightSets(ZORXSO* highlighted, ZORXSO* preselected);

  ZOR3DViewpoint& GetMain3DViewpoint() { return viewpoint_; }
  const ZORViewport& GetViewport() const { return viewport_; }
  void SetViewport(const ZORViewport& viewport) { viewport_ = viewport; }
  // The box of the scene's meshes.
  const ZORMathBox& GetBox() const { return scene_->GetBox(); }
  // Brings the whole scene into view.
  void Reframe();
  ZORRay GetRayFromPixel(const ZORMathPoint2D& pixel) const;
  ZORMathPoint2D GetPixelFromModel(const ZORMathPoint& point) const;

  // Draws the picture: scene, highlights, furtive reps, 2D viewpoints.
  void Render(ZORRender& render);
  // Asks the window, when there is one, for a new picture.
  void Draw();
  void SetRedrawHandler(std::function<void()> handler) { redraw_ = std::move(handler); }

  // How near to the cursor on the screen, in pixels, a point or a line must lie to be taken before
  // the face under the cursor: a few, as users of CAD programs expect.
  static constexpr double kPickPixels = 5;
  // The width in pixels within which points and lines are met.
  static constexpr double GetPickWindowSize() { return 2 * kPickPixels; }
  // What is seen within `windowSize` pixels about the pixel, the best match first: labels, then
  // points, lines and the nearest face. A detail yields to all of them, but to a face only where it
  // does not stand out of it. A leaf with several sub-elements has the one that was
  // met as its sub-element list.
  std::vector<ZORPickPath> Pick(const ZORMathPoint2D& pixel,
                                double windowSize = GetPickWindowSize()) const;
  // `Pick` at the pointer. After `SetCurrentPick` there is no pointer, and that pick is given.
  std::vector<ZORPickPath> PickAtMouse(double windowSize = GetPickWindowSize()) const;
  // The face under the pointer or, failing that, beside it in the pick window, whatever is drawn
  // over it; none without a pointer.
  std::optional<ZORPickPath> PickFaceAtMouse() const;

  // Moves the pointer and makes the best match there the current pick, if any.
  void SetMousePosition(const ZORMathPoint2D& pixel);
  // Makes a known element the current pick, as if it had been met at `point`, where its outward
  // normal is `normal`. Gives the path as a pick would.
  ZORGraphicPathElement_var SetCurrentPick(const ZORPathElement& path, const ZORMathPoint& point,
                                           const ZORMathVector& normal);
  // Makes another result of `PickAtMouse` the current pick; the pointer stays.
  void ChoosePick(const ZORPickPath& pick) { currentPick_ = pick; }
  // Null when nothing is under the pointer.
  const ZORPickPath* GetCurrentPickPath() const { return currentPick_ ? &*currentPick_ : nullptr; }

  // The manipulator that has a rep under the pixel, also behind other geometry; or null.
  ZORVar<ZOR3DManipulator> FindManipulator(const ZORMathPoint2D& pixel) const;

  // The menu is a dialog object, which the frame provides.
  const ZORBaseUnknown_var& GetContextualMenu() const { return menu_; }
  void SetContextualMenu(const ZORBaseUnknown_var& menu) { menu_ = menu; }

 protected:
  ZORViewer();
  // Draws what a kind of viewer adds over the scene.
  virtual void RenderExtras(ZORRender& /*render*/) {}

 private:
  ZOR3DBagRep_var scene_;
  ZOR3DBagRep_var furtive_;
  std::vector<ZOR2DViewpoint_var> overlays_;
  ZORWeak<ZORXSO> highlighted_;
  ZORWeak<ZORXSO> preselected_;
  ZOR3DViewpoint viewpoint_;
  ZORViewport viewport_;
  std::optional<ZORMathPoint2D> mouse_;
  std::optional<ZORPickPath> currentPick_;
  ZORBaseUnknown_var menu_;
  std::function<void()> redraw_;
};
using ZORViewer_var = ZORVar<ZORViewer>;

// Shows the plane z = 0 from above; its camera is never turned.
class ZOR2DViewer : public ZORViewer {
  ZOR_CLASS(ZOR2DViewer, ZORViewer)
};

class ZOR3DViewer : public ZORViewer {
  ZOR_CLASS(ZOR3DViewer, ZORViewer)
};

// The marker that follows the current pick. Its origin is put at the picked point, with -Z along
// the normal, and twenty of its units make half the height of the picture.
class ZOR3DPicking {
 public:
  // Null shows no marker.
  void SetRep(const ZORRep_var& marker) { marker_ = marker; }
  const ZORRep_var& GetRep() const { return marker_; }

 private:
  ZORRep_var marker_;
};

class ZORNavigation3DViewer : public ZOR3DViewer {
  ZOR_CLASS(ZORNavigation3DViewer, ZOR3DViewer)

  ZOR3DPicking& Get3DPicking() { return picking_; }

 protected:
  void RenderExtras(ZORRender& render) override;

 private:
  ZOR3DPicking picking_;
};
