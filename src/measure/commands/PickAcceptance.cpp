/*
 * Judges picked paths before they become input of a measure. ClassifyPath gives the type, name and
 * point count of what can be measured, and the predicates beside it answer on visibility, the
 * active part and exactness. The two Replace functions change the path itself: they exchange its
 * leaf for the first brother that fits.
 */
#include "PickAcceptance.h"

#include "ZORCommandHeader.h"
#include "ZORForeignElements.h"
#include "ZORFrmEditor.h"
#include "ZORGraphicPathElement.h"
#include "ZORICharacteristicAxis.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSystem.h"

namespace {

bool IsAxisLine(ZORBaseUnknown* object) {
  if (!Query<ZORIOrientation>(object) && !Query<ZORICharacteristicAxis>(object)) return false;
  return Query<ZORIMeasurableLine>(object) || object->IsA() == "ZORSolLine" ||
         object->IsA() == "ZORAxisImpl";
}

bool IsDrawingElement(ZORBaseUnknown* object) {
  return Query<IDMCurve2D>(object) || Query<IDMPoint2D>(object);
}

// The path changes only once a fitting brother is found; on false it is as it was.
bool ReplaceLeafByBrother(ZORPathElement& path, bool (*fits)(ZORBaseUnknown*)) {
  const ZORBaseUnknown* leaf = GetLeafElement(&path);
  if (!leaf) return false;
  for (const ZORBaseUnknown_var& brother : path.BrotherList()) {
    if (!fits(brother)) continue;
    path.RemoveElement(leaf);
    path.AddChildElement(brother);
    return true;
  }
  return false;
}

}  // namespace

PathClass ClassifyPath(ZORPathElement* path, ZORKelMeasureType measureType, bool onlyShown,
                       ZORMeasModeOfCalc mode) {
  // A default result means that there is no path or that the visible space is not shown;
  // NotAcceptable can also come from the filters below, before the engine is asked.
  if (!path || !IsVisibleSpaceShown()) return {};
  if (FilterNonMeasurableEntities(path, measureType) ||
      ZORKelPathUtilsIn::IsApplicativeDataInPathElement(path)) {
    return {ZORSiMeasureItemType::NotAcceptable};
  }
  ZORMeasureCalculations engine;
  engine.SetMeasureOnlyShownElementsStatus(onlyShown);
  engine.SetMeasureWithGeometryTypeStatus(
      ZORKelMeasFeatServices::GetMeasureOnGeometryTypeStatusFromPref());
  PathClass found;
  found.itemType = engine.IsAnAcceptableType(path, &found.name, &found.pointCount, mode);
  return found;
}

// No editor, or one without ZORIHideShow, counts as showing the visible space.
bool IsVisibleSpaceShown() {
  const auto* editor = Query<ZORIHideShow>(ZORFrmEditor::GetCurrentEditor());
  return !editor || editor->IsShowingVisibleSpace();
}

bool IsHiddenPick(const ZORPathElement* path, std::string_view hidingKind) {
  if (!path || path->IsEmpty()) return false;
  // The ancestors only; the leaf has its own test after the loop.
  for (int i = 0; i + 1 < path->GetSize(); ++i) {
    ZORBaseUnknown* ancestor = path->At(i);
    if (ZORKelPathUtilsIn::IsItANoShowEntity(ancestor, false) ||
        (!hidingKind.empty() && ancestor->IsAKindOf(hidingKind))) {
      // The first hiding ancestor decides. With a ZORGraphicElementIntersection in the path the
      // pick still counts as shown, and the leaf is not asked.
      return !path->SearchObject(ZORGraphicElementIntersection::ClassName());
    }
  }
  return ZORKelPathUtilsIn::IsItANoShowEntity(path->Leaf(), true);
}

bool StartsInReviewView(const ZORPathElement& path) {
  const ZORBaseUnknown* top = path.Root();
  return top && (top->IsAKindOf("ZORQEPViewModel") || top->IsAKindOf("ZORQEPVisModelObjectPrd"));
}

bool LiesInUIActivePart(const ZORPathElement& path) {
  const ZORBaseUnknown_var active = IsPartUIActivated();
  return !active || ZORKelPathUtilsIn::IsPartInPathElement(&path) == active;
}

// Goes from the leaf of the active path to its root, so the innermost product or part picks the
// header: a part inside a product gives USTHSurface. A header that is not found counts as off.
bool IsSurfaceSelectionHeaderOn() {
  const ZORPathElement_var active = ZORKelPathUtilsIn::GetUIActivePathElement();
  for (int i = active->GetSize() - 1; i >= 0; --i) {
    const bool product = active->At(i)->IsAKindOf("ASMPRODUCT");
    if (!product && !active->At(i)->IsAKindOf("MechanicalPart")) continue;
    const auto* header = Query<ZORAfrSelectionTypeHeader>(
        ZORCommandHeader::GetHeaderFromList(product ? "AsmUSTHSurface" : "USTHSurface"));
    return header && header->IsOn();
  }
  return false;
}

bool IsApproximateLeaf(ZORPathElement* path) {
  const ZORIMeasurable_var measurable = GetLeafElement(path);
  // A leaf that cannot be measured counts as approximate.
  return !measurable || measurable->GetKind() != ZORMeasurableKind::Exact;
}

bool ReplaceLeafByAxisLine(ZORPathElement& path) { return ReplaceLeafByBrother(path, IsAxisLine); }

bool ReplaceLeafByDrawingElement(ZORPathElement& path) {
  return ReplaceLeafByBrother(path, IsDrawingElement);
}

void ShowAcceptedCursor(ZORMeasurableName name, ZORMeasCursorSide side, ZORMeasCursorType plain) {
  // The plain cursor needs the first variable set and the second unset, so the second one
  // overrides.
  if (ZORGetEnv("KEL_NO_NEW_CURSOR_R11") && !ZORGetEnv("KEL_NEW_CURSOR_R11")) {
    SetCursor(plain);
  } else {
    SetCursor(name, side);
  }
}
