// The exact distance between two whole parts, against the kernel's own search on the same solids
// and against our own measure of the two faces that hold the answer. The models come with
// Debian's occt-misc. Each run prints the distance at full precision, so that a change in speed
// can be shown to leave it as it was.

#include <benchmark/benchmark.h>

#include <BRepExtrema_DistShapeShape.hxx>
#include <charconv>
#include <chrono>
#include <cmath>

#include "Kernel.h"
#include "UserGap.h"
#include "ZORMeasureCalculations.h"
#include "ZORModelBuilder.h"
#include "ZORStepFile.h"

namespace {

struct PartPair {
  const char* model;
  ZORMathTransformation position;  // Of the second copy.
  double knownDistance;            // To six digits, from an earlier run of the kernel.
  int iterations;
};

const PartPair kLinkRods{"/usr/share/opencascade/data/step/linkrods.step",
                         ZORMathTransformation(ZORMathVector(0, 0, 3)) *
                             ZORMathTransformation::Rotation(ZORMathK, 20 * ZORDegreeToRadian),
                         1.098698, 10};
// The second screw turns about its own axis and stands beside the first.
const ZORMathVector kScrewAxis(-17.89811369191, -0.826297072243, 0);
const PartPair kScrews{"/usr/share/opencascade/data/step/screw.step",
                       ZORMathTransformation(kScrewAxis + ZORMathVector(20, 0, 0)) *
                           ZORMathTransformation::Rotation(ZORMathK, 30 * ZORDegreeToRadian) *
                           ZORMathTransformation(-kScrewAxis),
                       0.0, 20};

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string FullPrecision(double value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.begin(), text.end(), value).ptr;
  return {text.begin(), end};
}

class TwoCopies {
 public:
  TwoCopies(const shapes::Body& body, const ZORMathTransformation& position) {
    ZORModelPart& part = model_.AddSolid("Part", body).part;
    second_ = PathTo(part, &model_.Root().AddInstance("Part.2", part, position));
    first_ = PathTo(part);
  }

  Gap Parts() const { return MeasureAsAUser(first_, second_); }
  // The faces that hold the ends of a gap between the parts.
  std::pair<ZORPathElement_var, ZORPathElement_var> FacesAt(const Gap& parts) const {
    return {model_.Face(parts.point1), model_.Face(parts.point2)};
  }

 private:
  ZORModelBuilder model_;
  ZORPathElement_var first_;
  ZORPathElement_var second_;
};

void PartsAgainstKernel(benchmark::State& state, const PartPair& pair) {
  const std::string bytes = ReadStepFile(pair.model).definitions[0].bodies[0].shape;
  const shapes::Body body = shapes::FromBytes(bytes);
  double ownSeconds = 0.0;
  double faceSeconds = 0.0;
  Gap parts;
  for (auto _ : state) {
    // Shapes of their own, so that nothing is left from the measure before.
    const TwoCopies copies(shapes::FromBytes(bytes), pair.position);
    const double seconds = SecondsOf([&] { parts = copies.Parts(); });
    const TwoCopies again(shapes::FromBytes(bytes), pair.position);
    const auto [face1, face2] = again.FacesAt(parts);
    Gap faces;
    faceSeconds += SecondsOf([&] { faces = MeasureAsAUser(face1, face2); });
    if (std::abs(faces.distance - parts.distance) > 1e-9 * parts.distance)
      state.SkipWithError("the two faces give another distance");
    state.SetIterationTime(seconds);
    ownSeconds += seconds;
  }
  double kernelDistance = 0.0;
  const double kernelSeconds = SecondsOf([&] {
    const TopoDS_Shape moved = kernel::ShapeOf(*shapes::Placed(body, pair.position));
    kernelDistance = BRepExtrema_DistShapeShape(kernel::ShapeOf(*body), moved).Value();
  });
  if (std::abs(parts.distance - kernelDistance) > 1e-6) state.SkipWithError("wrong distance");
  if (pair.knownDistance > 0 && std::abs(parts.distance - pair.knownDistance) > 1e-6)
    state.SkipWithError("not the known distance");
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["kernel_seconds"] = kernelSeconds;
  state.counters["times_faster"] = kernelSeconds * iterations / ownSeconds;
  state.counters["times_two_faces"] = ownSeconds / faceSeconds;
  state.SetLabel("distance " + FullPrecision(parts.distance));
}

BENCHMARK_CAPTURE(PartsAgainstKernel, LinkRods, kLinkRods)
    ->Iterations(kLinkRods.iterations)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PartsAgainstKernel, Screws, kScrews)
    ->Iterations(kScrews.iterations)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
