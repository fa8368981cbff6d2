#pragma once

#include <string>
#include <vector>

#include "ZORStepFile.h"

// The form in which the child process hands over what it read. Both ends are the same program, so
// plain values travel as they lie in memory. The file's structure is the first piece, and each
// body's mesh, which is most of it, a piece of its own after it, in the order of the bodies; each
// mesh is let go as soon as it has become bytes, and each piece as soon as it has become a mesh
// again, so that neither end holds two copies of the meshes. A body that was not meshed has an
// empty piece, where an empty mesh takes its counts.
std::vector<std::string> PiecesOfStepFile(ZORStepFile&& file);
// The same, of a file whose bodies have no mesh, with their meshes already in bytes (or empty), in
// the order of the bodies.
std::vector<std::string> PiecesOfStepFile(const ZORStepFile& file, std::vector<std::string> meshes);
std::string BytesOfMesh(const ZORBodyMesh& mesh);
// Throws `ZORError` when the pieces do not hold a whole file.
ZORStepFile StepFileOfPieces(std::vector<std::string>&& pieces);
