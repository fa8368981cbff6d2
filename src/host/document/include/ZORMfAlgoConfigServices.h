#pragma once

#include "ZORBaseUnknown.h"
#include "ZORSoftwareConfiguration.h"

// The algorithm levels that a feature was computed with. They are saved and undone with it.
class ZORMfAlgoConfigServices {
 public:
  // Forgets the feature's levels.
  static HRESULT InitializeConfig(const ZORBaseUnknown_var& feature);
  // Gives a feature that has no configuration an empty one.
  static HRESULT CreateConfigurationData(const ZORBaseUnknown_var& feature);
  // A copy, without levels when none is stored; empty for something that is no feature.
  static ZORSoftwareConfiguration_var GetConfiguration(const ZORBaseUnknown_var& feature);
  static HRESULT StoreConfiguration(const ZORBaseUnknown_var& feature,
                                    const ZORSoftwareConfiguration* configuration);
};
