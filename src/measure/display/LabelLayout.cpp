#include "LabelLayout.h"

#include <cmath>

#include "ZORRender.h"
#include "ZORSystem.h"

namespace {

constexpr double kWidthToHeight = 0.6;

// In screen millimetres.
double CharacterHeight(const ZORViewport& viewport) {
  constexpr double kUsual = 4.0;
  constexpr double kInSmallViewport = 6.5;
  constexpr double kInWideViewport = 5.0;
  constexpr ZORViewport kSmall{800, 600};
  constexpr int kWideFrom = 1601;

  if (ZORGetEnv("KEL_MEAS_VISU_RESOLUTION")) return kUsual;
  if (viewport.width <= kSmall.width && viewport.height <= kSmall.height) return kInSmallViewport;
  return viewport.width >= kWideFrom ? kInWideViewport : kUsual;
}

}  // namespace

std::optional<CharacterCell> ComputeCharacterCell(const ZORRender& render,
                                                  const ZOR3DViewpoint* viewpoint,
                                                  const ZORMathPoint& anchor, double scale) {
  if (!viewpoint || std::abs(viewpoint->GetSightDirection().Dot(viewpoint->GetUpDirection())) == 1)
    return std::nullopt;
  const double height =
      CharacterHeight(render.GetViewport()) * render.GetMMFromModelRatio(anchor) * scale;
  return CharacterCell{viewpoint->GetUpDirection() * height,
                       viewpoint->GetRightDirection() * (kWidthToHeight * height)};
}
