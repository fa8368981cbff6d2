/*
 * Finds a representative point for the inner one of two nested elements by measuring them exactly
 * through their paths. `InnerPoint` builds both paths, decides from the types which element can be
 * the inner one, and measures no more than it needs. `Measure` runs the engine function that suits
 * the type and brings the point into the coordinates of the root.
 */
#include "InnerPoint.h"

#include "ZORIProduct.h"
#include "ZORIPrtPart.h"
#include "ZORMeasureCalculations.h"
#include "ZORPathElement.h"

namespace {

// `volume` stays 0 for anything but a volume and serves only to compare two of them.
struct Item {
  ZORMathPoint point;
  double volume = 0.0;
};

ZORPathElement_var PathOf(const NestedElement& nested) {
  const ZORIBuildPath_var builder = nested.element;
  return builder ? builder->ExtractPathElement() : nullptr;
}

// The engine reports the whole edge at once; all but the middle and the calculation type is
// dropped here.
HRESULT MeasureEdgeMiddle(ZORMeasureCalculations& engine, ZORPathElement* path,
                          ZORMathPoint& middle, ZORSiCalculationType& calculation) {
  ZORMathPoint start;
  ZORMathPoint end;
  ZORMathPoint centre;
  double length = 0.0;
  double angle = 0.0;
  double radius = 0.0;
  auto type = ZORSiMeasureEdgeType::Undetermined;
  ZORMathVectorf axis;
  return engine.MeasureEdge(path, ZORMeasModeOfCalc::ExactOnly, start, end, middle, length, type,
                            centre, angle, radius, axis, calculation);
}

// Only whole points, curves, faces and volumes can be measured. Types such as `CurveVertex` or
// `SurfaceEdge` fail, and `InnerPoint` then gives none.
HRESULT MeasureOnPath(ZORPathElement* path, ZORRealisedItemType type, Item& item) {
  constexpr auto kMode = ZORMeasModeOfCalc::ExactOnly;
  ZORMeasureCalculations engine;
  auto calculation = ZORSiCalculationType::NotComputed;
  auto surfaceType = ZORSiMeasureSurfaceType::Other;
  double area = 0.0;
  double radius = 0.0;
  switch (type) {
    case ZORRealisedItemType::Point:
      return engine.MeasurePoint(path, kMode, item.point, calculation);
    case ZORRealisedItemType::Curve:
      return MeasureEdgeMiddle(engine, path, item.point, calculation);
    case ZORRealisedItemType::Face:
      return engine.MeasureSurface(path, kMode, area, &item.point, calculation, nullptr,
                                   surfaceType, radius, nullptr);
    case ZORRealisedItemType::VolumeOrNone:
      return engine.MeasureVolume(path, kMode, item.volume, nullptr, &item.point, nullptr,
                                  calculation);
    default:
      return E_FAIL;
  }
}

// For an element placed at (100, 0, 0) without rotation, a measured (1, 2, 3) becomes (101, 2, 3);
// for a product it stays (1, 2, 3), as the position is already contained in its path.
std::optional<Item> Measure(const NestedElement& nested, ZORPathElement& path) {
  path.InitToTopElement();
  Item item;
  if (FAILED(MeasureOnPath(&path, nested.type, item))) return std::nullopt;
  // The path of a product starts at the root; any other starts at its part.
  if (nested.element->As<ZORIProduct>() == nullptr) item.point = nested.position * item.point;
  return item;
}

std::optional<ZORMathPoint> PointOf(const std::optional<Item>& item) {
  return item ? std::optional(item->point) : std::nullopt;
}

}  // namespace

std::optional<ZORMathPoint> InnerPoint(const NestedElement& first, const NestedElement& second) {
  const ZORPathElement_var firstPath = PathOf(first);
  const ZORPathElement_var secondPath = PathOf(second);
  // A path also proves that its element is not null, which `Measure` relies on.
  if (!firstPath || !secondPath) return std::nullopt;

  const bool firstIsVolume = first.type == ZORRealisedItemType::VolumeOrNone;
  const bool secondIsVolume = second.type == ZORRealisedItemType::VolumeOrNone;
  // Only a volume can contain something. If the second is the only volume, the first is the inner
  // one; without any volume there is no answer.
  if (!firstIsVolume) return secondIsVolume ? PointOf(Measure(first, *firstPath)) : std::nullopt;
  const std::optional<Item> secondItem = Measure(second, *secondPath);
  // Here the first is a volume. A second that is not one lies inside it and gives the point; a
  // second volume that cannot be measured leaves nothing to compare.
  if (!secondIsVolume || !secondItem) return PointOf(secondItem);
  const std::optional<Item> firstItem = Measure(first, *firstPath);
  // Volumes of 8 and 2 give the second, 2 and 2 the first. If the first cannot be measured, the
  // test is false and its empty item gives none.
  return PointOf(firstItem && firstItem->volume > secondItem->volume ? secondItem : firstItem);
}
