/*
 * Turns what reps draw in their own coordinates into Put calls with scene positions or a matrix
 * and, except for images, a finished style. A stack of states carries matrix, attributes, layer
 * and highlight down the tree: each Scope pushes a copy of the top state and changes only that
 * copy. The Draw methods read the top state, so they have to be called inside the scope meant for
 * them.
 */
#include "ZORRender.h"

#include <algorithm>

#include "ZORRepPath.h"

namespace {

constexpr int kHighlightWidth = 2;

}  // namespace

ZORRender::Scope::Scope(ZORRender& render) : render_(render) {
  // Needs a state to copy, as back() on an empty stack is undefined.
  render_.states_.push_back(render_.states_.back());
}

ZORRender::Scope::Scope(ZORRender& render, const ZORGraphicAttributeSet& attributes)
    : Scope(render) {
  render_.states_.back().attributes = attributes;
}

ZORRender::Scope::Scope(ZORRender& render, const ZORMathTransformation& matrix) : Scope(render) {
  State& state = render_.states_.back();
  // Multiplied on the right, so a point goes through the inner matrix first and the outer ones
  // after it.
  state.matrix = state.matrix * matrix;
}

ZORRender::Scope::Scope(ZORRender& render, const ZORRep& rep)
    : Scope(render, rep.GetGraphicAttributeSet()) {
  State& state = render_.states_.back();
  if (const ZORMathTransformation* matrix = rep.GetMatrix()) state.matrix = state.matrix * *matrix;
  // A colour already imposed is kept, so the outermost rep in Color mode wins. The attributes read
  // here are this rep's own, put in place by the constructor called first.
  if (rep.GetInheritanceMode() == ZORInheritanceMode::Color && !state.imposedColor)
    state.imposedColor = state.attributes.GetColorRGBA();
}

void ZORRender::Scope::RaiseTo(ZORDrawLayer layer) {
  State& state = render_.states_.back();
  state.layer = std::max(state.layer, layer);
}

void ZORRender::BeginView(const ZOR3DViewpoint& viewpoint, const ZORViewport& viewport) {
  viewpoint_ = viewpoint;
  viewport_ = viewport;
  PutView(viewpoint_, viewport_);
}

void ZORRender::DrawHighlight(const ZORRepPath& path, ZORColorIndex color) {
  if (path.IsEmpty() || path.IsHidden()) return;
  const Scope scope(*this, path.GetMatrixAboveLeaf());
  states_.back().highlighted = true;
  // Imposed before the leaf is drawn, so that no rep in Color mode below can impose its own.
  states_.back().imposedColor = ColorOfIndex(color);
  path.GetLeaf()->DrawPath(*this);
}

ZOR3DViewpoint ZORRender::GetViewpoint() const {
  // Moves the viewpoint into the current coordinates, which spares moving the geometry out of
  // them.
  return viewpoint_.Transformed(states_.back().matrix.Inverse());
}

double ZORRender::GetMMFromModelRatio(const ZORMathPoint& /*point*/) const {
  return GetViewpoint().GetPixelSize(viewport_) / viewport_.mmPerPixel;
}

bool ZORRender::ShowsDetails(const ZORRep& bag) const {
  // Inside the bag's own scope both sides are in its coordinates, as its detailed size leaves out
  // its matrix. With a pixel size of 0.5 and 0.25 mm per pixel the ratio is 2, so the bag needs at
  // least twice kSmallestDetailedSize.
  return bag.GetDetailedSize() >= ZORRep::kSmallestDetailedSize * GetMMFromModelRatio({});
}

ZORDrawStyle ZORRender::GetStyle(ZORDrawLayer lowest) const {
  const State& state = states_.back();
  ZORDrawStyle style;
  style.color = state.imposedColor.value_or(state.attributes.GetColorRGBA());
  // Alpha counts only for the Transparent type. Other types get the default alpha, even under an
  // imposed colour.
  if (state.attributes.GetType() != ZORGraphicType::Transparent)
    style.color.alpha = ZORColor().alpha;
  // Thickness 0 becomes 1, or 2 under a highlight, while thickness 5 stays 5 in both cases.
  style.width = std::max(state.attributes.GetThickness(), state.highlighted ? kHighlightWidth : 1);
  style.lineType = state.attributes.GetLineType();
  style.layer = std::max(state.layer, lowest);
  style.highlighted = state.highlighted;
  return style;
}

std::vector<ZORMathPoint> ZORRender::ToScene(std::span<const ZORMathPoint> points) const {
  std::vector<ZORMathPoint> placed;
  placed.reserve(points.size());
  for (const ZORMathPoint& point : points) placed.push_back(states_.back().matrix * point);
  return placed;
}

void ZORRender::DrawMesh(const ZORMeshRef& mesh) {
  if (!mesh) return;
  if (mesh->GetKind() == ZORMeshKind::Points) {
    for (const ZORMathPoint& point : mesh->GetPoints()) DrawMarker(point, ZORSymbolType::Dot);
    return;
  }
  // Highlighted segments are raised to Marks, while highlighted triangles ask for no more than
  // Model.
  const bool onTop = IsHighlighting() && mesh->GetKind() == ZORMeshKind::Segments;
  PutMesh(mesh, states_.back().matrix, GetStyle(onTop ? ZORDrawLayer::Marks : ZORDrawLayer::Model));
}

void ZORRender::DrawMarker(const ZORMathPoint& point, ZORSymbolType symbol) {
  PutMarker(states_.back().matrix * point, symbol, GetStyle(ZORDrawLayer::Marks));
}

void ZORRender::DrawLines(std::span<const ZORMathPoint> points, ZORLineKind kind) {
  PutLines(ToScene(points), kind, GetStyle(ZORDrawLayer::Marks));
}

void ZORRender::DrawFace(std::span<const ZORMathPoint> convexPolygon) {
  PutFace(ToScene(convexPolygon), GetStyle(ZORDrawLayer::Marks));
}

// Text keeps its own colour under a highlight, which would make it hard to read on its plate.
void ZORRender::DrawText(const ZORMathPoint& point, const std::string& text) {
  if (!IsHighlighting())
    PutText(states_.back().matrix * point, text, GetStyle(ZORDrawLayer::Labels));
}

void ZORRender::DrawImage(const ZORMathPoint& point, const ZORPixelImage& image) {
  PutImage(states_.back().matrix * point, image);
}
