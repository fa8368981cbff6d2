#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "ZORRepPath.h"
#include "ZORViewpoint.h"

struct PickQuery {
  ZOR3DViewpoint viewpoint;
  ZORViewport viewport;
  ZORMathPoint2D pixel;
  // How far from the pixel a point or a line may lie, in pixels.
  double reach = 0;
  // Points and lines behind faces count too.
  bool seeThrough = false;
  std::size_t maxCount = std::numeric_limits<std::size_t>::max();
};

inline bool CanBePicked(const ZORRep& rep) {
  return !rep.IsHidden() && rep.GetGraphicAttributeSet().IsPickable();
}

// Parts sized on the screen, then points, lines and the nearest face. The paths start below
// `scene`, which has no matrix.
std::vector<ZORPickPath> PickInScene(ZORRep& scene, const PickQuery& query);

// The parts sized on the screen that lie under the pixel, the one drawn last first.
std::vector<ZORPickPath> PickScreenParts(ZORRep& scene, const PickQuery& query);
