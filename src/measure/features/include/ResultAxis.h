#pragma once

#include <optional>

#include "ZORMathTransformation.h"

class ZORBaseUnknown;

// The place of the axis system in which a measure gives its coordinates, as it stood when the
// measure was last measured. Until it is measured again, a measure shows the values that it stores
// in that place, and not in the place to which the axis system has moved since.
namespace result_axis {

// Notes where the measure's axis system stands now; nothing for absolute coordinates.
void RecordPlacement(ZORBaseUnknown* measure);

// None for absolute coordinates. A measure stored before its place was noted gives the axis
// system's present place.
std::optional<ZORMathAxis> PlacementAsMeasured(ZORBaseUnknown* measure);

}  // namespace result_axis
