#pragma once

#include <optional>

#include "ZORMathPoint.h"

class ZORRepPath;

struct ZORMaximumGap {
  double distance = 0;
  ZORMathPoint point1;
  ZORMathPoint point2;
};

class ZORSiInDistanceMaxServices {
 public:
  // The point of `second` that is farthest from `first`, with its nearest point on `first`: the
  // point itself where it lies in a solid of `first`. Hidden reps count. Nothing when a path shows
  // nothing.
  static std::optional<ZORMaximumGap> DistanceMax(const ZORRepPath& first,
                                                  const ZORRepPath& second);
};
