#pragma once

#include "ZORBaseUnknown.h"

// What the parameter editor leaves for a measure command that it starts to give a parameter its
// value. Nothing here is kept alive; the editor sets it before the start and clears it afterwards.
class ZORHwqServices {
 public:
  static bool RHUMeasureCmdFromParamEditor();
  static void SetMeasureCmdFromParamEditor(bool fromEditor);

  // Each may be null.
  static ZORBaseUnknown* GetMeasureToEdit();
  static ZORBaseUnknown* GetLengthMeasureParm();
  static ZORBaseUnknown* GetAngleMeasureParm();
  static void SetMeasureToEdit(ZORBaseUnknown* measure);
  static void SetLengthMeasureParm(ZORBaseUnknown* parameter);
  static void SetAngleMeasureParm(ZORBaseUnknown* parameter);
};
