#pragma once

#include <optional>

#include "ZORISiMeasureOperations.h"

// One of two elements of which one lies inside a solid of the other.
struct NestedElement {
  ZORBaseUnknown* element;
  ZORMathTransformation position;
  ZORRealisedItemType type;
};

// The point that stands for the inner element, in the coordinates of the root: a point itself, the
// middle of an edge, the centre of gravity of a face or of the smaller of two volumes (the first
// when they are equal). None when the engine cannot measure it exactly.
std::optional<ZORMathPoint> InnerPoint(const NestedElement& first, const NestedElement& second);
