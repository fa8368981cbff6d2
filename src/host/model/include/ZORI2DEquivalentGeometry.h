#pragma once

#include <vector>

#include "ZORGeometry.h"

class ZORGeoFactory;

struct ZOREquivalentGeometries {
  std::vector<ZORGeometry_var> geometries;
  // They were made for this call, and are the caller's to remove from its factory.
  bool created = false;
};

// A 2D element of a sketch. Its equivalents are plain points and curves in the part's coordinates.
class ZORI2DEquivalentGeometry : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORI2DEquivalentGeometry)
  // At most one geometry: the first of the list below.
  virtual ZOREquivalentGeometries GetEquivalentGeometry(ZORGeoFactory& factory) = 0;
  virtual ZOREquivalentGeometries GetEquivalentGeometries(ZORGeoFactory& factory) = 0;
};
using ZORI2DEquivalentGeometry_var = ZORVar<ZORI2DEquivalentGeometry>;
