#pragma once

#include "ZORBody.h"

// A feature whose result is a body. For a BRep reference that is a body of its own cells only.
class ZORIGeometricalElement : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGeometricalElement)
  // In the coordinates of the part; null when there is no result.
  virtual ZORBody_var GetBodyResult() = 0;
};
using ZORIGeometricalElement_var = ZORVar<ZORIGeometricalElement>;
