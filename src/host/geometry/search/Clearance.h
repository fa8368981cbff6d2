#pragma once

#include <functional>
#include <gp_XYZ.hxx>

#include "CellMemory.h"

namespace search {

// How near the points of a plane face come to `point` of its plane, never more than they do: 0
// where the point lies in the face, or where the face has borders other than segments and arcs,
// else what keeps it from the face's edges. A point of the face is one that `classifier`, the
// face's own, finds in it.
double PlaneFaceClearance(const Carrier& carrier,
                          const std::function<FaceClassifier&()>& classifier, const gp_XYZ& point);

// How far the points of a plane face reach from `point` of its plane, never less than they do: as
// far as the farthest point of its border, where that is of segments and arcs; infinite else.
double PlaneFaceReach(const Carrier& carrier, const std::function<FaceClassifier&()>& classifier,
                      const gp_XYZ& point);

}  // namespace search
