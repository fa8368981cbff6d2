#pragma once

#include "ZORBody.h"
#include "ZORGeoFactory.h"
#include "ZORMeasureEnums.h"

// Each makes a body of one cell in `factory`. A host error gives null.

ZORBody_var BuildPointBody(ZORGeoFactory& factory, const ZORMathPoint& point);

// Infinite takes the canonical form of the curve, when it has one, on its maximal limits.
ZORBody_var BuildCurveWireBody(ZORGeoFactory& factory, const ZORCurve& curve, ZORExtend extent);

// Infinite takes a plane on its maximal limits, and gives null for any other surface.
ZORBody_var BuildSurfaceFaceBody(ZORGeoFactory& factory, const ZORSurface& surface,
                                 ZORExtend extent);

ZORBody_var WrapCellInBody(ZORGeoFactory& factory, const ZORCell_var& cell);
