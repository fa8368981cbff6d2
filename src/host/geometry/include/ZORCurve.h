#pragma once

#include <memory>
#include <variant>

#include "ZORGeometry.h"
#include "ZORMathCircle.h"
#include "ZORMathLine.h"

struct ZORKernelCurve;

// A range of curve parameters: millimetres on a line, radians on a circle.
struct ZORCrvLimits {
  double low = 0.0;
  double high = 0.0;

  double AtRatio(double ratio) const { return low + ratio * (high - low); }
  double Span() const { return high - low; }
  bool operator==(const ZORCrvLimits&) const = default;
};

// How a curve is stored: as a line, as a circle or otherwise.
using ZORMathForm = std::variant<std::monostate, ZORMathLine, ZORMathCircle>;

// A curve between two limits. A `ZORGeoFactory` or an edge gives one.
class ZORCurve : public ZORGeometry {
  ZOR_CLASS(ZORCurve, ZORGeometry)
  using Kernel = std::shared_ptr<const ZORKernelCurve>;
  ZORCurve(ZORGeometricType type, Kernel kernel, const ZORCrvLimits& limits);

  const ZORCrvLimits& GetLimits() const { return limits_; }
  // All of the curve: `kMaximalLimit` either way for a line, a full turn for a closed curve.
  ZORCrvLimits GetMaxLimits() const;

  ZORMathPoint EvalPoint(double parameter) const;
  ZORMathVector EvalFirstDeriv(double parameter) const;
  ZORMathPoint GetStartPoint() const { return EvalPoint(limits_.low); }
  ZORMathPoint GetEndPoint() const { return EvalPoint(limits_.high); }
  double GetLength() const;
  // The point at that length from the start.
  ZORMathPoint GetPointAtLength(double length) const;

  // A spline has none, whatever its shape: see `ZORCreateCurveToCanonic`.
  ZORMathForm GetMathForm() const;

  const Kernel& GetKernel() const { return kernel_; }

 private:
  ZORGeometry_var Copy() const override;

  Kernel kernel_;
  ZORCrvLimits limits_;
};
using ZORCurve_var = ZORVar<ZORCurve>;

class ZORLine : public ZORCurve {
  ZOR_CLASS(ZORLine, ZORCurve)
  using ZORCurve::ZORCurve;

  ZORMathLine GetMathLine() const { return std::get<ZORMathLine>(GetMathForm()); }
};
using ZORLine_var = ZORVar<ZORLine>;

// A circle, an ellipse, a parabola or a hyperbola.
class ZORConic : public ZORCurve {
  ZOR_CLASS(ZORConic, ZORCurve)
  using ZORCurve::ZORCurve;

  // Its origin is the centre, or the vertex of a parabola. The curve turns about its normal.
  ZORMathPlane GetSupport() const;
  ZORMathPoint GetCenter() const { return GetSupport().GetOrigin(); }
};
using ZORConic_var = ZORVar<ZORConic>;

class ZORCircle : public ZORConic {
  ZOR_CLASS(ZORCircle, ZORConic)
  using ZORConic::ZORConic;

  double GetRadius() const { return std::get<ZORMathCircle>(GetMathForm()).radius; }
  // In radians. The end lies above the start; a whole circle ends one turn later.
  double GetStartAngle() const { return GetLimits().low; }
  double GetEndAngle() const { return GetLimits().high; }
};
using ZORCircle_var = ZORVar<ZORCircle>;

// A segment drawn in the parameter space of a plane.
class ZORPLine : public ZORCurve {
  ZOR_CLASS(ZORPLine, ZORCurve)
  using ZORCurve::ZORCurve;
};

// An arc drawn in the parameter space of a plane. It may run clockwise there.
class ZORPCircle : public ZORCurve {
  ZOR_CLASS(ZORPCircle, ZORCurve)
  ZORPCircle(Kernel kernel, const ZORCrvLimits& limits, bool clockwise);

  // In radians, counter-clockwise in the plane.
  double GetStartAngle() const { return sense_ * GetLimits().low; }
  double GetEndAngle() const { return sense_ * GetLimits().high; }

 private:
  ZORGeometry_var Copy() const override;

  double sense_;
};

// The curve of an edge, limited by the edge's vertices.
class ZOREdgeCurve : public ZORCurve {
  ZOR_CLASS(ZOREdgeCurve, ZORCurve)
  using ZORCurve::ZORCurve;

  // The line, circle or spline underneath, with the same parameters and limits.
  ZORCurve_var GetRefCurve() const;
};
using ZOREdgeCurve_var = ZORVar<ZOREdgeCurve>;
