/*
 * Draws an angle dimension as an arc with two arrows, extension lines, a leader and a label, and
 * lets the user drag the arc and the label. Drawing copies the dimension into an `Angle`, adjusts
 * that copy and builds the shapes from it, all in the dimension's own coordinates; only the
 * manipulators live in the viewer's space. Dragging writes offsets back into the dimension, which
 * the next drawing reads. The manipulators must be created before a drag is applied, because
 * creating them brings the stored arc point into the offset form on which dragging relies.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "AnnotationLabels.h"
#include "AnnotationPrimitives.h"
#include "AnnotationShapes.h"
#include "DimensionAccess.h"
#include "ZORDimensionBetweenRepBuilder.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMathDegrees.h"
#include "ZORMeasureFlags.h"
#include "ZORSiInMeasure.h"

namespace {

// An arc point more than this from the initial direction lies beyond the vertex, in radians.
constexpr double kOtherSide = 1.0;
// The radius of an arc that may not follow its point beyond the vertex.
constexpr double kShrunkRadius = 0.01;
// An end of a measured element farther from the vertex than this lengthens no extension line.
constexpr double kFarthestEntity = 1000;
// The share of the arc at each end that gives its arrow a direction.
constexpr double kArrowShare = 0.05;

struct Side {
  // Where the side meets the arc: the dimension's point on this side, moved to the arc's radius.
  ZORMathPoint arcEnd;
  // The ends of the measured element.
  std::array<ZORMathPoint, 2> entity;
  // One extension line from the vertex, also over the element.
  bool overlay = false;
};

struct Angle {
  ZORMathPoint vertex;
  ZORMathPoint arcPoint;
  ZORMathVector normal;
  // May differ from the dimension's value, as `ReadAngle` can replace it by its reflex.
  double degrees = 0;
  std::array<Side, 2> sides;
};

bool IsAbout(double degrees, double target) { return std::abs(degrees - target) < kAngleTolerance; }

// 90 gives 270, but a value within the tolerance of a full turn stays as it is instead of
// collapsing to about 0.
double Reflex(double degrees) {
  return degrees < kFullTurn - kAngleTolerance ? kFullTurn - degrees : degrees;
}

bool IsThreePointAngle(ZORISiMeasure* measure) {
  return measure && ItemTypeOf(*measure, 1) == ZORSiMeasureItemType::AngleThreePoints;
}

bool KeepsSmallestAngle(ZORISiMeasure* measure) {
  return !IsThreePointAngle(measure) && CustomizationOf(measure)[BetweenFlag::SmallestAngle] == 1;
}

// A new dimension holds its arc point itself; once it has had manipulators, an offset from the
// vertex. Stored documents hold both forms, and only this tells them apart.
bool HoldsArcOffset(ZORISiDimension& dimension) {
  return dimension.GetOffset3().IsParallel(dimension.GetInitialDirection());
}

ZORMathPoint ArcPointOf(ZORISiDimension& dimension) {
  return HoldsArcOffset(dimension) ? dimension.GetAnglePoint() + dimension.GetOffset3()
                                   : ZORMathPoint(dimension.GetOffset3());
}

// The arc point is dragged along a line through the vertex, so the angle measured here is near 0
// on one side and near pi on the other, and a limit of 1 separates them clearly.
bool LiesBeyondVertex(ZORISiDimension& dimension, const ZORMathPoint& arcPoint) {
  const ZORMathVector direction = (arcPoint - dimension.GetAnglePoint()).Normalized();
  return dimension.GetInitialDirection().GetAngleTo(direction) > kOtherSide;
}

// Computes no length: it tells whether there is an arc to draw, which takes a positive angle and
// at least one side point away from the vertex.
bool HasArcLength(ZORISiDimension& dimension) {
  const ZORMathPoint vertex = dimension.GetAnglePoint();
  return dimension.GetValue() > 0 &&
         (dimension.GetPoint1() != vertex || dimension.GetPoint2() != vertex);
}

// A point 50 from the vertex with a radius of 20 is scaled by 0.4. A point on the vertex has no
// direction to scale along and is returned unchanged, which also avoids a division by zero.
ZORMathPoint AtRadius(const ZORMathPoint& vertex, const ZORMathPoint& onSide, double radius) {
  const double distance = vertex.DistanceTo(onSide);
  return distance > kDrawingTolerance ? vertex + (onSide - vertex) * (radius / distance) : onSide;
}

Angle ReadAngle(ZORISiDimension& dimension, ZORISiMeasure* measure) {
  Angle angle;
  angle.vertex = dimension.GetAnglePoint();
  angle.arcPoint = ArcPointOf(dimension);
  angle.normal = dimension.GetOffset1().Normalized();
  angle.degrees = dimension.GetValue();
  double radius = angle.vertex.DistanceTo(angle.arcPoint);
  // Either the smallest angle is kept and the arc shrinks to almost nothing at the vertex, or the
  // arc opens to the reflex angle, 90 becoming 270. A dimension already turned by `TurnIntoReflex`
  // does not come here again, since its initial direction was reversed too. This must precede the
  // sides, which use the final radius.
  if (LiesBeyondVertex(dimension, angle.arcPoint)) {
    if (KeepsSmallestAngle(measure)) {
      radius = kShrunkRadius;
      angle.arcPoint = angle.vertex;
    } else {
      angle.degrees = Reflex(angle.degrees);
    }
  }
  angle.sides = {Side{AtRadius(angle.vertex, dimension.GetPoint1(), radius),
                      {dimension.GetEntityPoint1(), dimension.GetEntityPoint2()},
                      dimension.GetLeaderLineOverlay1() != 0},
                 Side{AtRadius(angle.vertex, dimension.GetPoint2(), radius),
                      {dimension.GetEntityPoint3(), dimension.GetEntityPoint4()},
                      dimension.GetLeaderLineOverlay2() != 0}};
  return angle;
}

// The sides of a half or a full turn span no plane, and rounding must not make them span one.
Angle Straightened(Angle angle) {
  const ZORMathPoint start = angle.sides[0].arcEnd;
  // With the vertex at (0, 0) and the start at (5, 0), the end becomes exactly (-5, 0), whatever
  // rounding had made of it.
  if (IsAbout(angle.degrees, kHalfTurn)) {
    angle.degrees = kHalfTurn;
    angle.sides[1].arcEnd = angle.vertex + (angle.vertex - start);
  } else if (IsAbout(angle.degrees, kFullTurn)) {
    angle.sides[1].arcEnd = start;
  }
  return angle;
}

ZOR3DBagRep_var BuildArc(const Angle& angle) {
  const ZORMathPoint& start = angle.sides[0].arcEnd;
  const ZORMathPoint& end = angle.sides[1].arcEnd;
  const double radius = angle.vertex.DistanceTo(start);
  ZORMathVector normal = angle.normal;
  // Captures `normal` by reference, so the arrows built after a reversal below follow the reversed
  // arc.
  const auto onArc = [&](double share) {
    return ZORSiInMeasure::PtOnArc(start, end, angle.vertex, angle.degrees, radius, normal, share);
  };
  // Only the normal tells two half circles apart: take the one that the arc point lies on.
  const double quarterChord = angle.vertex.DistanceTo(angle.arcPoint) * std::numbers::sqrt2;
  // For an arc point halfway along a half circle of radius 10, the limit is 14.14. The probe lies
  // 9 degrees from the start: on the right half it is 81 degrees from the arc point, a chord of
  // 12.99, and on the wrong half 99 degrees, a chord of 15.21, which reverses the normal.
  if (IsAbout(angle.degrees, kHalfTurn) &&
      onArc(kArrowShare).DistanceTo(angle.arcPoint) > quarterChord + kDrawingTolerance)
    normal = -normal;

  const ZORGraphicAttributeSet attributes = CreateDefaultGraphicAttributeSet();
  const auto arc = BuildArcCircleRep(start, end, angle.vertex, angle.degrees, normal, radius);
  arc->SetGraphicAttributeSet(attributes);
  return MakeBag({BuildArrowRep(start, onArc(kArrowShare), attributes),
                  BuildArrowRep(end, onArc(1 - kArrowShare), attributes), arc});
}

// A distance of 0 marks an end that must not lengthen any line: one behind the vertex, or one too
// far away.
struct Reach {
  ZORMathPoint point;
  double distance = 0;
};

// The ends of the side's element, the one nearer to the vertex first.
std::array<Reach, 2> ReachesOf(const Side& side, const ZORMathPoint& vertex) {
  ZORMathLine line;
  line.Set(vertex, side.arcEnd);
  const auto reach = [&](const ZORMathPoint& point) {
    if (line.Projection(point) < 0) return Reach{vertex};
    const double distance = vertex.DistanceTo(point);
    return Reach{point, distance > kFarthestEntity ? 0 : distance};
  };
  const Reach first = reach(side.entity[0]);
  const Reach second = reach(side.entity[1]);
  // Ends at 30 and 80 come out in that order. One at 1500 counts as 0 and so comes first, leaving
  // the usable end as the far one.
  return second.distance > first.distance ? std::array{first, second} : std::array{second, first};
}

// They bridge what the element itself leaves open between the vertex and the arc.
void AddExtensionLines(const Side& side, const ZORMathPoint& vertex, ZOR3DBagRep& bag) {
  const auto add = [&](const ZORMathPoint& from, const ZORMathPoint& to) {
    bag.AddChild(MakeLine(from, to, ExtensionStyle(CreateDefaultGraphicAttributeSet())));
  };
  const auto [nearEnd, farEnd] = ReachesOf(side, vertex);
  const double radius = vertex.DistanceTo(side.arcEnd);
  // A single line runs from the vertex to the element's far end or to the arc, whichever is
  // farther out.
  if (side.overlay) {
    add(vertex, farEnd.distance > radius ? farEnd.point : side.arcEnd);
    return;
  }
  // An element from 30 to 80 with a radius of 100 gets two lines, 0 to 30 here and 80 to 100
  // below. With a radius of 50 the element itself carries the arc end, and only the first is
  // drawn.
  if (nearEnd.distance > 0) add(vertex, nearEnd.point);
  // The product of the lengths equals the absolute dot product only for parallel vectors. With the
  // vertex at the origin, the arc end at (10, 0) and the far end at (7, 4), it is 50 against 30:
  // the element is off the side's line, so the side is drawn in full from the vertex.
  const ZORMathVector beyond = side.arcEnd - farEnd.point;
  const bool offTheLine =
      beyond.Norm() * radius - std::abs(beyond.Dot(side.arcEnd - vertex)) > kDrawingTolerance;
  if (offTheLine)
    add(vertex, side.arcEnd);
  else if (radius > farEnd.distance)
    add(farEnd.point, side.arcEnd);
}

// The plane of the angle, in the viewer's space; the XY plane when its points are aligned.
ZORMathPlane LabelPlane(ZORISiDimension& dimension, const ZORMathPoint& arcPoint,
                        const ZORMathTransformation& toViewer) {
  // The dimension's points are transformed here, whereas `arcPoint` arrives already in the
  // viewer's space.
  const ZORMathPoint first = toViewer * dimension.GetPoint1();
  const ZORMathPoint second = toViewer * dimension.GetPoint2();
  const ZORMathPoint vertex = toViewer * dimension.GetAnglePoint();
  const double degrees = dimension.GetValue();
  ZORMathPlane plane;
  // Both sides and the vertex lie on one line, so the arc point has to supply the second
  // direction.
  if (IsAbout(degrees, kHalfTurn)) {
    if (!plane.Set(first, arcPoint, vertex)) plane.Set(first, arcPoint, second);
  } else if (IsAbout(degrees, kFullTurn)) {
    // Both sides coincide in a full turn, so a point a quarter of the way round, found from the
    // normal, completes the plane.
    constexpr double kQuarter = 0.25;
    const ZORMathVector normal = toViewer * dimension.GetOffset1();
    plane.Set(first, ZORSiInMeasure::PtOnArc(first, second, vertex, degrees, 1, normal, kQuarter),
              vertex);
  } else {
    plane.Set(first, second, arcPoint);
  }
  return plane;
}

// The three changes belong together: the value goes from 90 to 270, the reversed normal makes the
// arc sweep the other way round, and the reversed direction makes the dragged point count as on
// the near side. Dragging back across the vertex turns it to 90 again.
void TurnIntoReflex(ZORISiDimension& dimension) {
  dimension.SetValue(Reflex(dimension.GetValue()));
  dimension.SetOffset1(-dimension.GetOffset1(), ZORNotify::No);
  dimension.SetInitialDirection(-dimension.GetInitialDirection());
}

void PublishAngle(ZORISiMeasure& measure, double degrees) {
  ZORKelMeasureResultTable table;
  table.At(ZORMeasParamRhu::Angle) = {ZORKelMeasureResultTable::kValid, degrees};
  measure.UpdateResultParameters(table);
  ZORKelMeasFeatServices::UpdateExternalParameters(&measure);
}

}  // namespace

void ZORDimensionBetweenRepBuilder::BuildAngleRep(ZOR3DBagRep* bag) const {
  if (!bag || !dimension_) return;
  const ZORISiMeasure_var measure = FatherMeasure(*dimension_);
  // A three-point angle is shown whatever the dimension's own setting says.
  const bool showAngle = dimension_->GetShowValue() || IsThreePointAngle(measure);
  const bool showLength =
      dimension_->GetCmdType() == ZORKelMeasureCmdType::Arcs && dimension_->GetShowValue2();
  if (!(showAngle || showLength) || !HasArcLength(*dimension_)) return;

  const Angle angle = ReadAngle(*dimension_, measure);
  const ZOR3DBagRep_var extensions = MakeBag();
  for (const Side& side : angle.sides) AddExtensionLines(side, angle.vertex, *extensions);

  ZORGraphicAttributeSet attributes = CreateDefaultGraphicAttributeSet();
  // The label's offset is relative to the arc point, so the label moves along when the arc is
  // dragged.
  const LabelStyle style{angle.arcPoint + dimension_->GetOffset2(), attributes,
                         dimension_->GetCalcType()};
  const BetweenLabelValues values{ShownIf(showLength, dimension_->GetValue2()), 0,
                                  ShownIf(showAngle, std::abs(angle.degrees))};
  const ZORRep_var label = BuildBetweenLabelRep(style, values, dimension_);

  // Only the arc takes the straightened copy; the extension lines above use the sides as read.
  bag->AddChild(BuildArc(Straightened(angle)));
  bag->AddChild(extensions);
  bag->AddChild(BuildLeaderLineRep(angle.arcPoint, style.anchor, Unpickable(attributes)));
  bag->AddChild(OrEmptyBag(label));
  if (dimension_->GetShowPoint3())
    bag->AddChild(MakeMarker(dimension_->GetPoint3(), Unpickable(attributes)));
}

void ZORDimensionBetweenRepBuilder::CreateAngleManipulators(ZORCommand* father,
                                                            ZOR3DManipulator_var* translation,
                                                            ZOR3DManipulator_var* plane) const {
  if (!father || !dimension_) return;
  const ZORMathPoint vertex = dimension_->GetAnglePoint();
  // Replaces an absolute arc point by an offset of the same radius along the initial direction.
  // With the vertex at (10, 0, 0), the direction (0, 1, 0) and the point (10, 20, 0), the offset
  // becomes (0, 20, 0). The drag handlers add it to the vertex without checking the form.
  if (!HoldsArcOffset(*dimension_)) {
    const double radius = vertex.DistanceTo(ArcPointOf(*dimension_));
    dimension_->SetOffset3(dimension_->GetInitialDirection() * radius, ZORNotify::Yes);
  }
  const ZORMathPoint arcPoint = toViewer_ * ArcPointOf(*dimension_);
  if (translation)
    *translation =
        CreateTranslationManipulator(father, nullptr, arcPoint, toViewer_ * vertex, arcPoint);
  if (plane)
    *plane =
        CreatePlaneManipulator(father, nullptr, arcPoint + toViewer_ * dimension_->GetOffset2(),
                               LabelPlane(*dimension_, arcPoint, toViewer_));
}

void ZORDimensionBetweenRepBuilder::ApplyAngleManipulation(ZOR3DManipulator* moved,
                                                           ZOR3DManipulator* translation,
                                                           ZOR3DManipulator* plane) const {
  // As `moved` is not null, the manipulator it matches below is not null either; a match with
  // neither changes nothing.
  if (!moved || !dimension_) return;
  if (moved == translation) {
    ApplyArcDrag(*translation, plane);
  } else if (moved == plane) {
    const ZORMathPoint dragged = toViewer_.Inverse() * plane->GetPosition().origin;
    const ZORMathPoint arcPoint = dimension_->GetAnglePoint() + dimension_->GetOffset3();
    dimension_->SetOffset2(dragged - arcPoint, ZORNotify::Yes);
  }
}

void ZORDimensionBetweenRepBuilder::ApplyArcDrag(ZOR3DManipulator& translation,
                                                 ZOR3DManipulator* plane) const {
  const ZORMathPoint dragged = toViewer_.Inverse() * translation.GetPosition().origin;
  // Stored before the side is judged, so the offset holds the dragged position even where the
  // smallest angle is kept; `ReadAngle` then shrinks the arc when drawing.
  dimension_->SetOffset3(dragged - dimension_->GetAnglePoint(), ZORNotify::Yes);

  const ZORISiMeasure_var measure = FatherMeasure(*dimension_);
  if (measure && LiesBeyondVertex(*dimension_, dragged)) {
    if (KeepsSmallestAngle(measure))
      translation.SetPosition(toViewer_ * ZORMathAxis{dragged});
    else
      TurnIntoReflex(*dimension_);
    // Comes after the turn, so that the measure's parameters receive the new angle.
    PublishAngle(*measure, dimension_->GetValue());
  }
  // The label's offset has not changed, so its manipulator has to follow the arc point. The sum is
  // formed in the dimension's coordinates before it is transformed.
  if (plane) plane->SetPosition(toViewer_ * ZORMathAxis{dragged + dimension_->GetOffset2()});
}
