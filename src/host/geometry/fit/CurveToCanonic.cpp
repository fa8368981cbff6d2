/*
 * Recognises a curve that is a line or a circular arc within a tolerance, and rebuilds it as one.
 * A curve stored as a line or conic already comes back in that form without any fitting. Any other
 * is sampled once, in order, and the same samples are tried as a line and then as a circle, at the
 * tight tolerance before the loose one. The first fit that holds is returned; null means that none
 * did.
 */
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <cmath>

#include "Carriers.h"
#include "Checks.h"
#include "LeastSquares.h"
#include "ZORCanonical.h"

namespace {

constexpr int kMinSampleCount = 64;
constexpr double kTwoPi = 2 * ZORPI;

// Positions along the curve, in order.
using Samples = std::vector<ZORMathVector>;

ZORCurve_var FitLine(const Samples& samples, double tolerance) {
  const ZORMathPoint start(samples.front());
  const ZORMathPoint end(samples.back());
  ZORMathLine line;
  if (!line.Set(start, end)) return nullptr;
  double reached = 0.0;
  for (const ZORMathVector& sample : samples) {
    const double along = line.Projection(ZORMathPoint(sample));
    // Being near the line is not enough: a curve that doubles back would cover part of it twice.
    // This also refuses one that overshoots its end, as the last sample brings it back there.
    if (line.DistanceTo(ZORMathPoint(sample)) > tolerance || along < reached - tolerance)
      return nullptr;
    reached = std::max(reached, along);
  }
  return kernel::MakeCurve(
      new Geom_Line(kernel::ToKernel(start), kernel::ToKernel(line.GetDirection())),
      {0.0, start.DistanceTo(end)});
}

// The plane through the mean of the samples, with the normal about which they turn.
ZORMathPlane PlaneOfTurn(const Samples& samples) {
  const ZORMathVector mean = fit::Mean(samples);
  const ZORMathVector normal = fit::LeastSpreadDirection(samples, mean);
  double turn = 0.0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // Each term is twice the signed area of the triangle between the mean and two neighbouring
    // samples. A negative sum means they run clockwise, so the normal is flipped and the angles in
    // `SweepOn` grow.
    turn += normal.Dot((samples[i - 1] - mean).Cross(samples[i] - mean));
  }
  return {ZORMathPoint(mean), turn < 0.0 ? -normal : normal};
}

ZORMathCircle BestCircle(const Samples& samples) {
  ZORMathPlane plane = PlaneOfTurn(samples);
  // x² + y² = 2ax + 2by + c is linear in the centre (a, b) and in c = r² − a² − b².
  fit::LeastSquares equations;
  for (const ZORMathVector& sample : samples) {
    const ZORMathVector offset = ZORMathPoint(sample) - plane.GetOrigin();
    const double x = offset.Dot(plane.GetFirstDirection());
    const double y = offset.Dot(plane.GetSecondDirection());
    // For centre (1, 0) and radius 2, c is 3. The point (3, 0) then gives 9 = 2·3·1 + 3, and the
    // radius comes back as sqrt(3 + 1) = 2.
    equations.AddEquation({2 * x, 2 * y, 1.0}, x * x + y * y);
  }
  const std::vector<double> s = equations.Solve();
  plane.SetOrigin(plane.EvalPoint(s[0], s[1]));
  // The first axis points from the new centre to the first sample, so the arc starts at angle 0.
  // The origin must have moved before this.
  const ZORMathVector toStart = plane.Project(ZORMathPoint(samples.front())) - plane.GetOrigin();
  plane.SetVectors(toStart, plane.GetNormal().Cross(toStart));
  return {plane, std::sqrt(s[2] + s[0] * s[0] + s[1] * s[1])};
}

// The angle that the samples cover on the circle; none when they leave it or turn back.
std::optional<double> SweepOn(const ZORMathCircle& circle, const Samples& samples,
                              double tolerance) {
  double sweep = 0.0;
  for (const ZORMathVector& sample : samples) {
    const ZORMathVector offset = ZORMathPoint(sample) - circle.GetCenter();
    const double x = offset.Dot(circle.support.GetFirstDirection());
    const double y = offset.Dot(circle.support.GetSecondDirection());
    const double height = offset.Dot(circle.support.GetNormal());
    // `atan2` jumps by a full turn at half a turn, so only the wrapped difference is added: after
    // a sweep of 3.0, an angle of -3.0 is a step of about 0.28. This needs neighbouring samples
    // less than half a turn apart.
    const double step = std::remainder(std::atan2(y, x) - sweep, kTwoPi);
    // A radius that is not a number fails this comparison too, and so counts as off the circle.
    const bool isOn = std::hypot(std::hypot(x, y) - circle.radius, height) <= tolerance;
    if (!isOn || step * circle.radius < -tolerance) return std::nullopt;
    sweep += step;
  }
  // The arc length past a full turn, negative when short of one. At radius 10 and tolerance 0.01,
  // a sweep of 6.2825 falls short by about 0.007 and is closed to exactly a full turn.
  const double overlap = (sweep - kTwoPi) * circle.radius;
  if (overlap > tolerance || sweep <= 0.0) return std::nullopt;
  return overlap >= -tolerance ? kTwoPi : sweep;
}

ZORCurve_var FitCircle(const Samples& samples, double tolerance) {
  const ZORMathCircle circle = BestCircle(samples);
  const std::optional<double> sweep = SweepOn(circle, samples, tolerance);
  if (!sweep) return nullptr;
  return kernel::MakeCurve(new Geom_Circle(kernel::ToKernel(circle.support).Ax2(), circle.radius),
                           {0.0, *sweep});
}

ZORCurve_var FitCurve(const search::Carrier& curve, double tolerance) {
  Samples samples;
  ZORMathBox box;
  for (const double parameter : fit::CheckParams(curve, 0, kMinSampleCount)) {
    samples.push_back(kernel::ToVector(curve.Value({parameter, 0.0})));
    box.Add(ZORMathPoint(samples.back()));
  }
  for (const double allowed : fit::Tolerances(tolerance, box.Diagonal())) {
    if (ZORCurve_var line = FitLine(samples, allowed)) return line;
    if (ZORCurve_var circle = FitCircle(samples, allowed)) return circle;
  }
  return nullptr;
}

}  // namespace

ZORCurve_var ZORCreateCurveToCanonic(const ZORCurve& curve, double tolerance) {
  return kernel::Call("recognise a curve", [&] {
    ZORCurve_var stored = kernel::MakeCurve(curve.GetKernel()->curve, curve.GetLimits());
    if (stored->As<ZORLine>() || stored->As<ZORConic>()) return stored;
    return FitCurve(kernel::CarrierOf(curve), tolerance);
  });
}
