#pragma once

#include "ZORBaseUnknown.h"
#include "ZORMathVector.h"
#include "ZORMeasureEnums.h"
#include "ZORVisPropertiesValues.h"

class ZORCSO;
class ZORViewer;

// The current view, and the look of stored measures. A `measure` is any handle on a MEASURE, and
// may be empty.
class ZORMeasureVisuUtils {
 public:
  // Null without a window.
  static ZORViewer* MEAS_GetViewer();
  // A unit vector; -Z without a viewer.
  static ZORMathVector MEAS_GetSightDirection();
  // The current editor's selection; null without an editor.
  static ZORCSO* MEAS_GetCSO();

  static HRESULT SetShowNoShowMode(const ZORBaseUnknown_var& measure, ZORShowAttribute show);
  // Gives the annotations the colours, widths and symbols that hold for the measure now. Nothing
  // is stored, so the measure goes on following the user's settings.
  static void SetPropertiesOnMeasure(const ZORBaseUnknown_var& measure);
  // After the measure's update state has changed: its standard colours follow from that state.
  static void ChangeMeasureColorAccordingToState(const ZORBaseUnknown_var& measure,
                                                 ZORMeasUpdateState state);
};
