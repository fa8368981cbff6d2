// Selections as the command line and scripts write them: `KIND@X,Y,Z[:HOW]`, `product=NAME/NAME`
// and `product`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ZORMeasureEnums.h"
#include "ZORModelSelection.h"

// What the element counts as.
struct SelectionHow {
  ZORMeasSelectionMode mode = ZORMeasSelectionMode::AnyGeometry;
  ZORExtent extent = ZORExtent::Finite;
};

struct Selection {
  std::string text;                      // as it was written
  std::optional<ZORSelectionKind> kind;  // none for a product
  ZORMathPoint point;
  std::string productPath;  // empty for the root
  std::optional<SelectionHow> how;
};

// A selection's point may lie this far from its element, as a part of the model's size (the
// diagonal of its box): about as far as a click lands from what it hits in a view of the whole.
inline constexpr double kPickToleranceRatio = 0.02;  // `torrimex --help` gives it in words
// The least of it, in millimetres, for a model of no size.
inline constexpr double kLeastPickTolerance = 1e-3;

// "X,Y,Z"; nothing unless those are three finite numbers.
std::optional<ZORMathPoint> ParsePoint(std::string_view text);

// These throw a `Refusal` for bad input.

Selection ParseSelection(std::string_view text);
// By its path below the root.
ZORModelProduct& FindInstance(const ZORDocument& document, std::string_view path);
// In millimetres.
double PickTolerance(ZORDocument& document);
// The path carries its pick (see `PickPointOf`), unless it leads to a product. A point farther
// than the pick tolerance from every element of its kind is refused.
ZORPathElement_var ResolveSelection(ZORDocument& document, const Selection& selection);
