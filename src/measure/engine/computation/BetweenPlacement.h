/*
 * Declares the call that turns the results measured between two selections into the geometry of
 * their annotation.
 */
#pragma once

#include "ZORMeasureComputation.h"

struct PlacedSelection {
  ZORPathElement* selection = nullptr;
  ZORMathVector angleVector;  // its leg of an exact angle; zero otherwise
};

// The results must be computed beforehand; an angle fitted anew comes back in the annotation.
ZORBetweenAnnotation PlaceBetweenAnnotation(ZORMeasureCalculations& engine,
                                            const PlacedSelection& first,
                                            const PlacedSelection& second,
                                            const ZORBetweenResults& results,
                                            ZORMeasModeOfCalc calculationMode, bool measureAgain);
