#pragma once

// The annotations of the 2D command. None can be picked. Where its points are too close to give
// one, an annotation is a single star.

#include "ZOR2DReps.h"

// A line with an arrow head at each end.
ZOR2DBagRep_var Build2DDistanceRep(const ZORMathPoint2D& a, const ZORMathPoint2D& b,
                                   ZORColorIndex color);
// The two legs, and an arc across the smaller sector, half-way along the shorter leg.
ZOR2DBagRep_var Build2DAngleRep(const ZORMathPoint2D& a, const ZORMathPoint2D& vertex,
                                const ZORMathPoint2D& b, ZORColorIndex color);
// The arc from `a` through `middle` to `b`, and its radius to `middle`.
ZOR2DBagRep_var Build2DArcRep(const ZORMathPoint2D& a, const ZORMathPoint2D& middle,
                              const ZORMathPoint2D& b, const ZORMathPoint2D& centre,
                              ZORColorIndex color);

// Across the smaller sector between the directions from the centre to `a` and to `b`. The radius is
// that share of the distance to the nearer one.
ZOR2DRep_var Build2DArcBetweenDirectionsRep(const ZORMathPoint2D& a, const ZORMathPoint2D& b,
                                            const ZORMathPoint2D& centre, double radiusFactor);
// An arrow head with its tip at `tip`, lying towards the other point.
ZOR2DRep_var Build2DArrowReps(const ZORMathPoint2D& tip, const ZORMathPoint2D& towards,
                              const ZORGraphicAttributeSet& attributes);
