#pragma once

// One between or item measure as an "msr:" element; docs/exchange-file.md shows the form.

#include "ZORDocumentInterfaces.h"
#include "ZORISiMeasure.h"
#include "ZORLightXmlElement.h"

// Each fills an empty root. Without a measure it gets its name and attributes only.
void WriteMeasureBetweenXml(const ZORISiMeasure_var& measure, const ZORUnicodeString& id,
                            ZORLightXmlElement& root);
void WriteMeasureItemXml(const ZORISiMeasure_var& measure, const ZORUnicodeString& id,
                         ZORLightXmlElement& root);
HRESULT WriteGraphicPropertiesXml(const ZORISiMeasure_var& measure, ZORLightXmlElement& element);

// Each makes a new measure in the document of `target`, with the element's values and no
// selections. A refused element changes nothing, but still gives its `id` ("0" when it has none).
// An item without a result fails, and yet makes and gives a measure without dimensions.
HRESULT ReadMeasureBetweenXml(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                              ZORISpecObject_var& measure, ZORUnicodeString& id);
HRESULT ReadMeasureItemXml(ZORLightXmlElementItf* element, ZORBaseUnknown* target,
                           ZORISpecObject_var& measure, ZORUnicodeString& id);

using MeasureXmlReader = decltype(&ReadMeasureBetweenXml);
