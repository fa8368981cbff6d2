#pragma once

#include <vector>

#include "ZORIQEPUpdateObj.h"

// Makes a MEASURE out of date when one of its products moves.
class ZORKelMeasure_MoveProduct_Impl : public ZORIQEPUpdateObj {
  ZOR_CLASS(ZORKelMeasure_MoveProduct_Impl, ZORBaseUnknown)

  // For each selection the product nearest to it, or in its place the products below that one.
  HRESULT GetProducts(std::vector<ZORBaseUnknown_var>& products) override;
  // Also rebuilds the measure at once when the user has asked for that.
  HRESULT SetNotUpToDate() override;
};
