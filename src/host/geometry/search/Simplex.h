#pragma once

#include <array>
#include <gp_XYZ.hxx>

namespace search {

// A point, a segment or a triangle.
struct Simplex {
  int size = 1;
  std::array<gp_XYZ, 3> corners;
};

// Barycentric coordinates in a simplex.
using Weights = std::array<double, 3>;

struct SimplexGap {
  double distance = 0.0;
  Weights first{};
  Weights second{};
};

// The nearest points of two simplices, which may be degenerate, parallel or crossing.
SimplexGap NearestPoints(const Simplex& first, const Simplex& second);

// No more than the distance of two simplices, from planes that part them: the one across the
// line between their middles and those of their faces. Far cheaper than their nearest points.
double PartingGap(const Simplex& first, const Simplex& second);

// Of a point, found directly from the regions of the simplex that it faces.
double DistanceTo(const Simplex& simplex, const gp_XYZ& point);

}  // namespace search
