/*
 * Makes points, curves and surfaces on the geometry kernel and passes each one through Hold before
 * returning it. The helpers at the top refuse unusable radii, turn angles into rising parameter
 * limits and build the bare kernel curves; the Create methods join such a curve or surface with
 * its limits. Remove and Close drop entries from the list of held objects. A count shared by all
 * factories rises in the constructor and falls on the first Close, which the destructor also runs.
 */
#include "ZORGeoFactory.h"

#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Precision.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <cmath>

#include "Kernel.h"

namespace {

using kernel::ToKernel;

constexpr double kTwoPi = 2 * ZORPI;

std::size_t openFactoryCount = 0;

// The negated comparison also refuses NaN, which a plain `radius <= ...` would let through. A
// positive radius no larger than the kernel's confusion distance is refused as well.
double CheckedRadius(double radius) {
  if (!(radius > Precision::Confusion())) throw ZORError("a radius must be positive");
  return radius;
}

// Keeps the start and moves only the end, so that the sweep lies above zero and at most one full
// turn. From 3π/2 to π/2 the sweep is -π, which wraps to π and gives the limits 3π/2 to 5π/2.
// Equal angles give a full circle.
ZORCrvLimits ArcLimits(double startAngle, double endAngle) {
  const double sweep = endAngle - startAngle;
  if (sweep > 0.0 && sweep <= kTwoPi) return {startAngle, endAngle};
  const double wrapped = std::fmod(sweep, kTwoPi);
  return {startAngle, startAngle + (wrapped > 0.0 ? wrapped : wrapped + kTwoPi)};
}

Handle(Geom_Curve) LineThrough(const ZORMathPoint& start, const ZORMathPoint& end) {
  return new Geom_Line(ToKernel(start), ToKernel(ZORMathLine(start, end).GetDirection()));
}

Handle(Geom_Curve) CircleIn(const ZORMathPlane& support, double radius) {
  return new Geom_Circle(ToKernel(support).Ax2(), CheckedRadius(radius));
}

Handle(Geom_Curve) Interpolate(const std::vector<ZORMathPoint>& points) {
  if (points.size() < 2) throw ZORError("a spline takes two points or more");
  const Handle(TColgp_HArray1OfPnt) through =
      new TColgp_HArray1OfPnt(1, static_cast<int>(points.size()));
  // The kernel array counts from 1 and the vector from 0.
  for (int i = 1; i <= through->Size(); ++i) through->SetValue(i, ToKernel(points[i - 1]));
  return kernel::Call("lay a spline through the points", [&] {
    GeomAPI_Interpolate spline(through, /*PeriodicFlag=*/false, Precision::Confusion());
    spline.Perform();
    return spline.Curve();
  });
}

}  // namespace

ZORGeoFactory::ZORGeoFactory(double resolution) : resolution_(resolution) { ++openFactoryCount; }

ZORGeoFactory::~ZORGeoFactory() { Close(); }

std::size_t ZORGeoFactory::GetLiveCount() { return openFactoryCount; }

void ZORGeoFactory::Remove(const ZORBaseUnknown* object) {
  std::erase_if(objects_, [&](const ZORGeometry_var& held) { return IsSameObject(held, object); });
}

void ZORGeoFactory::Close() {
  objects_.clear();
  // The exchange lets the count fall only once per factory: the destructor closes again after an
  // explicit Close, and a second decrement would spoil the unsigned count for the others.
  if (std::exchange(isOpen_, false)) --openFactoryCount;
}

ZORPoint_var ZORGeoFactory::CreateCartesianPoint(const ZORMathPoint& point) {
  return Hold(MakeRef<ZORPoint>(point));
}

ZORLine_var ZORGeoFactory::CreateLine(const ZORMathPoint& start, const ZORMathPoint& end) {
  // A kernel line has a unit direction, so its parameter is the length from the start, and the
  // distance serves as the upper limit.
  return Hold(kernel::MakeCurve(LineThrough(start, end), {0.0, start.DistanceTo(end)}));
}

