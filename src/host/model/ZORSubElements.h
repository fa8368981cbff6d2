// The linkable parts of a shaped feature.
#pragma once

#include <string>

#include "ZORShapedFeature.h"

// The BRep reference to a cell of the feature's present shape. It answers the specialised
// measurable interface that fits the cell.
ZORILinkableObject_var MakeBRepReference(ZORShapedFeature& owner, std::string name,
                                         const ZORCellIndex& cell);

// The axis of a cylindrical face; empty for any other.
ZORILinkableObject_var MakeFaceAxis(ZORShapedFeature& owner, std::string name, int faceIndex);
