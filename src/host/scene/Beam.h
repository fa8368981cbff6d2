#pragma once

#include <limits>
#include <optional>

#include "ZORMathBox.h"
#include "ZORMathTransformation.h"

inline constexpr double kNever = std::numeric_limits<double>::infinity();

// A line of sight with a radius. Depths are those of the scene in
// whatever frame the beam is put, so `direction` is a unit vector only there.
struct Beam {
  ZORMathPoint origin;
  ZORMathVector direction;
  double radius = 0;

  // The place of an element that is nearest to the beam's axis.
  struct Approach {
    ZORMathPoint point;
    double depth = 0;
    // From 0 on the axis to 1 at the beam's edge.
    double miss = 0;
  };

  struct Crossing {
    double depth = 0;
    // The weights of the second and third corner.
    double u = 0;
    double v = 0;
  };

  double DepthOf(const ZORMathPoint& point) const;
  // The beam in the frame that `matrix` places.
  Beam Into(const ZORMathTransformation& matrix) const;

  // A depth before which nothing in the box is met; `kNever` when the beam passes it by.
  double Enter(const ZORMathBox& box) const;
  // A point is a segment with equal ends.
  std::optional<Approach> Pass(const ZORMathPoint& a, const ZORMathPoint& b) const;
  // Where the axis goes through the triangle, from either side.
  std::optional<Crossing> Pierce(const ZORMathPoint& a, const ZORMathPoint& b,
                                 const ZORMathPoint& c) const;
};
