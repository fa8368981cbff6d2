#include "Descent.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace search {
namespace {

constexpr int kMaxUnknowns = 4;
constexpr int kMaxSteps = 200;
// A descent that takes more steps than this is following a valley.
constexpr int kDirectSteps = 6;
constexpr int kValleyCorrections = 3;
constexpr double kStartDamping = 1e-4;
constexpr double kMinDamping = 1e-15;
constexpr double kMaxDamping = 1e12;
// A parameter that moves its point less than this is singular there, as at a pole.
constexpr double kMinSpeed = 1e-10;
// The gap is normal to a carrier when it is so within this angle, in radians.
constexpr double kNormalWithin = 1e-11;

using Vector = std::array<double, kMaxUnknowns>;
using Matrix = std::array<Vector, kMaxUnknowns>;
using Sliders = std::array<Slider, 2>;

struct Unknown {
  int side = 0;
  int direction = 0;
  double speed = 0.0;  // Millimetres for one unit of the parameter.
  gp_XYZ gapRate;      // The unit vector along which the gap changes with the parameter.
};

// Half the squared distance to second order, over the free parameters scaled to millimetres.
struct LocalModel {
  int size = 0;
  std::array<Unknown, kMaxUnknowns> unknowns;
  Vector gradient{};
  Matrix hessian{};
  double distance = 0.0;
  double rounding = 0.0;  // The error of a computed point.

  bool IsStationary() const {
    const auto isLevel = [&](double slope) { return std::abs(slope) <= kNormalWithin * distance; };
    return distance <= rounding || std::ranges::all_of(gradient, isLevel);
  }
};

double GapSign(int side) { return side == 0 ? 1.0 : -1.0; }

bool IsHeldByRange(const Slider& slider, int direction, double slope) {
  return slope > 0.0 ? slider.at[direction] <= slider.range.low[direction]
                     : slider.at[direction] >= slider.range.high[direction];
}

void FillHessian(LocalModel& model, const std::array<const Jet*, 2>& jets, const gp_XYZ& gap) {
  for (int i = 0; i < model.size; ++i) {
    for (int j = 0; j < model.size; ++j) {
      const Unknown& a = model.unknowns[i];
      const Unknown& b = model.unknowns[j];
      model.hessian[i][j] = a.gapRate.Dot(b.gapRate);
      if (a.side != b.side) continue;
      const gp_XYZ& bend = jets[a.side]->second[a.direction][b.direction];
      model.hessian[i][j] += GapSign(a.side) * gap.Dot(bend) / (a.speed * b.speed);
    }
  }
}

// `jets` are those of the sliders where they are.
LocalModel ModelAt(const Sliders& sliders, const std::array<const Jet*, 2>& jets) {
  const gp_XYZ gap = jets[0]->point - jets[1]->point;
  LocalModel model;
  model.distance = gap.Modulus();
  model.rounding = 4 * std::numeric_limits<double>::epsilon() *
                   (jets[0]->point.Modulus() + jets[1]->point.Modulus() + 1.0);
  for (int side = 0; side < 2; ++side) {
    for (int direction = 0; direction < sliders[side].carrier->Dimension(); ++direction) {
      const double speed = jets[side]->first[direction].Modulus();
      if (speed < kMinSpeed) continue;
      const gp_XYZ gapRate = jets[side]->first[direction] * (GapSign(side) / speed);
      const double slope = gap.Dot(gapRate);
      if (IsHeldByRange(sliders[side], direction, slope)) continue;
      model.gradient[model.size] = slope;
      model.unknowns[model.size++] = {side, direction, speed, gapRate};
    }
  }
  FillHessian(model, jets, gap);
  return model;
}

// The step to the bottom of the damped model; none when the model has no bottom.
std::optional<Vector> NewtonStep(const LocalModel& model, double damping) {
  Matrix matrix = model.hessian;
  Vector step = model.gradient;
  for (int i = 0; i < model.size; ++i) matrix[i][i] += damping;
  for (int pivot = 0; pivot < model.size; ++pivot) {
    if (!(matrix[pivot][pivot] > 0.0)) return std::nullopt;
    for (int row = pivot + 1; row < model.size; ++row) {
      const double factor = matrix[row][pivot] / matrix[pivot][pivot];
      for (int j = pivot; j < model.size; ++j) matrix[row][j] -= factor * matrix[pivot][j];
      step[row] -= factor * step[pivot];
    }
  }
  for (int row = model.size - 1; row >= 0; --row) {
    for (int j = row + 1; j < model.size; ++j) step[row] -= matrix[row][j] * step[j];
    step[row] /= matrix[row][row];
  }
  return step;
}

Sliders Stepped(Sliders sliders, const LocalModel& model, const Vector& step) {
  for (int i = 0; i < model.size; ++i) {
    const Unknown& unknown = model.unknowns[i];
    Slider& slider = sliders[unknown.side];
    const int direction = unknown.direction;
    slider.at[direction] = std::clamp(slider.at[direction] - step[i] / unknown.speed,
                                      slider.range.low[direction], slider.range.high[direction]);
  }
  return sliders;
}

bool IsSameParams(const Params& a, const Params& b) {
  return std::bit_cast<std::array<std::uint64_t, 2>>(a) ==
         std::bit_cast<std::array<std::uint64_t, 2>>(b);
}

// What one descent worked out last at each place, as it is asked again: a trial step often moves
// only one side, held on the other by its range, and a step back into a valley ends where the model
// of its last correction was made. The carriers and ranges of a descent never change, so the
// parameters alone tell the places apart, bit for bit.
class Evaluations {
 public:
  double DistanceOf(const Sliders& sliders) {
    return (PointOf(sliders, 0) - PointOf(sliders, 1)).Modulus();
  }

