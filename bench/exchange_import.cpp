// Whether reading an exchange file scales. The "growth" counter is the time for one measure among
// 4,000 over that among 1,000, so 1 means that the cost grows in step with their number.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "ProcessorTime.h"
#include "StoredMeasures.h"
#include "ZORExchangeFile.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORUndoHistory.h"

namespace {

constexpr int kFew = 1000;
constexpr int kMany = 4000;
constexpr int kRepeats = 2;

// The feature nodes of an arc, of two lines at an angle, of a face and of a point, in a file.
std::vector<ZORLightXmlElement> SampleNodes() {
  ZORModelBuilder model;
  const ZORFrmEditor_var editor = ZORFrmEditor::Open(model.Document());
  model.AddGeometry("Arc", shapes::Arc({15, 5, 0}, {11, 13, 0}, {5, 15, 0}));
  StoreItem(model.Edge({15, 5, 0}));
  model.AddGeometry("A", shapes::Segment({0, 40, 0}, {20, 40, 0}));
  model.AddGeometry("B", shapes::Segment({0, 45, 0}, {20, 65, 0}));
  StoreBetween(model.Edge({10, 40, 0}), model.Edge({10, 55, 0}));
  model.AddSolid("Box", shapes::Box({50, 0, 0}, {60, 10, 10}));
  StoreItem(model.Face({55, 5, 10}));
  model.AddGeometry("Point", shapes::Point({-20, 0, 0}));
  StoreItem(model.Vertex({-20, 0, 0}));
  return ExportMeasures(*model.Document()).root.GetChildren();
}

// The node under its own name and number.
ZORLightXmlElement Renumbered(const ZORLightXmlElement& node, int number) {
  ZORLightXmlElement copy(node.GetName());
  for (const auto& [name, value] : node.GetAttributes()) {
    const bool isOwn = name == "id" || name == "name";
    copy.AddAttribute(name, !isOwn ? value : (name == "name" ? "M " : "") + std::to_string(number));
  }
  for (const ZORLightXmlElement& child : node.GetChildren()) copy.AddChild(child);
  return copy;
}

ZORLightXmlElement FileOf(int count, const std::vector<ZORLightXmlElement>& samples) {
  ZORLightXmlElement root("torrimex-exchange");
  root.AddAttribute("version", "1");
  for (int number = 1; number <= count; ++number) {
    root.AddChild(Renumbered(samples[number % samples.size()], number));
  }
  return root;
}

// Seconds for one measure, read into a document open in an editor as the program reads it; the
// best of several runs. Negative when the import went wrong.
double SecondsPerMeasure(int count, const std::vector<ZORLightXmlElement>& samples) {
  const ZORLightXmlElement file = FileOf(count, samples);
  double best = HUGE_VAL;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    ZORModelBuilder model;
    const ZORFrmEditor_var editor = ZORFrmEditor::Open(model.Document());
    std::vector<ZORRefusedMeasure> refused;
    const double seconds = SecondsFor([&] {
      ZORTransaction transaction(*model.Document(), "Import");
      refused = ImportMeasures(file, *model.Document()).refused;
      transaction.Commit();
    });
    const auto read = ZORMeasureDocumentUtils::GetMeasures(model.Document()).size();
    if (!refused.empty() || read != static_cast<std::size_t>(count)) return -1;
    best = std::min(best, seconds / count);
  }
  return best;
}

void ReadExchangeFile(benchmark::State& state) {
  const std::vector<ZORLightXmlElement> samples = SampleNodes();
  for (auto _ : state) {
    const double few = SecondsPerMeasure(kFew, samples);
    const double many = SecondsPerMeasure(kMany, samples);
    if (few < 0 || many < 0) state.SkipWithError("the file was not read whole");
    state.counters["growth"] = many / few;
    state.counters["few_seconds"] = few * kFew;
    state.counters["many_seconds"] = many * kMany;
  }
}
BENCHMARK(ReadExchangeFile)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
