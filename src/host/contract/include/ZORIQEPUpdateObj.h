#pragma once

#include <vector>

#include "ZORBaseUnknown.h"

// An object whose contents depend on where products are.
class ZORIQEPUpdateObj : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIQEPUpdateObj)

  // Replaces the contents of `products`; one may appear twice. Fails when there is none.
  virtual HRESULT GetProducts(std::vector<ZORBaseUnknown_var>& products) = 0;
  // One of them has moved.
  virtual HRESULT SetNotUpToDate() = 0;
};

using ZORIQEPUpdateObj_var = ZORVar<ZORIQEPUpdateObj>;
