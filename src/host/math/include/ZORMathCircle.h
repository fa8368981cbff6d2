#pragma once

#include "ZORMathPlane.h"

// A whole circle about the origin of its plane.
struct ZORMathCircle {
  ZORMathPlane support;
  double radius = 0.0;

  const ZORMathPoint& GetCenter() const { return support.GetOrigin(); }
};
