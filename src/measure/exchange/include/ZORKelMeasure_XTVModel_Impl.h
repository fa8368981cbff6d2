#pragma once

#include "ZORMorvexInterfaces.h"

// The answers are the same for every measure.
class ZORKelMeasure_XTVModel_Impl : public ZORIXTVModel {
  ZOR_CLASS(ZORKelMeasure_XTVModel_Impl, ZORBaseUnknown)

  int GetModelKind() override { return 0; }
  int IsRepresented(ZORBaseUnknown*) override { return 1; }
  int HasOwnGeometry(ZORBaseUnknown*) override { return 0; }
  int HasSubModels(ZORBaseUnknown*) override { return 0; }
};
