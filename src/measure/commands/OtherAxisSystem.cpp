/*
 * Works out where the other axis system lies and how absolute coordinates are turned into its own.
 */
#include "OtherAxisSystem.h"

#include "ZORISiMeasure.h"
#include "ZORMeasurePathUtils.h"

int OtherAxisSystem::GlobalAxisMode() const { return inForce ? kOwnAxisMode : kAbsoluteAxisMode; }

std::optional<ZORMathTransformation> OtherAxisSystem::Placement() const {
  // A stored `asMeasured` takes precedence over what the path gives now.
  const ZORIMeasurableInContext_var measurable = GetLeafMeasurable(path);
  const auto axis = asMeasured   ? asMeasured
                    : measurable ? measurable->GetMeasuredAxisSystem()
                                 : std::nullopt;
  if (!axis) return std::nullopt;
  return ZORMathTransformation(ZORMathOIJK, *axis);
}

// Gives the identity when the system is not in force or none is found.
ZORMathTransformation OtherAxisSystem::FromAbsolute() const {
  const auto placement = inForce ? Placement() : std::nullopt;
  return placement ? placement->Inverse() : ZORMathTransformation();
}
