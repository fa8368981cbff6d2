// Whether stored measures scale. Each "growth" counter is the time for one measure among 1,000 over
// that among 250, so 1 means that the cost grows in step with their number.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "ProcessorTime.h"
#include "StoredMeasures.h"
#include "TestEnvironment.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORUndoHistory.h"

namespace {

constexpr int kFew = 250;
constexpr int kMany = 1000;
constexpr int kRepeats = 3;
constexpr double kPitch = 20;

// A row of cubes in an open editor, to be measured from each one to the next.
struct Row {
  explicit Row(int measureCount) {
    const ZORBuiltShape cube = model.AddSolid("Cube", shapes::Box({0, 0, 0}, {10, 10, 10}));
    for (int index = 1; index <= measureCount; ++index) {
      model.Root().AddInstance("Cube." + std::to_string(index + 1), cube.part,
                               ZORMathTransformation({kPitch * index, 0, 0}));
    }
    const ZORBaseUnknown_var corner = cube.feature.GetCellReference({.dimension = 0, .index = 0});
    for (ZORModelProduct* instance : model.Root().GetChildProducts()) {
      corners.push_back(PathTo(*corner, instance));
    }
    editor = ZORFrmEditor::Open(model.Document());
  }

  void Measure() {
    for (std::size_t index = 1; index < corners.size(); ++index) {
      ZORTransaction transaction(*model.Document(), "Measure");
      StoreBetween(corners[index - 1], corners[index]);
      transaction.Commit();
    }
  }

  // Gives the number of measures rebuilt.
  std::size_t MoveAndUpdate(ZORModelProduct& product) {
    product.Translate({0, 1, 0});
    return ZORMeasureDocumentUtils::UpdateMeasures(model.Document()).rebuilt.size();
  }

  ZORModelBuilder model;
  std::vector<ZORPathElement_var> corners;
  ZORFrmEditor_var editor;
};

// Seconds for one measure; the best of several runs.
struct Costs {
  double create = HUGE_VAL;
  double save = HUGE_VAL;
  double open = HUGE_VAL;
};

Costs CostsAmong(int count) {
  const std::string path = ScratchPath("row.tmx");
  std::filesystem::create_directories(ScratchPath(""));
  Costs costs;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    Row row(count);
    ZORFrmEditor_var opened;
    const auto open = [&] { opened = ZORFrmEditor::Open(ZORDocument::Open(path)); };
    const auto save = [&] { row.model.Document()->Save(path); };
    costs.create = std::min(costs.create, SecondsFor([&] { row.Measure(); }) / count);
    costs.save = std::min(costs.save, SecondsFor(save) / count);
    costs.open = std::min(costs.open, SecondsFor(open) / count);
  }
  std::filesystem::remove_all(ScratchPath(""));
  return costs;
}

void CreateSaveAndOpen(benchmark::State& state) {
  for (auto _ : state) {
    const Costs few = CostsAmong(kFew);
    const Costs many = CostsAmong(kMany);
    state.counters["create_growth"] = many.create / few.create;
    state.counters["save_growth"] = many.save / few.save;
    state.counters["open_growth"] = many.open / few.open;
    state.counters["create_seconds"] = many.create * kMany;
    state.counters["save_seconds"] = many.save * kMany;
    state.counters["open_seconds"] = many.open * kMany;
  }
}
BENCHMARK(CreateSaveAndOpen)->Iterations(1)->Unit(benchmark::kSecond);

// A cube inside the row has two measures; every measure depends on the root.
void MoveOneInstance(benchmark::State& state) {
  Row row(kMany);
  row.Measure();
  ZORModelProduct& middle = *row.model.Root().GetChildProducts().at(kMany / 2);
  for (auto _ : state) {
    std::size_t ofOne = 0;
    std::size_t ofAll = 0;
    const double one = SecondsFor([&] { ofOne = row.MoveAndUpdate(middle); });
    const double all = SecondsFor([&] { ofAll = row.MoveAndUpdate(row.model.Root()); });
    if (ofOne != 2 || ofAll != kMany) state.SkipWithError("the wrong measures were rebuilt");
    state.counters["rebuilt"] = static_cast<double>(ofOne);
    state.counters["time_over_moving_all"] = one / all;
  }
}
BENCHMARK(MoveOneInstance)->Iterations(kRepeats)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
