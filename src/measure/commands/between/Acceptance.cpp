// Which picks the between command takes.

#include "TemporaryElements.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSiLaMeasureBetwCmd.h"

namespace {

using Type = ZORMeasInputType;

// The axis line is tried first, and the drawing element is the fallback when there is no axis to
// put in its place. Where the surface itself is wanted, the axis is not tried, as it would replace
// the surface.
void AdjustPickedLeaf(ZORPathElement& path, Type type) {
  const bool keepsSurface = type == Type::SurfaceOnly || IsSurfaceSelectionHeaderOn();
  if (keepsSurface || !ReplaceLeafByAxisLine(path)) ReplaceLeafByDrawingElement(path);
}

bool EndsAtProductOrPart(const ZORPathElement& path) {
  const ZORBaseUnknown* leaf = path.Leaf();
  return leaf && (leaf->IsAKindOf("ASMPRODUCT") || leaf->IsAKindOf("MechanicalPart"));
}

bool IsExactlyMeasurable(ZORPathElement& path, Type type) {
  // These three input types compute their geometry from the pick, so they do not count as exact
  // even on an exact element.
  const bool constructed =
      type == Type::PickingAxis || type == Type::Intersection || type == Type::Coordinate;
  return !constructed && !IsApproximateLeaf(&path);
}

// A cylinder or a cone shows as the line that will be measured.
ZORMeasurableName NameForCursor(ZORPathElement& path, const PathClass& found, Type type) {
  // Without an axis the element shows under its own name. A cylinder shows as a line for
  // `AnyGeometry` but under its own name for `SurfaceOnly`, and a tabulated cylinder keeps its
  // name unless only edges are asked for.
  if (!found.HasAxis()) return found.name;
  if (type == Type::EdgeOnly) return ZORMeasurableName::Line;
  const bool anyElement = type == Type::AnyGeometry || type == Type::AnyGeometryInfinite ||
                          type == Type::PointOnGeometry || type == Type::Intersection;
  const ZORBaseUnknown* leaf = GetLeafElement(&path);
  const bool tabulated = leaf && leaf->IsAKindOf("ZORTabulatedCylinder");
  return anyElement && !tabulated ? ZORMeasurableName::Line : found.name;
}

}  // namespace

PathClass ZORSiLaMeasureBetwCmd::GetPathItemType(ZORPathElement* path) const {
  // The class depends on the panel's mode of calculation, so the same path can be classified
  // differently after the mode changes.
  return ClassifyPath(path, ZORKelMeasureType::Between, onlyShown_, panel_->GetModeOfCalc());
}

// The agent keeps the path as it was hovered, for a choice from the menu to read it otherwise.
ZORPathElement_var ZORSiLaMeasureBetwCmd::TakeElement(const ZORPathElementAgent& agent, Type type,
                                                      TempRep* preview) const {
  ZORPathElement_var element = BuildSelectionPreview(agent.GetValue(), onlyShown_, preview, type);
  // The leaf is adjusted before the product and part checks, which therefore work on the path as
  // it will be measured.
  AdjustPickedLeaf(*element, type);
  if (type == Type::ProductOnly) ZORKelPathUtilsIn::CheckProductPathElement(element);
  if (type == Type::PartOnly) ZORKelPathUtilsIn::CheckPartPathElement(element);
  return element;
}

bool ZORSiLaMeasureBetwCmd::IsPathAcceptable(ZORPathElement& path, const Side& side) const {
  if (onlyShown_ && IsHiddenPick(&path, EndsAtProductOrPart(path) ? "WQTPlane" : "")) return false;
  // While a measure is edited, picks are limited to the UI-active part.
  if (StartsInReviewView(path) || (editing_ && !LiesInUIActivePart(path))) return false;
  const Type type = AwaitedInputType(side);
  // The exact mode can refuse a pick from its type and leaf alone, before the path is classified.
  if (panel_->GetModeOfCalc() == ZORMeasModeOfCalc::ExactOnly && !IsExactlyMeasurable(path, type)) {
    return false;
  }
  const PathClass found = GetPathItemType(&path);
  if (!found.IsMeasurable() || !FitsInputType(path, found, type)) return false;
  // Accepting has a side effect: the cursor changes to show what will be measured. This comes
  // after the last test, so a refused path does not change the cursor here.
  ShowAcceptedCursor(NameForCursor(path, found, type), side.cursorSide, side.cursor);
  return true;
}

