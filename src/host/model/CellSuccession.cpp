#include "CellSuccession.h"

#include <string>
#include <vector>

#include "ZORBody.h"

namespace {

// A body that is thinner than this share of its diagonal has no extent in that direction.
constexpr double kFlatness = 1e-4;

struct CellOutline {
  // The class of its surface or curve. Empty for a vertex, and for an edge that has shrunk to a
  // point.
  std::string kind;
  // In shares of the body's box, so that resizing or shifting the body leaves it alone.
  ZORMathBox place;

  double DistanceTo(const CellOutline& other) const {
    return place.low.DistanceTo(other.place.low) + place.high.DistanceTo(other.place.high);
  }
};

std::string KindOf(const ZORCell_var& cell) {
  if (const ZORFace_var face = cell) return face->GetSurface()->IsA();
  const ZOREdge_var edge = cell;
  const ZOREdgeCurve_var curve = edge ? edge->GetCurve() : nullptr;
  return curve ? curve->GetRefCurve()->IsA() : std::string();
}

ZORMathPoint AsSharesOf(const ZORMathBox& whole, const ZORMathPoint& point) {
  const auto share = [&](int axis) {
    const double extent = whole.high[axis] - whole.low[axis];
    return extent > kFlatness * whole.Diagonal() ? (point[axis] - whole.low[axis]) / extent : 0.0;
  };
  return {share(0), share(1), share(2)};
}

std::vector<CellOutline> OutlinesOf(const ZORBody& body, int dimension) {
  const ZORMathBox whole = body.GetBoundingBox();
  std::vector<CellOutline> outlines;
  for (const ZORCell_var& cell : body.GetAllCells(dimension)) {
    const ZORMathBox box = cell->GetBoundingBox();
    outlines.push_back({KindOf(cell), {AsSharesOf(whole, box.low), AsSharesOf(whole, box.high)}});
  }
  return outlines;
}

// Whether the new cell and some other old one lie nearer to each other than each does to the cell
// with its own number. A hole that has only moved is no such case: what it passes has stayed put.
bool TookAnotherPlace(const std::vector<CellOutline>& before, const std::vector<CellOutline>& after,
                      std::size_t index) {
  const CellOutline& cell = after[index];
  const double moved = cell.DistanceTo(before[index]);
  for (std::size_t other = 0; moved > 0.0 && other < before.size(); ++other) {
    if (before[other].kind != cell.kind) continue;
    const double apart = cell.DistanceTo(before[other]);
    if (apart < moved && apart < before[other].DistanceTo(after[other])) return true;
  }
  return false;
}

}  // namespace

bool CellsSucceedInOrder(const ZORBody& before, const ZORBody& after, int dimension) {
  const int count = before.GetCellCount(dimension);
  if (count != after.GetCellCount(dimension)) return false;
  if (count <= 1) return true;

  const std::vector<CellOutline> old = OutlinesOf(before, dimension);
  const std::vector<CellOutline> present = OutlinesOf(after, dimension);
  for (std::size_t index = 0; index < old.size(); ++index) {
    if (old[index].kind != present[index].kind || TookAnotherPlace(old, present, index)) {
      return false;
    }
  }
  return true;
}
