/*
 * Moves a box and returns the axis-aligned box around the result; an empty box comes back
 * unchanged.
 */
#include "ZORMathBox.h"

#include "ZORMathTransformation.h"

ZORMathBox ZORMathBox::Transformed(const ZORMathTransformation& move) const {
  if (IsEmpty()) return *this;
  const ZORMathVector half = (high - low) / 2.0;
  ZORMathVector reach;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Absolute values give the farthest corner: half sizes (1, 2, 0) turned 90° about z reach
      // (2, 1, 0).
      reach[row] += std::abs(move.GetMatrix()(row, column)) * half[column];
    }
  }
  const ZORMathPoint centre = move * Centre();
  return {centre - reach, centre + reach};
}
