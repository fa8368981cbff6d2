/*
 * Creates a `Class` without throwing, so that a failed allocation is reported through the returned
 * result.
 */
#pragma once

#include <new>

#include "ZORBaseUnknown.h"

// The body of `ZORICreateInstance::CreateInstance`.
template <class Class>
HRESULT CreateInstanceOf(ZORBaseUnknown** instance) {
  if (instance == nullptr) return E_FAIL;
  *instance = new (std::nothrow) Class;
  return ResultOf(*instance != nullptr);
}
