#include <algorithm>
#include <array>

#include "Beam.h"
#include "Picking.h"
#include "ZORRender.h"
#include "ZORUnicodeString.h"

namespace {

// Lets a rep draw itself, to find out whether what it draws covers the pixel.
class CoverageRender : public ZORRender {
 public:
  explicit CoverageRender(const PickQuery& query) : query_(query) {
    BeginView(query.viewpoint, query.viewport);
    const ZORRay ray = query.viewpoint.ComputeRayFromPixel(query.pixel, query.viewport);
    beam_ = {ray.origin, ray.direction};
  }

  std::optional<ZORMathPoint> hit;

 protected:
  // Meshes are found through their trees.
  void PutMesh(const ZORMeshRef&, const ZORMathTransformation&, const ZORDrawStyle&) override {}
  void PutMarker(const ZORMathPoint&, ZORSymbolType, const ZORDrawStyle&) override {}

  // An outline stands for its area, as that of a label's plate does.
  void PutLines(std::span<const ZORMathPoint> points, ZORLineKind kind,
                const ZORDrawStyle& style) override {
    if (kind == ZORLineKind::Loop) PutFace(points, style);
    const std::vector<std::uint32_t> ends = JoinPoints(points.size(), kind);
    for (std::size_t i = 0; i < ends.size(); i += 2) {
      Beam beam = beam_;
      beam.radius = query_.reach * query_.viewpoint.GetPixelSize(points[ends[i]], query_.viewport);
      if (const auto at = beam.Pass(points[ends[i]], points[ends[i + 1]])) hit = at->point;
    }
  }

  void PutFace(std::span<const ZORMathPoint> polygon, const ZORDrawStyle&) override {
    for (std::size_t i = 2; i < polygon.size(); ++i)
      if (const auto at = beam_.Pierce(polygon[0], polygon[i - 1], polygon[i]))
        hit = beam_.origin + beam_.direction * at->depth;
  }

  void PutText(const ZORMathPoint& point, const std::string& text,
               const ZORDrawStyle& style) override {
    const ZOR3DViewpoint& camera = query_.viewpoint;
    const double millimetre =
        camera.GetPixelSize(point, query_.viewport) / query_.viewport.mmPerPixel;
    const double length = kCharacterWidthMM * static_cast<double>(CountCharacters(text));
    const ZORMathVector width = camera.GetRightDirection() * (length * millimetre);
    const ZORMathVector height = camera.GetUpDirection() * (kLineHeightMM * millimetre);
    PutFace(std::array{point, point + width, point + width + height, point + height}, style);
  }

 private:
  const PickQuery& query_;
  Beam beam_;
};

void PickBelow(const ZORRep& bag, const ZORRepPath& above, const PickQuery& query,
               std::vector<ZORPickPath>& picks) {
  for (const std::uint32_t index : bag.GetChildrenWithScreenParts()) {
    const ZORRep_var& rep = bag.GetChildren()[index];
    if (!CanBePicked(*rep)) continue;
    ZORRepPath path = above;
    path.AddRep(rep);
    if (rep->IsBag()) {
      PickBelow(*rep, path, query, picks);
      continue;
    }
    CoverageRender render(query);
    const ZORRender::Scope scope(render, above.GetMatrix());
    rep->DrawShading(render);
    if (render.hit)
      picks.emplace_back(std::move(path), *render.hit, -query.viewpoint.GetSightDirection());
  }
}

}  // namespace

std::vector<ZORPickPath> PickScreenParts(ZORRep& scene, const PickQuery& query) {
  std::vector<ZORPickPath> picks;
  PickBelow(scene, {}, query, picks);
  std::ranges::reverse(picks);
  return picks;
}
