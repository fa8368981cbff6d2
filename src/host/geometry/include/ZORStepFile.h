#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZORBodyMesh.h"
#include "ZORMathTransformation.h"

// A solid, a surface, a curve or a point of a part, in millimetres.
struct ZORStepBody {
  std::string name;   // empty when the file gives none
  int dimension = 0;  // 3 for a solid, down to 0 for a point
  std::string shape;  // for `shapes::FromBytes`
  // The mesh that the measures rely on; none when the reading was asked to leave it to the body's
  // first need.
  std::optional<ZORBodyMesh> mesh;
  // A coarser mesh that is only drawn, when the reading was asked for that instead.
  std::optional<ZORBodyMesh> meshToShow;
};

struct ZORStepInstance {
  std::string name;                // empty when the file gives none
  std::size_t definition = 0;      // index into `ZORStepFile::definitions`
  ZORMathTransformation position;  // relative to the father
};

// A part (it has bodies) or an assembly (it has instances), however often it is used.
struct ZORStepDefinition {
  std::string name;
  std::vector<ZORStepBody> bodies;
  std::vector<ZORStepInstance> instances;
};

struct ZORStepFile {
  std::vector<ZORStepDefinition> definitions;  // each after those that it uses
  std::vector<ZORStepInstance> roots;          // what no assembly uses
  std::string warning;                         // one line, when the file could be read only in part
};

struct ZORStepOptions {
  // The most time that the whole reading may take; by default `ReadSeconds` of the settings
  // "Step", 3600 s unless set, and none when that is 0. Apart from it, a reader that stops making
  // progress is taken for stuck on a damaged file, after a time that grows with the file.
  std::optional<std::chrono::milliseconds> timeLimit;
  // Called about once a second with the seconds spent so far. What it throws ends the reading, as
  // a user's Cancel does, and passes on.
  std::function<void(int)> onProgress;
  // Whether the reading meshes the bodies, as all that shows, picks or measures them needs, and
  // tells of meshes that stray past their sag. Meshing is most of the reading's time and memory,
  // so a model that is only listed leaves it, and each body is meshed in this process on its
  // first need. Bodies that the kernel finds unsound are told of either way.
  bool meshBodies = true;
  // Without those, whether each body gets a far coarser mesh, unchecked, that only the window
  // draws, in a small share of the time: a model that is shown before it is measured.
  bool meshToShow = false;
};

// Reads, and tessellates as `options` ask, in a child process, because a damaged file can crash or
// hang the kernel's reader. Throws `ZORError` with one line that names the file and says what is
// wrong.
ZORStepFile ReadStepFile(const std::string& path, const ZORStepOptions& options = {});
