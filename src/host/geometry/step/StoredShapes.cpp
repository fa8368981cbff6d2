#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>
#include <algorithm>
#include <numeric>
#include <string>

#include "ChildProcess.h"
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

// Runs in the child. Whatever fails ends it without an answer.
ZORStepBody ReadInChild(std::string_view stored) {
  const TopoDS_Shape shape = ShapeOfBytes(std::string(stored));
  if (!HasKnownKinds(shape)) throw ZORError("a stored shape is damaged");
  // What the parent reads is what the child wrote and read back, so its reading is proven here.
  ZORStepBody body{{}, 0, BytesOfShape(shape), {}};
  const TopoDS_Shape restored = ShapeOfBytes(body.shape);
  body.dimension = shapes::FromBytes(body.shape)->GetDimension();
  body.mesh = MeshShape(restored, MeshThreads::One);
  return body;
}

std::string Where(std::uint64_t steps, std::size_t count) {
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
  const auto timeOf = [](std::string_view shape) {
    return kLeastShapeTime + milliseconds(shape.size() / kBytesPerFurtherMillisecond);
  };
  const ChildLimits limits{
      .firstStep = timeOf(stored.front()),
      .memoryBytes = std::min(MostChildMemory(), kLeastMemory + kMemoryPerStoredByte * bytes)};
  ChildOutcome outcome = RunInChild(
      [&](ChildProgress& progress) {
        ZORStepFile read;
        std::vector<ZORStepBody>& bodies = read.definitions.emplace_back().bodies;
        for (const std::string_view shape : stored) {
          progress.Advance(timeOf(shape));
          bodies.push_back(ReadInChild(shape));
        }
        return PiecesOfStepFile(std::move(read));
      },
      limits, {});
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
