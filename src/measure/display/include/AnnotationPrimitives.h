#pragma once

#include "ZOR3DBagRep.h"
#include "ZOR3DGeomRep.h"
#include "ZOR3DManipulator.h"
#include "ZORCustomRep.h"

// The attributes that annotations start from: solid, pickable, in the annotation colour.
ZORGraphicAttributeSet CreateDefaultGraphicAttributeSet();

// An arc that starts in the direction of `start` and sweeps the given degrees. It lies in the
// plane of the three points and runs towards `end` the short way, or the other way for a sweep
// above 180 or below 0. The fallback normal serves when the points are aligned.
ZORVar<ZOR3DArcCircleRep> BuildArcCircleRep(const ZORMathPoint& start, const ZORMathPoint& end,
                                            const ZORMathPoint& center, double sweepDegrees,
                                            const ZORMathVector& fallbackNormal, double radius);

// An arrow head of fixed size with its tip at `tip`, lying towards `second`.
ZOR3DCustomRep_var BuildArrowRep(const ZORMathPoint& tip, const ZORMathPoint& second,
                                 const ZORGraphicAttributeSet& attributes);

// The three functions below create the bag when it is null. They leave the given attributes
// unpickable and dash-dotted; given none, they start from the host's defaults.

// Adds a segment from `start` to `start` + 4 `direction`.
void AddLineSegmentRep(const ZORMathPoint& start, const ZORMathVector& direction,
                       ZORGraphicAttributeSet* attributes, ZOR3DBagRep_var& bag);
// Adds the sides of the square with the corners `center` ± 4 `u` ± 4 `v`.
void AddSquareRep(const ZORMathPoint& center, const ZORMathVector& u, const ZORMathVector& v,
                  ZORGraphicAttributeSet* attributes, ZOR3DBagRep_var& bag);
// Adds a square across the normal, and gives its two axes, which are not unit vectors.
void AddPlaneSymbolRep(const ZORMathPoint& center, const ZORMathVector& normal,
                       ZORGraphicAttributeSet* attributes, ZOR3DBagRep_var& bag, ZORMathVector& u,
                       ZORMathVector& v);

// The manipulators below are null without a father; the rep may be null.

ZOR3DManipulator_var CreateLineRotationManipulator(ZORCommand* father, ZORRep* rep,
                                                   const ZORMathPoint& position,
                                                   const ZORMathLine& line);
ZOR3DManipulator_var CreatePlaneManipulator(ZORCommand* father, ZORRep* rep,
                                            const ZORMathPoint& position,
                                            const ZORMathPlane& plane);
// Slides along the direction from `from` to `to`, or along X when they coincide.
ZOR3DManipulator_var CreateTranslationManipulator(ZORCommand* father, ZORRep* rep,
                                                  const ZORMathPoint& position,
                                                  const ZORMathPoint& from, const ZORMathPoint& to);
