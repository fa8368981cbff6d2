#pragma once

#include <optional>
#include <vector>

#include "ZORShape.h"

// Nothing without shapes.
std::optional<int> HighestDimension(const std::vector<ZORPlacedShape>& shapes);

// Whether the shape counts in an inertia of that type.
bool HasInertia(const ZORShape& shape, ZORSiMeasureItemType type);

// Over the shapes that count. Nothing when none does, or when the kernel fails on one.
std::optional<ZORMeasureInertia> SumInertia(const std::vector<ZORPlacedShape>& shapes,
                                            ZORSiMeasureItemType type);

std::vector<ZORBody_var> BodiesOf(const std::vector<ZORPlacedShape>& shapes);
