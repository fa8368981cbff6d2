/*
 * Holds the values that measuring commands and the parameter editor share for the whole process:
 * one flag and three objects, each with a getter and a setter.
 */
#include "ZORHwqServices.h"

namespace {

bool fromParameterEditor = false;
// Weak like the two below: the getter gives null once the object is gone, so whoever sets one must
// keep it alive.
ZORWeak<ZORBaseUnknown> measureToEdit;
ZORWeak<ZORBaseUnknown> lengthParameter;
ZORWeak<ZORBaseUnknown> angleParameter;

}  // namespace

bool ZORHwqServices::RHUMeasureCmdFromParamEditor() { return fromParameterEditor; }

void ZORHwqServices::SetMeasureCmdFromParamEditor(bool fromEditor) {
  fromParameterEditor = fromEditor;
}

ZORBaseUnknown* ZORHwqServices::GetMeasureToEdit() { return measureToEdit.Get(); }

ZORBaseUnknown* ZORHwqServices::GetLengthMeasureParm() { return lengthParameter.Get(); }

ZORBaseUnknown* ZORHwqServices::GetAngleMeasureParm() { return angleParameter.Get(); }

void ZORHwqServices::SetMeasureToEdit(ZORBaseUnknown* measure) { measureToEdit = measure; }

void ZORHwqServices::SetLengthMeasureParm(ZORBaseUnknown* parameter) {
  lengthParameter = parameter;
}

void ZORHwqServices::SetAngleMeasureParm(ZORBaseUnknown* parameter) { angleParameter = parameter; }
