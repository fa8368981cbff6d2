#pragma once

#include "ZORGraphicPathElement.h"
#include "ZORViewer.h"

// Makes a path the viewer's current pick, at the point where it was picked, and gives that point. A
// path that was not picked leaves the viewer alone and gives the origin.
inline ZORMathPoint MakeCurrentPick(ZORViewer& viewer, const ZORPathElement& path) {
  const auto* picked = dynamic_cast<const ZORGraphicPathElement*>(&path);
  if (!picked) return {};
  const ZORGraphicElementIntersection& hit = picked->GetIntersection();
  viewer.SetCurrentPick(path, hit.GetPoint(), hit.GetNormal());
  return hit.GetPoint();
}
