/*
 * Sorts loose edges into chains by the distance between their end points, so they need not share
 * vertices. The earliest edge left starts a chain, which grows at its back until nothing fits and
 * then at its front. An edge leaves the list when it is taken, so it lands in exactly one chain.
 */
#include "EdgeChains.h"

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <list>
#include <optional>

#include "ZORError.h"
#include "ZORGeometry.h"

namespace kernel {
namespace {

gp_Pnt StartOf(const TopoDS_Edge& edge) {
  const TopoDS_Vertex vertex = TopExp::FirstVertex(edge, /*CumOri=*/true);
  if (vertex.IsNull()) throw ZORError("an edge of a wire has no end");
  return BRep_Tool::Pnt(vertex);
}

TopoDS_Edge Reversed(const TopoDS_Edge& edge) { return TopoDS::Edge(edge.Reversed()); }

// Takes the first edge with an end at `point` out of `loose`, oriented to start there.
std::optional<TopoDS_Edge> TakeEdgeFrom(const gp_Pnt& point, std::list<TopoDS_Edge>& loose) {
  for (auto edge = loose.begin(); edge != loose.end(); ++edge) {
    for (const TopoDS_Edge& oriented : {*edge, Reversed(*edge)}) {
      if (StartOf(oriented).Distance(point) > kModelResolution) continue;
      // The loop variable refers to a copy, so it outlives the list node erased here.
      loose.erase(edge);
      return oriented;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<EdgeChain> ChainEdges(const std::vector<TopoDS_Shape>& edges) {
  std::list<TopoDS_Edge> loose;
  for (const TopoDS_Shape& edge : edges) loose.push_back(TopoDS::Edge(edge));
  std::vector<EdgeChain> chains;
  while (!loose.empty()) {
    EdgeChain& chain = chains.emplace_back(1, loose.front());
    loose.pop_front();
    while (const auto next = TakeEdgeFrom(StartOf(Reversed(chain.back())), loose)) {
      chain.push_back(*next);
    }
    // The edge found starts where the chain does, so it is turned round to end there.
    while (const auto previous = TakeEdgeFrom(StartOf(chain.front()), loose)) {
      chain.push_front(Reversed(*previous));
    }
  }
  return chains;
}

}  // namespace kernel
