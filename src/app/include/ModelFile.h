#pragma once

#include <functional>
#include <string>

#include "ZORDocument.h"

// What a command does with the model it opens. One that only lists its instances needs no meshes,
// which are most of the time and memory of reading a STEP file; each body is then meshed on its
// first need, and the opening tells of no mesh that strays past its sag.
enum class ModelUse { Measured, Listed };

// Opens a STEP file, a plotter file or a saved document, by what the file holds and not by its
// name. A long read shows its progress on standard error. Throws a `Refusal` that names the file.
ZORDocument_var OpenModel(const std::string& path, ModelUse use = ModelUse::Measured);
// The same, but `onProgress` is called about once a second with the seconds spent so far.
ZORDocument_var OpenModel(const std::string& path, const std::function<void(int)>& onProgress);

// Throws a `Refusal` for a 2D drawing.
void Require3DModel(const ZORDocument& document);

// One line for each instance of a part: its path below the root, such as "Tower.1/Pin.2".
std::string ListInstances(const ZORDocument& document);
