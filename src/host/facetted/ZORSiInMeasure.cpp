/*
 * Measures distances, angles, meeting points and planes on the facets that rep paths show. A
 * minimum distance starts from `Sides`, which swaps a straight or flat side of infinite extent for
 * its line or plane; two such sides are solved directly, while others go through a pair search
 * over both shapes. `GapOf` then decides whether the gap between the borders stands, or whether
 * one side lies in a solid of the other and the distance is 0. `ZORSiInMeasure` builds a pairing
 * for a single call, whereas a pairing that is kept reuses its shapes and its search from one
 * measure to the next.
 */
#include "ZORSiInMeasure.h"

#include <algorithm>
#include <cmath>

#include "Flat.h"
#include "Polyline.h"
#include "Search.h"
#include "Solids.h"
#include "ZORSiRepServices.h"

using facetted::Flat;
using facetted::Shape;
using facetted::Simplex;
using facetted::Solids;

namespace {

// Elements meet, and intersection points are one, within this many millimetres.
constexpr double kMeetingTolerance = 0.001;

// The two sides of a measure, with the line or plane of each that is taken as infinite.
struct Sides {
  // References to the caller's paths. Members are initialised in the order declared, so both must
  // stay above the shapes, which are built from them.
  const ZORRepPath& path1;
  const ZORRepPath& path2;
  ZORMathPoint pick1;
  Shape first;
  Shape second;
  // Stays empty for a finite side, and for an infinite one that is neither straight nor flat: that
  // one is measured by its facets like a finite side.
  std::optional<Flat> flat1;
  std::optional<Flat> flat2;

  Sides(const ZORFacettedSide& side1, const ZORFacettedSide& side2, bool includeHidden)
      : path1(side1.path),
        path2(side2.path),
        pick1(side1.pick),
        first(path1, includeHidden),
        second(path2, includeHidden) {
    // Both flats are taken from the shapes as the paths show them, before either shape is replaced
    // by a piece below.
    if (side1.extent == ZORExtent::Infinite) flat1 = Flat::Of(first);
    if (side2.extent == ZORExtent::Infinite) flat2 = Flat::Of(second);
    // Against a bounded side, a large enough piece does for the unbounded one.
    if (flat1 && !flat2) first = flat1->PieceUnder(second.Box());
    // This replacement and the one above exclude each other, so the box handed over is that of the
    // side's own facets. With two flats neither runs, and the shapes do not stand for the infinite
    // sides.
    if (flat2 && !flat1) second = flat2->PieceUnder(first.Box());
  }

  bool AreBothInfinite() const { return flat1 && flat2; }

  // The shape of an infinite side may be a piece made up from its flat, whose clusters lead to no
  // element of the path, so the path is given whole.
  ZORElementPair ElementsOf(const facetted::Cluster& one, const facetted::Cluster& other) const {
    return {flat1 ? path1 : one.Prolong(path1), flat2 ? path2 : other.Prolong(path2)};
  }

