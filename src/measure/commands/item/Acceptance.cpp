// Which picks the item command takes.

#include "TemporaryElements.h"
#include "ZORDocument.h"
#include "ZORGraphicPathElement.h"
#include "ZORIProduct.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSiLaMeasureEdgeCmd.h"
#include "ZORSystem.h"
#include "ZORVisManager.h"

namespace {

using InputType = ZORMeasItemInputType;
using ItemType = ZORSiMeasureItemType;
using Name = ZORMeasurableName;

// An active object without a document counts as neither, so `IsPathAcceptable` then still runs the
// product check.
bool IsAnalysisOrProcessActive() {
  const ZORDocument* document = GetDocumentOf(ZORMeasureDocumentUtils::GetUIActivatedObject());
  return document &&
         (document->GetType() == kAnalysisDocumentType || document->GetType() == "ZORProcess");
}

// The lowest product must be loaded, or at least be there as a picture.
bool IsProductPickAllowed(const ZORPathElement& path) {
  // The walk goes from the leaf upwards, so the first product met is the lowest one, and it alone
  // decides. Products higher in the path are not looked at.
  for (int i = path.GetSize() - 1; i >= 0; --i) {
    if (auto* product = Query<ZORIProduct>(path.At(i))) {
      return product->GetReferenceProduct() ||
             ZORPrdWorkModeServices::CurrentWorkMode(*product) == "VisuMode";
    }
  }
  // A path without a product passes, since there is nothing that would have to be loaded.
  return true;
}

// `ProductOnly` asks the path itself and ignores the class found. `AngleThreePoints` also takes
// circles, whatever item type they were given. An input type without a case of its own refuses the
// pick.
bool FitsInputType(const ZORPathElement& path, const PathClass& found, InputType type) {
  switch (type) {
    case InputType::AnyGeometry:
    case InputType::Thickness:
      return true;
    case InputType::PointOnly:
      return found.itemType == ItemType::Point;
    case InputType::EdgeOnly:
      return found.itemType == ItemType::Edge;
    case InputType::SurfaceOnly:
      return found.itemType == ItemType::Surface;
    case InputType::ProductOnly:
      return ZORKelPathUtilsIn::IsProductInPathElement(&path);
    case InputType::AngleThreePoints:
      return found.itemType == ItemType::Point || found.name == Name::Circle;
    default:
      return false;
  }
}

// An approximate measure does not tell the kinds of surfaces apart.
Name NameForCursor(ZORPathElement& path, const PathClass& found, ZORMeasModeOfCalc mode) {
  // For example, a plane in `ApproximateOnly` mode gets the `Surface` cursor when its leaf is not
  // an approximate one, but keeps the `Plane` cursor when it is. In the other modes the name found
  // stands.
  const bool canonical = found.HasAxis() || found.name == Name::Sphere || found.name == Name::Plane;
  const bool facetted = mode == ZORMeasModeOfCalc::ApproximateOnly && !IsApproximateLeaf(&path);
  return canonical && facetted ? Name::Surface : found.name;
}

// Points are left out, so a Control pick on one passes `DecideMultiAction` without being added to
// the list or taken out of it.
bool AddsUp(ItemType type) {
  return type == ItemType::Edge || type == ItemType::Surface || type == ItemType::Volume;
}

}  // namespace

PathClass ZORSiLaMeasureEdgeCmd::GetPathItemType(ZORPathElement* path) const {
  PathClass found =
      ClassifyPath(path, ZORKelMeasureType::Item, onlyShown_, panel_->GetModeOfCalc());
  // A pick of several points at once is no single point to measure. With the type changed,
  // `PointOnly` refuses it too.
  if (found.itemType == ItemType::Point && found.pointCount > 1) {
    found.itemType = ItemType::NotAcceptable;
  }
  return found;
}

bool ZORSiLaMeasureEdgeCmd::IsPathAcceptable(ZORPathElement& path) const {
  if (onlyShown_ && IsHiddenPick(&path)) return false;
  if (!IsAnalysisOrProcessActive() && !IsProductPickAllowed(path)) return false;
  // While a measure is edited, picks must lie in the UI-active part; a new measure has no such
  // limit.
  if (StartsInReviewView(path) || (editing_ && !LiesInUIActivePart(path))) return false;
  const InputType type = panel_->GetInputType();
  // This cuts the path itself, which is why it is taken by non-const reference. It must come
  // before `GetPathItemType`, so that the product is classified and not the face or edge under the
  // mouse.
  if (type == InputType::ProductOnly) ZORKelPathUtilsIn::CheckProductPathElement(&path);
  const ZORMeasModeOfCalc mode = panel_->GetModeOfCalc();
  if (mode == ZORMeasModeOfCalc::ExactOnly && IsApproximateLeaf(&path)) return false;
  const PathClass found = GetPathItemType(&path);
  if (!found.IsMeasurable() || !FitsInputType(path, found, type)) return false;
  // An angle pick keeps the cursor for the first, second or third point, which
  // `AnglePointPreselected` sets before it reads the pick.
  if (type != InputType::AngleThreePoints) {
    ShowAcceptedCursor(NameForCursor(path, found, mode), ZORMeasCursorSide::Item,
                       ZORMeasCursorType::Standard);
  }
  return true;
}