ZORCircle_var ZORGeoFactory::CreateCircle(double radius, const ZORMathPlane& support,
                                          double startAngle, double endAngle) {
  return Hold(kernel::MakeCurve(CircleIn(support, radius), ArcLimits(startAngle, endAngle)));
}

ZORConic_var ZORGeoFactory::CreateEllipse(double majorRadius, double minorRadius,
                                          const ZORMathPlane& support, double startAngle,
                                          double endAngle) {
  // Only the minor radius is checked here, as the kernel raises an error for a major radius below
  // the minor one.
  return Hold(kernel::Call("make an ellipse", [&] {
    return kernel::MakeCurve(
        new Geom_Ellipse(ToKernel(support).Ax2(), majorRadius, CheckedRadius(minorRadius)),
        ArcLimits(startAngle, endAngle));
  }));
}

ZORCurve_var ZORGeoFactory::CreateSplineCurve(const std::vector<ZORMathPoint>& points) {
  const Handle(Geom_Curve) spline = Interpolate(points);
  return Hold(kernel::MakeCurve(spline, {spline->FirstParameter(), spline->LastParameter()}));
}

ZORCurve_var ZORGeoFactory::CreatePLine(const ZORMathPlane& support, const ZORMathPoint2D& start,
                                        const ZORMathPoint2D& end) {
  const auto line = std::make_shared<const ZORKernelCurve>(
      LineThrough(support.EvalPoint(start.x, start.y), support.EvalPoint(end.x, end.y)));
  return Hold(
      MakeRef<ZORPLine>(ZORGeometricType::PLine, line, ZORCrvLimits{0.0, start.DistanceTo(end)}));
}

ZORCurve_var ZORGeoFactory::CreatePCircle(const ZORMathPlane& support, const ZORMathPoint2D& centre,
                                          double radius, double startAngle, double endAngle) {
  // Unlike in CreateCircle, an end below the start means a clockwise arc and is not wrapped.
  // Flipping the second direction and negating both angles makes the sweep positive over the same
  // points: from π/2 to 0 becomes -π/2 to 0 in the flipped frame, where -π/2 is still the original
  // start.
  const bool clockwise = endAngle < startAngle;
  const double sense = clockwise ? -1.0 : 1.0;
  const ZORMathPlane own(support.EvalPoint(centre.x, centre.y), support.GetFirstDirection(),
                         support.GetSecondDirection() * sense);
  const auto circle = std::make_shared<const ZORKernelCurve>(CircleIn(own, radius));
  return Hold(
      MakeRef<ZORPCircle>(circle, ArcLimits(sense * startAngle, sense * endAngle), clockwise));
}

ZORPlane_var ZORGeoFactory::CreatePlane(const ZORMathPlane& plane, const ZORSurLimits& limits) {
  return Hold(kernel::MakeSurface(new Geom_Plane(ToKernel(plane)), limits));
}

ZORCylinder_var ZORGeoFactory::CreateCylinder(const ZORMathAxis& axis, double radius, double low,
                                              double high) {
  // Third cross first as the second direction gives a right-handed frame about the third
  // direction, whatever second direction the axis holds.
  const gp_Ax3 frame =
      ToKernel(ZORMathPlane(axis.origin, axis.first, axis.third.Cross(axis.first)));
  return Hold(kernel::MakeSurface(new Geom_CylindricalSurface(frame, CheckedRadius(radius)),
                                  {{0.0, low}, {kTwoPi, high}}));
}

ZORSurface_var ZORGeoFactory::CreateTabulatedCylinder(const ZORCurve& profile,
                                                      const ZORMathVector& sweep) {
  // With a unit direction, v measures length along the sweep and so runs from 0 to the sweep's
  // norm, while u keeps the profile's own parameter and limits.
  const ZORMathVector direction = ZORMathLine({}, sweep).GetDirection();
  const ZORCrvLimits& along = profile.GetLimits();
  return Hold(kernel::MakeSurface(
      new Geom_SurfaceOfLinearExtrusion(profile.GetKernel()->curve, ToKernel(direction)),
      {{along.low, 0.0}, {along.high, sweep.Norm()}}));
}
