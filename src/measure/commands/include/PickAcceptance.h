#pragma once

// The tests and adjustments that the commands apply to a picked path.

#include <string_view>

#include "ZORCursor.h"
#include "ZORMeasureEnums.h"
#include "ZORPathElement.h"

// The item type of no path at all, and of any path while the editor shows its hidden elements.
inline constexpr auto kNoItemType = static_cast<ZORSiMeasureItemType>(6);

struct PathClass {
  ZORSiMeasureItemType itemType = kNoItemType;
  ZORMeasurableName name = ZORMeasurableName::Unknown;
  // How many loose points the tessellation shows, where that decided the type.
  int pointCount = 0;

  bool IsMeasurable() const {
    return itemType != ZORSiMeasureItemType::NotAcceptable && itemType != kNoItemType;
  }
  bool HasAxis() const {
    return name == ZORMeasurableName::Cylinder || name == ZORMeasurableName::Cone;
  }
};

PathClass ClassifyPath(ZORPathElement* path, ZORKelMeasureType measureType, bool onlyShown,
                       ZORMeasModeOfCalc mode);

// False while the current editor shows its hidden elements instead of the visible ones.
bool IsVisibleSpaceShown();

// Whether the path leads to something hidden. A path that was really picked is taken to be shown,
// whatever its ancestors say. Ancestors of the kind `hidingKind` count as hidden.
bool IsHiddenPick(const ZORPathElement* path, std::string_view hidingKind = {});
// Whether the path starts in the view model of an assembly review.
bool StartsInReviewView(const ZORPathElement& path);
// True unless a part is UI-active and the path does not lead through it.
bool LiesInUIActivePart(const ZORPathElement& path);
// Whether the host's switch has the user select surfaces, in the UI-active part or product.
bool IsSurfaceSelectionHeaderOn();
// True for a null path, and for a leaf without exact geometry.
bool IsApproximateLeaf(ZORPathElement* path);

// Each puts a brother of the leaf in its place, and tells whether there was one: the axis line of a
// surface, or the curve or point of a drawing.
bool ReplaceLeafByAxisLine(ZORPathElement& path);
bool ReplaceLeafByDrawingElement(ZORPathElement& path);

// The cursor over an accepted element: it shows the element's kind, unless a switch asks for the
// plain cursors.
void ShowAcceptedCursor(ZORMeasurableName name, ZORMeasCursorSide side, ZORMeasCursorType plain);
