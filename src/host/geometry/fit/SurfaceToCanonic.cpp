/*
 * Recognises a surface that is a plane, cylinder, sphere or cone within a tolerance, and rebuilds
 * it as one. A surface that is not stored in an elementary form is sampled with its normals on a
 * coarse grid, and the candidate shapes are fitted to those samples once. Each candidate is then
 * measured against separate check points on the surface, at the tight tolerance before the loose
 * one. The first that holds at all of them is returned, with limits that cover them; null means
 * that none did.
 */
#include <ElSLib.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <cmath>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <type_traits>

#include "Carriers.h"
#include "Checks.h"
#include "LeastSquares.h"
#include "ZORCanonical.h"

namespace {

constexpr int kFitGridSize = 9;
constexpr int kMinCheckCount = 16;
// A cone that widens less per millimetre of height is a cylinder.
constexpr double kMinConeSlope = 1e-7;

// Points of a surface with their unit normals.
struct Samples {
  std::vector<ZORMathVector> points;
  std::vector<ZORMathVector> normals;
  ZORMathVector mean;
};

// The samples keep off the limits, where a spline may have a pole.
Samples SamplesOf(const ZORSurface& surface) {
  const auto& [low, high] = surface.GetLimits();
  Samples samples;
  for (int i = 0; i < kFitGridSize; ++i) {
    for (int j = 0; j < kFitGridSize; ++j) {
      // Samples sit in the middle of the grid's cells: with 9 to a side, their fractions run from
      // 1/18 to 17/18.
      const ZORSurParam at{std::lerp(low.u, high.u, (i + 0.5) / kFitGridSize),
                           std::lerp(low.v, high.v, (j + 0.5) / kFitGridSize)};
      const ZORMathVector normal = surface.EvalNormal(at);
      // Dropping the point along with its missing normal keeps the two lists in step. Both may end
      // up empty, which `FitSurface` tests before it fits.
      if (normal.IsZero()) continue;
      samples.points.push_back(surface.EvalPoint(at).AsVector());
      samples.normals.push_back(normal);
    }
  }
  if (!samples.points.empty()) samples.mean = fit::Mean(samples.points);
  return samples;
}

gp_Ax3 FrameAt(const ZORMathVector& origin, const ZORMathVector& axis) {
  return kernel::ToKernel(ZORMathPlane(ZORMathPoint(origin), axis));
}

gp_Pln FitPlane(const Samples& samples) {
  const ZORMathVector normal = fit::LeastSpreadDirection(samples.points, samples.mean);
  // The fitted direction may come out with either sign, so it is turned to the side of the
  // surface's own normal.
  return gp_Pln(FrameAt(samples.mean, normal.Dot(samples.normals.front()) < 0 ? -normal : normal));
}

// Every point is the centre plus the radius times its normal.
gp_Sphere FitSphere(const Samples& samples) {
  fit::LeastSquares equations;
  for (std::size_t i = 0; i < samples.points.size(); ++i) {
    for (const ZORMathVector& axis : {ZORMathI, ZORMathJ, ZORMathK}) {
      // The unknowns are the centre, relative to the mean, and a signed radius. Where normals
      // point inwards the radius comes out negative: the point (5, 0, 0) with normal (-1, 0, 0)
      // around the origin gives -5, hence the `abs` below.
      equations.AddEquation({axis.x, axis.y, axis.z, axis.Dot(samples.normals[i])},
                            axis.Dot(samples.points[i] - samples.mean));
    }
  }
  const std::vector<double> s = equations.Solve();
  return {FrameAt(samples.mean + ZORMathVector(s[0], s[1], s[2]), ZORMathK), std::abs(s[3])};
}

// A surface of revolution whose radius grows evenly with the height.
struct Taper {
  gp_Ax3 frame;
  double radius;
  double slope;
};

// The normals of a cylinder are all at right angles to its axis, and those of a cone all make one
// angle with it. Seen along the axis, every point is then the centre plus its radius times its
// normal.
Taper FitTaper(const Samples& samples, bool mayWiden) {
  // Spread about zero is least along the direction most nearly at right angles to all normals,
  // which suits a cylinder. Spread about their mean is least where their share along the axis
  // varies least, which suits a cone.
  const ZORMathVector axis = fit::LeastSpreadDirection(
      samples.normals, mayWiden ? fit::Mean(samples.normals) : ZORMathVector());
  const ZORMathPlane across({}, axis);
  const ZORMathVector& first = across.GetFirstDirection();
  const ZORMathVector& second = across.GetSecondDirection();
  fit::LeastSquares equations;
  for (std::size_t i = 0; i < samples.points.size(); ++i) {
    const ZORMathVector offset = samples.points[i] - samples.mean;
    // The part of the normal that lies across the axis, brought back to unit length so that its
    // factor is a true radius even on a cone.
    const ZORMathVector radial = axis.Cross(samples.normals[i]).Cross(axis).Normalized();
    // Zero heights leave the slope without any equation, and the shortest solution then sets it to
    // 0.
    const double height = mayWiden ? offset.Dot(axis) : 0.0;
    const double x = radial.Dot(first);
    const double y = radial.Dot(second);
    // The unknowns are the centre across the axis, the radius at the height of the mean, and its
    // growth per unit of height. With radius 5 and slope 0.5, a point at height 2 lies 6 from the
    // axis.
    equations.AddEquation({1.0, 0.0, x, x * height}, offset.Dot(first));
    equations.AddEquation({0.0, 1.0, y, y * height}, offset.Dot(second));
  }
  const std::vector<double> s = equations.Solve();
  // Inward normals make radius and slope both come out negated. They must change sign together: -5
  // and -0.5 are the same cone as 5 and 0.5, but 5 and -0.5 would narrow instead.
  const double outwards = std::copysign(1.0, s[2]);
  return {FrameAt(samples.mean + first * s[0] + second * s[1], axis), outwards * s[2],
          outwards * s[3]};
}

// The fitted shape within limits that cover `surface`; null when that strays from it.
template <class Stored, class Shape>
ZORSurface_var Accepted(const Shape& shape, const search::Carrier& surface, double tolerance) {
  const std::vector<double> vs = fit::CheckParams(surface, 1, kMinCheckCount);
  ZORMathBox covered;
  for (const double u : fit::CheckParams(surface, 0, kMinCheckCount)) {
    for (const double v : vs) {
      const gp_Pnt point = surface.Value({u, v});
      ZORMathPoint at;
      ElSLib::Parameters(shape, point, at.x, at.y);
      // Compares the point with the one that its parameters give on the shape. Put as a negation
      // so that a distance that is not a number is refused as well.
      if (!(ElSLib::Value(at.x, at.y, shape).Distance(point) <= tolerance)) return nullptr;
      covered.Add(at);
    }
  }
  // The curved shapes take the full turn in u, so a patch that crosses the seam needs no special
  // case. On a plane u is a length, and is bounded by the check points just as v is.
  ZORSurLimits limits{{0.0, covered.low.y}, {2 * ZORPI, covered.high.y}};
  if constexpr (std::is_same_v<Shape, gp_Pln>) {
    limits.low.u = covered.low.x;
    limits.high.u = covered.high.x;
  }
  return kernel::MakeSurface(new Stored(shape), limits);
}

ZORSurface_var FitSurface(const ZORSurface& surface, double tolerance) {
  const Samples samples = SamplesOf(surface);
  if (samples.points.empty()) return nullptr;
  ZORMathBox box;
  for (const ZORMathVector& point : samples.points) box.Add(ZORMathPoint(point));
  const search::Carrier carrier = kernel::CarrierOf(surface);
  const gp_Pln plane = FitPlane(samples);
  const Taper straight = FitTaper(samples, false);
  const gp_Cylinder cylinder(straight.frame, straight.radius);
  const gp_Sphere sphere = FitSphere(samples);
  const Taper taper = FitTaper(samples, true);
  // The slope is the tangent of the half angle. Near zero the shape is a cylinder, and at the
  // other extreme it is all but flat, so neither is tried as a cone.
  const bool isCone =
      std::abs(taper.slope) > kMinConeSlope && std::abs(taper.slope) < 1 / kMinConeSlope;

  for (const double allowed : fit::Tolerances(tolerance, box.Diagonal())) {
    if (auto found = Accepted<Geom_Plane>(plane, carrier, allowed)) return found;
    if (auto found = Accepted<Geom_CylindricalSurface>(cylinder, carrier, allowed)) return found;
    if (auto found = Accepted<Geom_SphericalSurface>(sphere, carrier, allowed)) return found;
    if (!isCone) continue;
    // A slope of 1 is a half angle of 45 degrees. The radius is the one at the frame's origin,
    // where the heights were measured from.
    const gp_Cone cone(taper.frame, std::atan(taper.slope), taper.radius);
    if (auto found = Accepted<Geom_ConicalSurface>(cone, carrier, allowed)) return found;
  }
  return nullptr;
}

}  // namespace

ZORSurface_var ZORCreateSurfaceToCanonic(const ZORSurface& surface, double tolerance) {
  return kernel::Call("recognise a surface", [&]() -> ZORSurface_var {
    ZORSurface_var stored = kernel::MakeSurface(surface.GetKernel()->surface, surface.GetLimits());
    if (!stored->As<ZORElementarySurface>()) return FitSurface(surface, tolerance);
    // An elementary surface of another kind gives null at once, with no attempt to fit one of
    // these four to it.
    const bool isPlain = stored->As<ZORPlane>() || stored->As<ZORCylinder>() ||
                         stored->As<ZORCone>() || stored->As<ZORSphere>();
    return isPlain ? stored : nullptr;
  });
}
