#pragma once

#include <vector>

#include "ZORFrmWindow.h"

// The open document windows. It keeps none of them alive.
class ZORFrmLayout {
 public:
  // Never null.
  static ZORFrmLayout* GetCurrentLayout();

  // The active window: the one that was made current last and still exists. Null without any.
  ZORFrmWindow* GetCurrentWindow() const;
  // The viewer of the active window, or null.
  ZORViewer* GetCurrentViewer() const;
  std::vector<ZORFrmWindow*> GetWindowList() const;

  // Enters the window in the layout when it is new there; its viewer becomes the current one.
  void SetCurrentWindow(ZORFrmWindow* window);

 private:
  // The active one last.
  std::vector<ZORWeak<ZORFrmWindow>> windows_;
};
