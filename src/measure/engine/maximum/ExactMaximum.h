#pragma once

#include <optional>

#include "ZORSiInDistanceMaxServices.h"
#include "calculations/Protocol.h"

struct MaximumOperand : Operand {
  ZORExtent extent;
  // An edge-limits mode becomes the end that was taken.
  ZORMeasSelectionMode mode;
};

// The point of the second element that is farthest from the first, on their exact geometry.
// `hint` is the same measure on the tessellation: it chooses among the ends of an edge and places a
// picked point. Nothing for a volume, or when the result has no bound.
std::optional<ZORMaximumGap> ComputeMaximumDistance(MaximumOperand& first, MaximumOperand& second,
                                                    const std::optional<ZORMaximumGap>& hint,
                                                    ZORSoftwareConfiguration* configuration);
