#include "ZOR3DBodyRep.h"

#include <algorithm>

#include "ZOR3DGeomRep.h"
#include "ZORRender.h"

namespace {

constexpr int kVertex = 0;
constexpr int kEdge = 1;
constexpr int kFace = 2;
constexpr ZORColor kBoundaryColor{20, 20, 28};

}  // namespace

void ZOR3DBodyRep::AddFace(ZORMeshRef triangles, const ZORColor& color) {
  const auto face = MakeRef<ZOR3DFaceRep>(std::move(triangles));
  face->GetGraphicAttributeSet().SetColorRGBA(color);
  AddCell(kFace, face);
}

void ZOR3DBodyRep::AddEdge(std::vector<ZORMathPoint> polyline, bool boundary) {
  const auto edge = MakeRef<ZOR3DCurveRep>(std::move(polyline));
  edge->SetBoundary(boundary);
  if (boundary) edge->GetGraphicAttributeSet().SetColorRGBA(kBoundaryColor);
  AddCell(kEdge, edge);
}

void ZOR3DBodyRep::AddVertex(const ZORMathPoint& point, bool boundary) {
  const auto vertex =
      MakeRef<ZOR3DPointRep>(point, boundary ? ZORSymbolType::FullCircle : ZORSymbolType::Cross);
  vertex->SetBoundary(boundary);
  AddCell(kVertex, vertex);
}

void ZOR3DBodyRep::AddCell(int dimension, const ZORRep_var& rep) {
  cells_.at(dimension).push_back(rep);
  AddChild(rep);
}

ZORRep* ZOR3DBodyRep::GetCellRep(const Cell& cell) const {
  if (cell.dimension < kVertex || cell.dimension > kFace) return nullptr;
  const std::vector<ZORRep_var>& reps = cells_.at(cell.dimension);
  const auto index = static_cast<std::size_t>(cell.index);
  return index < reps.size() ? reps[index].Get() : nullptr;
}

std::optional<ZOR3DBodyRep::Cell> ZOR3DBodyRep::FindCell(const ZORRep* child) const {
  for (const int dimension : {kFace, kEdge, kVertex}) {
    const std::vector<ZORRep_var>& reps = cells_.at(dimension);
    const auto place = std::ranges::find(reps, child, &ZORRep_var::Get);
    if (place != reps.end()) return Cell{dimension, static_cast<int>(place - reps.begin())};
  }
  return std::nullopt;
}

void ZOR3DBodyRep::DrawContent(ZORRender& render) {
  for (const ZORRep_var& face : cells_[kFace]) face->DrawShading(render);
  // Highlighted lines are drawn over everything, which would show a solid's hidden edges.
  for (const ZORRep_var& edge : cells_[kEdge])
    if (!edge->IsBoundary() || !render.IsHighlighting()) edge->DrawShading(render);
  for (const ZORRep_var& vertex : cells_[kVertex])
    if (!vertex->IsBoundary()) vertex->DrawShading(render);
}
