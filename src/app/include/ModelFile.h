#pragma once

#include <functional>
#include <string>

#include "ZORDocument.h"

// What a command does with the model it opens. Meshes are most of the time and memory of reading a
// STEP file, and the fine ones that the measures rely on are made for each body on its first need,
// by the same rules, so the opening tells of no mesh that strays past its sag: making the mesh
// does. A model that is shown gets coarser meshes at once, which are only drawn.
enum class ModelUse { Measured, Listed, Shown };

// Opens a STEP file, a plotter file or a saved document, by what the file holds and not by its
// name. A long read shows its progress on standard error. Throws a `Refusal` that names the file.
ZORDocument_var OpenModel(const std::string& path, ModelUse use = ModelUse::Measured);
// The same, but `onProgress` is called about once a second with the seconds spent so far.
ZORDocument_var OpenModel(const std::string& path, const std::function<void(int)>& onProgress);

// Throws a `Refusal` for a 2D drawing.
void Require3DModel(const ZORDocument& document);

// One line for each instance of a part: its path below the root, such as "Tower.1/Pin.2".
std::string ListInstances(const ZORDocument& document);
