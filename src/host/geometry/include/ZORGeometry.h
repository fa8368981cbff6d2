#pragma once

#include "ZORBaseUnknown.h"
#include "ZORINewDuplicate.h"

// Points nearer than this are one point to the modeler, in millimetres.
inline constexpr double kModelResolution = 0.001;
// How far an infinite line or plane reaches from its origin, in millimetres.
inline constexpr double kMaximalLimit = 1e6;

enum class ZORGeometricType {
  Geometry = 0,

  Curve = 0x3000002,
  NurbsCurve = 0x3210004,
  Circle = 0x3310004,
  Ellipse = 0x3320004,
  Hyperbola = 0x3330004,
  Parabola = 0x3340004,
  EdgeCurve = 0x3400003,
  MergedEdgeCurve = 0x3410004,
  IntersectionEdgeCurve = 0x3420004,
  SampledEdgeCurve = 0x3430004,
  Line = 0x3500003,
  DerivedCurve = 0x3600003,
  // A curve in the parameter space of a surface, and its kinds.
  PCurve = 0x3700003,
  PCircle = 0x3720004,
  PLine = 0x3770004,
  PSpline = 0x37a0004,
  PNurbs = 0x37b0004,
  SplineCurve = 0x3800003,
  Helix = 0x3a00003,

  Point = 0x4000002,

  Surface = 0x6000002,
  Cylinder = 0x6051005,
  Sphere = 0x6052005,
  Cone = 0x6053005,
  TabulatedCylinder = 0x6060004,
  Plane = 0x6090004,

  Vertex = 0x8010005,
  Edge = 0x8011005,
  Face = 0x8012005,
  Volume = 0x8013005,
  Body = 0x8020004,
};

// A point, curve, surface, cell or body of the modeler, in millimetres and in its own coordinates.
// None of them ever changes, so no measure can alter a model. Each has a late type, such as
// "ZORLineBRY", that is a kind of "ZORGeometryBRY".
//
// Every operation of the modeler reports a failure as a `ZORError`.
class ZORGeometry : public ZORINewDuplicate {
  ZOR_CLASS(ZORGeometry, ZORBaseUnknown)

  // Whether the object is of that type or of a kind of it.
  bool IsATypeOf(ZORGeometricType type) const;

  std::vector<ZORBaseUnknown_var> Duplicate(ZORGeoFactory& target) final;

 protected:
  explicit ZORGeometry(ZORGeometricType type);
  ZORGeometricType GetType() const { return type_; }

 private:
  virtual ZORVar<ZORGeometry> Copy() const = 0;

  ZORGeometricType type_;
};
using ZORGeometry_var = ZORVar<ZORGeometry>;
