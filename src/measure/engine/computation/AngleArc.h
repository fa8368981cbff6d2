#pragma once

#include <optional>

#include "ZORMathLine.h"

// Points closer than this many millimetres are one to the placement of annotations.
inline constexpr double kSamePlace = 1e-6;

// One of the two edges between which an angle is drawn.
struct AngleLeg {
  ZORMathPoint start;
  ZORMathPoint end;
  ZORMathPoint pick;
  ZORMathVector direction;  // away from the centre; zero when it is not known
};

// Finds the two ends of an angle's arc: the picks, brought onto the legs and off the centre.
class AngleArc {
 public:
  AngleArc(const ZORMathPoint& centre, const AngleLeg& first, const AngleLeg& second,
           double edgeLength);

  // Given where the edges' lines meet and the angle in degrees: at a corner, brings ends that lie
  // off their edges back; at a crossing, exchanges an obtuse angle for the acute one.
  void FitToEdges(const ZORMathPoint& meeting, double angle);

  const ZORMathPoint& End1() const { return first_.arcEnd; }
  const ZORMathPoint& End2() const { return second_.arcEnd; }
  double Radius() const;
  // In degrees, between the ends.
  double Angle() const;
  // From the centre to the middle of an arc of that many degrees.
  ZORMathVector MiddleDirection(double angle, const ZORMathVector& axis) const;

 private:
  struct Side : AngleLeg {
    ZORMathPoint arcEnd = pick;
    ZORMathPoint projected = pick;  // the point whose foot the arc end is
  };

  void PlaceEnd(Side& side, double firstNudge);
  void MoveOffCentre(Side& side);
  void PlaceOnLine(Side& side, const ZORMathPoint& from, const ZORMathPoint& to, double distance);
  void MoveSecondEndAcrossCentre();

  ZORMathPoint centre_;
  Side first_;
  Side second_;
  // The line set last: a leg without one of its own uses it.
  std::optional<ZORMathLine> line_;
  double nudge_ = 0;
};
