#pragma once

// The readers of the feature nodes of measures. Each makes a measure that holds the values read and
// has no selections. A missing attribute never fails a read.

#include "ZORMorvexInterfaces.h"

// `measure` must arrive null. It receives the new measure, which its container holds. An item of an
// unknown type fails and gives nothing, but its measure stays in the document.
HRESULT UnstreamMeasureArc3PointsNode(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                                      ZORIMorvexImportManager* manager, ZORBaseUnknown** measure);
HRESULT UnstreamMeasureBetweenNode(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                                   ZORIMorvexImportManager* manager, ZORBaseUnknown** measure);
HRESULT UnstreamMeasureItemNode(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                                ZORIMorvexImportManager* manager, ZORBaseUnknown** measure);

// Reads a node and registers its measure with the import.
class ZORKelMeasureNodeReader : public ZORExtIMorvexUnstream {
 public:
  HRESULT Unstream(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                   ZORIMorvexImportManager* manager) override;

 protected:
  using Read = decltype(&UnstreamMeasureItemNode);
  explicit ZORKelMeasureNodeReader(Read read) : read_(read) {}

 private:
  Read read_;
};

class ZORKelMeasureArc3Points_MORVEXUnstreamPh2_Impl : public ZORKelMeasureNodeReader {
  ZOR_CLASS(ZORKelMeasureArc3Points_MORVEXUnstreamPh2_Impl, ZORBaseUnknown)
  ZORKelMeasureArc3Points_MORVEXUnstreamPh2_Impl()
      : ZORKelMeasureNodeReader(UnstreamMeasureArc3PointsNode) {}
};

class ZORKelMeasureBetween_MORVEXUnstreamPh2_Impl : public ZORKelMeasureNodeReader {
  ZOR_CLASS(ZORKelMeasureBetween_MORVEXUnstreamPh2_Impl, ZORBaseUnknown)
  ZORKelMeasureBetween_MORVEXUnstreamPh2_Impl()
      : ZORKelMeasureNodeReader(UnstreamMeasureBetweenNode) {}
};

class ZORKelMeasureItem_MORVEXUnstreamPh2_Impl : public ZORKelMeasureNodeReader {
  ZOR_CLASS(ZORKelMeasureItem_MORVEXUnstreamPh2_Impl, ZORBaseUnknown)
  ZORKelMeasureItem_MORVEXUnstreamPh2_Impl() : ZORKelMeasureNodeReader(UnstreamMeasureItemNode) {}
};
