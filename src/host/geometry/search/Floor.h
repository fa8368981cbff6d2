#pragma once

#include <functional>

#include "Carrier.h"

namespace search {

// A distance that no point of one carrier comes nearer to any point of the other, from the closed
// forms of points, lines, circles, arcs of hyperbolas, planes, cylinders, cones, spheres and tori,
// taken whole: 0 where it tells nothing, as for other kinds. Facing surfaces, such as parallel
// planes, coaxial cylinders and concentric spheres, keep exactly this far apart all along a band,
// where a search by facets would have to look at every pair of facets on it. Both lie within `size`
// of the origin, which bounds what a near parallel may cost.
double Floor(const Carrier& first, const Carrier& second, double size);

// How near the points of a plane face, which may have holes, come to a point of its plane: never
// more than they do, and 0 where it cannot tell.
using Clearance = std::function<double(const gp_XYZ&)>;

// The same, where a carrier that is a plane is a face whose `Clearance` is known: a shaft that
// passes through a hole, or a ball over one, keeps from the face what lies between it and the
// hole's border.
double Floor(const Carrier& first, const Carrier& second, double size,
             const std::array<Clearance, 2>& clearances);

// The same, where how far the points of such a face reach from a point of its plane is known too,
// never less than they do: a face within a hole, as the end of a pin in it, keeps from the hole
// what lies between the hole and the face's farthest point.
double Floor(const Carrier& first, const Carrier& second, double size,
             const std::array<Clearance, 2>& clearances, const std::array<Clearance, 2>& reaches);

}  // namespace search