  // Both flats must be set, as they are used unchecked. The second point is the projection of the
  // first, so the two measure the distance from that point to `flat2`.
  facetted::PointPair NearestPointsOfFlats(const ZORMathPoint& hint) const {
    const ZORMathPoint point = flat1->PointNearestTo(*flat2, hint);
    return {point, flat2->Project(point)};
  }
};

// `nesting` is left at its default, `None`: a gap made here is one between borders or flats.
ZORFacettedGap MakeGap(const facetted::PointPair& points, const ZORElementPair& elements) {
  return {elements, points.first.DistanceTo(points.second), points.first, points.second};
}

// Adds the pair's first point if the second is within the tolerance of it and no point kept so far
// is. A point 0.0005 from a kept one is dropped, one 0.002 away is added, so the order of the
// calls decides which of several close points stays.
void AddMeetingPoint(const facetted::PointPair& pair, std::vector<ZORMathPoint>& points) {
  const auto meets = [&](const ZORMathPoint& point) {
    return point.DistanceTo(pair.first) <= kMeetingTolerance;
  };
  if (meets(pair.second) && std::none_of(points.begin(), points.end(), meets)) {
    points.push_back(pair.first);
  }
}

// A free curve has no middle that its ends could give, so it falls back on `otherwise`. For an
// arc, the ratio 0.5 is half of its angle.
ZORMathPoint MiddleOf(const ZORFacettedEdge& edge, const ZORMathPoint& otherwise) {
  switch (edge.type) {
    case ZORMeasureEdgeType::Straight:
      return Midpoint(edge.start, edge.end);
    case ZORMeasureEdgeType::Arc:
      return ZORSiInMeasure::PtOnArc(edge.start, edge.end, edge.centre, edge.angle, edge.radius,
                                     edge.axis, 0.5);
    default:
      return otherwise;
  }
}

// The point that stands for a side inside a solid of the other; `corner` is a point of it there.
ZORMathPoint StandIn(const ZORSiInMeasure& measure, const ZORRepPath& path, const Shape& shape,
                     const ZORMathPoint& corner) {
  // The centre of a bent surface or of a hollow volume may lie off the side itself; it stands for
  // the side as a whole.
  switch (shape.Category()) {
    case ZORMeasureCategory::Volume:
      return ZORSiVolAndInertiaRep(path).centre;
    case ZORMeasureCategory::Surface:
      return ZORSiAreaRep(path, ZORAreaMode::Surface).centre;
    case ZORMeasureCategory::Edge: {
      const auto edge = measure.MeasureEdge(path);
      return edge ? MiddleOf(*edge, corner) : corner;
    }
    // For points and mixtures the corner does, being a point of the side that is known to lie in
    // the solid.
    default:
      return corner;
  }
}

// Of a side that may hold the other, or be held by it, or both.
Solids::Gather GatherFor(bool mayHold, bool mayBeHeld) {
  // At least one flag must be true. `NestedGap` returns before it gets here with neither, which
  // would otherwise ask for solids in vain.
  if (!mayBeHeld) return Solids::Gather::SolidsOnly;
  return mayHold ? Solids::Gather::Both : Solids::Gather::CornersOnly;
}

// Sides whose borders keep `gap` apart touch all the same when one lies in a solid of the other.
// What lies there keeps that far from the solid's borders, which takes a solid wide enough.
std::optional<ZORFacettedGap> NestedGap(const ZORSiInMeasure& measure, const Sides& sides,
                                        double gap) {
  // A side that lies in a solid lies in the box of the other side too, so boxes that keep apart
  // rule nesting out at little cost.
  const bool boxesMeet = sides.first.Box().SquareDistanceTo(sides.second.Box()) == 0;
  if (sides.flat1 || sides.flat2 || !boxesMeet) return std::nullopt;
  // The tolerance is given back so that rounding does not rule out a solid that only just fits: a
  // gap of 5 asks for a room of 4.999. Callers pass at least the tolerance, so the room is never
  // negative.
  const double room = gap - kMeetingTolerance;
  // A side that has room, and whose solids' boxes hold a corner of the other that far inside,
  // may hold it. Solids and pieces take far longer to gather than their boxes to compare.
  const bool firstMayHold =
      facetted::HasRoomFor(sides.first, room) && facetted::MayHold(sides.first, sides.second, room);
  const bool secondMayHold = facetted::HasRoomFor(sides.second, room) &&
                             facetted::MayHold(sides.second, sides.first, room);
  if (!firstMayHold && !secondMayHold) return std::nullopt;
  // A side needs its solids only where it may hold the other, and its pieces where it may be held.
  const Solids first(sides.first, GatherFor(firstMayHold, secondMayHold));
  // The flags swap places, since what one side may hold is what the other may be held in. If only
  // the first may hold, it gathers solids alone and the second corners alone, which is what
  // `first.Holding(second)` reads.
  const Solids second(sides.second, GatherFor(secondMayHold, firstMayHold));
  auto nesting = ZORNesting::SecondInFirst;
  std::optional<ZORMathPoint> corner;
  if (firstMayHold) corner = first.Holding(second);
  // The second side is tried as the holder only when the first holds nothing, so sides that each
  // hold a piece of the other are reported as `SecondInFirst`.
  if (!corner && secondMayHold) {
    nesting = ZORNesting::FirstInSecond;
    corner = second.Holding(first);
  }
  if (!corner) return std::nullopt;
  const bool firstInside = nesting == ZORNesting::FirstInSecond;
  const ZORMathPoint point = firstInside ? StandIn(measure, sides.path1, sides.first, *corner)
                                         : StandIn(measure, sides.path2, sides.second, *corner);
  return ZORFacettedGap{{sides.path1, sides.path2}, 0.0, point, point, nesting};
}

// Of the pair found, unless a side lies in a solid of the other; the borders keep at least `apart`
// apart.
ZORFacettedGap GapOf(const ZORSiInMeasure& measure, const Sides& sides,
                     const facetted::NearestPair& pair, double apart) {
  // `gap` is the distance between the pair's points and may exceed `apart` after a rough search.
  // It tells whether the borders touch, while nesting has to rely on the lower bound.
  const double gap = std::sqrt(pair.points.SquareDistance());
  // One corner tells for a whole piece only while no borders meet, so a pair that touches skips
  // the test for nesting.
  if (gap > kMeetingTolerance) {
    if (auto nested = NestedGap(measure, sides, apart)) return *nested;
  }
  return MakeGap(pair.points, sides.ElementsOf(pair.first, pair.second));
}

std::optional<ZORFacettedGap> NearestGap(const ZORSiInMeasure& measure, const Sides& sides,
                                         facetted::PairSearch& search) {
  const auto nearest = search.Nearest();
  if (!nearest) return std::nullopt;
  // The pair is the nearest one, so its own distance is also the least that the borders keep
  // apart.
  return GapOf(measure, sides, *nearest, std::sqrt(nearest->points.SquareDistance()));
}

std::optional<ZORFacettedGap> RoughGap(const ZORSiInMeasure& measure, const Sides& sides,
                                       facetted::PairSearch& search) {
  const auto pair = search.Near(kMeetingTolerance);
  if (!pair) return std::nullopt;
  double apart = pair->least;
  if (apart <= kMeetingTolerance) {
    // Where the borders meet, the nearest pair tells where, as it always has: a rough pair is one
    // of many that touch. The boxes of what the rough search left out often meet where the
    // facets keep far apart.
    if (pair->meets) return NearestGap(measure, sides, search);
    // The pair does not meet, so a bound below the tolerance comes from boxes that overlap.
    // Raising it, say from 0 to 0.001, makes `NestedGap` ask for a room of 0 and not for a
    // negative one.
    apart = kMeetingTolerance;
  }
  return GapOf(measure, sides, *pair, apart);
}

void Append(std::vector<Simplex>& elements, const std::vector<Simplex>& more) {
  elements.insert(elements.end(), more.begin(), more.end());
}

}  // namespace

