// Whether opening a large document scales. A document of N instances of one part, in racks of
// 1,000, is opened, printed and closed as `torrimex play DOCUMENT` does with the script "print",
// and opened and listed as `torrimex tree DOCUMENT` does. Each "growth" counter is the time for one
// instance over that among the fewest instances of the run, so 1 means that the cost grows in step
// with their number.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "ModelFile.h"
#include "ProcessorTime.h"
#include "ScriptPlayer.h"
#include "TestEnvironment.h"
#include "Workspace.h"
#include "ZORBodyFeature.h"
#include "ZORModelBuilder.h"
#include "ZORModelPart.h"
#include "ZORModelProduct.h"
#include "ZORShapeMakers.h"

namespace {

constexpr int kInstancesInARack = 1000;
constexpr double kPitch = 20;
constexpr int kFewest = 25'000;

std::string SavedDocument(int instances) {
  ZORModelBuilder model;
  ZORModelPart& cube = model.AddPart("Cube");
  cube.AddBody(kMainBodyName).AddFeature(shapes::Box({0, 0, 0}, {10, 10, 10}));
  ZORModelProduct* rack = nullptr;
  for (int index = 0; index < instances; ++index) {
    const int place = index % kInstancesInARack;
    if (place == 0) {
      const std::string name = "Rack." + std::to_string(index / kInstancesInARack + 1);
      rack = &model.Root().AddAssembly(name, ZORMathTransformation({0, kPitch * index, 0}));
    }
    rack->AddInstance("Cube." + std::to_string(place + 1), cube,
                      ZORMathTransformation({kPitch * place, 0, 0}));
  }
  std::filesystem::create_directories(ScratchPath(""));
  std::string path = ScratchPath("large.tmx");
  model.Document()->Save(path);
  return path;
}

// Seconds for one instance.
struct Costs {
  double play = 0;
  double tree = 0;
};

Costs CostsAmong(int instances) {
  const std::string path = SavedDocument(instances);
  std::size_t printed = 0;
  const double play = SecondsFor([&] {
    Workspace workspace;
    workspace.Show(OpenModel(path));
    ScriptPlayer player(workspace, [&](std::string_view line) { printed += line.size(); });
    player.Play("print\n");
    workspace.Show(nullptr);
  });
  std::size_t listed = 0;
  const double tree = SecondsFor([&] { listed = ListInstances(*OpenModel(path)).size(); });
  std::filesystem::remove_all(ScratchPath(""));
  if (printed == 0 || listed == 0) return {HUGE_VAL, HUGE_VAL};
  return {play / instances, tree / instances};
}

void OpenPrintAndClose(benchmark::State& state) {
  static Costs fewest;
  const auto instances = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const Costs costs = CostsAmong(instances);
    if (std::isinf(costs.play)) state.SkipWithError("nothing was printed or listed");
    if (instances == kFewest) fewest = costs;
    state.counters["play_growth"] = costs.play / fewest.play;
    state.counters["tree_growth"] = costs.tree / fewest.tree;
    state.counters["play_seconds"] = costs.play * instances;
    state.counters["tree_seconds"] = costs.tree * instances;
  }
}
// From the fewest up, so that each size is compared with the first.
BENCHMARK(OpenPrintAndClose)
    ->Arg(kFewest)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
