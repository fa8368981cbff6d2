/*
 * Gets the point of a pick, either live from the current viewer or from the intersection stored in
 * a path.
 */
#include "MeasureTrace.h"
#include "ZORGraphicPathElement.h"
#include "ZORMeasurePathUtils.h"
#include "ZORViewer.h"

namespace {

ZORVar<ZORGraphicElementIntersection> IntersectionOf(const ZORPathElement& path) {
  return path.SearchObject(ZORGraphicElementIntersection::ClassName());
}

}  // namespace

HRESULT GetPickedPoint(const ZORPathElement* path, ZORMathPoint& point, ZORMathVector* normal) {
  // A path must hold an intersection, yet the point still comes from the viewer. A null path skips
  // the check.
  if (path && !IntersectionOf(*path)) return E_FAIL;
  ZORViewer* viewer = ZORViewer::GetCurrentViewer();
  if (!Query<ZOR3DViewer>(viewer) && !Query<ZOR2DViewer>(viewer)) return E_FAIL;

  // Only a face has a normal; a label or an edge may lie before it under the mouse.
  const std::optional<ZORPickPath> face = normal ? viewer->PickFaceAtMouse() : std::nullopt;
  // `pick` may point into `face`, which must therefore live until the outputs are filled.
  const ZORPickPath* pick = face ? &*face : viewer->GetCurrentPickPath();
  if (!pick) return E_FAIL;
  point = pick->GetGlobalIntersection();
  if (normal) *normal = pick->GetGlobalNormal();
  return S_OK;
}

std::optional<ZORMathPoint> PointFromPathElement(const ZORPathElement* path) {
  if (!path) return std::nullopt;
  if (const auto intersection = IntersectionOf(*path)) return intersection->GetPoint();
  kMeasureTrace.TraPutLN("PointFromPathElement - Intersection not found.");
  return std::nullopt;
}
