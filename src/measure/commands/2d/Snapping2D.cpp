/*
 * Projects an indicated point onto the segments of the polylines picked near the pointer and
 * returns the closest projection. For each pick path the point is taken into the leaf's
 * coordinates by the inverse of its bag matrices, and a better projection goes back through the
 * same matrix.
 */
#include "Snapping2D.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ZORViewer.h"

namespace {

constexpr double kPickWindows = 3.0;
// About 316 squared: a segment that far away or farther never attracts the point.
constexpr double kFarthestSquareDistance = 100000.0;

ZORMathPoint2D Moved(const ZORMathTransformation& matrix, const ZORMathPoint2D& point) {
  const ZORMathPoint moved = matrix * InPlane(point);
  return {moved.x, moved.y};
}

// From the coordinates of the leaf to those of the model.
ZORMathTransformation MatrixOfBags(const ZORPickPath& pick) {
  // Each further matrix is multiplied on the right, so that of the last bag acts on a point first.
  ZORMathTransformation matrix;
  for (const ZORRep_var& rep : pick.GetReps()) {
    if (Query<ZOR2DBagRep>(rep) && rep->GetMatrix()) matrix = matrix * *rep->GetMatrix();
  }
  return matrix;
}

const ZOR2DLineGP* PolylineOf(const ZORPickPath& pick) {
  const auto* leaf = Query<ZOR2DCustomRep>(pick.GetLeaf());
  if (!leaf) return nullptr;
  const std::vector<int>& met = pick.GetSubElementList();
  return Query<ZOR2DLineGP>(leaf->GetGP(met.empty() ? 0 : met.front()));
}

}  // namespace

ZORMathPoint2D Snap2DPointToPolyline(const ZORViewer& viewer, const ZORMathPoint2D& indicated) {
  ZORMathPoint2D best = indicated;
  double bestSquareDistance = kFarthestSquareDistance;
  for (const ZORPickPath& pick : viewer.PickAtMouse(kPickWindows * viewer.GetPickWindowSize())) {
    const ZOR2DLineGP* polyline = PolylineOf(pick);
    if (!polyline) continue;
    const ZORMathTransformation matrix = MatrixOfBags(pick);
    const ZORMathPoint2D local = Moved(matrix.Inverse(), indicated);
    const std::vector<ZORMathPoint2D>& points = polyline->GetPoints();
    const std::vector<std::uint32_t> ends = JoinPoints(points.size(), polyline->GetKind());
    for (std::size_t i = 0; i < ends.size(); i += 2) {
      const ZORMathPoint2D& start = points[ends[i]];
      const ZORMathVector2D along = points[ends[i + 1]] - start;
      // A segment of no length would give 0 / 0 as its share.
      if (along.Dot(along) == 0.0) continue;
      // For start (0, 0), along (10, 0) and local (3, 4) the share is 30 / 100 = 0.3, the nearest
      // point (3, 0) and the square distance 16. A share outside 0 to 1 is clamped to an end of
      // the segment.
      const double share = std::clamp((local - start).Dot(along) / along.Dot(along), 0.0, 1.0);
      const ZORMathPoint2D nearest = start + along * share;
      const double squareDistance = (local - nearest).Dot(local - nearest);
      if (squareDistance >= bestSquareDistance) continue;
      bestSquareDistance = squareDistance;
      best = Moved(matrix, nearest);
    }
  }
  return ZORMathPoint2Df(best);
}
