#include "SelectionDescription.h"

#include <utility>

#include "SelectionWords.h"
#include "ZORISiMeasureOperations.h"
#include "ZORPathElement.h"

namespace {

using ContainerTest = int (ZORISiMeasureOperations::*)();

constexpr std::pair<ContainerTest, const char*> kContainers[] = {
    {&ZORISiMeasureOperations::IsAPartBody, "PartBodyLabel"},
    {&ZORISiMeasureOperations::IsAHybridBody, "HybridBodyLabel"},
    {&ZORISiMeasureOperations::IsAGeometricalSet, "GeometricalSetLabel"},
    {&ZORISiMeasureOperations::IsAnOrderedGeometricalSet, "OrderedGeometricalSetLabel"},
    {&ZORISiMeasureOperations::IsASketch, "SketchLabel"},
    {&ZORISiMeasureOperations::IsAPart, "PartLabel"},
    {&ZORISiMeasureOperations::IsAProduct, "ProductLabel"},
};

// Empty unless the stored selection is a whole body, set, sketch, part or product.
ZORUnicodeString ContainerWord(const ZORISiMeasure_var& measure, int side) {
  ZORPathElement path;
  if (!measure || FAILED(measure->GetSelection(side, &path))) return {};
  auto* operations = Query<ZORISiMeasureOperations>(path.Leaf());
  if (operations == nullptr) return {};
  for (const auto& [isThatKind, key] : kContainers) {
    if ((operations->*isThatKind)() == 1) return BetweenText(key);
  }
  return {};
}

ZORUnicodeString Joined(const ZORUnicodeString& word, const ZORUnicodeString& joiner,
                        const ZORUnicodeString& name) {
  return name.empty() ? word : word + joiner + name;
}

}  // namespace

ZORUnicodeString DescribeBetweenSelection(const ZORISiMeasure_var& measure, int side,
                                          const ZORBetweenPanelResults::Selection& selection) {
  const ZORUnicodeString& name = selection.name;
  const ZORUnicodeString container = ContainerWord(measure, side);
  if (!container.empty()) return Joined(container, BetweenText("InLabel"), name);
  switch (selection.itemType) {
    case ZORSiMeasureItemType::Point:
      return Joined(BetweenText("PointLabel"), BetweenText("OnLabel"), name);
    case ZORSiMeasureItemType::Edge:
      return Joined(BetweenEdgeWord(selection.edgeType), BetweenText("OnLabel"), name);
    case ZORSiMeasureItemType::Surface:
      return Joined(BetweenSurfaceWord(selection.surfaceType), BetweenText("InLabel"), name);
    case ZORSiMeasureItemType::Volume:
    case ZORSiMeasureItemType::Complex:
      return name.empty() ? BetweenText("VolumeLabel") : name;
    default:
      return {};
  }
}

ZORUnicodeString DescribeItemPoint(const ZORUnicodeString& name) {
  return Joined(ItemText("PointLabel"), ItemText("OnLabel"), name);
}

ZORUnicodeString DescribeItemEdge(ZORSiMeasureEdgeType type, const ZORUnicodeString& name) {
  return Joined(ItemText(EdgeWordKey(type)), ItemText("InLabel"), name);
}

ZORUnicodeString DescribeItemSurface(ZORSiMeasureSurfaceType type, const ZORUnicodeString& name) {
  return Joined(ItemText(SurfaceWordKey(type)), ItemText("InLabel"), name);
}

ZORUnicodeString DescribeItemVolume(const ZORUnicodeString& leafName,
                                    const ZORUnicodeString& name) {
  if (leafName.empty() || leafName == name) return name;
  return Joined(leafName, ItemText("InLabel"), name);
}