ZORMeasureCategory ZORSiInMeasure::DetermineCategory(const ZORRepPath& path,
                                                     int* pointCount) const {
  return Shape(path, includeHidden_).Category(pointCount);
}

std::optional<ZORMathPoint> ZORSiInMeasure::MeasurePoint(const ZORRepPath& path) const {
  const Shape shape(path, includeHidden_);
  if (shape.Category() != ZORMeasureCategory::Point) return std::nullopt;
  return shape.Elements(ZORMeshKind::Points).front().corner[0];
}

std::optional<ZORFacettedEdge> ZORSiInMeasure::MeasureEdge(const ZORRepPath& path) const {
  const Shape shape(path, includeHidden_);
  if (shape.Category() != ZORMeasureCategory::Edge) return std::nullopt;
  return facetted::RecogniseEdge(shape.Elements(ZORMeshKind::Segments));
}

std::optional<ZORMathPlane> ZORSiInMeasure::MeasurePlane(const ZORRepPath& path) const {
  const auto flat = Flat::Of(Shape(path, includeHidden_));
  // A straight side is a flat as well, but has a line and no plane.
  if (!flat || !flat->Plane()) return std::nullopt;
  return *flat->Plane();
}

std::optional<ZORFacettedGap> ZORSiInMeasure::MeasureBetween(const ZORFacettedSide& first,
                                                             const ZORFacettedSide& second) const {
  return ZORFacettedPairing(*this, first, second).MeasureBetween();
}

std::optional<ZORFacettedGap> ZORSiInMeasure::MeasureRoughlyBetween(
    const ZORFacettedSide& first, const ZORFacettedSide& second) const {
  return ZORFacettedPairing(*this, first, second).MeasureRoughlyBetween();
}

