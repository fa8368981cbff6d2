// The distance between two racks of drilled plates, 40 mm apart. Compare, within one run:
// `Engine/30` with `Kernel/30`, which must take at least 200 times as long; and `Engine/10` with
// `Engine/70`, whose 49 times as many plates must take no more than 49 times as long.

#include <benchmark/benchmark.h>

#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <cmath>

#include "Kernel.h"
#include "ZORMeasureComputation.h"
#include "ZORModelBuilder.h"

namespace {

// Measures the gap between two parallel layers of plates, once through the measuring engine and
// once through the modelling kernel's own distance algorithm. Both sides take the plate from
// DrilledPlate and its positions from Slots, so they work on the same geometry. Each result goes
// through Check, so a fast but wrong answer does not pass as a timing.
constexpr double kWidth = 60;
// Must exceed kWidth, or neighbouring plates would touch; 70 leaves 10 between them.
constexpr double kPitch = 70;
constexpr double kThickness = 10;
constexpr double kGap = 40;

shapes::Body DrilledPlate() {
  shapes::Body plate = shapes::Box({0, 0, 0}, {kWidth, kWidth, kThickness});
  for (const double x : {15.0, 45.0}) {
    // The tool runs from z = -1 to z = 11, past both faces of the plate, so that no cut ends flush
    // with a face.
    plate = shapes::Cut(plate, shapes::Cylinder({x, 30, -1}, {0, 0, kThickness + 2}, 5));
  }
  return plate;
}

// Gives side * side positions at one height, row by row: 100 for a side of 10 and 4,900 for 70.
std::vector<ZORMathVector> Slots(std::int64_t side, double height) {
  std::vector<ZORMathVector> slots;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      slots.emplace_back(row * kPitch, column * kPitch, height);
    }
  }
  return slots;
}

// Both racks hold instances of a single plate part. The position is applied to each rack as a
// whole, so turning them leaves their distance unchanged.
ZORModelBuilder Racks(std::int64_t side, const ZORMathTransformation& position) {
  ZORModelBuilder model;
  ZORModelPart& plate = model.AddPart("Plate");
  plate.AddBody(kMainBodyName).AddFeature(DrilledPlate());
  // The upper plates start at 10 + 40 = 50 and the lower ones end at 10, which makes the distance
  // kGap.
  for (const auto& [name, height] : {std::pair("Lower", 0.0), {"Upper", kThickness + kGap}}) {
    ZORModelProduct& rack = model.Root().AddAssembly(name, position);
    int number = 0;
    for (const ZORMathVector& slot : Slots(side, height)) {
      rack.AddInstance("Plate." + std::to_string(++number), plate, ZORMathTransformation(slot));
    }
  }
  return model;
}

TopoDS_Compound KernelRack(const TopoDS_Shape& plate, std::int64_t side, double height) {
  const BRep_Builder builder;
  TopoDS_Compound rack;
  builder.MakeCompound(rack);
  for (const ZORMathVector& slot : Slots(side, height)) {
    gp_Trsf move;
    move.SetTranslation(gp_Vec(slot.x, slot.y, slot.z));
    // Moved gives the plate another location and shares its geometry, so the compound holds no
    // copies of the faces.
    builder.Add(rack, plate.Moved(move));
  }
  return rack;
}

// An error marks the run as failed instead of reporting its time.
void Check(benchmark::State& state, double distance) {
  if (std::abs(distance - kGap) > 1e-6) state.SkipWithError("wrong distance");
}

// A new model each time, so that the building of every tree is counted.
void Engine(benchmark::State& state, const ZORMathTransformation& position) {
  std::optional<ZORModelBuilder> model;
  for (auto _ : state) {
    state.PauseTiming();
    // Replaces the previous model while the clock is stopped. The paths taken from that model went
    // out of scope at the end of the last pass, so they do not outlive it.
    model.emplace(Racks(state.range(0), position));
    const ZORPathElement_var lower = model->Product("Lower");
    const ZORPathElement_var upper = model->Product("Upper");
    state.ResumeTiming();

    ZORMeasureComputation measure;
    measure.InitBetween(lower, upper, {}, {}, {}, {}, {}, {}, {}, {}, true, nullptr, false);
    measure.Compute();
    Check(state, measure.GetBetweenResults().distance);
  }
}

void Kernel(benchmark::State& state) {
  // The plate and both compounds are made before the loop, so only the distance search is timed.
  const TopoDS_Shape plate = kernel::ShapeOf(*DrilledPlate());
  const TopoDS_Compound lower = KernelRack(plate, state.range(0), 0);
  const TopoDS_Compound upper = KernelRack(plate, state.range(0), kThickness + kGap);
  for (auto _ : state) Check(state, BRepExtrema_DistShapeShape(lower, upper).Value());
}

void Sizes(benchmark::internal::Benchmark* run) {
  run->Arg(10)->Arg(30)->Arg(70)->Iterations(5)->Unit(benchmark::kMillisecond);
}

// Name replaces the default "Engine/upright", so that the runs are listed as Engine with their
// size.
BENCHMARK_CAPTURE(Engine, upright, ZORMathTransformation())->Name("Engine")->Apply(Sizes);
BENCHMARK_CAPTURE(Engine, turned, ZORMathTransformation::Rotation({1, 2, 3}, 0.7))
    ->Name("EngineTurned")
    ->Apply(Sizes);
BENCHMARK(Kernel)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