// The caller has already established that the path is measurable; this only matches it with the
// awaited type.
bool ZORSiLaMeasureBetwCmd::FitsInputType(ZORPathElement& path, const PathClass& found,
                                          Type type) const {
  const bool isEdge = found.itemType == ZORSiMeasureItemType::Edge;
  switch (type) {
    case Type::AnyGeometry:
    case Type::AnyGeometryInfinite:
    case Type::PickingAxis:
    case Type::Intersection:
      return true;
    case Type::PointOnGeometry:
      return Query<ZORGraphicPathElement>(&path) != nullptr;
    case Type::PointOnly:
      return found.itemType == ZORSiMeasureItemType::Point;
    case Type::EdgeOnly:
      // A surface with an axis passes as an edge, because its axis is what gets measured.
      return isEdge || found.HasAxis();
    case Type::SurfaceOnly:
      return found.itemType == ZORSiMeasureItemType::Surface;
    case Type::ProductOnly:
      return ZORKelPathUtilsIn::IsProductInPathElement(&path);
    case Type::PartOnly:
      return ZORKelPathUtilsIn::IsPartInPathElement(&path) != nullptr;
    case Type::Edgelimits:
    case Type::ArcCenter:
      // Being an edge is not enough: the limit or centre must also be found in the current mode of
      // calculation. A straight edge with no centre, for instance, has nothing to offer for
      // `ArcCenter`.
      return isEdge && FindSelectionPoint(&path, type, panel_->GetModeOfCalc());
    default:
      // `Coordinate` ends up here, since a typed point takes no element from the viewer.
      return false;
  }
}

bool ZORSiLaMeasureBetwCmd::CheckFirstPick(Side& side) {
  // The test runs on the adjusted element and not on the hovered path, so what is accepted is what
  // will be measured. After a refusal the agent is reset to be ready for another pick.
  if (!IsPathAcceptable(*TakeElement(*side.firstAgent, AwaitedInputType(side)), side)) {
    side.firstAgent->InitializeAcquisition();
    return false;
  }
  // An accepted reference begins a measure, and from then on the choice of shown elements is
  // locked. The target leaves it alone.
  if (IsReference(side)) panel_->DisableShownElements();
  return true;
}

bool ZORSiLaMeasureBetwCmd::CheckSecondPick(Side& side) {
  // The second element is read as an intersection whatever the side's own input type is, and it is
  // good only if it meets the first one.
  if (FindIntersection(side, TakeElement(*side.secondAgent, Type::Intersection))) return true;
  side.secondAgent->InitializeAcquisition();
  return false;
}

std::optional<ZORMathPoint> ZORSiLaMeasureBetwCmd::FindIntersection(const Side& side,
                                                                    ZORPathElement* second) {
  ZORMathPoint point;
  auto calculation = ZORSiCalculationType::NotComputed;
  // The calculation type is required by the call but not used; success alone decides.
  if (FAILED(GetIntersectionPointNearPick(side.selection.path, second, point, calculation))) {
    return std::nullopt;
  }
  return point;
}

std::optional<ZORMathLine> ZORSiLaMeasureBetwCmd::CaptureSurfaceAxis(ZORPathElement* path,
                                                                     Type type) {
  // Only these types let a surface stand for its axis. For the others the surface or a point on it
  // is wanted.
  if (type != Type::AnyGeometry && type != Type::AnyGeometryInfinite && type != Type::EdgeOnly) {
    return std::nullopt;
  }
  const ZORIMeasurableInContext_var surface = GetLeafMeasurable(path);
  // The axis is captured only for surfaces measured approximately; an exact one gives no result
  // here.
  if (!surface || surface->GetKind() != ZORMeasurableKind::Approximate) return std::nullopt;
  const std::string_view kind = surface->GetContextInterfaceName();
  if (kind != ZORIMeasurableCone::ClassName() && kind != ZORIMeasurableCylinder::ClassName()) {
    return std::nullopt;
  }
  const auto point = surface->GetPoint();
  const auto direction = surface->GetAxis();
  // A line needs both parts, so one missing value means no axis.
  if (!point || !direction) return std::nullopt;
  return ZORMathLine(*point, *direction);
}
