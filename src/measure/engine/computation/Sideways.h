#pragma once

#include "ZORMathVector.h"

// The unit direction in which an annotation stands off from a line that lies in no given plane.
inline ZORMathVector Sideways(const ZORMathVector& along) {
  const bool isAlongX = along.y == 0 && along.z == 0;
  return (isAlongX ? along.Cross(ZORMathJ) : ZORMathI.Cross(along)).Normalized();
}

// The vector crossed with X, or with Y when it runs along X.
inline ZORMathVector CrossedWithAxis(const ZORMathVector& along) {
  const ZORMathVector crossed = along.Cross(ZORMathI);
  return crossed.IsZero() ? along.Cross(ZORMathJ) : crossed;
}
