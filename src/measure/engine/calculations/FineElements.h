#pragma once

#include "ExactDistance.h"

// The exact distance of two selections, measured on their nearest faces, edges or vertices alone.
// `nearest` is the pair that the tessellation finds; every pair that may be nearer in truth is
// measured too, and when one of them cannot be, there is no answer. Only boundaries count here:
// sides of which one lies in a solid of the other are no case for it. `facetted` pairs the same two
// sides on the tessellation, as `nearest` was found.
std::optional<MeasuredGap> DistanceOfFineElements(const ZORMeasureEngineSettings& settings,
                                                  const DistanceOperand& first,
                                                  const DistanceOperand& second,
                                                  const ZORElementPair& nearest,
                                                  ZORFacettedPairing& facetted);