std::vector<ZORElementPair> ZORSiInMeasure::FindElementsWithin(const ZORFacettedSide& first,
                                                               const ZORFacettedSide& second,
                                                               double distance) const {
  return ZORFacettedPairing(*this, first, second).FindElementsWithin(distance);
}

// The trees are made when a search first needs them: two infinite sides need none.
struct ZORFacettedPairing::Known {
  // A copy, so a later `SetIsNoShow` on the caller's object does not reach this pairing.
  ZORSiInMeasure measure;
  Sides sides;
  std::optional<facetted::PairSearch> search;

  Known(const ZORSiInMeasure& measure, const ZORFacettedSide& first, const ZORFacettedSide& second)
      : measure(measure), sides(first, second, measure.includeHidden_) {}

  // Only for pairs with a bounded side; callers test `AreBothInfinite` first.
  facetted::PairSearch& Search() {
    if (!search) search.emplace(sides.first, sides.second);
    return *search;
  }

  std::optional<ZORFacettedGap> GapOfFlats() const {
    return MakeGap(sides.NearestPointsOfFlats(sides.pick1), {sides.path1, sides.path2});
  }
};

ZORFacettedPairing::ZORFacettedPairing(const ZORSiInMeasure& measure, const ZORFacettedSide& first,
                                       const ZORFacettedSide& second)
    : known_(std::make_unique<Known>(measure, first, second)) {}

// Defined here, where `Known` is complete, because `std::unique_ptr` needs the whole type to
// delete it.
ZORFacettedPairing::~ZORFacettedPairing() = default;

std::optional<ZORFacettedGap> ZORFacettedPairing::MeasureBetween() {
  if (known_->sides.AreBothInfinite()) return known_->GapOfFlats();
  return NearestGap(known_->measure, known_->sides, known_->Search());
}

std::optional<ZORFacettedGap> ZORFacettedPairing::MeasureRoughlyBetween() {
  if (known_->sides.AreBothInfinite()) return known_->GapOfFlats();
  return RoughGap(known_->measure, known_->sides, known_->Search());
}

std::vector<ZORElementPair> ZORFacettedPairing::FindElementsWithin(double distance) {
  const Sides& sides = known_->sides;
  std::vector<ZORElementPair> pairs;
  if (sides.AreBothInfinite()) return pairs;
  known_->Search().MeshPairs(distance,
                             [&](const facetted::Cluster& one, const facetted::Cluster& other) {
                               // An infinite side gives its whole path in every pair, so such
                               // pairs differ in the other element alone.
                               pairs.push_back(sides.ElementsOf(one, other));
                             });
  return pairs;
}

std::optional<double> ZORSiInMeasure::MeasureAngleBetween(const ZORFacettedSide& first,
                                                          const ZORFacettedSide& second) const {
  // The extents play no part: a finite side is taken for its line or plane too.
  const auto flat1 = Flat::Of(Shape(first.path, includeHidden_));
  if (!flat1) return std::nullopt;
  const auto flat2 = Flat::Of(Shape(second.path, includeHidden_));
  if (!flat2) return std::nullopt;
  return flat1->AngleTo(*flat2, first.pick, second.pick);
}

std::optional<ZORCurveSpan> ZORSiInMeasure::MeasureBetweenCurveCurve(
    const ZORFacettedSide& first, const ZORFacettedSide& second) const {
  const Shape shape1(first.path, includeHidden_);
  const Shape shape2(second.path, includeHidden_);
  const auto from = facetted::FindNearest(shape1, first.pick);
  const auto to = facetted::FindNearest(shape2, second.pick);
  if (!from || !to) return std::nullopt;
  // The segments of both paths go into one net, so that a way may pass from one path to the other.
  // For legs of 3 and 4 at a right angle, with the picks at their free ends, the chord is 5 and
  // the length 7.
  std::vector<Simplex> segments = shape1.Elements(ZORMeshKind::Segments);
  Append(segments, shape2.Elements(ZORMeshKind::Segments));
  const auto length = facetted::LengthAlong(segments, from->point, to->point);
  if (!length) return std::nullopt;
  return ZORCurveSpan{from->point.DistanceTo(to->point), *length};
}

