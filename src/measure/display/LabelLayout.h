#pragma once

#include <optional>

#include "ZORMathPoint.h"

class ZOR3DViewpoint;
class ZORRender;

// The room of one character of a label, in model units along the screen's directions.
struct CharacterCell {
  ZORMathVector up;
  ZORMathVector right;
};

// The cell at the anchor, times `scale`. None without a viewpoint, or when its sight and its up
// direction are parallel.
std::optional<CharacterCell> ComputeCharacterCell(const ZORRender& render,
                                                  const ZOR3DViewpoint* viewpoint,
                                                  const ZORMathPoint& anchor, double scale);
