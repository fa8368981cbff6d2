/*
 * Registers the measure modification in a software configuration and reads back the level that the
 * configuration gives it.
 */
#include "ZORMeasureVersionning.h"

#include "ZORSoftwareConfiguration.h"

namespace {

constexpr ZORSoftwareModification kMeasureModification{"{02990D08-60D4-423C-8B9A-574423A4B40E}", 0};

}  // namespace

ZORMeasureVersionning& ZORMeasureVersionning::operator=(const ZORMeasureVersionning&) = default;

void ZORMeasureVersionning::AddMeasureVersionningLevel(ZORSoftwareConfiguration* configuration) {
  if (configuration) configuration->AddModification(kMeasureModification);
}

int ZORMeasureVersionning::GetMeasureVersionningLevel(ZORSoftwareConfiguration* configuration) {
  if (!configuration) return 0;
  // Asking for the level also adds the modification, so this query changes the configuration it is
  // given.
  AddMeasureVersionningLevel(configuration);
  return configuration->GetModificationLevel(kMeasureModification);
}
