#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "mesh/ShapeMesh.h"

// Meshing many bodies in the reading child, each body on one of several threads, each thread
// taking the next body that is left. The largest go first, so that a large body started last does
// not keep the others waiting; a heavy body, or one of fewer bodies than threads, has its faces
// meshed on the mesher's own threads too, which take more memory. Only a process that forks no
// more may take the mesher's threads. A failure stops the other threads at their next body and
// passes on, as if there had been one thread.
//
// `sizes` are the bytes of each body's shape, which stand for its work; `each` is called with a
// body's index into them and the threads that its mesher may take.
void MeshOnThreads(const std::vector<std::size_t>& sizes,
                   const std::function<void(std::size_t body, MeshThreads threads)>& each);