std::vector<ZORMathPoint> ZORSiInMeasure::Intersect(const ZORFacettedSide& first,
                                                    const ZORFacettedSide& second) const {
  const Sides sides(first, second, includeHidden_);
  std::vector<ZORMathPoint> points;
  if (!sides.AreBothInfinite()) {
    facetted::SearchPairs(sides.first, sides.second, kMeetingTolerance,
                          [&](const facetted::Element& one, const facetted::Element& other) {
                            // Two triangles generally meet along a line and not in a point.
                            if (one.simplex.IsTriangle() && other.simplex.IsTriangle()) return;
                            AddMeetingPoint(ClosestPoints(one.simplex, other.simplex), points);
                          });
  } else if (sides.flat1->Line() || sides.flat2->Line()) {
    // Reached only if a side is a line, as two planes share no single point. Lines that pass each
    // other by more than the tolerance add nothing.
    AddMeetingPoint(sides.NearestPointsOfFlats(first.pick), points);
  }
  return points;
}

std::optional<ZORMathPlane> ZORSiInMeasure::PlaneBetween(const ZORRepPath& first,
                                                         const ZORRepPath& second) const {
  std::vector<Simplex> elements;
  for (const ZORRepPath* path : {&first, &second}) {
    const Shape shape(*path, includeHidden_);
    const ZORMeasureCategory category = shape.Category();
    if (category != ZORMeasureCategory::Point && category != ZORMeasureCategory::Edge) {
      // One path of another kind is enough to give up, whatever the other shows; so is a path that
      // shows nothing.
      return std::nullopt;
    }
    Append(elements, shape.Elements(ZORMeshKind::Points));
    Append(elements, shape.Elements(ZORMeshKind::Segments));
  }
  // Corners suffice, since a plane that holds both ends of a segment holds all of it.
  return facetted::FitPlane(facetted::CornersOf(elements));
}

ZORRep* ZORSiInMeasure::ClosestRepToPoint(const ZORRepPath& path, const ZORMathPoint& point) const {
  const auto nearest = facetted::FindNearest(Shape(path, includeHidden_), point);
  return nearest ? nearest->rep : nullptr;
}

std::optional<ZORMathPoint> ZORSiInMeasure::ClosestPointOnBorders(const ZORRepPath& path,
                                                                  const ZORMathPoint& point) const {
  const auto nearest = facetted::FindNearest(Shape(path, includeHidden_), point);
  return nearest ? std::optional(nearest->point) : std::nullopt;
}

ZORMathPoint ZORSiInMeasure::PtOnArc(const ZORMathPoint& start, const ZORMathPoint& end,
                                     const ZORMathPoint& centre, double angle, double radius,
                                     const ZORMathVector& axis, double ratio) {
  const ZORMathVector toStart = (start - centre).Normalized();
  const ZORMathVector toEnd = end - centre;
  ZORMathVector normal = axis;
  // The cross product of start and end turns the short way, so it is reversed beyond 180 degrees.
  // From (1,0) to (0,-1) by 270 degrees the normal is +z, and half-way lies at 135 degrees, up and
  // to the left.
  if (!toStart.IsParallel(toEnd))
    normal = angle > 180 ? toEnd.Cross(toStart) : toStart.Cross(toEnd);
  // Only a given `axis` can run along the start direction; the cross product of the two would then
  // have no length to normalise.
  const ZORMathVector sideways =
      normal.IsParallel(toStart) ? toStart.AnyPerpendicular() : normal.Cross(toStart).Normalized();
  const double turn = angle * ratio * ZORDegreeToRadian;
  // Start and end give directions only; the distance from the centre is `radius`, even if the ends
  // lie elsewhere.
  return centre + (toStart * std::cos(turn) + sideways * std::sin(turn)) * radius;
}

ZORArcSection ZORSiInMeasure::MeasureArcSection(const ZORMathPoint& start,
                                                const ZORMathPoint& middle,
                                                const ZORMathPoint& end) {
  const auto arc = facetted::ArcThrough(start, middle, end);
  if (!arc) return {.centre = Midpoint(start, end)};
  return {arc->centre, arc->radius, arc->length, arc->angle};
}

double ZORSiInMeasure::MeasureBetweenPtPt(const ZORMathPoint& first, const ZORMathPoint& second) {
  return first.DistanceTo(second);
}
