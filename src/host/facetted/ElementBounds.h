#pragma once

#include <array>
#include <optional>

#include "OrientedBox.h"
#include "Simplex.h"

namespace facetted {

// Squared, from the point to the segment between the ends.
double SquareDistanceToSegment(const ZORMathPoint& point, const std::array<ZORMathPoint, 2>& ends);

// No more than the distance between the two segments.
double SegmentGap(const std::array<ZORMathPoint, 2>& first,
                  const std::array<ZORMathPoint, 2>& second);

// An axis-aligned box in the scene.
struct AxisBox {
  std::array<double, 3> low{};
  std::array<double, 3> high{};

  // Of the points of both.
  void Add(const AxisBox& other);
  // Squared; no more for a box that holds this one or the other.
  double SquareGapTo(const AxisBox& other) const;
};

// An element in the scene with cheap lower bounds on its distance to another, far cheaper to tell
// than the distance itself: that of their axis-aligned boxes, and that of one element from the
// plane of a triangle when it lies wholly on one side. The second is the tight one for facing
// surfaces.
class ElementBounds {
 public:
  explicit ElementBounds(const Simplex& element);

  const Simplex& Element() const { return element_; }
  const AxisBox& Box() const { return box_; }
  // Of a triangle, its longest side; of a segment, itself.
  const std::array<ZORMathPoint, 2>& Axis() const { return axis_; }
  // Whether it is far narrower than long.
  bool IsThin() const { return thin_; }
  // How far it reaches off its axis.
  double Width() const { return width_; }

  // Squared, so that it compares with a squared distance without a root.
  double SquareLowerBound(const ElementBounds& other) const;
  // Whether `SquareLowerBound` passes `squareLimit`, trying the cheapest of its bounds first.
  bool SquareLowerBoundPasses(const ElementBounds& other, double squareLimit) const;

  // Whether the two keep farther apart than `limit`, as the smaller one's ball around its centre
  // tells, or the plane through the larger one's point nearest that centre: tighter than the boxes
  // beside a face that lies off to one side, or facing it, and still far cheaper than the distance
  // itself.
  bool KeepFartherThan(const ElementBounds& other, double limit) const;

  // The same, as the segments that the two lie within a width of tell: tight for the long thin
  // triangles along fillets and round edges, which neither the boxes nor the balls around them are.
  bool AxesKeepFartherThan(const ElementBounds& other, double limit) const;

  // Whether the element keeps farther than `limit` from the box, across the plane through the
  // element's nearest point to the box's centre: tight for a box much smaller than a large
  // element that lies off to one side of it, where the box around the element tells little.
  bool KeepsFartherThan(const OrientedBox& box, double limit) const;

  // Whether the first of the last two bounds, or the second, rules it out at `limit`, trying the
  // one that suits the two first; either is a true bound.
  bool KeepApart(const ElementBounds& other, double limit) const;

 private:
  // Of the other element from the plane of this triangle; 0 or less when it tells nothing.
  double PlaneGap(const ElementBounds& other) const;

  Simplex element_;
  AxisBox box_;
  std::optional<ZORMathVector> normal_;
  double rounding_ = 0;
  ZORMathPoint centre_;
  double radius_ = 0;  // Of the ball around the centre that holds the element.
  // No point of the element lies farther than `width_` from the segment of these ends: a
  // triangle's longest side, which the opposite corner's foot falls on.
  std::array<ZORMathPoint, 2> axis_;
  double width_ = 0;
  // Far narrower than long, where the ball around it tells little.
  bool thin_ = false;
  double size_ = 0;  // The largest coordinate, for the rounding of what is worked out from it.
};

}  // namespace facetted
