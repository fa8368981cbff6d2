#pragma once

#include "ZORBaseUnknown.h"
#include "ZORMath3x3Matrix.h"
#include "ZORMathPlane.h"
#include "ZORMathPoint.h"
#include "ZORMathVector.h"
#include "ZORMeasureEnums.h"

class ZORPathElement;
class ZORSoftwareConfiguration;

// The maximum-distance kinds. Any other value counts as the second.
inline constexpr int kMaximumBothWays = 8;
inline constexpr int kMaximumFromFirst = 9;

// What the engine hands to everything that it asks for a measure.
struct ZORMeasureEngineSettings {
  ZOREntityTypes entityTypes{};
  ZORSoftwareConfiguration* configuration = nullptr;  // not owned
  bool onlyShown = false;
  int geometryTypeStatus = 0;
};

// The measuring engine. An operation measures exactly through the selection's leaf element, again
// on its geometry equivalent after a host error, and else approximately on the tessellation; the
// calculation type tells which. A `ZORError` stays inside unless an operation says otherwise.
//
// Points are in the coordinates of the selection's root. Lengths are in millimetres, angles in
// degrees, areas in square metres and volumes in cubic metres. No results are kept between calls.
class ZORMeasureCalculations {
 public:
  // Starts with the host's choice of measuring shown elements only.
  ZORMeasureCalculations();
  ZORMeasureCalculations(const ZORMeasureCalculations&);
  ZORMeasureCalculations& operator=(const ZORMeasureCalculations&);
  virtual ~ZORMeasureCalculations();

  // The configuration stays the caller's.
  void SetConfiguration(ZORSoftwareConfiguration* configuration);
  ZORSoftwareConfiguration* GetConfiguration() const;
  void SetEntityTypesToInclude(ZOREntityTypes types);
  // Only the low byte counts.
  void SetMeasureOnlyShownElementsStatus(int status);
  void SetMeasureWithGeometryTypeStatus(int status);

  // --- The virtual operations. Other modules call them through this class's table, so they
  // are declared in the table's order: none is moved, inserted or removed.

