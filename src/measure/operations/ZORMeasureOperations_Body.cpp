/*
 * Supplies the bodies behind a body feature and copies the feature itself, printing first which
 * geometry access it offers.
 */
#include "ZORMeasureOperations_Body.h"

#include <iostream>

#include "ZORIBRepAccess.h"
#include "ZORIGeometricalElement.h"

namespace {

const char* DuplicationTrace(ZORBaseUnknown* feature) {
  if (ZORIBRepAccess_var(feature)) return "Got BrpRef...";
  if (ZORIGeometricalElement_var(feature)) return "Got hGeoElem...";
  return "Neither BrpRef nor hGeoElem...";
}

}  // namespace

// The form without an object copies the element itself, by passing its own implementation to the
// form that takes one.
ZORBody* ZORMeasureOperations_Body::GetDuplicatedBody(ZORVar<ZORIContainer>& container,
                                                      ZORGeoFactory* factory,
                                                      ZORMathTransformation& position,
                                                      ZORExtend extent) {
  std::cout << DuplicationTrace(GetImpl()) << std::endl;
  return GetDuplicatedBody(container, factory, position, GetImpl(), extent);
}

std::optional<std::vector<ZORBody_var>> ZORMeasureOperations_Body::BodiesOf(
    ZORBaseUnknown* element) {
  // The assignment asks the element for the interface; null means it is no body feature, reported
  // as no value rather than as an empty list.
  const ZORIBodyRequest_var feature = element;
  if (!feature) return std::nullopt;
  return GetAllBodiesTopoInBody(*feature);
}

ZORSoftwareConfiguration_var ZORMeasureOperations_Body::DistanceConfiguration() {
  return MakeRef<ZORSoftwareConfiguration>();
}

// The type name must match exactly, so another type that offers the same interface answers false.
// `set` is tested before it is used.
bool ZORMeasureOperations_Body::IsASetOfType(ZORGeometricalSetType type) {
  const ZORIWQTTool_var set = GetImpl();
  return GetImpl()->IsA() == "WQTTool" && set && set->GetSetType() == type;
}
