/*
 * Gives the item tests elements that join a drawable representation with an interface from outside
 * the model, and builds the pick paths and polylines used to click on them.
 */
#pragma once

// Stand-ins for what other applications of the host bring along.

#include <cstdint>
#include <vector>

#include "ZOR3DGeomRep.h"
#include "ZORExtIVisu.h"
#include "ZORForeignElements.h"
#include "ZORGraphicPathElement.h"
#include "ZORISiResults.h"

class Section : public ZORModelForRep3D, public ZORISiSectionResult {
 public:
  using ZORModelForRep3D::ZORModelForRep3D;

  ZORViewer* GetViewer() override { return nullptr; }
  void AddMeasure(const ZORVar<ZORISpecObject>&, ZORNotify) override {}
  void RemoveMeasure(const ZORVar<ZORISpecObject>&, ZORNotify) override {}
};

class CloudPiece : public ZORModelForRep3D, public ZORCldGenEntity {
 public:
  using ZORModelForRep3D::ZORModelForRep3D;

  // Says no to each type it is asked about, so the piece can be known only by its interface.
  bool IsATypeOf(std::uint32_t) const override { return false; }
};

class DrawnPoint : public ZORModelForRep3D, public IDMPoint2D {
 public:
  using ZORModelForRep3D::ZORModelForRep3D;
};

// A path with the element as its one child, picked at the given point and with z as the direction.
inline ZORPathElement_var PickOf(const ZORBaseUnknown_var& element, const ZORMathPoint& point) {
  ZORPathElement path;
  path.AddChildElement(element);
  return MakeRef<ZORGraphicPathElement>(path, point, ZORMathK);
}

inline ZORRep_var Polyline(const std::vector<ZORMathPoint>& points) {
  return MakeRef<ZOR3DCurveRep>(points);
}
