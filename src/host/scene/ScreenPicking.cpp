/*
 * Finds what is drawn at a fixed screen size under the pixel by letting the reps draw into a
 * render that tests instead of painting. PickScreenParts walks the tree through PickBelow, which
 * asks Candidates for the children worth drawing and keeps one shared path and one shared render.
 * A drawn leaf leaves its result in the render's hit, and PickBelow takes it out at once to make a
 * pick. The hit must be taken before the next child is drawn, or it would be credited to the wrong
 * path.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Beam.h"
#include "Picking.h"
#include "ZORRender.h"
#include "ZORUnicodeString.h"

namespace {

// Lets a rep draw itself, to find out whether what it draws covers the pixel.
class CoverageRender : public ZORRender {
 public:
  explicit CoverageRender(const PickQuery& query)
      : query_(query), beam_(query.GetBeam(query.reach)) {
    BeginView(query.viewpoint, query.viewport);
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
    for (std::size_t i = 0; i < ends.size(); i += 2)
      if (const auto at = beam_.Pass(points[ends[i]], points[ends[i + 1]])) hit = at->point;
  }

  void PutFace(std::span<const ZORMathPoint> polygon, const ZORDrawStyle&) override {
    // The polygon is cut into a fan from its first point: four points give triangles 0, 1, 2 and
    // 0, 2, 3, and fewer than three give none.
    for (std::size_t i = 2; i < polygon.size(); ++i)
      if (const auto at = beam_.Pierce(polygon[0], polygon[i - 1], polygon[i]))
        hit = beam_.origin + beam_.direction * at->depth;
  }

  void PutText(const ZORMathPoint& point, const std::string& text,
               const ZORDrawStyle& style) override {
    const ZOR3DViewpoint& camera = query_.viewpoint;
    // Model length of one millimetre on the screen: a pixel size of 0.1 at 0.25 mm per pixel gives
    // 0.4.
    const double millimetre = query_.GetPixelSize() / query_.viewport.mmPerPixel;
    const double length = kCharacterWidthMM * static_cast<double>(CountCharacters(text));
    const ZORMathVector width = camera.GetRightDirection() * (length * millimetre);
    const ZORMathVector height = camera.GetUpDirection() * (kLineHeightMM * millimetre);
    PutFace(std::array{point, point + width, point + width + height, point + height}, style);
  }

 private:
  const PickQuery& query_;
  Beam beam_;
};

// The children that may draw something screen-sized under the pixel, in their order.
std::vector<std::uint32_t> Candidates(const ZORRep& bag, const ZORMathTransformation& matrix,
                                      const PickQuery& query) {
  const double pixelsPerMM = 1 / query.viewport.mmPerPixel;
  const double smallestDetailed =
      ZORRep::kSmallestDetailedSize * pixelsPerMM * query.GetPixelSize();
  if (bag.GetLargestDetailedSize() < smallestDetailed) return {};

  const double reach = bag.GetScreenExtent().reach;
  // The beam is widened by how far children draw from their anchors: 3 pixels asked plus 10 mm at
  // 4 pixels per mm makes 43.
  const Beam beam = query.GetBeam(query.reach + reach * pixelsPerMM).Into(matrix);
  const auto cost = [&](const ZORMathBox& anchors) {
    // An endless reach rules no child out by its place.
    return std::isinf(reach) ? 0.0 : beam.Enter(anchors);
  };
  std::vector<std::uint32_t> children;
  bag.GetChildAnchorTree().Search(
      cost, [] { return kNever; },
      [&](std::uint32_t child) {
        if (cost(bag.GetChildren()[child]->GetScreenExtent().anchors) < kNever)
          children.push_back(child);
      });
  // Sorting restores the child order, on which the order of the picks rests.
  std::ranges::sort(children);
  return children;
}

void PickBelow(const ZORRep& bag, ZORRepPath& path, CoverageRender& render, const PickQuery& query,
               std::vector<ZORPickPath>& picks) {
  const ZORRender::Scope scope(render, bag);
  for (const std::uint32_t index : Candidates(bag, path.GetMatrix(), query)) {
    const ZORRep_var& rep = bag.GetChildren()[index];
    if (!CanBePicked(*rep) || (rep->IsDetail() && !render.ShowsDetails(bag))) continue;
    path.AddRep(rep);
    if (rep->IsBag())
      PickBelow(*rep, path, render, query, picks);
    else
      rep->DrawShading(render);
    // Emptying hit here keeps it from the next child. After a bag it is already empty, so only
    // leaves become picks.
    if (const std::optional<ZORMathPoint> hit = std::exchange(render.hit, std::nullopt))
      picks.emplace_back(path, *hit, -query.viewpoint.GetSightDirection());
    path.RemoveRep(rep);
  }
}

}  // namespace

std::vector<ZORPickPath> PickScreenParts(ZORRep& scene, const PickQuery& query) {
  std::vector<ZORPickPath> picks;
  ZORRepPath path;
  CoverageRender render(query);
  PickBelow(scene, path, render, query, picks);
  std::ranges::reverse(picks);
  return picks;
}