  // Lets a `ZORError` through; writes the calculation type only with a result.
  virtual void Measure2DPoint(ZORPathElement* selection, ZORMathPoint& point,
                              ZORSiCalculationType& calculationType);
  // This and `Distance2DBetween` report a failure as "approximate".
  virtual void Measure2DEdge(ZORPathElement* selection, ZORMathPoint& start, ZORMathPoint& end,
                             ZORMathPoint& middle, double& length, ZORSiMeasureEdgeType& edgeType,
                             ZORMathPoint& centre, double& angle, double& radius,
                             ZORMathVectorf& axis, ZORSiCalculationType& calculationType);
  // Exact only. These two let a `ZORError` through, and leave the radius alone without an answer.
  virtual void MeasureCylinderRadius(ZORPathElement* selection, double& radius);
  virtual void MeasureSphereRadius(ZORPathElement* selection, double& radius);
  // The minimum distance of the full form below; the three forms after this one go through it.
  virtual void DistanceBetween(ZORPathElement* selection1, ZORMeasSelectionMode& mode1,
                               ZORExtent extent1, ZORPathElement* selection2,
                               ZORMeasSelectionMode& mode2, ZORExtent extent2, double& distance,
                               double& dx, double& dy, double& dz, ZORMathPoint& point1,
                               ZORMathPoint& point2, ZORRealisedItemType& type1,
                               ZORMathVector* vector1a, ZORMathVector* vector1b,
                               ZORRealisedItemType& type2, ZORMathVector* vector2a,
                               ZORMathVector* vector2b, ZORSiCalculationType& calculationType);
  virtual void DistanceBetween(ZORPathElement* selection1, ZORMeasSelectionMode& mode1,
                               ZORExtent extent1, ZORPathElement* selection2,
                               ZORMeasSelectionMode& mode2, ZORExtent extent2, double& distance,
                               double& dx, double& dy, double& dz, ZORMathPoint& point1,
                               ZORMathPoint& point2, ZORSiCalculationType& calculationType);
  virtual void DistanceBetween(ZORPathElement* selection1, ZORExtent extent1,
                               ZORPathElement* selection2, ZORExtent extent2, double& distance,
                               double& dx, double& dy, double& dz, ZORMathPoint& point1,
                               ZORMathPoint& point2, ZORRealisedItemType& type1,
                               ZORMathVector* vector1a, ZORMathVector* vector1b,
                               ZORRealisedItemType& type2, ZORMathVector* vector2a,
                               ZORMathVector* vector2b, ZORSiCalculationType& calculationType);
  virtual void DistanceBetween(ZORPathElement* selection1, ZORExtent extent1,
                               ZORPathElement* selection2, ZORExtent extent2, double& distance,
                               double& dx, double& dy, double& dz, ZORMathPoint& point1,
                               ZORMathPoint& point2, ZORSiCalculationType& calculationType);
  // Works in the document of the current editor, and fails without one.
  virtual void Distance2DBetween(ZORPathElement* selection1, ZORExtent extent1,
                                 ZORPathElement* selection2, ZORExtent extent2, double& distance,
                                 double& dx, double& dy, double& dz, ZORMathPoint& point1,
                                 ZORMathPoint& point2, ZORSiCalculationType& calculationType);
  // The angle is 999.0 when there is none, as for any mode that does not keep its element whole.
  // An exact measure may move the picks, and alone writes the point and the vectors.
  virtual void AngleBetween(ZORPathElement* selection1, ZORMeasSelectionMode& mode1,
                            ZORExtent extent1, ZORMathPoint& pick1, ZORPathElement* selection2,
                            ZORMeasSelectionMode& mode2, ZORExtent extent2, ZORMathPoint& pick2,
                            ZORMathPoint& point, double& angle,
                            ZORSiCalculationType& calculationType, ZORMathVector& vector1,
                            ZORMathVector& vector2);
  virtual void AngleBetween(ZORPathElement* selection1, ZORMeasSelectionMode& mode1,
                            ZORExtent extent1, ZORMathPoint& pick1, ZORPathElement* selection2,
                            ZORMeasSelectionMode& mode2, ZORExtent extent2, ZORMathPoint& pick2,
                            double& angle, ZORSiCalculationType& calculationType);
  virtual void AngleBetween(ZORPathElement* selection1, ZORExtent extent1, ZORMathPoint& pick1,
                            ZORPathElement* selection2, ZORExtent extent2, ZORMathPoint& pick2,
                            double& angle, ZORSiCalculationType& calculationType);

  // --- Distances

  // The minimum distance; the components lead from point 1 to point 2. An edge-limits mode comes
  // back as the end that was taken. Realised types and vectors (which may be null) are written by
  // an exact measure only, `sectionCurveValue` (the length along the curve) only for two points
  // picked on section curves. One element against itself gives S_OK and "not computed". An
  // approximate result in the exact-only mode is written, but gives E_FAIL.
  //
  // What lies in the matter of a solid is at distance 0 from it, a body, a part or a product, with
  // both points at the point that stands for the inner element (itself, the middle of an edge, the
  // centre of a face or of the smaller volume); a closed shell holds no matter. Against a part or
  // a product a circle or a cylinder stays itself in the any-geometry mode. An axis system stands
  // for its origin.
  HRESULT DistanceBetween(ZORPathElement* selection1, ZORMeasSelectionMode& mode1,
                          ZORExtent extent1, ZORMathPoint& pick1, ZORPathElement* selection2,
                          ZORMeasSelectionMode& mode2, ZORExtent extent2, ZORMathPoint& pick2,
                          ZORMeasModeOfCalc calculationMode, double& distance, double& dx,
                          double& dy, double& dz, double& sectionCurveValue, ZORMathPoint& point1,
                          ZORMathPoint& point2, ZORRealisedItemType& type1, ZORMathVector* vector1a,
                          ZORMathVector* vector1b, ZORRealisedItemType& type2,
                          ZORMathVector* vector2a, ZORMathVector* vector2b,
                          ZORSiCalculationType& calculationType);

