#pragma once

#include <cstddef>
#include <vector>

#include "ZORMathTransformation.h"
#include "ZORPathElement.h"

// How each selection of a measure has moved since the last build.
//
// Picked points and the side from which an angle is seen are stored in absolute coordinates, and
// they decide what is measured: which end of an edge, which of the angles between two lines. Unless
// they move along, moving a product changes that choice, and with it the value.
class SelectionMotions {
 public:
  // A selection in an instance that the last build did not use counts as unmoved.
  SelectionMotions(ZORBaseUnknown* measure, const std::vector<ZORPathElement_var>& selections);

  // Notes on the measure where its selections stand now.
  static void RecordPositions(ZORBaseUnknown* measure);

  // Where a point on the selection at `index`, from 0, is now.
  ZORMathPoint Carry(std::size_t index, const ZORMathPoint& point) const;
  // The mean of what the motions make of a direction.
  ZORMathVector Turn(const ZORMathVector& direction) const;

 private:
  std::vector<ZORMathTransformation> motions_;
};
