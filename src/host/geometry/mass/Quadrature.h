#pragma once

#include <functional>

#include "Moments.h"

namespace mass {

// The integral of a smooth function, by Gauss-Kronrod rules on ever smaller intervals until they
// agree on every moment. Differences below `negligible` do not count. Throws a `ZORError` when the
// rules never agree.
FaceMoments Integrate(const std::function<FaceMoments(double)>& integrand, double from, double to,
                      double negligible);

}  // namespace mass
