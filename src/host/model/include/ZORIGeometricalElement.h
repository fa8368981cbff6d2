// The interfaces through which an element of a part gives its geometry, in the part's coordinates.
#pragma once

#include <vector>

#include "ZORBaseUnknown.h"

class ZORBody;
class ZORCell;
class ZORGeoFactory;
class ZORGeometry;
class ZORVertex;

// A geometric feature, or a BRep reference.
class ZORIGeometricalElement : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGeometricalElement)
  // May be empty. That of a BRep reference holds its own cells only. It belongs to the model: never
  // change it.
  virtual ZORVar<ZORBody> GetBodyResult() = 0;
};
using ZORIGeometricalElement_var = ZORVar<ZORIGeometricalElement>;

// A reference to cells of a feature's result: the picked face, edge or vertex.
class ZORIBRepAccess : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIBRepAccess)
  virtual std::vector<ZORVar<ZORCell>> GetCells() = 0;
  // 0 for vertices, 1 for edges, 2 for faces.
  virtual int GetDimension() = 0;
  // A body of those cells.
  virtual ZORVar<ZORBody> CreateTemporaryBody() = 0;
};
using ZORIBRepAccess_var = ZORVar<ZORIBRepAccess>;

// The axis of a surface of revolution.
class ZORICharacteristicAxis : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORICharacteristicAxis)
};
using ZORICharacteristicAxis_var = ZORVar<ZORICharacteristicAxis>;

// An element that stands for a direction, such as an axis of an axis system.
class ZORIOrientation : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIOrientation)
};
using ZORIOrientation_var = ZORVar<ZORIOrientation>;

struct ZOREquivalentGeometries {
  std::vector<ZORVar<ZORGeometry>> geometries;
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

// Whether the cell is the origin, an axis or a plane of an axis system; `origin` then receives the
// system's origin.
bool IsElementFromAxisSystem(const ZORCell& cell, ZORVar<ZORVertex>* origin = nullptr);

// A new body of `factory`: the cell's line or plane on its maximal limits, or its point.
ZORVar<ZORBody> GetInfiniteBodyFromAxisSystemElement(const ZORCell& cell, ZORGeoFactory& factory);
