/*
 * Checks transformations, angles, planes and lines on values that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "MathChecks.h"
#include "ZORError.h"
#include "ZORMathBox.h"
#include "ZORMathTransformation.h"

namespace {

TEST(Math, TransformationsComposeParentTimesChild) {
  const ZORMathTransformation parent(ZORMathVector(100, 0, 0));
  // The child acts first: (10, 0, 0) turns to (0, 10, 0), then moves to (100, 10, 0).
  const auto position = parent * ZORMathTransformation::Rotation(ZORMathK, ZORPI / 2);
  EXPECT_TRUE(IsNear(position * ZORMathPoint(10, 0, 0), {100, 10, 0}));
  EXPECT_TRUE((position.Inverse() * position).IsIdentity());

  const ZORMathTransformation intoAxis =
      ZORMathTransformation(ZORMathOIJK, position * ZORMathOIJK).Inverse();
  EXPECT_TRUE(IsNear(intoAxis * ZORMathPoint(100, 10, 0), {10, 0, 0}));
  // The quarter turn takes Y from 0..2 to X from -2..0, so the low corner lies at 98.
  EXPECT_TRUE(IsNear(ZORMathBox{{0, 0, 0}, {1, 2, 3}}.Transformed(position).low, {98, 0, 0}));
}

TEST(Math, AnglesKeepTheirDigitsAndTheirSense) {
  // The cosine of so small an angle rounds to 1, so an arc cosine would give 0.
  EXPECT_NEAR(ZORMathI.GetAngleTo({1, 1e-9, 0}), 1e-9, 1e-18);
  // Seen about -K, J lies three quarters of a turn on from I.
  EXPECT_NEAR(ZORMathI.AngleTo(ZORMathJ, -ZORMathK), 1.5 * ZORPI, 1e-12);
  EXPECT_TRUE(ZORMathI.IsParallel({-3, 0, 0}));
  EXPECT_EQ(ZORMathVector().Normalized(), ZORMathI);
}

TEST(Math, PlanesAndLinesRefuseWhatSpansNone) {
  const ZORMathPoint origin;
  const ZORMathPlane plane(origin, ZORMathPoint(0, 2, 0), ZORMathPoint(5, 5, 0));
  // The points' order sets the normal's side: (0, 2, 0) x (5, 5, 0) points along -Z.
  EXPECT_TRUE(IsNear(plane.GetNormal(), -ZORMathK));
  EXPECT_TRUE(IsNear(plane.EvalPoint(2, 1), {1, 2, 0}));
  EXPECT_THROW(ZORMathPlane(origin, ZORMathPoint(1, 1, 1), ZORMathPoint(2, 2, 2)), ZORError);
  EXPECT_THROW(ZORMathPlane(origin, ZORMathVector()), ZORError);
  EXPECT_THROW(ZORMathLine(origin, origin), ZORError);
}

}  // namespace
