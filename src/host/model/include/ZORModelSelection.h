// Selection paths made without a viewer. Each function builds the model's reps first, so that its
// path can be measured on the tessellation too.
#pragma once

#include "ZORGraphicPathElement.h"

class ZORDocument;
class ZORModelProduct;

enum class ZORSelectionKind { Vertex, Edge, Face, Body, Part };

// The shown element of that kind that comes nearest to a point in root coordinates; of several that
// are equally near, always the same. The path carries the element's nearest point, exactly, as its
// pick. An element of a sketch counts as a vertex or an edge. Empty when there is no such element.
ZORGraphicPathElement_var SelectNearest(ZORDocument& document, ZORSelectionKind kind,
                                        const ZORMathPoint& point);

struct ZORNearestElement {
  ZORGraphicPathElement_var path;  // as `SelectNearest` gives it
  // From the point to the element, in root coordinates: 0 for a body or a part when the point
  // lies inside its solid.
  double distance = 0.0;
};
ZORNearestElement FindNearest(ZORDocument& document, ZORSelectionKind kind,
                              const ZORMathPoint& point);

// The path to a product, or to anything of a part: a feature, a BRep reference, the part itself.
// It leads through `instance`, or through the part's first instance when that is null. Empty for
// an object that the model does not show.
ZORPathElement_var PathTo(ZORBaseUnknown& object, ZORModelProduct* instance = nullptr);

// Where a path was picked; the origin for one that was not.
ZORMathPoint PickPointOf(const ZORPathElement& path);
