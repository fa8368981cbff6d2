#pragma once

#include <vector>

#include "ZORBaseUnknown.h"

class ZORGeoFactory;

// An object whose geometry can be copied into a geometry container.
class ZORINewDuplicate : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORINewDuplicate)
  // The new objects, which `target` holds. The first stands for the whole; none is a failure.
  virtual std::vector<ZORBaseUnknown_var> Duplicate(ZORGeoFactory& target) = 0;
};
using ZORINewDuplicate_var = ZORVar<ZORINewDuplicate>;
