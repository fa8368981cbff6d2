#pragma once

#include "ZORBaseUnknown.h"

// Marks a line that stands for the axis of something, and so counts as infinite.
class ZORICharacteristicAxis : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORICharacteristicAxis)
};
using ZORICharacteristicAxis_var = ZORVar<ZORICharacteristicAxis>;

// Marks an element that stands for a direction.
class ZORIOrientation : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIOrientation)
};
using ZORIOrientation_var = ZORVar<ZORIOrientation>;
