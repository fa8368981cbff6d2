#pragma once

#include <optional>
#include <span>
#include <variant>

#include "Shape.h"
#include "ZORMathPlane.h"

namespace facetted {

// Points fit a line, a plane or a circle when none is off by more than this share of their spread.
inline constexpr double kFitTolerance = 1e-5;

// Nothing for points that are off any line, or all in one place. The origin is their mean.
std::optional<ZORMathLine> FitLine(std::span<const ZORMathPoint> points);
// Nothing for points that are off any plane, or in line. The origin is their mean.
std::optional<ZORMathPlane> FitPlane(std::span<const ZORMathPoint> points);

std::vector<ZORMathPoint> CornersOf(const std::vector<Simplex>& elements);

// The unbounded line of a straight shape, or the plane of a flat one.
class Flat {
 public:
  static std::optional<Flat> Of(const Shape& shape);

  const ZORMathLine* Line() const { return std::get_if<ZORMathLine>(&support_); }
  const ZORMathPlane* Plane() const { return std::get_if<ZORMathPlane>(&support_); }
  ZORMathPoint Project(const ZORMathPoint& point) const;

  // A bounded piece that holds the foot of every point of the box.
  Shape PieceUnder(const ZORMathBox& box) const;
  // The point nearest to `other`; among several, the one nearest to `hint`.
  ZORMathPoint PointNearestTo(const Flat& other, const ZORMathPoint& hint) const;
  // In degrees. Between two lines or two planes, of the sector that holds both picks.
  double AngleTo(const Flat& other, const ZORMathPoint& pick, const ZORMathPoint& otherPick) const;

 private:
  explicit Flat(const std::variant<ZORMathLine, ZORMathPlane>& support) : support_(support) {}

  // The direction of a line, the normal of a plane.
  ZORMathVector Axis() const;
  const ZORMathPoint& Middle() const;
  // The line through the hint's foot that heads for `other` most directly; nothing in a plane that
  // is parallel to it.
  std::optional<ZORMathLine> LineTowards(const Flat& other, const ZORMathPoint& hint) const;
  // Leads away from `other`, on the side of the pick.
  ZORMathVector Leg(const Flat& other, const ZORMathPoint& pick) const;

  std::variant<ZORMathLine, ZORMathPlane> support_;
};

}  // namespace facetted
