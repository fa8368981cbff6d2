#pragma once

// What happens around the host's removal of a MEASURE or a DIMENSION. While the document is being
// closed, nothing does.

#include "ZORSpecLifeCycleObjectExt.h"

// Takes the dimensions along, last first, then tells the scene and the tree.
class ZORKelMeasure_LifeCycleObject : public ZORSpecLifeCycleObjectExt {
  ZOR_CLASS(ZORKelMeasure_LifeCycleObject, ZORSpecLifeCycleObjectExt)

  void remove(int closing) override;
};

// Tells the scene, and takes the dimension's display flag out of its measure.
class ZORKelDimension_LifeCycleObject : public ZORSpecLifeCycleObjectExt {
  ZOR_CLASS(ZORKelDimension_LifeCycleObject, ZORSpecLifeCycleObjectExt)

  void remove(int closing) override;
};
