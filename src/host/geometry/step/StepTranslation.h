#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ZORStepFile.h"

// Called after each step of the reading, with whether the file was found damaged so far.
using StepAdvance = std::function<void(bool damaged)>;

// Which mesh each body gets: none, the one that is only drawn, or the one that the measures rely
// on.
enum class StepMeshes { None, ToShow, ToMeasure };

// The kernel's side of reading a STEP file, as the pieces of `PiecesOfStepFile`, with the bodies'
// meshes as asked. It may crash or hang: run it in a child process. A file without a
// model gives no roots, and the reason as the warning.
std::vector<std::string> TranslateStepFile(const std::string& path, StepMeshes meshBodies,
                                           const StepAdvance& advance);
