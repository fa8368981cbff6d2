/*
 * Wraps a position, set once at construction, as a geometry object that handles can share.
 */
#pragma once

#include "ZORGeometry.h"
#include "ZORMathPoint.h"

class ZORPoint : public ZORGeometry {
  ZOR_CLASS(ZORPoint, ZORGeometry)
  explicit ZORPoint(const ZORMathPoint& point)
      : ZORGeometry(ZORGeometricType::Point), point_(point) {}

  const ZORMathPoint& GetMathPoint() const { return point_; }

 private:
  /* The constructor fixes the type, so the position alone is enough for a full copy. */
  ZORGeometry_var Copy() const override { return MakeRef<ZORPoint>(point_); }

  ZORMathPoint point_;
};
using ZORPoint_var = ZORVar<ZORPoint>;
