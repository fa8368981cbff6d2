/*
 * Bundles the outputs of one edge measure, so that a caller keeps a single object: `Measure`
 * passes the fields straight to `MeasureEdge`, and each starting value stands until the engine
 * writes over it.
 */
#pragma once

#include "ZORMeasureCalculations.h"

// The outputs of `MeasureEdge`, for the engine's own callers.
struct MeasuredEdge {
  ZORMathPoint start;
  ZORMathPoint end;
  ZORMathPoint middle;
  double length = 0;
  ZORSiMeasureEdgeType type = ZORSiMeasureEdgeType::Curve;
  ZORMathPoint centre;
  double angle = 0;
  double radius = 0;
  ZORMathVectorf axis{ZORMathI};
  ZORSiCalculationType calculationType = ZORSiCalculationType::NotComputed;

  HRESULT Measure(ZORMeasureCalculations& engine, ZORPathElement* selection,
                  ZORMeasModeOfCalc mode) {
    return engine.MeasureEdge(selection, mode, start, end, middle, length, type, centre, angle,
                              radius, axis, calculationType);
  }
};
