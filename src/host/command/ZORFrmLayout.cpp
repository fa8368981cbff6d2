/*
 * Keeps the windows in the order of their last use and makes the viewer of the most recent living
 * one the current viewer.
 */
#include "ZORFrmLayout.h"

#include "RecentList.h"
#include "ZORViewer.h"

ZORFrmWindow::ZORFrmWindow(ZORViewer* viewer) : viewer_(viewer) {}

ZORFrmLayout* ZORFrmLayout::GetCurrentLayout() {
  static auto* const layout = new ZORFrmLayout;
  return layout;
}

ZORFrmWindow* ZORFrmLayout::GetCurrentWindow() const { return MostRecent(windows_); }

ZORViewer* ZORFrmLayout::GetCurrentViewer() const {
  const ZORFrmWindow* window = GetCurrentWindow();
  return window ? window->GetViewer() : nullptr;
}

std::vector<ZORFrmWindow*> ZORFrmLayout::GetWindowList() const {
  std::vector<ZORFrmWindow*> windows;
  for (const auto& window : windows_) {
    if (window) windows.push_back(window.Get());
  }
  return windows;
}

void ZORFrmLayout::SetCurrentWindow(ZORFrmWindow* window) {
  MakeMostRecent(windows_, window);
  // Must follow the change of the list, because GetCurrentViewer reads its last entry. The list
  // does not keep windows alive.
  ZORViewer::SetCurrentViewer(GetCurrentViewer());
}
