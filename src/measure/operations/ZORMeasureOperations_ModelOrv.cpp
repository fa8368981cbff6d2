/*
 * Answers dimension and volume questions for an element through its `ZORILinkableObject`
 * interface, which serves as the subject of each query here. The inertia is placed with the
 * position held by these operations.
 */
#include "ZORMeasureOperations_ModelOrv.h"

#include "InertiaOutputs.h"
#include "ZORCell.h"
#include "ZORDocumentInterfaces.h"

// The highest dimension counts, so an element that also has a volume is no surface.
int ZORMeasureOperations_ModelOrv::IsASurface() {
  return HasHighestDimension(As<ZORILinkableObject>(), ZORCell::kFace);
}

int ZORMeasureOperations_ModelOrv::IsAVolume() {
  return HasHighestDimension(As<ZORILinkableObject>(), ZORCell::kVolume);
}

HRESULT ZORMeasureOperations_ModelOrv::GetVolumeInertia(double* wetArea, double* volume,
                                                        ZORMathPoint* centre,
                                                        ZORMath3x3Matrix* matrix) {
  // Holds the caller's pointers alone; the inertia is computed in the next statement and written
  // through them.
  const InertiaOutputs outputs{wetArea, volume, centre, matrix};
  return outputs.Write(
      PlacedInertia(As<ZORILinkableObject>(), ZORSiMeasureItemType::Volume, GetPosition()));
}

HRESULT ZORMeasureOperations_ModelOrv::GetAllVolumeInertia(double** wetAreas, double** volumes,
                                                           ZORMathPoint** centres,
                                                           ZORMath3x3Matrix** matrices,
                                                           double** densities,
                                                           ZORUnicodeString** names, int& count) {
  // Unlike the single form, this one also passes on the granularity mode and reports the number of
  // entries through `count`.
  const InertiaArrays arrays{wetAreas, volumes, centres, matrices, densities, names, count};
  return arrays.Write(As<ZORILinkableObject>(), ZORSiMeasureItemType::Volume, GetGranularityMode(),
                      GetPosition());
}
