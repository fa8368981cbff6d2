#pragma once

#include "ZORMorvexInterfaces.h"

// Writes a MEASURE into an exchange file, as one feature node for each of its fathers.
class ZORKelMeasure_MORVEXStream_Impl : public ZORExtIMorvexStream {
  ZOR_CLASS(ZORKelMeasure_MORVEXStream_Impl, ZORExtIMorvexStream)

  // Fails without writing for a thickness, a complex item or an angle through three points, and
  // when the user's setting forbids it; the measure of a section succeeds without writing. A node
  // or result that cannot be made does not stop the others: the first failure is answered.
  HRESULT StreamFeatureNodes(ZORIMorvexExportManager* manager) override;
  HRESULT StreamRepresentation(ZORIMorvexExportManager*, ZORBaseUnknown*, int) override {
    return E_FAIL;
  }
  HRESULT StreamLinks(ZORIMorvexExportManager*, ZORBaseUnknown*) override { return E_FAIL; }
};
