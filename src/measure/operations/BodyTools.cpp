/*
 * Helpers that copy, place and intersect bodies for the measure operations. `DuplicateAndPlace`
 * chains the copying and the placing; the copying goes down through `DuplicateIntoContainer` to
 * `DuplicateObject`. `ComputeIntersectionCells` gives the cells among which `NearestCellPoint` can
 * then choose. Apart from `PlaceInertia`, which is plain matrix arithmetic, failures mostly show
 * as a null or an empty result.
 */
#include "BodyTools.h"

#include "ZORError.h"
#include "ZORTopOperators.h"

ZORBaseUnknown_var DuplicateObject(const ZORIContainer_var& container, ZORGeoFactory& factory,
                                   ZORINewDuplicate& object) {
  const ZORGeoFactory_var ofContainer = container;
  // A container that is itself a factory takes the copy; otherwise `factory` does.
  const std::vector<ZORBaseUnknown_var> copies =
      object.Duplicate(ofContainer ? *ofContainer : factory);
  return copies.empty() ? nullptr : copies.front();
}

ZORBody_var DuplicateIntoContainer(const ZORIContainer_var& container, ZORGeoFactory* factory,
                                   ZORBaseUnknown* object) {
  const ZORINewDuplicate_var source = object;
  if (!source || factory == nullptr) return nullptr;
  return DuplicateObject(container, *factory, *source);
}

ZORBody_var PlaceBodyAtPosition(ZORGeoFactory& factory, const ZORBody_var& body,
                                const ZORMathTransformation& position) {
  // For the identity the caller gets the very same body, not a second one, so changing the result
  // changes the source.
  if (!body || position.IsIdentity()) return body;
  return ZORCreateDynTransformation(factory, *body, position);
}

// Only the copying is guarded: an error while moving the copy reaches the caller. A copy exists
// only if `factory` was given, which is why it can be dereferenced afterwards.
ZORBody* DuplicateAndPlace(const ZORIContainer_var& container, ZORGeoFactory* factory,
                           const ZORMathTransformation& position, ZORBaseUnknown* object) {
  const ZORBody_var copy =
      Attempt([&] { return DuplicateIntoContainer(container, factory, object); }).value_or(nullptr);
  return copy ? PlaceBodyAtPosition(*factory, copy, position).Get() : nullptr;
}

ZORListPtrZORCell ComputeIntersectionCells(ZORGeoFactory& factory, const ZORBody& first,
                                           const ZORBody& second, int dimension) {
  // Cutting all faces of two solids with each other can take half a minute, and adds no corner.
  const bool cornersOfSolids = dimension == ZORCell::kVertex &&
                               first.GetDimension() == ZORCell::kVolume &&
                               second.GetDimension() == ZORCell::kVolume;
  const auto intersect = cornersOfSolids ? ZORCreateTopCrossings : ZORCreateTopIntersect;
  const auto common = Attempt([&] { return intersect(factory, first, second); });
  if (!common) return {};
  factory.Remove(*common);
  // A body with domains of several dimensions has no sole one and does not count as a surface, so
  // its infinite cells are dropped below.
  const bool twoSurfaces = first.GetSoleDomainDimension() == ZORCell::kFace &&
                           second.GetSoleDomainDimension() == ZORCell::kFace;
  ZORListPtrZORCell cells = (*common)->GetAllCells(dimension);
  if (!twoSurfaces)
    std::erase_if(cells, [](const ZORCell_var& cell) { return cell->IsInfinite(); });
  return cells;
}

// `reach` shrinks to the distance of each point taken. With a reach of 10 and points at 4, 4 and
// 3, the first and the third are taken, and the third is the answer; a point at exactly 10 would
// be refused.
std::optional<ZORMathPoint> NearestCellPoint(const ZORListPtrZORCell& cells,
                                             const ZORMathPoint& reference, double reach) {
  std::optional<ZORMathPoint> nearest;
  for (const ZORCell_var& cell : cells) {
    const ZORMathPoint point = cell->GetPoint();
    if (point.DistanceTo(reference) >= reach) continue;
    reach = point.DistanceTo(reference);
    nearest = point;
  }
  return nearest;
}

// Only the rotation enters, as R * M * transposed R; the translation of `position` has no effect.
ZORMath3x3Matrix PlaceInertia(const ZORMathTransformation& position,
                              const ZORMath3x3Matrix& matrix) {
  return position.GetMatrix() * matrix * position.GetMatrix().Transposed();
}
