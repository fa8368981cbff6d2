/*
 * Puts the ends of an angle's arc at the feet of the picks on the lines of their legs, and keeps
 * them clear of the centre, where a leg would have no direction. The constructor places the first
 * end and then the second, and both share one stored line and one running nudge. A later fit may
 * move the ends along their edges or across the centre. Radius, angle and middle direction are
 * read from wherever the ends then stand.
 */
#include "AngleArc.h"

#include <cmath>

#include "ZORSiInMeasure.h"

namespace {

constexpr int kMostNudges = 1'000'000;
// In millimetres: the detour that puts a point off a segment, and the shortest leg that is scaled.
constexpr double kDetour = 0.001;
constexpr double kShortestLeg = 0.0001;

// The limit is on the detour, not on the height: beside the middle of a 100 mm edge, a point about
// 0.2 mm off still passes.
bool IsBetween(const ZORMathPoint& point, const ZORMathPoint& from, const ZORMathPoint& to) {
  return std::abs(from.DistanceTo(point) + to.DistanceTo(point) - from.DistanceTo(to)) < kDetour;
}

bool EndsAt(const AngleLeg& leg, const ZORMathPoint& point) {
  return leg.start.DistanceTo(point) < kSamePlace || leg.end.DistanceTo(point) < kSamePlace;
}

}  // namespace

AngleArc::AngleArc(const ZORMathPoint& centre, const AngleLeg& first, const AngleLeg& second,
                   double edgeLength)
    : centre_(centre), first_{first}, second_{second} {
  // The first end goes before the second, so that a second leg with neither a direction nor a
  // length falls back on the first leg's line.
  PlaceEnd(first_, edgeLength / 2);
  PlaceEnd(second_, edgeLength / 2);
}

void AngleArc::FitToEdges(const ZORMathPoint& meeting, double angle) {
  if (EndsAt(first_, meeting) || EndsAt(second_, meeting)) {
    for (Side* side : {&first_, &second_}) {
      if (IsBetween(side->pick, side->start, side->end)) continue;
      PlaceOnLine(*side, side->start, side->end, side->pick.DistanceTo(centre_));
    }
  } else if (angle > 90) {
    // Turning one leg round through the centre makes 60 degrees out of 120.
    MoveSecondEndAcrossCentre();
  }
  // An end placed anew can land on the centre, for instance when the pick lies there but off its
  // edge, which gives a distance of 0.
  MoveOffCentre(first_);
  MoveOffCentre(second_);
}

double AngleArc::Radius() const {
  return (centre_.DistanceTo(End1()) + centre_.DistanceTo(End2())) / 2;
}

double AngleArc::Angle() const {
  return (End1() - centre_).GetAngleTo(End2() - centre_) * ZORRadianToDegree;
}

ZORMathVector AngleArc::MiddleDirection(double angle, const ZORMathVector& axis) const {
  const ZORMathVector leg1 = End1() - centre_;
  const ZORMathVector leg2 = End2() - centre_;
  // Both legs are brought to the mean radius, so that their ends lie on one circle: legs of 4 and
  // 6 are scaled by 1.25 and 0.83 to 5.
  const double scale1 = leg1.Norm() > kShortestLeg ? Radius() / leg1.Norm() : 1;
  const double scale2 = leg2.Norm() > kShortestLeg ? Radius() / leg2.Norm() : scale1;
  return ZORSiInMeasure::PtOnArc(centre_ + leg1 * scale1, centre_ + leg2 * scale2, centre_, angle,
                                 Radius(), axis, 0.5) -
         centre_;
}

void AngleArc::PlaceEnd(Side& side, double firstNudge) {
  if (!side.direction.IsZero()) {
    line_ = ZORMathLine(centre_, side.direction.Normalized());
  } else if (side.start.DistanceTo(side.end) > kSamePlace) {
    line_ = ZORMathLine(side.start, side.end);
  }
  if (line_) side.arcEnd = line_->Project(side.pick);
  nudge_ = firstNudge;
  MoveOffCentre(side);
}

// The nudges follow a twisted cubic, which no line stays square to. For a large start they are so
// nearly square to X, however, that they would never add up.
void AngleArc::MoveOffCentre(Side& side) {
  for (int moves = 0; line_ && side.arcEnd.DistanceTo(centre_) < kSamePlace; ++moves) {
    if (moves == kMostNudges) {
      side.arcEnd = line_->Project(centre_) + line_->GetDirection();
      return;
    }
    // The shifts add up in the projected point, not in its foot, as a shift square to the line
    // leaves the foot where it was. On a line along X, a nudge of 1 moves the foot by 0.58.
    side.projected += ZORMathVector(nudge_, nudge_ * nudge_, nudge_ * nudge_ * nudge_).Normalized();
    side.arcEnd = line_->Project(side.projected);
    nudge_ += 1;
  }
}

void AngleArc::PlaceOnLine(Side& side, const ZORMathPoint& from, const ZORMathPoint& to,
                           double distance) {
  ZORMathLine line;
  if (!line.Set(from, to)) return;
  line_ = line;
  side.arcEnd = line.Project(centre_ + line.GetDirection() * distance);
}

void AngleArc::MoveSecondEndAcrossCentre() {
  const double toStart = centre_.DistanceTo(second_.start);
  const double toEnd = centre_.DistanceTo(second_.end);
  // Both distances serve as divisors below, so an edge with an end exactly on the centre is left
  // alone.
  if (toStart == 0 || toEnd == 0) return;
  const double reach = centre_.DistanceTo(End2());
  if (!IsBetween(End2(), second_.start, centre_)) {
    PlaceOnLine(second_, second_.end, centre_, reach * toEnd / toStart);
  } else if (!IsBetween(End2(), second_.end, centre_)) {
    PlaceOnLine(second_, second_.start, centre_, reach * toStart / toEnd);
  }
}
