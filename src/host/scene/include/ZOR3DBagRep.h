#pragma once

#include "ZORRep.h"

// A group of reps under an optional matrix. Empty bags keep their place among the children.
class ZOR3DBagRep : public ZOR3DRep {
  ZOR_CLASS(ZOR3DBagRep, ZOR3DRep)

  using ZORRep::AddChild;
  using ZORRep::RemoveChild;
  using ZORRep::SetMatrix;

  bool IsBag() const override { return true; }
};
using ZOR3DBagRep_var = ZORVar<ZOR3DBagRep>;
