#pragma once

#include "ZORExtISiMeasureOperations.h"

// The operations of an element of an older-generation model, which is measured only as a whole.
// None of these four throws; every other operation is declined by the adapter.
class ZORMeasureOperations_ModelOrv : public ZORExtISiMeasureOperations {
  ZOR_CLASS(ZORMeasureOperations_ModelOrv, ZORExtISiMeasureOperations)
  int IsASurface() override;
  int IsAVolume() override;
  HRESULT GetVolumeInertia(double* wetArea, double* volume, ZORMathPoint* centre,
                           ZORMath3x3Matrix* matrix) override;
  HRESULT GetAllVolumeInertia(double** wetAreas, double** volumes, ZORMathPoint** centres,
                              ZORMath3x3Matrix** matrices, double** densities,
                              ZORUnicodeString** names, int& count) override;
};
