#pragma once

#include "ZORBaseUnknown.h"

class LifeCycleObject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(LifeCycleObject)
  // Takes the object out of its document. `closing` is not 0 while the document is being closed.
  virtual void remove(int closing = 0) = 0;
};
using LifeCycleObject_var = ZORVar<LifeCycleObject>;
