/*
 * Turns surface types into names and adds new dimensions to a measure. The factory is an interface
 * of the measure itself, so the same object both creates the dimension and receives it.
 */
#include "MeasureDimensions.h"

#include "ZORDocumentInterfaces.h"
#include "ZORISiDimensionFactory.h"

const char* SurfaceName(ZORSiMeasureSurfaceType type) {
  switch (type) {
    case ZORSiMeasureSurfaceType::Plane:
      return "Plane";
    case ZORSiMeasureSurfaceType::Cylinder:
      return "Cylinder";
    case ZORSiMeasureSurfaceType::Sphere:
      return "Sphere";
    default:
      return "Surface";
  }
}

ZORISiDimension_var AppendDimension(ZORISiMeasure& measure, const DimensionKind& kind,
                                    ZORSiCalculationType calculationType) {
  auto* factory = measure.As<ZORISiDimensionFactory>();
  // Without a factory the measure stays unchanged and the caller gets an empty handle.
  if (factory == nullptr) return nullptr;
  ZORISiDimension_var dimension =
      factory->CreateDimension(kind.name, kind.type, kind.cmdType, calculationType);
  measure.AddDimension(dimension, true, kind.notify);
  return dimension;
}
