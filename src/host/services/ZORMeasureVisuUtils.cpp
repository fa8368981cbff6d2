/*
 * Reads the viewer, sight direction and selection from the current window or editor, with a
 * fallback when there is none, and passes changes to a measure's look on to the visualization
 * layer.
 */
#include "ZORMeasureVisuUtils.h"

#include "ZORFrmEditor.h"
#include "ZORIVisProperties.h"
#include "ZORViewer.h"
#include "ZORVisManager.h"

ZORViewer* ZORMeasureVisuUtils::MEAS_GetViewer() { return ZORViewer::GetCurrentViewer(); }

ZORMathVector ZORMeasureVisuUtils::MEAS_GetSightDirection() {
  ZORViewer* viewer = MEAS_GetViewer();
  return viewer ? viewer->GetMain3DViewpoint().GetSightDirection() : -ZORMathK;
}

ZORCSO* ZORMeasureVisuUtils::MEAS_GetCSO() {
  const ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  return editor ? editor->GetCSO() : nullptr;
}

HRESULT ZORMeasureVisuUtils::SetShowNoShowMode(const ZORBaseUnknown_var& measure,
                                               ZORShowAttribute show) {
  return SetShowAttribute(measure, show);
}

void ZORMeasureVisuUtils::SetPropertiesOnMeasure(const ZORBaseUnknown_var& measure) {
  ZORVisManager::GetVisManager().ModifyProperties(measure,
                                                  {ZORVisGeomType::Line, ZORVisPropertyType::All});
}

// The state argument is not used, so the measure must already be in its new state when this is
// called for the refresh to show it.
void ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(const ZORBaseUnknown_var& measure,
                                                             ZORMeasUpdateState /*state*/) {
  SetPropertiesOnMeasure(measure);
}
