#pragma once

#include <optional>

#include "ZORMeasureInertia.h"
#include "ZORUnicodeString.h"

// The optional outputs of `GetSurfaceInertia` and `GetVolumeInertia`.
struct InertiaOutputs {
  double* area;
  double* volume;
  ZORMathPoint* centre;
  ZORMath3x3Matrix* matrix;

  // Without an inertia: zeros, and E_FAIL.
  HRESULT Write(const std::optional<ZORMeasureInertia>& inertia) const;
};

// The optional outputs of `GetAllSurfaceInertia` and `GetAllVolumeInertia`.
struct InertiaArrays {
  double** areas;
  double** volumes;
  ZORMathPoint** centres;
  ZORMath3x3Matrix** matrices;
  double** densities;
  ZORUnicodeString** names;
  int& count;

  // Null arrays, and a count of 0.
  void Clear() const;
  // New arrays with the components of `subject`, placed at `position`, which is in millimetres.
  // Cleared, with E_FAIL, without a subject or when it cannot be measured.
  HRESULT Write(ZORBaseUnknown* subject, ZORSiMeasureItemType type, int granularity,
                const ZORMathTransformation& position) const;
};

// The exact inertia of `subject`, which may be null, at `position`.
std::optional<ZORMeasureInertia> PlacedInertia(ZORBaseUnknown* subject, ZORSiMeasureItemType type,
                                               const ZORMathTransformation& position);

// Whether that is the highest dimension of `subject`, which may be null.
bool HasHighestDimension(ZORBaseUnknown* subject, int dimension);
