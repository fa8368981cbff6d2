#pragma once

// What makes a measure's feature node unfit to be read. The readers take a value that is missing,
// or one that they do not find under its name and type, as 0 or as the origin, which would pass for
// a measured value.

#include <optional>
#include <string>

#include "ZORLightXmlElement.h"

namespace node_form {

// In words that follow the measure's name, such as "MLR_Length is missing"; none for a sound node.
std::optional<std::string> FaultOf(const ZORLightXmlElement& feature);

}  // namespace node_form
