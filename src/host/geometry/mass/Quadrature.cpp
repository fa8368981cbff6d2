/*
 * Integrates a function that yields all the moments at once, by halving the interval where needed.
 * Integrate applies two nested rules to the whole interval and fixes one absolute error bound from
 * that result; Refine then splits each piece whose rules differ by more than the bound. Both rules
 * share the same samples, so one estimate costs 15 calls of the integrand.
 */
#include "Quadrature.h"

#include <algorithm>
#include <cmath>
#include <math.hxx>
#include <math_Vector.hxx>

#include "ZORError.h"

namespace mass {
namespace {

constexpr int kGaussOrder = 7;
constexpr int kKronrodOrder = 2 * kGaussOrder + 1;
// This bounds the error of the coarser rule; the finer one, which is kept, is far better.
constexpr double kRelativeTolerance = 1e-9;
constexpr int kMaxHalvings = 32;

// The Gauss points are every second Kronrod point.
struct Rule {
  Rule() {
    math_Vector gaussPoints(1, kGaussOrder);
    math::KronrodPointsAndWeights(kKronrodOrder, points, kronrodWeights);
    math::OrderedGaussPointsAndWeights(kGaussOrder, gaussPoints, gaussWeights);
  }

  math_Vector points{1, kKronrodOrder};
  math_Vector kronrodWeights{1, kKronrodOrder};
  math_Vector gaussWeights{1, kGaussOrder};
};

using Integrand = std::function<FaceMoments(double)>;

struct Estimate {
  FaceMoments value;
  double error = 0.0;
  // The area without any cancellation; no moment is larger.
  double magnitude = 0.0;
};

Estimate Apply(const Integrand& integrand, double from, double to) {
  static const Rule rule;
  const double half = (to - from) / 2;
  Estimate estimate;
  FaceMoments difference;
  for (int i = 1; i <= kKronrodOrder; ++i) {
    const FaceMoments sample = integrand(from + half * (1 + rule.points(i)));
    const double weight = half * rule.kronrodWeights(i);
    estimate.value.Add(sample, weight);
    estimate.magnitude += std::abs(weight * sample.skin.Mass());
    // Leaves the finer rule minus the coarser: an even i is also a Gauss point, so i = 4 takes off
    // Gauss weight 2, while an odd i counts with its Kronrod weight alone.
    difference.Add(sample, i % 2 == 0 ? weight - half * rule.gaussWeights(i / 2) : weight);
  }
  for (const Moments& moments : {difference.skin, difference.solid}) {
    for (const double value : moments.values)
      estimate.error = std::max(estimate.error, std::abs(value));
  }
  // std::max above drops a NaN, so the error alone could pass for small; the sum of the magnitudes
  // keeps it.
  if (!std::isfinite(estimate.magnitude)) throw ZORError("cannot integrate over a damaged face");
  return estimate;
}

FaceMoments Refine(const Integrand& integrand, double from, double to, const Estimate& estimate,
                   double allowed, int halvings) {
  if (estimate.error <= allowed) return estimate.value;
  if (halvings == kMaxHalvings) throw ZORError("cannot integrate over a face to full accuracy");
  const double middle = (from + to) / 2;
  // Both halves get the bound undivided, so it holds for each piece and not for their sum.
  FaceMoments sum =
      Refine(integrand, from, middle, Apply(integrand, from, middle), allowed, halvings + 1);
  sum.Add(Refine(integrand, middle, to, Apply(integrand, middle, to), allowed, halvings + 1));
  return sum;
}

}  // namespace

FaceMoments Integrate(const Integrand& integrand, double from, double to, double negligible) {
  const Estimate whole = Apply(integrand, from, to);
  return Refine(integrand, from, to, whole, kRelativeTolerance * whole.magnitude + negligible, 0);
}

}  // namespace mass
