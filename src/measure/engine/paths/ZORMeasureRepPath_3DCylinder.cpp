/*
 * Gives the reps that stand for a measured cylinder: the picked element's own path, or a point or
 * line built from the cylinder primitive of its rep. Without such a primitive, `repPath` is left
 * as it came.
 */
#include "ZORMeasureRepPath_3DCylinder.h"

#include "ZORCustomRep.h"
#include "ZORMeasurePathUtils.h"

void ZORMeasureRepPath_3DCylinder::BuildRepPath(const ZORPathElement* path, ZORRepPathMode mode,
                                                ZORRepPath& repPath) {
  if (mode == ZORRepPathMode::Element || mode == ZORRepPathMode::Surface) {
    repPath = KEL_BuildRepPath(path);
    return;
  }
  const auto* rep = Query<ZOR3DCustomRep>(GetLeafElement(path));
  const auto* primitive = rep ? Query<ZOR3DCylinderGP>(rep->GetGP(0)) : nullptr;
  if (!primitive) return;

  const ZORCylinderShape& cylinder = primitive->Get();
  if (mode == ZORRepPathMode::Centre) {
    repPath.AddRep(MakeRef<ZOR3DPointRep>(cylinder.center, ZORSymbolType::Cross));
  } else if (mode == ZORRepPathMode::Axis) {
    // With a unit axis and a height of 10, `half` is 5 long and the line runs 5 to each side of
    // the centre.
    const ZORMathVector half = cylinder.axis * (cylinder.height / 2);
    repPath.AddRep(MakeRef<ZOR3DLineRep>(cylinder.center - half, cylinder.center + half));
  }
}
