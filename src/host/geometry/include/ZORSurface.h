#pragma once

#include <memory>

#include "ZORGeometry.h"
#include "ZORMathTransformation.h"

struct ZORKernelSurface;

struct ZORSurParam {
  double u = 0.0;
  double v = 0.0;

  bool operator==(const ZORSurParam&) const = default;
};

struct ZORSurLimits {
  ZORSurParam low;
  ZORSurParam high;

  ZORSurParam Middle() const { return {(low.u + high.u) / 2, (low.v + high.v) / 2}; }
  bool operator==(const ZORSurLimits&) const = default;
};

// A surface within a rectangle of parameters. A `ZORGeoFactory` or a face gives one.
class ZORSurface : public ZORGeometry {
  ZOR_CLASS(ZORSurface, ZORGeometry)
  using Kernel = std::shared_ptr<const ZORKernelSurface>;
  ZORSurface(ZORGeometricType type, Kernel kernel, const ZORSurLimits& limits);

  const ZORSurLimits& GetLimits() const { return limits_; }
  ZORMathPoint EvalPoint(const ZORSurParam& at) const;
  // A unit vector, or zero where the surface has no normal, as at the tip of a cone.
  ZORMathVector EvalNormal(const ZORSurParam& at) const;

  const Kernel& GetKernel() const { return kernel_; }

 private:
  ZORGeometry_var Copy() const override;

  Kernel kernel_;
  ZORSurLimits limits_;
};
using ZORSurface_var = ZORVar<ZORSurface>;

// A surface that an axis system and a few numbers describe.
class ZORElementarySurface : public ZORSurface {
  ZOR_CLASS(ZORElementarySurface, ZORSurface)
  using ZORSurface::ZORSurface;

  // The third direction is the axis; the origin is the centre of a sphere.
  ZORMathAxis GetAxis() const;
};

class ZORPlane : public ZORElementarySurface {
  ZOR_CLASS(ZORPlane, ZORElementarySurface)
  using ZORElementarySurface::ZORElementarySurface;
  static constexpr ZORSurLimits kMaxLimits{{-kMaximalLimit, -kMaximalLimit},
                                           {kMaximalLimit, kMaximalLimit}};

  ZORMathPlane GetPlane() const;
};
using ZORPlane_var = ZORVar<ZORPlane>;

// Its second parameter is the height along the axis.
class ZORCylinder : public ZORElementarySurface {
  ZOR_CLASS(ZORCylinder, ZORElementarySurface)
  using ZORElementarySurface::ZORElementarySurface;

  double GetRadius() const;
  // Between the limits.
  double GetAxialLength() const { return GetLimits().high.v - GetLimits().low.v; }
};
using ZORCylinder_var = ZORVar<ZORCylinder>;

// Its second parameter is the length along a straight line of it.
class ZORCone : public ZORElementarySurface {
  ZOR_CLASS(ZORCone, ZORElementarySurface)
  using ZORElementarySurface::ZORElementarySurface;

  // Between the axis and a straight line of the cone, in radians; negative when it narrows upwards.
  double GetHalfAngle() const;
  ZORMathPoint GetApex() const;
  // Between the limits.
  double GetAxialLength() const;
};
using ZORCone_var = ZORVar<ZORCone>;

class ZORSphere : public ZORElementarySurface {
  ZOR_CLASS(ZORSphere, ZORElementarySurface)
  using ZORElementarySurface::ZORElementarySurface;

  double GetRadius() const;
};
using ZORSphere_var = ZORVar<ZORSphere>;

// Any curve swept along a straight line.
class ZORTabulatedCylinder : public ZORSurface {
  ZOR_CLASS(ZORTabulatedCylinder, ZORSurface)
  using ZORSurface::ZORSurface;
};
