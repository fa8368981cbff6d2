#pragma once

#include "ZORCurve.h"
#include "ZORSurface.h"

// Files often store plain shapes as splines. These find them again: what is stored plainly comes
// back as it is, anything else is fitted and accepted when it nowhere strays beyond `tolerance`.

// The `ZORLine` or `ZORConic` that `curve` is, with the same ends and sense; null when it is none.
// Only lines and circles are fitted.
ZORCurve_var ZORCreateCurveToCanonic(const ZORCurve& curve, double tolerance = kModelResolution);

// The `ZORPlane`, `ZORCylinder`, `ZORCone` or `ZORSphere` that `surface` is, with limits that cover
// it; null when it is none.
ZORSurface_var ZORCreateSurfaceToCanonic(const ZORSurface& surface,
                                         double tolerance = kModelResolution);
