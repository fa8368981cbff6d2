#pragma once

#include "ZORMathPoint.h"

// Whether the segments a0-a1 and b0-b1 come within the squared distance `threshold`; never when one
// has no length. Unless `testOnly`, a yes also gives the closest point of each, and their squared
// distance in `threshold`.
bool ClosestPointsOfSegments(bool testOnly, const ZORMathPoint& a0, const ZORMathPoint& a1,
                             const ZORMathPoint& b0, const ZORMathPoint& b1, ZORMathPointf& onFirst,
                             ZORMathPointf& onSecond, double& threshold);
