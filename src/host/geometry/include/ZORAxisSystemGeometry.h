#pragma once

#include <optional>

#include "ZORBody.h"
#include "ZORGeoFactory.h"

// The body of an axis system, drawn `size` millimetres large. Vertex 0 is its origin, edges 0 to 2
// are its X, Y and Z axes, faces 0 to 2 the planes normal to them.
ZORBody_var ZORCreateAxisSystemBody(const ZORMathAxis& axis, double size);

// For a cell of such a body, the origin of its axis system.
std::optional<ZORMathPoint> IsElementFromAxisSystem(const ZORCell& cell);

// What such a cell stands for: its point, its infinite line or its infinite plane.
ZORBody_var GetInfiniteBodyFromAxisSystemElement(const ZORCell& cell);
