#pragma once

#include "Carrier.h"

namespace search {

// A distance that no point of one carrier comes nearer to any point of the other, from the closed
// forms of points, lines, circles, planes, cylinders, spheres and tori, taken whole: 0 where it
// tells nothing, as for other kinds. Facing surfaces, such as parallel planes, coaxial cylinders
// and concentric spheres, keep exactly this far apart all along a band, where a search by facets
// would have to look at every pair of facets on it.
// Both lie within `size` of the origin, which bounds what a near parallel may cost.
double Floor(const Carrier& first, const Carrier& second, double size);

}  // namespace search