  // How far the second selection strays from the first (`kMaximumFromFirst`), or either from the
  // other (`kMaximumBothWays`). Always approximate, whatever the calculation mode. On E_FAIL the
  // distance is 0 and nothing else is written.
  HRESULT DistanceMaximum(ZORPathElement* selection1, ZORPathElement* selection2, ZORExtent extent1,
                          ZORExtent extent2, ZORMeasSelectionMode mode1, ZORMeasSelectionMode mode2,
                          ZORMeasModeOfCalc calculationMode, int kind, double& distance,
                          ZORMathPoint& point1, ZORMathPoint& point2,
                          ZORSiCalculationType& calculationType);

  // --- Angles and intersections

  // The angle at the second selection, an arc standing for its centre. E_FAIL goes with "not
  // computed".
  HRESULT MeasureAngle3Points(ZORPathElement* selection1, ZORPathElement* selection2,
                              ZORPathElement* selection3, ZORMeasModeOfCalc calculationMode,
                              double& angle, double& angleXY, double& angleYZ, double& angleXZ,
                              ZORMathPoint& point1, ZORMathPoint& apex, ZORMathPoint& point3,
                              ZORSiCalculationType& calculationType);
  // A projection in which a leg vanishes has the angle 0.
  HRESULT GetProjectedAngle3Points(ZORMathPoint point1, ZORMathPoint apex, ZORMathPoint point3,
                                   double& angleXY, double& angleYZ, double& angleXZ);

  // `*points` receives a new array of new points: the caller deletes each, then the array. Without
  // a point, as for two surfaces, it is null and the answer E_FAIL.
  HRESULT Intersect(ZORPathElement* selection1, ZORExtent extent1, ZORPathElement* selection2,
                    ZORExtent extent2, int& count, ZORMathPoint*** points,
                    ZORSiCalculationType& calculationType);

  // --- One element. Outputs given by pointer may be null.

  HRESULT MeasurePoint(ZORPathElement* selection, ZORMeasModeOfCalc calculationMode,
                       ZORMathPoint& point, ZORSiCalculationType& calculationType);
  // Centre, angle and radius are 0, and the axis is left alone, unless the edge is an arc.
  HRESULT MeasureEdge(ZORPathElement* selection, ZORMeasModeOfCalc calculationMode,
                      ZORMathPoint& start, ZORMathPoint& end, ZORMathPoint& middle, double& length,
                      ZORSiMeasureEdgeType& edgeType, ZORMathPoint& centre, double& angle,
                      double& radius, ZORMathVectorf& axis, ZORSiCalculationType& calculationType);
  // The surface type and the radius are left alone unless the surface is recognised.
  HRESULT MeasureSurface(ZORPathElement* selection, ZORMeasModeOfCalc calculationMode, double& area,
                         ZORMathPoint* centreOfGravity, ZORSiCalculationType& calculationType,
                         ZORMathPlane* plane, ZORSiMeasureSurfaceType& surfaceType, double& radius,
                         double* perimeter);
  // The inertia, about the centre of gravity, is in kg m2 at the density of water. Only the
  // tessellation gives it: after an exact measure it is zero.
  HRESULT MeasureVolume(ZORPathElement* selection, ZORMeasModeOfCalc calculationMode,
                        double& volume, double* wetArea, ZORMathPoint* centreOfGravity,
                        ZORMath3x3Matrix* inertia, ZORSiCalculationType& calculationType);
  // On the tessellation, signed along the direction: negative for an outward normal.
  static HRESULT MeasureThickness(ZORPathElement* selection, const ZORMathPoint& point,
                                  const ZORMathVector& direction, double& thickness);

  // --- Sketch elements, exactly and through their 3D equivalents

  int IsA2DPoint(ZORPathElement* selection);

  // --- Classification

  // Both outputs may be null. `pointCount` is written only when the tessellation decides.
  ZORSiMeasureItemType IsAnAcceptableType(ZORPathElement* selection, ZORMeasurableName* name,
                                          int* pointCount, ZORMeasModeOfCalc calculationMode);
  int IsAPoint(ZORPathElement* selection);
  int IsAnEdge(ZORPathElement* selection);
  int IsASurface(ZORPathElement* selection);
  int IsAVolume(ZORPathElement* selection);
  int IsAComplexItem(ZORPathElement* selection);
  // These two never look at the tessellation.
  int IsACylinder(ZORPathElement* selection);
  int IsASphere(ZORPathElement* selection);

 private:
  ZORMeasureEngineSettings settings_;
};