ZORSiLaMeasureEdgeCmd::Pick ZORSiLaMeasureEdgeCmd::TakeElement() const {
  // The leaf is replaced in the agent's own value, so the element and its preview are both built
  // from the drawing element.
  ReplaceLeafByDrawingElement(*edgeAgent_->GetValue());
  TempRep preview;
  const ZORPathElement_var element =
      BuildSelectionPreview(edgeAgent_->GetValue(), onlyShown_, &preview);
  return {element, preview.Get()};
}

// The element is compared with the listed ones as it is measured, so after its cut to a product.
std::optional<ZORSiLaMeasureEdgeCmd::Pick> ZORSiLaMeasureEdgeCmd::ReadItemPick() const {
  // Hovering and clicking both read the pick here, so what lights up is what a click would take.
  // An empty result means refused. The order counts: `DecideMultiAction` compares the path that
  // `IsPathAcceptable` may have cut.
  Pick pick = TakeElement();
  if (!IsPathAcceptable(*pick.element) || !DecideMultiAction(pick)) return std::nullopt;
  if (ItemMode() != ZORMeasureItemMode::Thickness) return pick;
  if (!LocateOnWall(pick)) return std::nullopt;
  const ZORBaseUnknown* leaf = pick.element->Leaf();
  // The clone must be made before the leaf is removed: the element without the leaf is measured,
  // while the clone with it is what `ShowSelection` highlights.
  if (ZORGetEnv("QEP_MS_CLD") && leaf->IsAKindOf("ZORCldPolygonBRY")) {
    pick.polygon = pick.element->Clone();
    pick.element->RemoveElement(leaf);
  }
  return pick;
}

std::optional<ZORSiLaMeasureEdgeCmd::Pick> ZORSiLaMeasureEdgeCmd::ReadAnglePick(
    std::size_t index) const {
  const Pick pick{TakeElement().element};
  // The third pick, index 2, is compared with elements 0 and 1, so no point serves twice. The
  // first is compared with nothing, because the list then still holds the previous selection.
  for (std::size_t earlier = 0; earlier < index; ++earlier) {
    if (ComparePathElements(pick.element, selection_.elements[earlier]) != 0) return std::nullopt;
  }
  return IsPathAcceptable(*pick.element) ? std::optional(pick) : std::nullopt;
}

// The pick is the element's own: the viewer's is another when the element comes from the tree or
// from the selection.
bool ZORSiLaMeasureEdgeCmd::LocateOnWall(Pick& pick) const {
  const ItemType type = GetPathItemType(pick.element).itemType;
  if (type == ItemType::Point || type == ItemType::Edge) {
    // These have no normal. The mouse means the face beside them, which may be another body's.
    const auto face = viewer_ ? viewer_->PickFaceAtMouse() : std::nullopt;
    if (!face) return false;
    // The whole pick is replaced, its preview included. The face can be another body's, so it has
    // to pass `IsPathAcceptable` on its own account.
    pick = {BuildSelectionPreview(ZORVisManager::GetVisManager().DecodePick(*face), onlyShown_)};
    if (!pick.element || !IsPathAcceptable(*pick.element)) return false;
  }
  const ZORVar<ZORGraphicElementIntersection> met =
      pick.element->SearchObject(ZORGraphicElementIntersection::ClassName());
  // Without an intersection there is neither a point nor a normal to measure the thickness from,
  // so the pick is refused.
  if (!met) return false;
  pick.point = met->GetPoint();
  pick.normal = met->GetNormal();
  return true;
}

bool ZORSiLaMeasureEdgeCmd::DecideMultiAction(Pick& pick) const {
  const std::vector<ZORPathElement_var>& listed = selection_.elements;
  if (edgeAgent_->GetModifier() != ZORModifier::Control || listed.empty()) return true;
  const ItemType type = GetPathItemType(pick.element).itemType;
  if (!AddsUp(type)) return true;
  // A list holds one item type only: with edges listed, a Control pick on a surface is refused and
  // does not start a new selection.
  if (type != selection_.itemType || ItemMode() != ZORMeasureItemMode::ByItemType) return false;

  // With edges A, B and C listed, a Control pick on B finds index 1 and becomes `Remove` with
  // `removeIndex` 1; a pick on D finds none and becomes `Add`. The 0 stored for an `Add` is not
  // read.
  auto index = ZORKelPathUtilsIn::ObjLeafIsMemberOfTabPathElem(pick.element, listed);
  if (!index) index = ZORKelPathUtilsIn::ObjVisuLeafIsMemberOfTabPathElem(pick.element, listed);
  pick.action = index ? MultiAction::Remove : MultiAction::Add;
  pick.removeIndex = index.value_or(0);
  // The last element listed cannot be taken out, since that would leave nothing to measure.
  return !index || listed.size() > 1;
}
