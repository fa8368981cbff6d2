#pragma once

#include <vector>

#include "ZORBody.h"
#include "ZORMathTransformation.h"

// The measured element with the settings of the request. It shows its geometry as a BRep reference,
// as a feature with a result body or as an object of the modeler, and maybe in several of these
// ways.
struct GeometricElement {
  ZORBaseUnknown& object;
  ZORMathTransformation position;
  // See `SetMeasureWithGeometryTypeStatus`.
  int geometryTypeStatus;

  template <class T>
  T* As() const {
    return object.As<T>();
  }

  bool IsAxisFeature() const { return object.IsA() == "ZORAxisImpl"; }

  // Empty unless it is a BRep reference.
  ZORListPtrZORCell ReferencedCells() const;
  // Those of them that are a `Cell`.
  template <class Cell>
  std::vector<ZORVar<Cell>> Referenced() const {
    return Only<Cell>(ReferencedCells());
  }
  // -1 unless it is a BRep reference.
  int ReferencedDimension() const;

  // Null unless it is a feature with a result.
  ZORBody_var ResultBody() const;
  // The highest in the result body; -1 without one.
  int ResultDimension() const;
  // Empty unless the result holds nothing but curves and points.
  std::vector<ZOREdge_var> ResultEdges() const;
  // The element itself when it is a body, else its result body.
  ZORBody_var OwnOrResultBody() const;
  // A body of a plain surface or face, in no factory; null for any other element.
  ZORBody_var BodyOfPlainSurface() const;

  template <class Cell>
  static std::vector<ZORVar<Cell>> Only(const ZORListPtrZORCell& cells) {
    std::vector<ZORVar<Cell>> result;
    for (const ZORCell_var& cell : cells) {
      if (ZORVar<Cell> wanted = cell) result.push_back(std::move(wanted));
    }
    return result;
  }
};

// Null when the body is null or its first domain is no wire.
ZORWire_var FirstWire(const ZORBody* body);

// Null when the edge is null or has no curve.
ZORCurve_var UnderlyingCurve(const ZOREdge* edge);
