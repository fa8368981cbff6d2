#pragma once

#include "ZORDictionary.h"
#include "ZORMorvexInterfaces.h"

// Every measure may be offered to the export; its writer can still decline.
class ZORMeasureMORVEXStreamable : public ZORIMorvexStreamable {
  ZOR_CLASS(ZORMeasureMORVEXStreamable, ZORBaseUnknown)
  HRESULT IsStreamable() override { return S_OK; }
};

// Makes the above.
class ZORMeasureMORVEXExtStreamable : public ZORICreateInstance {
  ZOR_CLASS(ZORMeasureMORVEXExtStreamable, ZORBaseUnknown)
  HRESULT CreateInstance(ZORBaseUnknown** instance) override;
};
