/*
 * Supplies a part's bodies, or no value for anything else, and prefers a configuration already set
 * over a new default one.
 */
#include "ZORMeasureOperations_Part.h"

#include "ZORBody.h"

std::optional<std::vector<ZORBody_var>> ZORMeasureOperations_Part::BodiesOf(
    ZORBaseUnknown* element) {
  const ZORIPrtPart_var part = element;
  if (!part) return std::nullopt;
  return GetAllBodiesTopoInPart(*part);
}

ZORSoftwareConfiguration_var ZORMeasureOperations_Part::DistanceConfiguration() {
  if (GetConfiguration() != nullptr) return GetConfiguration();
  return MakeRef<ZORSoftwareConfiguration>();
}
