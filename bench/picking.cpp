// Finding the element under the cursor, among 200 and among 9,800 instances of one part.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "ZORModelBuilder.h"
#include "ZORViewer.h"
#include "ZORVisManager.h"

namespace {

// Times one hover: a random point of the field is turned into a pixel, the mouse is put there, and
// the pick path under it is decoded. MakeField lays out the pins, and Hover builds the model and
// sets the camera once, before the timed loop. The close-up and the whole-field runs share this
// path and differ only in the focus distance.
constexpr double kPitch = 12;
constexpr int kCloseUpInstances = 200;

// Pins on a square grid.
ZORModelBuilder MakeField(int instances) {
  ZORModelBuilder model;
  const ZORBuiltShape pin = model.AddSolid("Pin", shapes::Cylinder({}, {0, 0, 20}, 4));
  // Rounding up leaves room for every pin: 200 give 15 columns and 9,800 give 99. The last row may
  // be partly empty.
  const int side = static_cast<int>(std::ceil(std::sqrt(instances)));
  // Starts at 1 because cell 0 is taken by the pin from AddSolid, so the added names begin with
  // "Pin.2".
  for (int i = 1; i < instances; ++i) {
    const int row = i / side;
    const ZORMathVector place(kPitch * (i % side), kPitch * row, 0);
    model.Root().AddInstance("Pin." + std::to_string(i + 1), pin.part,
                             ZORMathTransformation(place));
  }
  return model;
}

// With `wholeField` every pin is in view, however small; otherwise pins keep their size on screen.
void Hover(benchmark::State& state, bool wholeField) {
  const auto instances = static_cast<int>(state.range(0));
  const ZORModelBuilder model = MakeField(instances);
  const ZORViewer_var viewer = MakeRef<ZORNavigation3DViewer>();
  viewer->AddRep(&model.Document()->GetSceneRep());
  ZOR3DViewpoint& camera = viewer->GetMain3DViewpoint();
  camera.SetDirections({-1, -1, -2}, {-1, -1, 1});
  viewer->Reframe();
  // Must follow Reframe, whose distance it scales. For 9,800 pins the factor is sqrt(200 / 9800) =
  // 1/7; for 200 it is 1.
  if (!wholeField)
    camera.SetFocusDistance(camera.GetFocusDistance() *
                            std::sqrt(static_cast<double>(kCloseUpInstances) / instances));

  const ZORMathBox box = viewer->GetBox();
  // The fixed seed gives the same sequence of points in each run, so that runs can be compared.
  std::mt19937 random(1);
  std::uniform_real_distribution<double> x(box.low.x, box.high.x);
  std::uniform_real_distribution<double> y(box.low.y, box.high.y);
  double found = 0;
  for (auto _ : state) {
    viewer->SetMousePosition(viewer->GetPixelFromModel({x(random), y(random), box.Centre().z}));
    const ZORPickPath* pick = viewer->GetCurrentPickPath();
    if (pick && ZORVisManager::GetVisManager().DecodePick(*pick)) ++found;
  }
  // Divided by the iterations, this is the share of hovers that hit a pin, from 0 to 1.
  state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(Hover, close_up, false)->Arg(200)->Arg(9800)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Hover, whole_field, true)->Arg(200)->Arg(9800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
