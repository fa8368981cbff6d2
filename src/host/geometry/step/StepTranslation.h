#pragma once

#include <string>

#include "ZORStepFile.h"

// The kernel's side of reading a STEP file. It may crash or hang: run it in a child process.
// A file without a model gives no roots, and the reason as the warning.
ZORStepFile TranslateStepFile(const std::string& path);
