#pragma once

// Small scenes of bare reps.

#include <cmath>
#include <vector>

#include "ZOR3DBagRep.h"
#include "ZOR3DGeomRep.h"
#include "ZORRepPath.h"

using Points = std::vector<ZORMathPoint>;

inline ZORRep_var Dot(const ZORMathPoint& point) { return MakeRef<ZOR3DPointRep>(point); }

inline ZORRep_var Curve(const Points& points) { return MakeRef<ZOR3DCurveRep>(points); }

// Faces the side from which `u` turns counter-clockwise into `v`.
inline ZORRep_var Rectangle(const ZORMathPoint& corner, const ZORMathVector& u,
                            const ZORMathVector& v) {
  return MakeRef<ZOR3DFaceRep>(
      ZORMesh::MakeTriangles({corner, corner + u, corner + u + v, corner + v}, {0, 1, 2, 0, 2, 3}));
}

inline ZORRep_var Bag(const std::vector<ZORRep_var>& children,
                      const ZORMathTransformation& matrix = {}) {
  const auto bag = MakeRef<ZOR3DBagRep>();
  for (const ZORRep_var& child : children) bag->AddChild(child);
  bag->SetMatrix(matrix);
  return bag;
}

// From the origin to `high`; its first face is the top.
inline ZORRep_var Block(const ZORMathPoint& high) {
  const ZORMathVector x(high.x, 0, 0);
  const ZORMathVector y(0, high.y, 0);
  const ZORMathVector z(0, 0, high.z);
  return Bag({Rectangle(high, -x, -y), Rectangle(high, -y, -z), Rectangle(high, -z, -x),
              Rectangle({}, y, x), Rectangle({}, z, y), Rectangle({}, x, z)});
}

// About the origin in z = 0, from the X axis, in steps of ten degrees.
inline Points ArcPoints(double radiusX, double radiusY, int degrees) {
  Points points;
  for (int angle = 0; angle <= degrees; angle += 10) {
    const double radians = angle * ZORDegreeToRadian;
    points.emplace_back(radiusX * std::cos(radians), radiusY * std::sin(radians), 0);
  }
  return points;
}

inline ZORRepPath PathOf(const std::vector<ZORRep_var>& reps) {
  ZORRepPath path;
  for (const ZORRep_var& rep : reps) path.AddRep(rep);
  return path;
}
