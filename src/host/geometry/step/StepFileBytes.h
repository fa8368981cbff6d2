#pragma once

#include <string>
#include <string_view>

#include "ZORStepFile.h"

// The form in which the child process hands over what it read. Both ends are the same program, so
// plain values travel as they lie in memory.
std::string BytesOfStepFile(const ZORStepFile& file);
ZORStepFile StepFileOfBytes(std::string_view bytes);
