#pragma once

#include "ZOR3DBodyRep.h"
#include "ZORShape.h"

// A new rep with one child for each face, edge and vertex of the shape.
ZORVar<ZOR3DBodyRep> MakeShapeRep(const ZORShape& shape,
                                  const ZORColor& color = ZOR3DBodyRep::kDefaultColor);
