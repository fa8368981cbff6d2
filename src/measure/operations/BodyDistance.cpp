/*
 * Measures the smallest distance between two elements on temporary copies of their bodies, pair by
 * pair. `MeasureBodyDistance` configures both sides, places the copies in a scratch factory and
 * hands them to `MeasureNearestBodies`. That one finds the nearest pair, derives the realised
 * types, and then looks for a better point where the bodies cross or one lies inside the other.
 * The outputs of the call double as inputs, holding the picks and the given types, so they are
 * written last.
 */
#include "BodyDistance.h"

#include <cmath>

#include "BodyTools.h"
#include "InnerPoint.h"
#include "Nearest.h"
#include "TemporaryGeometry.h"
#include "ZORTopOperators.h"

namespace {

using enum ZORRealisedItemType;

// Crossings farther from the pick are of no interest, in millimetres.
constexpr double kCrossingReach = 1e7;

// The boxes of the bodies; none for a single pair, which has nothing to be compared with.
std::vector<ZORMathBox> BoxesOf(const ZORRawCollPV& bodies, std::size_t otherCount) {
  std::vector<ZORMathBox> boxes;
  // Both calls in `NearestBodies` test the same product, so either both lists are filled or both
  // are empty. Testing `firstBoxes` alone is therefore enough there.
  if (bodies.size() * otherCount < 2) return boxes;
  for (const ZORBody* body : bodies) boxes.push_back(body->GetBoundingBox());
  return boxes;
}

std::optional<BodyGap> NearestBodies(const ZORRawCollPV& first, const ZORRawCollPV& second) {
  const std::vector<ZORMathBox> firstBoxes = BoxesOf(first, second.size());
  const std::vector<ZORMathBox> secondBoxes = BoxesOf(second, first.size());
  Nearest<BodyGap> nearest;
  for (std::size_t i = 0; i < first.size(); ++i) {
    for (std::size_t j = 0; j < second.size(); ++j) {
      // Boxes enclose their bodies, so the gap between two boxes is never more than that between
      // the bodies: a lower bound that is cheap to get. The 0.0 of a single pair claims nothing
      // about it.
      const double bound =
          firstBoxes.empty() ? 0.0 : std::sqrt(firstBoxes[i].SquareDistanceTo(secondBoxes[j]));
      nearest.Consider(bound, [&] {
        // A host error on one pair becomes an empty result for `nearest` to weigh, instead of
        // ending the whole search.
        return Attempt([&] {
          return BodyGap{ZORCreateDistanceBodyBody(*first[i], *second[j]), first[i], second[j]};
        });
      });
    }
  }
  return nearest.Accepted();
}

// The domain of the body decides first, the cell only refines it. A vertex cell gives
// `CurveVertex` on a wire but `SurfaceVertex` on a face, and on a solid any cell gives
// `VolumeOrNone`.
ZORRealisedItemType TypeOfCell(int domainDimension, int cellDimension) {
  switch (domainDimension) {
    case ZORCell::kVertex:
      return Point;
    case ZORCell::kEdge:
      return cellDimension == ZORCell::kEdge ? Curve : CurveVertex;
    case ZORCell::kFace:
      if (cellDimension == ZORCell::kFace) return Face;
      return cellDimension == ZORCell::kEdge ? SurfaceEdge : SurfaceVertex;
    default:
      return VolumeOrNone;
  }
}

// Without a support the point lies inside the domain, so the domain's own dimension stands in for
// the cell: a face body gives `Face`. A body of mixed domains has no single answer and keeps the
// given type, unless a support was found.
ZORRealisedItemType RealisedType(const ZORBody& body, const ZORCell* support,
                                 ZORRealisedItemType given) {
  const std::optional<int> domain = body.GetSoleDomainDimension();
  if (!domain) return support != nullptr ? VolumeOrNone : given;
  return TypeOfCell(*domain, support != nullptr ? support->GetDimension() : *domain);
}

// The vertices in which two bodies meet, as `ComputeIntersectionCells` gives them, without cutting
// the faces of two finite bodies that cross: that took most of a measure of overlapping parts.
ZORListPtrZORCell CornersOf(ZORGeoFactory& factory, const ZORBody& first, const ZORBody& second,
                            const ZORMathPoint& pick) {
  const bool twoSolids =
      first.GetDimension() == ZORCell::kVolume && second.GetDimension() == ZORCell::kVolume;
  // Two solids take this way too, because `ComputeIntersectionCells` has its own shortcut for
  // them.
  if (twoSolids || first.IsInfinite() || second.IsInfinite()) {
    return ComputeIntersectionCells(factory, first, second, ZORCell::kVertex);
  }
  const auto corners =
      Attempt([&] { return ZORCreateTopCornersNear(factory, first, second, pick); });
  if (!corners) return {};
  // Removed before the cells are read, so that an error while reading them cannot leave the helper
  // body in the factory.
  factory.Remove(*corners);
  return (*corners)->GetAllCells(ZORCell::kVertex);
}

// Of bodies that cross in several vertices, the one nearest to the pick.
std::optional<ZORMathPoint> CrossingNearPick(ZORMeasureOperations& self, const DistanceCall& call,
                                             ZORGeoFactory& factory, const BodyGap& gap,
                                             const PairDistance& result) {
  const bool twoFaces = result.type1 == Face && result.type2 == Face;
  // Two faces are left out, and so are bodies farther apart than the resolution, which do not
  // touch.
  if (twoFaces || gap.distance > factory.GetResolution()) return std::nullopt;
  const ZORMathPoint& pick = self.IsAnEdge() ? call.first.point : call.second.point;
  const ZORListPtrZORCell vertices = CornersOf(factory, *gap.firstBody, *gap.secondBody, pick);
  // With a single common vertex there is nothing to choose, and the ends of the gap stand.
  if (vertices.size() < 2) return std::nullopt;
  return NearestCellPoint(vertices, pick, kCrossingReach);
}

// A distance of exactly 0 with no supporting cell on either side means that the nearest point is
// in the interior of both, so one element lies within the other. The point found is then
// arbitrary, and `InnerPoint` gives one that can be repeated.
std::optional<ZORMathPoint> PointOfNesting(ZORMeasureOperations& self, const DistanceCall& call,
                                           const BodyGap& gap, const PairDistance& result) {
  if (gap.first.support || gap.second.support || gap.distance != 0.0) return std::nullopt;
  return InnerPoint({self.GetImpl(), self.GetPosition(), result.type1},
                    {call.other, call.otherPosition, result.type2});
}

// Bodies that cannot be copied are left out, so the result may be shorter than `bodies` and holds
// no null.
ZORRawCollPV Duplicates(ZORMeasureOperations& self, TemporaryGeometry& scratch,
                        const std::vector<ZORBody_var>& bodies, ZORMathTransformation position,
                        ZORExtend extent) {
  ZORRawCollPV copies;
  for (const ZORBody_var& body : bodies) {
    ZORBody* copy =
        self.GetDuplicatedBody(scratch.Container(), scratch.Factory(), position, body, extent);
    if (copy != nullptr) copies.push_back(copy);
  }
  return copies;
}

}  // namespace

