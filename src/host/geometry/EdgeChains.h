#pragma once

#include <TopoDS_Edge.hxx>
#include <deque>
#include <vector>

namespace kernel {

// Edges in order, each oriented to start where the one before it ends.
using EdgeChain = std::deque<TopoDS_Edge>;

// Joins edges whose ends meet within the resolution. A chain runs the way of the earliest edge in
// it.
std::vector<EdgeChain> ChainEdges(const std::vector<TopoDS_Shape>& edges);

}  // namespace kernel
