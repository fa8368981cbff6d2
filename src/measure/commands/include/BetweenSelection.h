#pragma once

#include <optional>

#include "TemporaryReps.h"
#include "ZORMeasureEnums.h"
#include "ZORPathElement.h"

// What the user gave for one side of a measure between. Points are in the scene's coordinates.
struct BetweenSelection {
  // How the element is to be measured.
  struct Reading {
    ZORMeasInputType type;
    ZORMeasSelectionMode mode;
  };

  // The picked element, or the line that stands for an axis; null for a point that was worked out.
  ZORPathElement_var path;
  // A point that is measured in place of `path`.
  ZORPathElement_var standIn;
  ZORMathPoint pickPoint;
  ZORExtent extent = ZORExtent::Finite;
  // Of a surface's axis, or of a line of sight.
  std::optional<ZORMathVector> axisDirection;
  // For the symbols of infinite elements; the second is that of an intersection.
  ElementAxis firstElement;
  ElementAxis secondElement;
  // Set where the panel has no say: for a choice from the menu, and for a stored selection.
  std::optional<Reading> reading;
  bool stored = false;
  // Whether the path leads through a mere picture of geometry.
  bool inGraphicRep = false;

  ZORPathElement* Measured() const { return standIn ? standIn : path; }
  bool IsHeld() const { return Measured() != nullptr; }

  static BetweenSelection OfPoint(const ZORMathPoint& point);
  // Puts the infinite line through the point in place of the path.
  void BecomeAxis(const ZORMathPoint& point, const ZORMathVector& direction);
};
