#pragma once

#include "TemporaryGeometry.h"
#include "ZORBody.h"
#include "ZORISiMeasureOperations.h"

// One side of a distance or an angle.
struct SelectedSide {
  // Null for an element without operations.
  ZORISiMeasureOperations* element;
  ZORMathTransformation position;
  ZORMathPoint pick;
  // `EdgeLimits` is rewritten to the end that was taken.
  ZORMeasSelectionMode& mode;
  ZORExtend extent;
};

// The point or the infinite line that the mode puts in the place of the element: the centre of an
// arc, an end of an edge, an axis, the pick. Null when the element counts as itself. Leaves the
// element at `ownPosition`, that of the measuring side.
ZORBody_var SubstituteSelectionBody(ZORGeoFactory& factory, const SelectedSide& selection,
                                    const ZORMathTransformation& ownPosition);

// The container for a measure between the two: a root container when both are BRep references.
TemporaryGeometry GeometryForPair(ZORBaseUnknown& self, ZORBaseUnknown* other);
