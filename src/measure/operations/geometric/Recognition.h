#pragma once

#include "ZORCurve.h"
#include "ZORMeasureEnums.h"
#include "ZORSurface.h"

// Geometry is recognised by its stored type and by its canonical form. The geometry-type status, or
// the user's option "MeasureOnGeometryType" while that is not set, says which comes first.

// `Curve` also when nothing recognises it, or it is null.
ZORSiMeasureEdgeType RecognizeCurveEdgeType(const ZORCurve* curve, int geometryTypeStatus);

// By the stored type alone.
ZORSiMeasureSurfaceType ExactSurfaceType(const ZORSurface& surface);

struct RecognizedSurface {
  ZORSiMeasureSurfaceType type = ZORSiMeasureSurfaceType::Other;
  // The canonical form when that decided, else the surface as it was given.
  ZORSurface_var surface;
};

RecognizedSurface RecognizeSurfaceType(const ZORSurface_var& surface, int geometryTypeStatus);
