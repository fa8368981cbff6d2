// The viewer's menu, which offers the input types that suit the element under the cursor.

#include "ZORDlgFrame.h"
#include "ZORDlgMenu.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORSiLaMeasureBetwCmd.h"

namespace {

using Type = ZORMeasInputType;

// The name identifies the menu line and is also the catalogue key of its title, unless `titleKey`
// gives another.
struct MenuItem {
  const char* name;
  const char* icon;
  Type type;
  // The name serves when this is null.
  const char* titleKey = nullptr;
};

// Several items ask for the same type: this one, the surface axis and the volume all mean
// `AnyGeometry`. They differ in title and icon, to suit the element under the cursor.
constexpr MenuItem kPoint{"PointPushButton", "I_MeasContextMenu_Point", Type::AnyGeometry};
constexpr MenuItem kArcCentre{"ArcCenterPushButton", "I_MeasContextMenu_ArcCenter",
                              Type::ArcCenter};
constexpr MenuItem kInfiniteEdge{"InfiniteEdgePushButton", "I_MeasContextMenu_Line",
                                 Type::AnyGeometryInfinite};
constexpr MenuItem kEdgeOnly{"EdgeOnlyPushButton", "I_MeasContextMenu_Curve", Type::EdgeOnly};
constexpr MenuItem kEdgeLimit{"EdgeLimitPushButton", "I_MeasContextMenu_EdgeLimit",
                              Type::Edgelimits};
constexpr MenuItem kSurfaceAxis{"CanonicSurfacePushButton", "I_MeasContextMenu_SurfaceAxis",
                                Type::AnyGeometry, "AxisSurfacePushButton"};
constexpr MenuItem kSurfaceOnly{"SurfaceOnlyPushButton", "I_MeasContextMenu_Surface",
                                Type::SurfaceOnly};
constexpr MenuItem kInfinitePlane{"InfinitePlanePushButton", "I_MeasContextMenu_Plane",
                                  Type::AnyGeometryInfinite};
constexpr MenuItem kVolume{"VolumePushButton", "I_MeasContextMenu_Volume", Type::AnyGeometry};
constexpr MenuItem kProduct{"ProductPushButton", "I_MeasContextMenu_Product", Type::ProductOnly};
constexpr MenuItem kPickPoint{"PickPointPushButton", "I_MeasContextMenu_PickPoint",
                              Type::PointOnGeometry};
constexpr MenuItem kPickAxis{"PickAxisPushButton", "I_SectionImportViewpoint", Type::PickingAxis};

std::vector<MenuItem> EdgeItems(const ZORPathElement& path, const PathClass& found) {
  std::vector<MenuItem> items;
  if (found.name == ZORMeasurableName::Circle) items.push_back(kArcCentre);
  // Leaves of these two classes are classified as edges but are offered the surface items, because
  // the path may have been picked as the axis of a surface.
  if (path.Leaf()->IsAKindOf("ZORSolLine") || path.Leaf()->IsAKindOf("ZORAxisImpl")) {
    items.insert(items.end(), {kSurfaceAxis, kSurfaceOnly});
  } else {
    items.insert(items.end(), {kInfiniteEdge, kEdgeOnly, kEdgeLimit});
  }
  return items;
}

std::vector<MenuItem> ElementItems(const ZORPathElement& path, const PathClass& found) {
  switch (found.itemType) {
    case ZORSiMeasureItemType::Point:
      return {kPoint};
    case ZORSiMeasureItemType::Edge:
      return EdgeItems(path, found);
    case ZORSiMeasureItemType::Surface:
      // The axis is tested before the plane, and a surface with neither can only be taken as it
      // is.
      if (found.HasAxis()) return {kSurfaceAxis, kSurfaceOnly};
      if (found.name == ZORMeasurableName::Plane) return {kInfinitePlane, kSurfaceOnly};
      return {kSurfaceOnly};
    case ZORSiMeasureItemType::Volume:
    case ZORSiMeasureItemType::Complex:
      return {kVolume};
    default:
      return {};
  }
}

}  // namespace

ZORSiLaMeasureBetwCmd::Side* ZORSiLaMeasureBetwCmd::PickingSide() {
  const ZORDialogState* state = GetCurrentState();
  for (Side* side : {&reference_, &target_}) {
    if (state == side->firstState || state == side->secondState) return side;
  }
  // In other states, such as coordinate entry, no side is picking and the callers do nothing.
  return nullptr;
}

ZORPathElementAgent* ZORSiLaMeasureBetwCmd::PickingAgent(const Side& side) const {
  // This holds only for a side returned by `PickingSide`: a state that is not its first is then
  // its second.
  return GetCurrentState() == side.firstState ? side.firstAgent : side.secondAgent;
}

void ZORSiLaMeasureBetwCmd::ContextMenuRequested() {
  const Side* side = PickingSide();
  auto* menu = Query<ZORDialog>(viewer_->GetContextualMenu());
  if (!side || !menu) return;
  // The separator is added even when nothing is under the cursor; the items need a path.
  menu->Add<ZORDlgSeparator>("Separator");
  ZORPathElement* path = PickingAgent(*side)->GetValue();
  if (!path) return;

  std::vector<MenuItem> items = ElementItems(*path, GetPathItemType(path));
  if (ZORKelPathUtilsIn::IsProductInPathElement(path)) items.push_back(kProduct);
  // These two items suit any element, so they appear even when the path has no measurable class. A
  // plane inside a product gets five lines: infinite plane, surface only, product, pick point and
  // pick axis.
  items.insert(items.end(), {kPickPoint, kPickAxis});
  for (const MenuItem& item : items) {
    auto* line = menu->Add<ZORDlgPushItem>(item.name);
    line->SetTitle(CatalogText(kBetweenCatalog, item.titleKey ? item.titleKey : item.name));
    line->SetIconName(item.icon);
    // The item is captured by copy, because the vector is gone by the time the user chooses a
    // line.
    AddAnalyseNotificationCB(line, ZORDlgPushItem::GetMenuIActivateNotification(),
                             [this, item](const ZOREvent&) { ContextMenuItemSelected(item.type); });
  }
}

// The second element of an intersection is taken as it is: another type would lose the
// intersection.
void ZORSiLaMeasureBetwCmd::ContextMenuItemSelected(Type type) {
  // The side is looked up again when the choice is made, instead of relying on the one found when
  // the menu opened.
  Side* side = PickingSide();
  if (!side) return;
  // The type is set before the valuation, which turns the hovered path into a pick, so that the
  // pick is read with the chosen type.
  if (GetCurrentState() == side->firstState) side->oneShotInputType = type;
  PickingAgent(*side)->SetValuation();
}
