#pragma once

#include "ZORIQEPDBIntegration.h"

// One measure to and from an "msr:" file. It extends a MEASURE and the measure container.
class ZORKelMeasure_QEPDBIntegration_Impl : public ZORIQEPDBIntegration {
  ZOR_CLASS(ZORKelMeasure_QEPDBIntegration_Impl, ZORBaseUnknown)

  DOM_Element ExportElement(DOM_Document, ZORUnicodeString) override { return {}; }
  // Writes a between measure, or an item measure of a point, an edge, a surface or a volume; for
  // anything else no file. The answer is an empty document whatever happened.
  DOM_Document ExportFile(ZORUnicodeString path, ZORUnicodeString name, int options) override;
  HRESULT ImportDocument(const DOM_Document&, ZORUnicodeString) override { return E_FAIL; }
  // Adds a measure to this object's document. The kind follows from "MeasureBetween" or else
  // "MeasureItem" anywhere in `path`.
  HRESULT ImportFile(ZORUnicodeString path) override;
  HRESULT ImportElement(DOM_Element) override { return E_FAIL; }
};
