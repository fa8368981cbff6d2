#pragma once

#include "ZORBaseUnknown.h"

class ZORPathElement;
class ZORRepPath;

// What of an element its rep path is to show.
enum class ZORRepPathMode { Element = 0, Centre = 1, Axis = 2, Surface = 3 };

// Lets an element choose the reps on which it is measured.
class ZORISiMeasureRepPath : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISiMeasureRepPath)
  // `path` ends at the element. Appends nothing when the element has nothing of that kind.
  virtual void BuildRepPath(const ZORPathElement* path, ZORRepPathMode mode,
                            ZORRepPath& repPath) = 0;
};
using ZORISiMeasureRepPath_var = ZORVar<ZORISiMeasureRepPath>;
