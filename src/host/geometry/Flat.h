#pragma once

#include <TopoDS_Shape.hxx>
#include <optional>

#include "ZORBody.h"

namespace kernel {

// An infinite line or plane. Algorithms never see its maximal limits: against a finite body it is
// cut down to what matters, and two of them meet in closed form.
struct Flat {
  ZORMathPoint origin;
  // Along a line, normal to a plane; a unit vector.
  ZORMathVector direction;
  bool isPlane = false;

  // The line of a straight edge or the plane of a flat face; none for any other cell.
  static std::optional<Flat> Carrying(const ZORCell& cell);
  // None unless the body is infinite.
  static std::optional<Flat> Of(const ZORBody& body);

  // Within `radians`. A line that runs along a plane is parallel to it.
  bool IsParallelTo(const Flat& other, double radians) const;
  ZORMathPoint Project(const ZORMathPoint& point) const;
  // An edge or a face that reaches `reach` either way from the foot of `centre`.
  TopoDS_Shape PieceAround(const ZORMathPoint& centre, double reach) const;
  ZORBody_var ToBody() const;
};

// Flats that make a smaller angle are parallel, in radians. They drift apart by the resolution over
// a metre, and would meet only beyond their maximal limits.
inline constexpr double kParallelFlats = 1e-6;

// The middle of a shortest segment between the two; among several, the nearest to their origins.
ZORMathPoint MeetingPoint(const Flat& first, const Flat& second);

// The shape of `body`. An infinite one is cut down to a piece whose border is farther from all of
// `other` than its inside is.
TopoDS_Shape ShapeNear(const ZORBody& body, const ZORBody& other);

}  // namespace kernel
