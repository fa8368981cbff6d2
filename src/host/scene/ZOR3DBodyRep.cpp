/*
 * Keeps a body's faces, edges and vertices as child reps, sorted by dimension, and can put off
 * making them. Defer stores callbacks; until the cells are needed, the box and the drawing come
 * from the callbacks' box and sketch, each cached in the deferral. GetCellRep, FindCell or a draw
 * without a sketch calls MakeChildren, which makes the cells and drops the deferral. The Add
 * methods share AddCell, so cells_ and the children stay in step.
 */
#include "ZOR3DBodyRep.h"

#include <algorithm>

#include "ZOR3DGeomRep.h"
#include "ZORRender.h"

namespace {

// Dimensions double as indices into cells_, and GetCellRep checks its range against the first and
// last of them.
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
  // The place in this list is the cell's index, so the order of adding decides what GetCellRep and
  // FindCell answer.
  cells_.at(dimension).push_back(rep);
  AddChild(rep);
}

// The prepare and weight callbacks may be left unset; box, sketch and makeCells are called without
// a check.
void ZOR3DBodyRep::Defer(Deferral deferral) {
  deferral_ = std::make_unique<Deferred>(Deferred{std::move(deferral), {}, nullptr});
  GeometryChanged();
}

void ZOR3DBodyRep::MakeChildren() const {
  if (!deferral_) return;
  // Taking the deferral out first makes a nested call return at once while makeCells adds the
  // cells, and the local keeps the callback alive until it is done.
  const std::unique_ptr<Deferred> deferred = std::move(deferral_);
  auto& self = const_cast<ZOR3DBodyRep&>(*this);
  deferred->deferral.makeCells(self);
  self.GeometryChanged();
}

void ZOR3DBodyRep::PrepareChildren(bool alone) const {
  if (deferral_ && deferral_->deferral.prepare) deferral_->deferral.prepare(alone);
}

std::size_t ZOR3DBodyRep::PreparingWeight() const {
  return deferral_ && deferral_->deferral.weight ? deferral_->deferral.weight() : 0;
}

ZORMathBox ZOR3DBodyRep::ComputeContentBox() const {
  if (!deferral_) return ZOR3DBagRep::ComputeContentBox();
  if (!deferral_->box) deferral_->box = deferral_->deferral.box();
  return *deferral_->box;
}

ZORRep* ZOR3DBodyRep::GetCellRep(const Cell& cell) const {
  MakeChildren();
  if (cell.dimension < kVertex || cell.dimension > kFace) return nullptr;
  const std::vector<ZORRep_var>& reps = cells_.at(cell.dimension);
  // A negative index turns into a huge one here and fails the bound below, giving null.
  const auto index = static_cast<std::size_t>(cell.index);
  return index < reps.size() ? reps[index].Get() : nullptr;
}

std::optional<ZOR3DBodyRep::Cell> ZOR3DBodyRep::FindCell(const ZORRep* child) const {
  MakeChildren();
  for (const int dimension : {kFace, kEdge, kVertex}) {
    const std::vector<ZORRep_var>& reps = cells_.at(dimension);
    const auto place = std::ranges::find(reps, child, &ZORRep_var::Get);
    if (place != reps.end()) return Cell{dimension, static_cast<int>(place - reps.begin())};
  }
  return std::nullopt;
}

void ZOR3DBodyRep::DrawSketch(ZORRender& render, const Sketch& sketch) const {
  ZORGraphicAttributeSet faces;
  faces.SetColorRGBA(deferral_->deferral.color);
  {
    const ZORRender::Scope scope(render, faces);
    render.DrawMesh(sketch.faces);
  }
  if (!render.IsHighlighting()) {
    ZORGraphicAttributeSet boundary;
    boundary.SetColorRGBA(kBoundaryColor);
    const ZORRender::Scope scope(render, boundary);
    render.DrawMesh(sketch.boundaryEdges);
  }
  // Free edges and vertices come after both scopes have ended, so they do not take the face or
  // boundary colour.
  render.DrawMesh(sketch.freeEdges);
  for (const ZORMathPoint& vertex : sketch.freeVertices)
    render.DrawMarker(vertex, ZORSymbolType::Cross);
}

void ZOR3DBodyRep::DrawContent(ZORRender& render) {
  if (deferral_) {
    if (!deferral_->sketch) deferral_->sketch = deferral_->deferral.sketch();
    if (deferral_->sketch) {
      DrawSketch(render, *deferral_->sketch);
      return;
    }
    // There is no sketch, so the cells are made now and drawn below.
    MakeChildren();
  }
  for (const ZORRep_var& face : cells_[kFace]) face->DrawShading(render);
  // Highlighted lines are drawn over everything, which would show a solid's hidden edges.
  for (const ZORRep_var& edge : cells_[kEdge])
    if (!edge->IsBoundary() || !render.IsHighlighting()) edge->DrawShading(render);
  for (const ZORRep_var& vertex : cells_[kVertex])
    if (!vertex->IsBoundary()) vertex->DrawShading(render);
}
