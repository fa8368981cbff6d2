/*
 * Measures the angle between two elements by giving each a placed body, intersecting the two
 * bodies and comparing directions where they meet. MeasureAngle fills two operands and
 * AngleOfKinds picks the routine that fits them; straight edges and planes without a common point
 * have ways of their own. The routines also write to the sides of the call: rays and shadows go
 * into the vectors, and picks may move onto the lines that were compared. An empty result means
 * that no angle was found, which MeasureAngle turns into an error unless one element is a point.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "BodyTools.h"
#include "LineAngle.h"
#include "MeasureCalls.h"
#include "Substitution.h"
#include "ZORMathDegrees.h"
#include "ZORMeasureOperations_GeomObjects.h"
#include "ZORScope.h"

namespace {

// Planes that make a smaller angle and do not meet are parallel, in degrees.
constexpr double kNegligiblePlaneAngle = 0.0001;
// The same for a line and a plane, in radians.
constexpr double kNegligibleSlope = kNegligiblePlaneAngle * ZORDegreeToRadian;
// How far from the pick an apex is looked for, in millimetres.
constexpr double kEdgeApexReach = 1e11;
// A surface has no fallback beyond this reach: the measure gives no angle, whereas two edges fall
// back to their first common vertex.
constexpr double kSurfaceApexReach = 1e13;

using Degrees = std::optional<double>;

// One element of the pair. `side` refers to the side held by the call, so a new pick or vector
// written through a const operand still reaches the call, while `position` is a copy of its own.
struct Operand {
  ZORISiMeasureOperations& element;
  ZORMathTransformation position;
  const AngleSide& side;
  // The placed element, or what stands for it.
  ZORBody_var body = {};

  bool IsStraight() const { return element.GetEdgeType() == ZORSiMeasureEdgeType::Line; }
  bool IsFlat() const { return element.GetSurfaceType() == ZORSiMeasureSurfaceType::Plane; }

  // Both sides may share one operations object, so each is read right after it is placed.
  ZORISiMeasureOperations& Placed() const {
    // This changes the state of the element itself, which is why MeasureAngle puts its own
    // position back when it leaves.
    element.SetPosition(position);
    return element;
  }

  // Of the two senses of `direction`, the one that leads from `apex` to the pick.
  ZORMathVector TowardsPick(const ZORMathVector& direction, const ZORMathPoint& apex) const {
    // With the apex at the origin, a pick at (-5, 0, 0) and the direction (1, 0, 0), the product
    // is -5 and the result is (-1, 0, 0). A product of 0 keeps the direction as given.
    return (side.pick - apex).Dot(direction) < 0.0 ? -direction : direction;
  }
};

// Prefers a body that stands for the picked part and duplicates the whole element only when there
// is none. The operand comes by value because GetDuplicatedBody takes a position that it may
// modify. The result is null when no attempt gives a body.
ZORBody_var BodyOf(Operand operand, const ZORMathTransformation& ownPosition,
                   TemporaryGeometry& scratch) {
  const AngleSide& side = operand.side;
  const SelectedSide selection{&operand.element, operand.position, side.pick, side.mode,
                               side.extent};
  ZORBody_var body = SubstituteSelectionBody(*scratch.Factory(), selection, ownPosition);
  // The infinite extent goes first so that lines and planes which meet only beyond their limits
  // still share a point. The finite one serves elements that cannot be extended.
  for (const ZORExtend extent : {ZORExtend::Infinite, ZORExtend::Finite}) {
    if (body) break;
    body = operand.element.GetDuplicatedBody(scratch.Container(), scratch.Factory(),
                                             operand.position, extent);
  }
  return body;
}

double DegreesBetween(const ZORMathVector& first, const ZORMathVector& second) {
  return first.GetAngleTo(second) * ZORRadianToDegree;
}

// That of the last edge that runs through the point.
std::optional<ZORMathVector> TangentAt(const ZORBody& body, const ZORMathPoint& point) {
  std::optional<ZORMathVector> tangent;
  // The loop does not stop at the first hit, so a later edge replaces the tangent of an earlier
  // one, and an edge without a tangent there leaves it alone.
  for (const ZOREdge_var edge : body.GetAllCells(ZORCell::kEdge)) {
    if (const std::optional<ZORMathVector> own = edge->GetTangentAt(point)) tangent = own;
  }
  return tangent;
}

// That of the first face that has one at the point.
std::optional<ZORMathVector> NormalAt(const ZORBody& body, const ZORMathPoint& point) {
  for (const ZORFace_var face : body.GetAllCells(ZORCell::kFace)) {
    // An error on one face must not end the search, so it only yields an empty outer optional. The
    // inner one is empty when the face has no normal there, hence the two tests below.
    const auto normal = Attempt([&] { return face->GetNormalAt(point); });
    if (normal && *normal) return *normal;
  }
  return std::nullopt;
}

// Writes the ray along which the edge leaves the apex. After the apex has moved, the pick goes onto
// that ray, as far from the apex as it was from the earlier one.
bool AimAlongEdge(const Operand& edge, const ZORMathPoint& apex, const ZORMathPoint& earlierApex) {
  const std::optional<ZORMathVector> tangent = TangentAt(*edge.body, apex);
  if (!tangent) return false;
  // A default-constructed point means that there is no earlier apex, and the pick then stays where
  // it is.
  if (earlierApex != ZORMathPoint()) {
    const ZORMathVector offset = edge.side.pick - earlierApex;
    // For a unit tangent (1, 0, 0) and an offset of (3, 4, 0), the length is 5 and the product 3,
    // so the pick lands 5 beyond the new apex. An offset of (-3, 4, 0) puts it 5 before the apex.
    edge.side.pick = apex + *tangent * std::copysign(offset.Norm(), offset.Dot(*tangent));
  }
  // This has to follow the move of the pick, whose place relative to the new apex decides the
  // sense of the ray.
  edge.side.vector = edge.TowardsPick(*tangent, apex);
  return true;
}

Degrees EdgeEdgeAngle(ZORGeoFactory& factory, const Operand& first, const Operand& second,
                      const ZORMathPoint& earlierApex) {
  const ZORListPtrZORCell vertices =
      ComputeIntersectionCells(factory, *first.body, *second.body, ZORCell::kVertex);
  if (vertices.empty()) return std::nullopt;
  // The apex is settled before AimAlongEdge runs, since that may move the very pick by which the
  // nearest vertex is chosen.
  const ZORMathPoint apex = NearestCellPoint(vertices, first.side.pick, kEdgeApexReach)
                                .value_or(vertices.front()->GetPoint());
  if (!AimAlongEdge(first, apex, earlierApex) || !AimAlongEdge(second, apex, earlierApex)) {
    return std::nullopt;
  }
  return DegreesBetween(first.side.vector, second.side.vector);
}

std::optional<ZORMathVector> PlaneNormal(const Operand& surface) {
  ZORMathPlane plane;
  if (FAILED(surface.Placed().GetPlane(plane))) return std::nullopt;
  return plane.GetNormal();
}

// A line may also miss a plane because that could not be extended.
bool RunsAlongPlane(const Operand& edge, const Operand& surface) {
  if (!edge.IsStraight() || !surface.IsFlat()) return false;
  // The direction is held as a value before PlaneNormal places the surface, because both operands
  // may be the same operations object. The tolerance comes to about 1.7e-6 radians.
  const ZORMathVector direction = LineDirection(edge.Placed());
  const std::optional<ZORMathVector> normal = PlaneNormal(surface);
  return normal && direction.IsOrthogonal(*normal, kNegligibleSlope);
}

Degrees EdgeSurfaceAngle(ZORGeoFactory& factory, const Operand& edge, const Operand& surface) {
  const ZORListPtrZORCell vertices =
      ComputeIntersectionCells(factory, *edge.body, *surface.body, ZORCell::kVertex);
  // Without a common point only a line parallel to a plane has an angle, which is 0. A curve, or a
  // surface that is not flat, gives none.
  if (vertices.empty()) return RunsAlongPlane(edge, surface) ? Degrees(0.0) : std::nullopt;
  const std::optional<ZORMathPoint> apex =
      NearestCellPoint(vertices, edge.side.pick, kSurfaceApexReach);
  const std::optional<ZORMathVector> tangent = apex ? TangentAt(*edge.body, *apex) : std::nullopt;
  if (!tangent) return std::nullopt;
  const ZORMathVector& ray = edge.side.vector = edge.TowardsPick(*tangent, *apex);

  const std::optional<ZORMathVector> normal = NormalAt(*surface.body, *apex);
  if (!normal) return std::nullopt;
  // The double cross product drops the part of the ray along the normal: the normal (0, 0, 1) and
  // the ray (1, 0, 1) give the shadow (1, 0, 0), at 45 degrees. If the pick on the surface lies on
  // the other side of the apex, the shadow turns to (-1, 0, 0) and the angle is 135.
  const ZORMathVector& shadow = surface.side.vector =
      surface.TowardsPick(normal->Cross(ray).Cross(*normal), *apex);
  // A ray along the normal casts a null shadow, which has no direction to measure against, so the
  // right angle is returned directly.
  return shadow.Dot(ray) == 0.0 ? kRightAngle : DegreesBetween(shadow, ray);
}

// The point of the first line that is nearest to the second one taken as infinite.
ZORMathPoint NearestPointOfLine(const Operand& first, const Operand& second) {
  ZORMathTransformation secondPosition = second.position;
  PairDistance gap;
  ZORMathVector components;
  // The first line keeps the extent of its side, and its point comes back as point1, so the order
  // of the two operands matters.
  first.Placed().DistanceBetween(second.element.GetImpl(), secondPosition, gap.distance,
                                 components.x, components.y, components.z, gap.point1, gap.point2,
                                 first.side.extent, ZORExtend::Infinite, 0);
  return gap.point1;
}

// For lines that do not meet. The picks move onto two lines that do.
double LineLineAngle(const Operand& first, const Operand& second) {
  const ZORMathVector secondDirection = LineDirection(second.Placed());
  const ZORMathVector firstDirection = LineDirection(first.Placed());
  const LineAngle angle(firstDirection, secondDirection);
  // When the picks have no say in the angle, it is returned before either of them is moved.
  if (!angle.DependsOnSide()) return angle.Degrees();
  const ZORMathPoint apex = NearestPointOfLine(first, second);
  // The second line is shifted in parallel until it runs through the apex on the first. With the
  // apex at the origin and a second direction of (1, 1, 0), a pick at (3, 3, 10) moves to (3, 3,
  // 0). Both offsets then lie along their lines and tell which of the angles is meant.
  first.side.pick = ZORMathLine(apex, firstDirection).Project(first.side.pick);
  second.side.pick = ZORMathLine(apex, secondDirection).Project(second.side.pick);
  return angle.DegreesBetween(first.side.pick - apex, second.side.pick - apex);
}

Degrees PlanePlaneAngle(ZORGeoFactory& factory, const Operand& first, const Operand& second) {
  const std::optional<ZORMathVector> normal1 = PlaneNormal(first);
  const std::optional<ZORMathVector> normal2 = PlaneNormal(second);
  if (!normal1 || !normal2) return std::nullopt;
  // Parallel and perpendicular planes are answered from the normals alone, as the picks cannot
  // change either angle, and this spares the intersection.
  if (normal1->IsParallel(*normal2)) return 0.0;
  if (normal1->IsOrthogonal(*normal2)) return kRightAngle;

  const double angle = DegreesBetween(*normal1, *normal2);
  const ZORListPtrZORCell vertices =
      ComputeIntersectionCells(factory, *first.body, *second.body, ZORCell::kVertex);
  if (vertices.empty()) {
    // Normals may point opposite ways, so the distance from a half turn counts too: 179.99995
    // degrees is 0.00005 short of it and gives 0.
    return std::min(angle, kHalfTurn - angle) < kNegligiblePlaneAngle ? 0.0 : angle;
  }
  const ZORMathPoint onBoth = vertices.front()->GetPoint();
  // Any common point will do, as only the turn about the shared line counts. Take normals (0, 0,
  // 1) and (-1, 0, 1), which are 45 degrees apart, and a first pick at (2, 0, 0) from that point.
  // A second pick at (3, 0, 3) turns the same way as the normals and keeps 45, while (-3, 0, -3)
  // turns against them and gives 135.
  const ZORMathVector turn = (first.side.pick - onBoth).Cross(second.side.pick - onBoth);
  return normal1->Cross(*normal2).Dot(turn) < 0.0 ? kHalfTurn - angle : angle;
}

Degrees AngleOfKinds(ZORGeoFactory& factory, const Operand& first, const Operand& second,
                     const ZORMathPoint& earlierApex) {
  const bool firstIsEdge = first.element.IsAnEdge();
  const bool secondIsEdge = second.element.IsAnEdge();
  if (firstIsEdge && second.element.IsASurface()) return EdgeSurfaceAngle(factory, first, second);
  // The operands swap so that the edge comes first. Each carries its own side, so the vectors
  // still reach the right one.
  if (secondIsEdge && first.element.IsASurface()) return EdgeSurfaceAngle(factory, second, first);
  if (firstIsEdge && secondIsEdge) {
    const Degrees angle = EdgeEdgeAngle(factory, first, second, earlierApex);
    // Lines that miss each other in space still have an angle by their directions; for other edges
    // an empty result stands.
    return !angle && first.IsStraight() && second.IsStraight() ? LineLineAngle(first, second)
                                                               : angle;
  }
  if (first.IsFlat() && second.IsFlat()) return PlanePlaneAngle(factory, first, second);
  return std::nullopt;
}

}  // namespace

void ZORMeasureOperations_GeomObjects::MeasureAngle(const AngleCall& call) {
  const ZORMathTransformation position = GetPosition();
  // Placed() moves this object during the measure, so its position is put back on each way out,
  // errors included.
  const ScopeExit restorePosition([&] { SetPosition(position); });
  const ZORISiMeasureOperations_var other = call.other;
  if (!other) throw CreateMeasureError();
  other->SetConfiguration(GetConfiguration());
  TemporaryGeometry scratch = GeometryForPair(*this, other);
  if (scratch.Factory() == nullptr) throw CreateMeasureError();

  Operand first{*this, position, call.first};
  Operand second{*other, call.otherPosition, call.second};
  // An error here leaves a body null, and the test below then reports it as a measure error.
  Attempt([&] {
    first.body = BodyOf(first, position, scratch);
    second.body = BodyOf(second, position, scratch);
  });
  if (!first.body || !second.body) throw CreateMeasureError();
  // A body of a single vertex has no direction, so the call returns with its angle unwritten and
  // raises no error.
  if (std::min(first.body->GetDimension(), second.body->GetDimension()) < ZORCell::kEdge) return;

  const Degrees angle = AngleOfKinds(*scratch.Factory(), first, second, call.point);
  // An element that counts as a point may still have a body of higher dimension, and it too ends
  // without an error. For other pairs an empty angle throws.
  if (!angle && (IsAPoint() || other->IsAPoint())) return;
  call.angle = ValueOrThrow(angle);
}
