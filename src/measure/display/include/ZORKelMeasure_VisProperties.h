#pragma once

#include "ZORIVisProperties.h"

inline constexpr ZORColor kFailedMeasureColor{128, 0, 0};

// The visual properties of MEASURE and DIMENSION. Their standards are the user's measure settings,
// and a dimension inherits from its measure.
class ZORKelMeasure_VisProperties : public ZORExtIVisProperties {
  ZOR_CLASS(ZORKelMeasure_VisProperties, ZORBaseUnknown)

  // The line type of the style is 0 for a filled label plate and 1 for an outlined one.
  HRESULT GetStandardProperties(ZORVisPropertiesValues& values, ZORVisPropertyType type,
                                ZORVisGeomType geometry) override;
  HRESULT GetTypeMapping(ZORVisGeomType geometry, int& page) override;
  HRESULT IsTypeSupported(ZORVisGeomType geometry) override;
  ZORIVisProperties_var GetPropertyOwner() override;
  HRESULT GetPropertyName(ZORVisGeomType geometry, std::string& name) override;
  HRESULT IsPropertyAllowed(ZORVisGeomType geometry, ZORVisPropertyType type) override;
};
