#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"

// What the host shows about a stored measure, and its way to have it edited.
class ZORISiInfos : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISiInfos)

  virtual ZORUnicodeString GetName() = 0;
  // Starts the command that made the measure, on the measure. Gives what the command's header
  // answered, or 0 when nothing was started.
  virtual int EditMeasure() = 0;
  // The published parameters that the measure's customisation asks for, in display order.
  virtual std::vector<ZORBaseUnknown_var> GetParameterNames() = 0;
  virtual std::vector<ZORBaseUnknown_var> GetDimensions() = 0;
};

using ZORISiInfos_var = ZORVar<ZORISiInfos>;
