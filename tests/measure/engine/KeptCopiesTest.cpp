/*
 * Counts how often KeptCopies::Of has to call the function that makes a copy. While a KeptCopies
 * object lives, the same cells, position and variant give the same body back; a change in one of
 * the three makes another. An inner object starts empty, and the copies of the outer one are found
 * again when it ends.
 */
#include <gtest/gtest.h>

#include "KeptCopies.h"
#include "ZORShapeMakers.h"

namespace {

TEST(KeptCopies, MakesOneCopyOfTheSameCellsAtTheSamePlaceWhileAScopeLives) {
  const shapes::Body box = shapes::Box({0, 0, 0}, {1, 2, 3});
  const ZORListPtrZORCell face{box->GetCell(ZORCell::kFace, 0)};
  const ZORListPtrZORCell otherFace{box->GetCell(ZORCell::kFace, 1)};
  const ZORMathTransformation shift(ZORMathVector(5, 0, 0));
  int made = 0;
  const auto make = [&] {
    ++made;
    return ZORBody::FromCells(face);
  };
  // The body made is the same for both faces; just the key differs, and the count tells hits from
  // misses.
  const auto copyOf = [&](const ZORListPtrZORCell& cells, const ZORMathTransformation& position,
                          std::uint64_t variant) {
    return KeptCopies::Of(cells, position, variant, make);
  };

  copyOf(face, shift, 0);
  copyOf(face, shift, 0);
  EXPECT_EQ(made, 2) << "without a scope";
  {
    const KeptCopies scope;
    const ZORBody_var kept = copyOf(face, shift, 0);
    EXPECT_EQ(copyOf(face, shift, 0), kept);
    EXPECT_EQ(made, 3);
    // A zero of the other sign moves the points that it multiplies into zeros of that sign.
    copyOf(face, ZORMathTransformation(ZORMathVector(5, -0.0, 0)), 0);
    copyOf(otherFace, shift, 0);
    copyOf(face, shift, 1);
    EXPECT_EQ(made, 6);
    {
      const KeptCopies inner;
      EXPECT_NE(copyOf(face, shift, 0), kept);
      EXPECT_EQ(made, 7);
    }
    EXPECT_EQ(copyOf(face, shift, 0), kept) << "after an inner scope";
    EXPECT_EQ(made, 7);
    // Nothing is kept of a copy that failed.
    KeptCopies::Of(face, {}, 0, [&] {
      ++made;
      return ZORBody_var();
    });
    copyOf(face, {}, 0);
    EXPECT_EQ(made, 9);
  }
  copyOf(face, shift, 0);
  EXPECT_EQ(made, 10) << "after the scope";
}

}  // namespace
