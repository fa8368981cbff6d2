#pragma once

// The readers of "msr:" elements that lie encoded in an exchange file.

#include "MeasureXml.h"
#include "ZORDictionary.h"
#include "ZORMorvexInterfaces.h"

class ZORKelMeasureElementReader : public ZORExtIMorvexUnstream, public ZORICreateInstance {
  ZOR_CLASS(ZORKelMeasureElementReader, ZORBaseUnknown)
  // The import manager holds each measure read under this key and its element's "id".
  static constexpr std::string_view kRegistrationKey = "SpecificExtensionSet";

  // An element whose numeric "id" has been read in this import succeeds without a second measure.
  HRESULT Unstream(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                   ZORIMorvexImportManager* manager) override;

 protected:
  explicit ZORKelMeasureElementReader(MeasureXmlReader read) : read_(read) {}

 private:
  MeasureXmlReader read_;
};

class ZORKelMeasureBetween_MORVEXUnstream_Impl : public ZORKelMeasureElementReader {
  ZOR_CLASS(ZORKelMeasureBetween_MORVEXUnstream_Impl, ZORBaseUnknown)
  ZORKelMeasureBetween_MORVEXUnstream_Impl() : ZORKelMeasureElementReader(ReadMeasureBetweenXml) {}

  HRESULT CreateInstance(ZORBaseUnknown** instance) override;
};

class ZORKelMeasureItem_MORVEXUnstream_Impl : public ZORKelMeasureElementReader {
  ZOR_CLASS(ZORKelMeasureItem_MORVEXUnstream_Impl, ZORBaseUnknown)
  ZORKelMeasureItem_MORVEXUnstream_Impl() : ZORKelMeasureElementReader(ReadMeasureItemXml) {}

  HRESULT CreateInstance(ZORBaseUnknown** instance) override;
};
