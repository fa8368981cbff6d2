/*
 * Lets callers that know only ZORISiInfos read a measure and edit it.
 */
#pragma once

#include <vector>

#include "ZORISiInfos.h"

class ZORKelMeasure_SiInfos : public ZORISiInfos {
  ZOR_CLASS(ZORKelMeasure_SiInfos, ZORBaseUnknown)

  ZORUnicodeString GetName() override;
  int EditMeasure() override;
  /* Gives objects, not strings. */
  std::vector<ZORBaseUnknown_var> GetParameterNames() override;
  std::vector<ZORBaseUnknown_var> GetDimensions() override;
};
