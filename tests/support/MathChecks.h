/*
 * Lets a test compare points or vectors by their distance and prints both when they lie too far
 * apart.
 */
#pragma once

#include <gtest/gtest.h>

#include "ZORMathPoint.h"

// For points and vectors: `EXPECT_TRUE(IsNear(centre, {5, 10, 15}))`.
template <class Triple>
testing::AssertionResult IsNear(const Triple& actual, const std::type_identity_t<Triple>& expected,
                                double tolerance = 1e-6) {
  // A distance that is NaN fails, since comparisons with NaN are false.
  if ((actual - expected).Norm() <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}
