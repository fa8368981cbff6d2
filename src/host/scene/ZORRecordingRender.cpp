/*
 * Records what it is told to draw in one list for each kind, in drawing order, so that it can be
 * looked at afterwards. Triangles keep their shared mesh and its matrix, while the points of other
 * meshes are stored already placed in the scene.
 */
#include "ZORRecordingRender.h"

#include "ZORVisManager.h"

std::vector<std::string> ZORRecordingRender::GetTextLines() const {
  std::vector<std::string> result;
  result.reserve(texts.size());
  for (const Text& text : texts) result.push_back(text.text);
  return result;
}

void ZORRecordingRender::PutMesh(const ZORMeshRef& mesh, const ZORMathTransformation& matrix,
                                 const ZORDrawStyle& style) {
  if (mesh->GetKind() == ZORMeshKind::Triangles) {
    surfaces.push_back({mesh, matrix, style});
    return;
  }
  // The indices of the mesh are not recorded: its points form a single entry, in their own order.
  lines.push_back({{}, style});
  for (const ZORMathPoint& point : mesh->GetPoints()) lines.back().points.push_back(matrix * point);
}

void ZORRecordingRender::PutMarker(const ZORMathPoint& point, ZORSymbolType symbol,
                                   const ZORDrawStyle& style) {
  markers.push_back({point, symbol, style});
}

void ZORRecordingRender::PutLines(std::span<const ZORMathPoint> points, ZORLineKind /*kind*/,
                                  const ZORDrawStyle& style) {
  // Copied, because the span that DrawLines passes views a temporary that ends with the call.
  lines.push_back({{points.begin(), points.end()}, style});
}

void ZORRecordingRender::PutFace(std::span<const ZORMathPoint> convexPolygon,
                                 const ZORDrawStyle& style) {
  faces.push_back({{convexPolygon.begin(), convexPolygon.end()}, style});
}

void ZORRecordingRender::PutText(const ZORMathPoint& point, const std::string& text,
                                 const ZORDrawStyle& style) {
  texts.push_back({point, text, style});
}

void ZORRecordingRender::PutImage(const ZORMathPoint& point, const ZORPixelImage& image) {
  images.push_back({point, image.name, {}});
}

std::vector<std::string> GetDrawnTextLines(ZORBaseUnknown* object) {
  ZORRecordingRender render;
  // Without a rep the list stays empty. Nothing is highlighted in a fresh render, so DrawText lets
  // the texts through.
  if (const ZORRep_var rep = ZORVisManager::GetVisManager().GetRep(object))
    rep->DrawShading(render);
  return render.GetTextLines();
}
