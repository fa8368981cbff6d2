#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ZORStepFile.h"

// Called after each step of the reading, with whether the file was found damaged so far.
using StepAdvance = std::function<void(bool damaged)>;

// The kernel's side of reading a STEP file, as the pieces of `PiecesOfStepFile`, with the bodies'
// meshes when `meshBodies`. It may crash or hang: run it in a child process. A file without a
// model gives no roots, and the reason as the warning.
std::vector<std::string> TranslateStepFile(const std::string& path, bool meshBodies,
                                           const StepAdvance& advance);
