#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "Beam.h"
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
  // No more points and lines are looked for once there are this many picks.
  std::size_t maxCount = std::numeric_limits<std::size_t>::max();

  double GetPixelSize() const { return viewpoint.GetPixelSize(viewport); }
  // The line of sight through the pixel, with a radius of that many pixels.
  Beam GetBeam(double pixels) const;
};

inline bool CanBePicked(const ZORRep& rep) {
  return !rep.IsHidden() && rep.GetGraphicAttributeSet().IsPickable();
}

// Parts sized on the screen, then points, lines and the nearest face. A detail comes after the
// points and lines, and before the face only where it stands out of it. The paths start below
// `scene`, which has no matrix.
std::vector<ZORPickPath> PickInScene(ZORRep& scene, const PickQuery& query);

// The nearest face under the pixel.
std::optional<ZORPickPath> PickFace(const ZORRep& scene, const PickQuery& query);

// The parts sized on the screen that lie under the pixel; of two, the one drawn later comes first.
std::vector<ZORPickPath> PickScreenParts(ZORRep& scene, const PickQuery& query);