ZORISiMeasureOperations_var ConfigureSides(ZORMeasureOperations& self, const DistanceCall& call,
                                           ZORSoftwareConfiguration* configuration) {
  ZORISiMeasureOperations_var other = call.other;
  // Checked before either side is configured, so a call that is refused changes no configuration.
  if (!other && call.second.mode != ZORMeasSelectionMode::PickedPoint) {
    throw self.CreateMeasureError();
  }
  self.SetConfiguration(configuration);
  if (other) other->SetConfiguration(configuration);
  return other;
}

std::optional<BodyGap> MeasureNearestBodies(ZORMeasureOperations& self, const DistanceCall& call,
                                            ZORGeoFactory& factory, const ZORRawCollPV& first,
                                            const ZORRawCollPV& second) {
  const std::optional<BodyGap> gap = NearestBodies(first, second);
  if (!gap) throw self.CreateMeasureError();
  // The types are settled here because both searches for a contact read them from `result`.
  PairDistance result{gap->distance, gap->first.point, gap->second.point,
                      RealisedType(*gap->firstBody, gap->first.support, call.first.type),
                      RealisedType(*gap->secondBody, gap->second.support, call.second.type)};

  // A crossing goes before nesting. Both must run before `WriteTo`, which overwrites the picked
  // points that `CrossingNearPick` still reads.
  std::optional<ZORMathPoint> contact = CrossingNearPick(self, call, factory, *gap, result);
  if (!contact) contact = PointOfNesting(self, call, *gap, result);
  // One shared point makes all three components 0, while the distance stays that of the gap.
  if (contact) result.point1 = result.point2 = *contact;
  result.WriteTo(call);
  // The supports in the gap belong to its own ends, so it is withheld once the points have moved.
  return contact ? std::nullopt : gap;
}

void MeasureBodyDistance(ZORMeasureOperations& self, const DistanceCall& call,
                         const BodySides& sides) {
  const ZORISiMeasureOperations_var other = ConfigureSides(self, call, sides.configuration);
  // Declared before the lists of raw pointers, and so destroyed after them.
  TemporaryGeometry scratch = GetMeasureGeoFactory(self);
  if (scratch.Factory() == nullptr) throw self.CreateMeasureError();

  const ZORRawCollPV first =
      Duplicates(self, scratch, sides.own, self.GetPosition(), call.first.extent);
  ZORRawCollPV second;
  // An element of the same class is copied by `self`, with the position and extent of the other
  // side.
  if (sides.other) {
    second = Duplicates(self, scratch, *sides.other, call.otherPosition, call.second.extent);
  } else if (other) {
    other->GetDuplicatedBodiesList(scratch.Container(), scratch.Factory(), call.otherPosition,
                                   second, call.second.extent);
    // `NearestBodies` dereferences every entry, so nulls from the other side must go first.
    std::erase(second, nullptr);
  }
  MeasureNearestBodies(self, call, *scratch.Factory(), first, second);
}
