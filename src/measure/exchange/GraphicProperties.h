#pragma once

#include "ZORISiMeasure.h"
#include "ZORLightXmlElement.h"
#include "ZORVisPropertiesValues.h"

// The look of a measure, as an "msr:" element carries it.
struct GraphicProperties {
  ZORVisPropertiesValues surface;
  ZORVisPropertiesValues line;
  ZORVisPropertiesValues point;
  ZORVisPropertiesValues general;
};

HRESULT ReadGraphicProperties(const ZORLightXmlElement& element, GraphicProperties& properties);
// The dimensions get the surface and line values only.
void ApplyGraphicProperties(ZORISiMeasure& measure, const GraphicProperties& properties);
