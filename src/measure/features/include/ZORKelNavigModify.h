#pragma once

#include "ZORFeatureTree.h"

// Gives a measure's node in the tree the icon of its kind and update state, and keeps it closed.
class ZORKelNavigModify : public ZORNodeExtension {
  ZOR_CLASS(ZORKelNavigModify, ZORNodeExtension)

  void UpdateElem(ZORNavigInstance* instance) override;
};
