#pragma once

#include <optional>

#include "OrientedBox.h"
#include "Simplex.h"

class ZORMesh;

namespace facetted {

// The least and the most that the points of something lie from a centre or an axis.
struct RadialSpan {
  double low = 0;
  double high = 0;

  // Of what lies in both.
  RadialSpan Within(const RadialSpan& other) const;
  // No point of the one comes nearer to a point of the other: no more than the distance of two
  // points whose radii are that far apart.
  double GapTo(const RadialSpan& other) const;
};

// The centre of a sphere or the axis of a cylinder that the points of a round face's mesh keep one
// radius from. Whatever the point or line, two points lie no nearer than their radii about it
// differ: so two meshes about one centre or axis keep at least the difference of their radii, less
// the sag of their facets, apart, where their boxes and facets meet all round a band.
class Round {
 public:
  // Of a mesh of triangles with a normal at each point, placed rigidly in the scene; nothing for
  // any other mesh, or where its points keep no one radius.
  static std::optional<Round> Of(const ZORMesh& mesh, const ZORMathTransformation& toScene);

  double RadiusOf(const ZORMathPoint& point) const;
  // Of every point of the element.
  RadialSpan SpanOf(const Simplex& element) const;
  // Of every point of the box.
  RadialSpan SpanOf(const OrientedBox& box) const;
  // Of every point of the mesh's elements.
  RadialSpan SpanOf(const ZORMesh& mesh, const ZORMathTransformation& toScene) const;
  // Of the mesh's points alone, far sooner told: the most is that of its elements, and the least
  // no less than theirs.
  RadialSpan CornersOf(const ZORMesh& mesh, const ZORMathTransformation& toScene) const;

  // Whether both are centres, or both axes, so near each other that the radii about the one tell
  // nearly as much as those about the other.
  bool IsLike(const Round& other) const;

 private:
  Round(const ZORMathPoint& origin, const std::optional<ZORMathVector>& axis)
      : origin_(origin), axis_(axis) {}
  // From the origin to the point, square to the axis.
  ZORMathVector Across(const ZORMathPoint& point) const {
    const ZORMathVector away = point - origin_;
    return axis_ ? away - *axis_ * away.Dot(*axis_) : away;
  }
  // The element with each corner taken across, and the most and the least that such an element's
  // corners and points reach.
  Simplex AcrossOf(const Simplex& element) const;
  static double HighestOf(const Simplex& across);
  static RadialSpan SpanOf(const Simplex& across, double high, double rounding);
  // Whether no point of it lies nearer to the origin than `radius`, far sooner told, if not always.
  static bool LiesBeyond(const Simplex& across, double radius);
  // Far more than the rounding of a radius of that size.
  double Rounding(double radius) const;

  ZORMathPoint origin_;
  std::optional<ZORMathVector> axis_;  // unit; none about a centre
  double radius_ = 0;                  // of the mesh's points
};

}  // namespace facetted
