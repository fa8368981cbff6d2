// Makers of simple bodies, in millimetres. Each body stands alone, in no factory's container, and
// lives as long as its handle. They throw `ZORError` for arguments that give no such shape.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORBody.h"
#include "ZORMathTransformation.h"

namespace shapes {

using Body = ZORBody_var;

// Solids. `base` is the centre of the bottom face; the length of `height` is the height.
Body Box(const ZORMathPoint& low, const ZORMathPoint& high);
Body Cylinder(const ZORMathPoint& base, const ZORMathVector& height, double radius);
Body Cone(const ZORMathPoint& base, const ZORMathVector& height, double baseRadius,
          double topRadius);
Body Sphere(const ZORMathPoint& centre, double radius);
Body Torus(const ZORMathPoint& centre, const ZORMathVector& axis, double majorRadius,
           double minorRadius);
Body Cut(const Body& stock, const Body& tool);

// Surfaces.
Body Polygon(const std::vector<ZORMathPoint>& corners);
// A curve gives a surface, and a surface a solid.
Body Extruded(const Body& profile, const ZORMathVector& sweep);
// Joins surfaces along the edges that they have in common.
Body Sewn(const std::vector<Body>& surfaces);

// Curves. Circles and ellipses turn counter-clockwise about `normal`.
Body Segment(const ZORMathPoint& start, const ZORMathPoint& end);
Body Polyline(const std::vector<ZORMathPoint>& points);
Body Arc(const ZORMathPoint& start, const ZORMathPoint& through, const ZORMathPoint& end);
Body Circle(const ZORMathPoint& centre, const ZORMathVector& normal, double radius);
Body Ellipse(const ZORMathPoint& centre, const ZORMathVector& normal,
             const ZORMathVector& majorAxis, double minorRadius);
Body Spline(const std::vector<ZORMathPoint>& through);
// One wire of curves that each begin where the one before ends.
Body Chain(const std::vector<Body>& curves);

Body Point(const ZORMathPoint& point);

// One body with the domains of all.
Body Group(const std::vector<Body>& members);
Body Placed(const Body& body, const ZORMathTransformation& position);
// The same shape with every curve and surface stored as a spline.
Body AsNurbs(const Body& body);

// A body as bytes, at full precision and with the order of its cells kept, and back.
std::string ToBytes(const ZORBody& body);
Body FromBytes(std::string_view bytes);

}  // namespace shapes
