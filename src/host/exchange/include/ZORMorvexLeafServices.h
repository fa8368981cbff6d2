#pragma once

// The XML forms of points, vectors, planes and graphic values; docs/exchange-file.md shows them.
// Writers keep the full precision. A reader that fails leaves its output alone.

#include <string_view>

#include "ZORLightXmlElement.h"
#include "ZORMathPlane.h"
#include "ZORResult.h"
#include "ZORVisPropertiesValues.h"

class ZORMorvexLightGeneratorServices {
 public:
  static ZORLightXmlElement CreateMorvex3DPoint(const ZORMathPoint& point, std::string_view name);
  static ZORLightXmlElement CreateMorvex3DVector(const ZORMathVector& vector,
                                                 std::string_view name);
  static ZORLightXmlElement CreateMorvexPlane(const ZORMathPlane& plane, std::string_view name);
};

class ZORMorvexLightTranslatorServices {
 public:
  static HRESULT TranslateMorvex3DPoint(const ZORLightXmlElement& element, ZORMathPoint& point);
  static HRESULT TranslateMorvex3DVector(const ZORLightXmlElement& element, ZORMathVector& vector);
  static HRESULT TranslateMorvexPlane(const ZORLightXmlElement& element, ZORMathPlane& plane);
};

// All kinds of geometry share one form, which holds just the values that are set.
class ZORMorvexGeneratorServices {
 public:
  static ZORLightXmlElement CreateMorvexAttributes(const ZORVisPropertiesValues& values,
                                                   ZORVisGeomType geometry, std::string_view name);
  static constexpr auto CreateMorvexSurfaceAttributes = &CreateMorvexAttributes;
  static constexpr auto CreateMorvexLineAttributes = &CreateMorvexAttributes;
  static constexpr auto CreateMorvexPointAttributes = &CreateMorvexAttributes;
  static constexpr auto CreateMorvexGeneralAttributes = &CreateMorvexAttributes;
};

class ZORMorvexTranslatorServices {
 public:
  // Fails for a value that is no number, or out of its property's range.
  static HRESULT TranslateMorvexAttributes(const ZORLightXmlElement& element,
                                           ZORVisPropertiesValues& values);
  static constexpr auto TranslateMorvexSurfaceAttributes = &TranslateMorvexAttributes;
  static constexpr auto TranslateMorvexLineAttributes = &TranslateMorvexAttributes;
  static constexpr auto TranslateMorvexPointAttributes = &TranslateMorvexAttributes;
  static constexpr auto TranslateMorvexGeneralAttributes = &TranslateMorvexAttributes;
};
