/*
 * Joins the kernel geometry behind a curve or a surface with its limits into the carrier that the
 * search code takes.
 */
#pragma once

#include "Kernel.h"
#include "search/Carrier.h"

namespace kernel {

inline search::Carrier CarrierOf(const ZORCurve& curve) {
  return {curve.GetKernel()->curve, curve.GetLimits().low, curve.GetLimits().high};
}

inline search::Carrier CarrierOf(const ZORSurface& surface) {
  const auto& [low, high] = surface.GetLimits();
  return {surface.GetKernel()->surface, {{low.u, low.v}, {high.u, high.v}}};
}

}  // namespace kernel
