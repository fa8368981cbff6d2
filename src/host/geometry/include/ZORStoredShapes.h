#pragma once

#include <string_view>
#include <vector>

#include "ZORBody.h"
#include "ZORBodyMesh.h"

// A shape that a saved document holds, read and tessellated.
struct ZORStoredShape {
  ZORBody_var body;
  ZORBodyMesh mesh;
};

// Reads the shapes in a child process with limits of time and memory, as a STEP file is read: a
// document may have been changed by anyone, and the kernel's reader crashes or hangs on bytes that
// it did not write. Gives them in the same order. Throws `ZORError` with one line when any of them
// cannot be read.
std::vector<ZORStoredShape> ReadStoredShapes(const std::vector<std::string_view>& stored);
