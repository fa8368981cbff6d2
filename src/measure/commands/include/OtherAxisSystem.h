#pragma once

#include <optional>

#include "ZORMathTransformation.h"
#include "ZORPathElement.h"

// The axis system in which the user wants to read results instead of the absolute one.
struct OtherAxisSystem {
  // Null until one is chosen; it stays while the choice is switched off.
  ZORPathElement_var path;
  bool inForce = false;
  // Where it stood when a stored measure was measured in it: the measure's values are shown there
  // until it is measured again.
  std::optional<ZORMathAxis> asMeasured;

  // As a measure stores it.
  int GlobalAxisMode() const;
  // From its coordinates to absolute ones, whether it is in force or not; none without an axis.
  std::optional<ZORMathTransformation> Placement() const;
  // From absolute coordinates to those in force.
  ZORMathTransformation FromAbsolute() const;
};
