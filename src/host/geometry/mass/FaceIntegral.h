#pragma once

#include <TopoDS_Face.hxx>

#include "Moments.h"

namespace mass {

// Coordinates in which a whole shape lies within 1 of the origin, so that all moments are of a
// size.
struct UnitFrame {
  gp_XYZ origin;
  double unit = 1.0;
};

// An edge or a face inside the matter, or outside it, bounds nothing.
inline int SignOf(TopAbs_Orientation orientation) {
  return orientation == TopAbs_FORWARD ? 1 : orientation == TopAbs_REVERSED ? -1 : 0;
}

// The moments of a face in that frame. Those of the solid take the face's own orientation as
// outwards.
//
// The kernel's integration is off by several percent on an extruded ellipse even with a tolerance,
// so this runs along the border of the face, and across its surface from each point of the border.
FaceMoments IntegrateFace(const TopoDS_Face& face, const UnitFrame& frame);

}  // namespace mass
