#pragma once

#include "ZORISiMeasureRepPath.h"

// Lets a displayed cylinder be measured as itself, as its centre or as its axis.
class ZORMeasureRepPath_3DCylinder : public ZORISiMeasureRepPath {
  ZOR_CLASS(ZORMeasureRepPath_3DCylinder, ZORBaseUnknown)
  void BuildRepPath(const ZORPathElement* path, ZORRepPathMode mode, ZORRepPath& repPath) override;
};
