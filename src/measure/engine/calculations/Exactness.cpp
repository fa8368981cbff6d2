/*
 * Accepts any result unless the mode is ExactOnly; then an inexact one passes only between two
 * products, and only with the environment setting.
 */
#include "MeasureExactness.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSystem.h"

namespace {

bool IsProduct(const ZORPathElement* path) {
  const ZORBaseUnknown* leaf = GetLeafElement(path);
  return leaf && leaf->IsAKindOf("ASMPRODUCT");
}

}  // namespace

bool IsExactEnough(ZORMeasModeOfCalc mode, ZORSiCalculationType type, const ZORPathElement* first,
                   const ZORPathElement* second) {
  if (mode != ZORMeasModeOfCalc::ExactOnly || type == ZORSiCalculationType::Exact) return true;
  return IsProduct(first) && IsProduct(second) && ZORGetEnv("MEASURE_EXACT_MODE_FOR_PRODUCT");
}
