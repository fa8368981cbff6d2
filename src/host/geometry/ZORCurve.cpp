/*
 * Wraps kernel curves with limits and evaluates, measures and classifies them. The kernel curve is
 * shared and held untrimmed; the range lives in the limits beside it. Evaluation goes straight to
 * the curve and does not look at the limits, while lengths go through an adaptor that is cut to
 * them. MakeCurve derives the type from the geometry, whereas Copy keeps the type the curve
 * already has.
 */
#include "ZORCurve.h"

#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>

#include "Kernel.h"

namespace {

// Without a tolerance the kernel is off by more than a percent on an ellipse.
constexpr double kLengthTolerance = 1e-9;

GeomAdaptor_Curve AdaptorOf(const ZORCurve& curve) {
  return {curve.GetKernel()->curve, curve.GetLimits().low, curve.GetLimits().high};
}

ZORGeometricType TypeOf(GeomAbs_CurveType stored) {
  switch (stored) {
    case GeomAbs_Line:
      return ZORGeometricType::Line;
    case GeomAbs_Circle:
      return ZORGeometricType::Circle;
    case GeomAbs_Ellipse:
      return ZORGeometricType::Ellipse;
    case GeomAbs_Hyperbola:
      return ZORGeometricType::Hyperbola;
    case GeomAbs_Parabola:
      return ZORGeometricType::Parabola;
    case GeomAbs_BezierCurve:
    case GeomAbs_BSplineCurve:
      return ZORGeometricType::NurbsCurve;
    default:
      return ZORGeometricType::DerivedCurve;
  }
}

// Polylines and edge curves arrive here only through Copy, as TypeOf never names them. Types
// without a class of their own, such as NURBS curves, become a plain ZORCurve.
ZORCurve_var NewCurve(ZORGeometricType type, const ZORCurve::Kernel& kernel,
                      const ZORCrvLimits& limits) {
  switch (type) {
    case ZORGeometricType::Line:
      return MakeRef<ZORLine>(type, kernel, limits);
    case ZORGeometricType::Circle:
      return MakeRef<ZORCircle>(type, kernel, limits);
    case ZORGeometricType::Ellipse:
    case ZORGeometricType::Hyperbola:
    case ZORGeometricType::Parabola:
      return MakeRef<ZORConic>(type, kernel, limits);
    case ZORGeometricType::PLine:
      return MakeRef<ZORPLine>(type, kernel, limits);
    case ZORGeometricType::EdgeCurve:
      return MakeRef<ZOREdgeCurve>(type, kernel, limits);
    default:
      return MakeRef<ZORCurve>(type, kernel, limits);
  }
}

}  // namespace

ZORCurve_var kernel::MakeCurve(const Handle(Geom_Curve) & curve, const ZORCrvLimits& limits) {
  // The adaptor looks through a trimmed curve to the one underneath.
  const GeomAdaptor_Curve stored(curve);
  // Looking through the trimmed curve drops its range, so `limits` must already hold the wanted
  // one.
  return NewCurve(TypeOf(stored.GetType()), std::make_shared<const ZORKernelCurve>(stored.Curve()),
                  limits);
}

ZORCurve::ZORCurve(ZORGeometricType type, Kernel kernel, const ZORCrvLimits& limits)
    : ZORGeometry(type), kernel_(std::move(kernel)), limits_(limits) {}

ZORGeometry_var ZORCurve::Copy() const { return NewCurve(GetType(), kernel_, limits_); }

// The order of the tests matters: a line is infinite too and would otherwise get back its own
// limits, as a parabola does. A periodic curve may run one full period from its present start: a
// circle that starts at 1 gets 1 to 1 + 2π.
ZORCrvLimits ZORCurve::GetMaxLimits() const {
  const Geom_Curve& curve = *kernel_->curve;
  if (curve.IsKind(STANDARD_TYPE(Geom_Line))) return {-kMaximalLimit, kMaximalLimit};
  if (curve.IsPeriodic()) return {limits_.low, limits_.low + curve.Period()};
  if (Precision::IsInfinite(curve.LastParameter())) return limits_;
  return {curve.FirstParameter(), curve.LastParameter()};
}

ZORMathPoint ZORCurve::EvalPoint(double parameter) const {
  return kernel::Call("evaluate a curve",
                      [&] { return kernel::ToPoint(kernel_->curve->Value(parameter)); });
}

// Not normalised: the length is the speed of the parameter, so it is 2 on a circle of radius 2.
ZORMathVector ZORCurve::EvalFirstDeriv(double parameter) const {
  return kernel::Call("evaluate a curve",
                      [&] { return kernel::ToVector(kernel_->curve->DN(parameter, 1)); });
}

double ZORCurve::GetLength() const {
  return kernel::Call("measure a curve", [&] {
    return GCPnts_AbscissaPoint::Length(AdaptorOf(*this), kLengthTolerance);
  });
}

// Measures from the lower limit, not from parameter zero of the curve. On a circle of radius 2
// with a lower limit of 0, the length π leads to the parameter π/2.
ZORMathPoint ZORCurve::GetPointAtLength(double length) const {
  return EvalPoint(kernel::Call("find a point along a curve", [&] {
    return GCPnts_AbscissaPoint(kLengthTolerance, AdaptorOf(*this), length, limits_.low)
        .Parameter();
  }));
}

// The form describes the whole line or circle without the limits. Other curves give an empty form.
ZORMathForm ZORCurve::GetMathForm() const {
  if (const auto line = Handle(Geom_Line)::DownCast(kernel_->curve)) {
    const gp_Ax1& axis = line->Position();
    return ZORMathLine(kernel::ToPoint(axis.Location()), kernel::ToVector(axis.Direction()));
  }
  if (const auto circle = Handle(Geom_Circle)::DownCast(kernel_->curve)) {
    return ZORMathCircle{kernel::ToPlane(circle->Position()), circle->Radius()};
  }
  return {};
}

ZORMathPlane ZORConic::GetSupport() const {
  // Needs a kernel curve that is a conic, as the cast gives null for others. NewCurve keeps to
  // this when the type comes from TypeOf.
  return kernel::ToPlane(Handle(Geom_Conic)::DownCast(GetKernel()->curve)->Position());
}

ZORPCircle::ZORPCircle(Kernel kernel, const ZORCrvLimits& limits, bool clockwise)
    : ZORCurve(ZORGeometricType::PCircle, std::move(kernel), limits),
      sense_(clockwise ? -1.0 : 1.0) {}

// NewCurve has no case for this type and would lose the sense, so the copy is made here, with the
// flag read back from the sign.
ZORGeometry_var ZORPCircle::Copy() const {
  return MakeRef<ZORPCircle>(GetKernel(), GetLimits(), sense_ < 0.0);
}

// The type is found anew from the geometry, so an edge curve on a straight edge yields a ZORLine.
ZORCurve_var ZOREdgeCurve::GetRefCurve() const {
  return kernel::MakeCurve(GetKernel()->curve, GetLimits());
}
