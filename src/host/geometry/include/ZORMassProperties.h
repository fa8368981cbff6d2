#pragma once

#include "ZORCell.h"
#include "ZORMath3x3Matrix.h"

// For unit density, in millimetres and in the object's own coordinates.
struct ZORMassProperties {
  double wetArea = 0.0;
  double volume = 0.0;
  ZORMathPoint centre;
  // About the centre; the products of inertia enter with a minus sign.
  ZORMath3x3Matrix inertia = ZORMath3x3Matrix::Zero();
};

// Those of the solids of a body or cell, or of its faces when it has no solid. Both functions throw
// a `ZORError` when there is no face.
ZORMassProperties ZORDynCreateMassProperties3D(const ZORTopology& topology);

// Those of all its faces taken as a skin, also when they bound a solid. The volume is 0.
ZORMassProperties ZORDynCreateMassProperties2D(const ZORTopology& topology);