  const LocalModel& ModelOf(const Sliders& sliders) {
    if (!model_ || !IsSameParams(modelAt_[0], sliders[0].at) ||
        !IsSameParams(modelAt_[1], sliders[1].at)) {
      model_ = ModelAt(sliders, {&JetOf(sliders, 0), &JetOf(sliders, 1)});
      modelAt_ = {sliders[0].at, sliders[1].at};
    }
    return *model_;
  }

 private:
  // What was worked out at one place of a side.
  template <class Value>
  struct Known {
    bool isKnown = false;
    Params at{};
    Value value{};

    bool IsAt(const Params& params) const { return isKnown && IsSameParams(at, params); }
  };

  // A sampler works out the points of circles, cylinders, cones, spheres and tori from the sines
  // and cosines of their angles, the same to the last bit, and a step along a cone or across a
  // cylinder keeps the angle of its point.
  const gp_XYZ& PointOf(const Sliders& sliders, int side) {
    Known<gp_XYZ>& known = points_[side];
    if (known.IsAt(sliders[side].at)) return known.value;
    std::optional<Sampler>& sampler = samplers_[side];
    if (!sampler) sampler.emplace(*sliders[side].carrier);
    known = {true, sliders[side].at, sampler->Value(sliders[side].at)};
    return known.value;
  }

  const Jet& JetOf(const Sliders& sliders, int side) {
    Known<Jet>& known = jets_[side];
    if (!known.IsAt(sliders[side].at))
      known = {true, sliders[side].at, sliders[side].carrier->Derive(sliders[side].at)};
    return known.value;
  }

  std::array<std::optional<Sampler>, 2> samplers_;
  std::array<Known<gp_XYZ>, 2> points_;
  std::array<Known<Jet>, 2> jets_;
  std::optional<LocalModel> model_;
  std::array<Params, 2> modelAt_{};
};

// Between carriers that nearly coincide the way down is a narrow, bent valley, and a long step ends
// on its wall. This slides back to the floor without moving along it.
Sliders BackInValley(Sliders sliders, Evaluations& evaluations) {
  for (int i = 0; i < kValleyCorrections; ++i) {
    const LocalModel& model = evaluations.ModelOf(sliders);
    const std::optional<Vector> step = NewtonStep(model, kStartDamping);
    if (!step) break;
    const Sliders corrected = Stepped(sliders, model, *step);
    if (!(evaluations.DistanceOf(corrected) < model.distance)) break;
    sliders = corrected;
  }
  return sliders;
}

// Takes one step that does not climb, raising the damping as far as that takes. Answers the
// distance reached.
std::optional<double> StepDown(Sliders& sliders, const LocalModel& model, double& damping,
                               bool isInValley, Evaluations& evaluations) {
  for (; damping < kMaxDamping; damping *= 10) {
    const std::optional<Vector> step = NewtonStep(model, damping);
    if (!step) continue;
    Sliders trial = Stepped(sliders, model, *step);
    if (isInValley) trial = BackInValley(trial, evaluations);
    const double distance = evaluations.DistanceOf(trial);
    if (!(distance <= model.distance + model.rounding)) continue;
    sliders = trial;
    damping = std::max(damping / 30, kMinDamping);
    return distance;
  }
  return std::nullopt;
}

}  // namespace

double Descend(Sliders& sliders) {
  // The distance settles before the points do, so a few steps without gain are still worth it.
  constexpr int kMaxIdleSteps = 3;
  for (Slider& slider : sliders) {
    for (int i = 0; i < 2; ++i) {
      slider.at[i] = std::clamp(slider.at[i], slider.range.low[i], slider.range.high[i]);
    }
  }
  double damping = kStartDamping;
  int idleSteps = 0;
  double gain = 0.0;
  Evaluations evaluations;
  for (int step = 0; step < kMaxSteps && idleSteps < kMaxIdleSteps; ++step) {
    // A copy: the steps back into a valley on the way make models of their own.
    const LocalModel model = evaluations.ModelOf(sliders);
    if (model.IsStationary()) return 0.0;
    const std::optional<double> distance =
        StepDown(sliders, model, damping, step >= kDirectSteps, evaluations);
    if (!distance) return 0.0;
    gain = model.distance - *distance;
    idleSteps = gain > model.rounding ? 0 : idleSteps + 1;
  }
  // One that is still on its way is taken to keep its pace for as many steps again.
  return idleSteps == 0 ? kMaxSteps * gain : 0.0;
}

}  // namespace search
