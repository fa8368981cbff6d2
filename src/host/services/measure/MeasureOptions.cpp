// The options with which a measure is taken, and those that it keeps.
#include <optional>

#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureSettings.h"

namespace {

constexpr std::string_view kContextCreation = "ContextCreation";
constexpr std::string_view kLevelOfCustomization = "LevelOfCustomization";
constexpr std::string_view kShownElementsStatus = "ShownElementsStatus";
constexpr std::string_view kGeometryTypeStatus = "MeasureWithGeometryType";

// An empty value means no override, which differs from false: after SetOnlyShownStatus(false),
// MeasureWithOnlyShownElement answers false even when the saved setting is 1. Shared by all
// callers in the process until ResetOnlyShownStatus.
std::optional<bool> onlyShownStatus;
// While false, the two getters for the geometry type answer 0 and
// UpdateMeasureOnGeometryTypeStatus refuses to write, whatever the measure or the settings hold.
bool geometryTypeOptionAvailable = true;

// A null measure reads as 0, so a caller cannot tell it from a measure that stores 0.
int Read(const ZORISpecAttrAccess_var& measure, std::string_view attribute) {
  return measure ? measure->GetInteger(attribute) : 0;
}

HRESULT Write(const ZORISpecAttrAccess_var& measure, std::string_view attribute, int value) {
  if (!measure) return E_FAIL;
  measure->SetInteger(attribute, value);
  return S_OK;
}

}  // namespace

int ZORKelMeasFeatServices::GetContextCreation(Measure measure) {
  return Read(measure, kContextCreation);
}

HRESULT ZORKelMeasFeatServices::SetContextCreation(Measure measure, int context) {
  return Write(measure, kContextCreation, context);
}

int ZORKelMeasFeatServices::GetLevelOfCustomization(Measure measure) {
  return Read(measure, kLevelOfCustomization);
}

HRESULT ZORKelMeasFeatServices::SetLevelOfCustomization(Measure measure, int level) {
  return Write(measure, kLevelOfCustomization, level);
}

int ZORKelMeasFeatServices::GetMeasShownElemsStatus(Measure measure) {
  return Read(measure, kShownElementsStatus);
}

HRESULT ZORKelMeasFeatServices::SetMeasShownElemsStatus(Measure measure, int onlyShown) {
  return Write(measure, kShownElementsStatus, onlyShown);
}

// The stored attribute is only masked, not erased, while the option is unavailable; it counts
// again once the option comes back.
int ZORKelMeasFeatServices::IsMeasureOnGeometryTypeSet(Measure measure) {
  return geometryTypeOptionAvailable ? Read(measure, kGeometryTypeStatus) : 0;
}

int ZORKelMeasFeatServices::GetMeasureOnGeometryTypeStatusFromPref() {
  return geometryTypeOptionAvailable ? ReadMeasureSetting("MeasureOnGeometryType", 0) : 0;
}

// Copies the setting as it is now into the measure. A later change of the setting does not reach
// the measure until this is called again.
HRESULT ZORKelMeasFeatServices::UpdateMeasureOnGeometryTypeStatus(Measure measure) {
  if (!geometryTypeOptionAvailable) return E_FAIL;
  return Write(measure, kGeometryTypeStatus, GetMeasureOnGeometryTypeStatusFromPref());
}

bool ZORKelPathUtilsIn::IsMeasureOnlyShownElementsChecked() {
  return ReadMeasureSetting("MeasureOnlyShownElements", 0) != 0;
}

// The override wins when there is one; the saved setting is read afresh on each call otherwise.
bool ZORKelPathUtilsIn::MeasureWithOnlyShownElement() {
  return onlyShownStatus ? *onlyShownStatus : IsMeasureOnlyShownElementsChecked();
}

void ZORKelPathUtilsIn::SetOnlyShownStatus(bool onlyShown) { onlyShownStatus = onlyShown; }

void ZORKelPathUtilsIn::ResetOnlyShownStatus() { onlyShownStatus.reset(); }

bool ZORKelPathUtilsIn::MeasureWithGeomtryTypeOptionAvailable() {
  return geometryTypeOptionAvailable;
}

void ZORKelPathUtilsIn::SetGeomtryTypeOptionAvailable(bool available) {
  geometryTypeOptionAvailable = available;
}
