#pragma once

#include <string_view>

#include "ZORBaseUnknown.h"

class ZORViewer;

// Dispatched by a viewer when its contextual menu, emptied, is about to open.
inline constexpr std::string_view ZORContext = "ZORContext";

// A document window. Special kinds of window are told apart by `IsAKindOf`.
class ZORFrmWindow : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZORFrmWindow, ZORBaseUnknown)
  explicit ZORFrmWindow(ZORViewer* viewer);

  // May be null.
  ZORViewer* GetViewer() const { return viewer_; }

 private:
  ZORVar<ZORViewer> viewer_;
};
using ZORFrmWindow_var = ZORVar<ZORFrmWindow>;

// The window of an assembly review, which shows a model of its own.
class ZORQEPWindow : public ZORFrmWindow {
  ZOR_CLASS(ZORQEPWindow, ZORFrmWindow)
  ZORQEPWindow(ZORViewer* viewer, ZORBaseUnknown* model) : ZORFrmWindow(viewer), model_(model) {}

  ZORBaseUnknown* GetModel() const { return model_; }

 private:
  ZORBaseUnknown_var model_;
};
