#pragma once

#include "ZORBaseUnknown.h"

// Tells the host's hide and show commands what to act on when an object is selected.
class ZORISelectShow : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISelectShow)

  // The object that decides for this one.
  virtual ZORVar<ZORISelectShow> GetSelectShowInterface() = 0;
  // What gets selected.
  virtual ZORBaseUnknown_var GetElement() = 0;
  // What gets hidden or shown.
  virtual ZORBaseUnknown_var GetElementForHideShow() = 0;
  // Called after that was done.
  virtual void SelectShowPostProcess() = 0;
};

using ZORISelectShow_var = ZORVar<ZORISelectShow>;

// The adapter: the object stands for itself.
class ZORExtISelectShow : public ZORISelectShow {
  ZOR_CLASS(ZORExtISelectShow, ZORBaseUnknown)

  ZORISelectShow_var GetSelectShowInterface() override { return this; }
  ZORBaseUnknown_var GetElement() override { return GetImpl(); }
  ZORBaseUnknown_var GetElementForHideShow() override { return GetImpl(); }
  void SelectShowPostProcess() override {}
};
