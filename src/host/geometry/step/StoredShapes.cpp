#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>
#include <algorithm>
#include <numeric>
#include <string>

#include "ChildProcess.h"
#include "MeshingThreads.h"
#include "StepFileBytes.h"
#include "ZORError.h"
#include "ZORShapeMakers.h"
#include "ZORStoredShapes.h"
#include "mesh/ShapeBytes.h"
#include "mesh/ShapeMesh.h"

namespace {

using std::chrono::milliseconds;

// Each shape may take this long to read and tessellate, and more as it grows.
constexpr milliseconds kLeastShapeTime{10'000};
constexpr std::size_t kBytesPerFurtherMillisecond = 50;  // 20 s for each megabyte
constexpr std::size_t kLeastMemory = std::size_t{2} << 30;
constexpr std::size_t kMemoryPerStoredByte = 200;

// The kernel takes the kind and the orientation of each cell as they come, and a value out of
// their range sends its tables astray.
bool HasKnownKinds(const TopoDS_Shape& shape) {
  if (shape.IsNull() || shape.ShapeType() < TopAbs_COMPOUND || shape.ShapeType() > TopAbs_VERTEX ||
      shape.Orientation() < TopAbs_FORWARD || shape.Orientation() > TopAbs_EXTERNAL) {
    return false;
  }
  for (TopoDS_Iterator parts(shape, /*cumOri=*/false, /*cumLoc=*/false); parts.More(); parts.Next())
    if (!HasKnownKinds(parts.Value())) return false;
  return true;
}

// A stored shape as the child read it, and the shape that the parent will restore from it.
struct ReadShape {
  ZORStepBody body;
  TopoDS_Shape restored;
};

// Runs in the child. Whatever fails ends it without an answer.
ReadShape ReadInChild(std::string_view stored) {
  const TopoDS_Shape shape = ShapeOfBytes(std::string(stored));
  if (!HasKnownKinds(shape)) throw ZORError("a stored shape is damaged");
  // What the parent reads is what the child wrote and read back, so its reading is proven here.
  ReadShape read{{{}, 0, BytesOfShape(shape), {}}, {}};
  read.restored = ShapeOfBytes(read.body.shape);
  read.body.dimension = shapes::FromBytes(read.body.shape)->GetDimension();
  return read;
}

// The shapes are read one after the other, each a step, so that a shape whose reading fails is
// named by the steps done; then they are meshed on several threads, each another step.
template <class TimeOf>
std::vector<std::string> ReadAndMeshInChild(const std::vector<std::string_view>& stored,
                                            ChildProgress& progress, const TimeOf& timeOf) {
  ZORStepFile file;
  std::vector<ZORStepBody>& bodies = file.definitions.emplace_back().bodies;
  std::vector<TopoDS_Shape> restored;
  std::vector<std::size_t> sizes;
  for (const std::string_view shape : stored) {
    progress.Advance(timeOf(shape.size()));
    ReadShape read = ReadInChild(shape);
    bodies.push_back(std::move(read.body));
    restored.push_back(std::move(read.restored));
    sizes.push_back(shape.size());
  }
  // Several shapes are meshed at once, so each step is given the time of the largest.
  const milliseconds meshingStep = timeOf(std::ranges::max(sizes));
  progress.Advance(meshingStep);
  MeshOnThreads(sizes, [&](std::size_t i, MeshThreads threads) {
    bodies[i].mesh = MeshShape(restored[i], threads);
    restored[i].Nullify();
    progress.Advance(meshingStep);
  });
  return PiecesOfStepFile(std::move(file));
}

// The shape whose reading failed, or that they failed while being meshed.
std::string Where(std::uint64_t steps, std::size_t count) {
  if (steps > count) return " (while meshing its " + std::to_string(count) + " shapes)";
  return " (shape " + std::to_string(std::max<std::uint64_t>(steps, 1)) + " of " +
         std::to_string(count) + ")";
}

std::string WhyItEnded(const ChildOutcome& outcome, const ChildLimits& limits) {
  switch (outcome.end) {
    case ChildOutcome::End::NotStarted:
      return "no process could be started to read its shapes";
    case ChildOutcome::End::Stalled:
    case ChildOutcome::End::TimedOut:
      return "a stored shape is damaged: it could not be read in " +
             std::to_string(std::chrono::round<std::chrono::seconds>(outcome.allowance).count()) +
             " s";
    case ChildOutcome::End::OutOfMemory:
      return "a stored shape is damaged: reading it needed more than " +
             std::to_string(limits.memoryBytes >> 20) + " MB of memory";
    case ChildOutcome::End::Crashed:
    case ChildOutcome::End::Finished:
      break;
  }
  return "a stored shape is damaged";
}

}  // namespace

std::vector<ZORStoredShape> ReadStoredShapes(const std::vector<std::string_view>& stored) {
  if (stored.empty()) return {};
  const std::size_t bytes =
      std::accumulate(stored.begin(), stored.end(), std::size_t{0},
                      [](std::size_t sum, std::string_view shape) { return sum + shape.size(); });
  const auto timeOf = [](std::size_t shapeBytes) {
    return kLeastShapeTime + milliseconds(shapeBytes / kBytesPerFurtherMillisecond);
  };
  const ChildLimits limits{
      .firstStep = timeOf(stored.front().size()),
      .memoryBytes = std::min(MostChildMemory(), kLeastMemory + kMemoryPerStoredByte * bytes)};
  ChildOutcome outcome = RunInChild(
      [&](ChildProgress& progress) { return ReadAndMeshInChild(stored, progress, timeOf); }, limits,
      {});
  if (outcome.end != ChildOutcome::End::Finished)
    throw ZORError(WhyItEnded(outcome, limits) + Where(outcome.steps, stored.size()));

  ZORStepFile read = StepFileOfPieces(std::move(outcome.answer));
  if (read.definitions.size() != 1 || read.definitions.front().bodies.size() != stored.size() ||
      !std::ranges::all_of(read.definitions.front().bodies,
                           [](const ZORStepBody& body) { return body.mesh.has_value(); })) {
    throw ZORError("its shapes could not be read");
  }
  std::vector<ZORStoredShape> restored;
  for (ZORStepBody& body : read.definitions.front().bodies)
    restored.push_back({shapes::FromBytes(body.shape), *std::move(body.mesh)});
  return restored;
}
