#pragma once

#include "ZORMath2D.h"

class ZORViewer;

// The point nearest to `indicated` on the 2D polylines about the viewer's pointer; without any,
// `indicated` itself. It is given in single precision.
ZORMathPoint2D Snap2DPointToPolyline(const ZORViewer& viewer, const ZORMathPoint2D& indicated);
