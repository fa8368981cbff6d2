// The exact distance between two whole parts against the kernel's own search on the same solids.
// The model comes with Debian's occt-misc.

#include <benchmark/benchmark.h>

#include <BRepExtrema_DistShapeShape.hxx>
#include <chrono>
#include <cmath>

#include "Kernel.h"
#include "ZORMeasureCalculations.h"
#include "ZORModelBuilder.h"
#include "ZORStepFile.h"

namespace {

constexpr const char* kModel = "/usr/share/opencascade/data/step/linkrods.step";
constexpr double kKnownDistance = 1.098698;

template <class Measure>
double SecondsOf(benchmark::State& state, Measure measure) {
  const auto start = std::chrono::steady_clock::now();
  if (std::abs(measure() - kKnownDistance) > 1e-6) state.SkipWithError("wrong distance");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// As a user measures them: the search on the tessellation, with its trees, then the exact faces.
double DistanceOfParts(ZORPathElement* first, ZORPathElement* second) {
  double distance = 0.0;
  ZORMathVector components;
  ZORMathPoint point1;
  ZORMathPoint point2;
  auto type = ZORSiCalculationType::NotComputed;
  ZORMeasureCalculations().DistanceBetween(first, ZORExtent::Finite, second, ZORExtent::Finite,
                                           distance, components.x, components.y, components.z,
                                           point1, point2, type);
  return distance;
}

void TwoLinkRods(benchmark::State& state) {
  const shapes::Body rods = shapes::FromBytes(ReadStepFile(kModel).definitions[0].bodies[0].shape);
  const ZORMathTransformation position =
      ZORMathTransformation(ZORMathVector(0, 0, 3)) *
      ZORMathTransformation::Rotation(ZORMathK, 20 * ZORDegreeToRadian);
  const TopoDS_Shape moved = kernel::ShapeOf(*shapes::Placed(rods, position));

  double ownSeconds = 0.0;
  for (auto _ : state) {
    // A new model each time, so that no tree is left from the measure before.
    ZORModelBuilder model;
    ZORModelPart& part = model.AddSolid("Rods", rods).part;
    const ZORPathElement_var second =
        PathTo(part, &model.Root().AddInstance("Rods.2", part, position));
    const ZORPathElement_var first = PathTo(part);
    const double seconds = SecondsOf(state, [&] { return DistanceOfParts(first, second); });
    state.SetIterationTime(seconds);
    ownSeconds += seconds;
  }
  const double kernelSeconds = SecondsOf(
      state, [&] { return BRepExtrema_DistShapeShape(kernel::ShapeOf(*rods), moved).Value(); });
  state.counters["kernel_seconds"] = kernelSeconds;
  state.counters["times_faster"] =
      kernelSeconds * static_cast<double>(state.iterations()) / ownSeconds;
}

BENCHMARK(TwoLinkRods)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
