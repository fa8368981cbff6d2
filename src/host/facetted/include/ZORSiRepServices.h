#pragma once

// Mass properties and thickness of the tessellation that a rep path shows, hidden reps included, in
// millimetres and in the coordinates of the scene.

#include <optional>

#include "ZORMath3x3Matrix.h"
#include "ZORMathPoint.h"

class ZORRepPath;

enum class ZORAreaMode {
  Surface = 2,  // every triangle
  WetArea = 3,  // those of closed meshes
};

struct ZORFacettedArea {
  double area = 0;
  ZORMathPoint centre;  // the origin without an area
};

struct ZORFacettedVolume {
  double volume = 0;
  ZORMathPoint centre;                                  // the origin without a volume
  ZORMath3x3Matrix inertia = ZORMath3x3Matrix::Zero();  // about the centre, at density 1
};

ZORFacettedArea ZORSiAreaRep(const ZORRepPath& path, ZORAreaMode mode);

// An open mesh has no volume.
ZORFacettedVolume ZORSiVolAndInertiaRep(const ZORRepPath& path);

// From a point of the surface to where the material ends behind it, signed along the direction:
// negative for an outward normal. A path to a face stands for its whole body. Nothing when the line
// meets no second wall.
std::optional<double> ZORSiThickRep(const ZORMathPoint& point, const ZORMathVector& direction,
                                    const ZORRepPath& path);
