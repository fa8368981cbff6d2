/*
 * Samples the faces, edges and vertices of a body into lists of points, which the getters then
 * pass to a store. Run has to come first, as it fills the lists; the getters only read them. The
 * spacing of the cuts follows the sag, angle and step of the settings.
 */
#include "ZORTessellate.h"

#include <algorithm>
#include <utility>

#include "Carriers.h"
#include "ZORDistanceOperators.h"
#include "search/Cuts.h"

namespace {

constexpr std::size_t kMaxFacePoints = 4'000'000;

std::vector<double> CutsFor(const search::Carrier& carrier, int direction,
                            const ZORTessSettings& settings) {
  return search::Cuts(carrier, direction, [&](const search::Stretch& stretch) {
    // Keeps rounding from lifting a chord of exactly a whole number of steps above that number. A
    // stretch that fails the sag or angle test asks for at least 2, however short its chord.
    constexpr double kRoundingSlack = 1e-9;
    const bool isFlat = stretch.sag <= settings.sag && stretch.TurnsLessThan(settings.angle);
    return std::max(stretch.chord / settings.step - kRoundingSlack, isFlat ? 1.0 : 2.0);
  });
}

std::vector<ZORMathPoint> PointsOn(const ZOREdge& edge, const ZORTessSettings& settings) {
  const ZOREdgeCurve_var curve = edge.GetCurve();
  // An edge without a curve still takes its place in the list, with no points.
  if (!curve) return {};
  const search::Carrier carrier = kernel::CarrierOf(*curve);
  std::vector<ZORMathPoint> points;
  for (const double cut : CutsFor(carrier, 0, settings)) {
    points.push_back(kernel::ToPoint(carrier.Value({cut, 0.0})));
  }
  return points;
}

std::vector<ZORMathPoint> PointsOn(const ZORFace& face, const ZORTessSettings& settings) {
  const search::Carrier carrier = kernel::CarrierOf(*face.GetSurface());
  const std::vector<double> us = CutsFor(carrier, 0, settings);
  const std::vector<double> vs = CutsFor(carrier, 1, settings);
  // Tested before any point is evaluated. A grid of 2000 by 2000 just passes; 2001 by 2000 does
  // not.
  if (us.size() * vs.size() > kMaxFacePoints) {
    throw ZORError("the face takes too many points at this accuracy");
  }
  const ZORPositionPtFaceOperator position(face);
  std::vector<ZORMathPoint> points;
  for (const double u : us) {
    for (const double v : vs) {
      // Dropping the points outside the face leaves rows of unequal length, so the result cannot
      // be indexed as a grid of u and v.
      if (!position.IsOutside({u, v})) points.push_back(kernel::ToPoint(carrier.Value({u, v})));
    }
  }
  return points;
}

}  // namespace

ZORTessellate::ZORTessellate(ZORBody_var body, const ZORTessSettings& settings)
    : body_(std::move(body)), settings_(settings) {}

void ZORTessellate::Run() {
  // Refusing before the lists are cleared keeps the results of an earlier run.
  if (body_->IsInfinite()) throw ZORError("cannot tessellate an infinite element");
  faces_.clear();
  edges_.clear();
  vertices_.clear();
  kernel::Call("tessellate the body", [&] {
    for (const ZORFace_var face : body_->GetAllCells(ZORCell::kFace)) {
      faces_.push_back(PointsOn(*face, settings_));
    }
    for (const ZOREdge_var edge : body_->GetAllCells(ZORCell::kEdge)) {
      edges_.push_back(PointsOn(*edge, settings_));
    }
  });
  for (const ZORCell_var& vertex : body_->GetAllCells(ZORCell::kVertex)) {
    vertices_.push_back(vertex->GetPoint());
  }
}

void ZORTessellate::GetFaces(ZORTessStore& store) const {
  for (const Points& points : faces_) store.StoreFace(points);
}

void ZORTessellate::GetEdges(ZORTessStore& store) const {
  for (const Points& points : edges_) store.StoreEdge(points);
}

void ZORTessellate::GetVertices(ZORTessStore& store) const {
  for (const ZORMathPoint& point : vertices_) store.StoreVertex(point);
}
