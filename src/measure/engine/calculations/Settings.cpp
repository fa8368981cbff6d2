/*
 * Holds the settings that the measures read when they run, so a change affects later measures
 * only. Whether only shown elements count starts from the value that `ZORKelPathUtilsIn` reports.
 */
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureCalculations.h"

ZORMeasureCalculations::ZORMeasureCalculations()
    : settings_{.onlyShown = ZORKelPathUtilsIn::MeasureWithOnlyShownElement()} {}

ZORMeasureCalculations::ZORMeasureCalculations(const ZORMeasureCalculations&) = default;
ZORMeasureCalculations& ZORMeasureCalculations::operator=(const ZORMeasureCalculations&) = default;
ZORMeasureCalculations::~ZORMeasureCalculations() = default;

void ZORMeasureCalculations::SetConfiguration(ZORSoftwareConfiguration* configuration) {
  settings_.configuration = configuration;
}

ZORSoftwareConfiguration* ZORMeasureCalculations::GetConfiguration() const {
  return settings_.configuration;
}

void ZORMeasureCalculations::SetEntityTypesToInclude(ZOREntityTypes types) {
  settings_.entityTypes = types;
}

void ZORMeasureCalculations::SetMeasureOnlyShownElementsStatus(int status) {
  // Only the low byte of the status counts: 1 and -1 turn the restriction on, 0 and 256 turn it
  // off.
  settings_.onlyShown = static_cast<unsigned char>(status) != 0;
}

void ZORMeasureCalculations::SetMeasureWithGeometryTypeStatus(int status) {
  settings_.geometryTypeStatus = status;
}
