#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORMathTransformation.h"
#include "ZORMeasureEnums.h"
#include "ZORUnicodeString.h"

class ZORBody;
class ZORGeoFactory;
class ZORGeometry;
class ZORIContainer;
class ZORSoftwareConfiguration;

// Bodies that belong to a factory.
using ZORRawCollPV = std::vector<ZORBody*>;

// The exact measures of one element, in millimetres and degrees. A test answers 1 or 0. An
// operation that returns its value, or nothing, throws a `ZORError` when it cannot measure; one
// that returns a result code answers E_FAIL. Inertia matrices are taken about the centre of
// gravity.
class ZORISiMeasureOperations : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISiMeasureOperations)

  // Where the element stands in the selection. Results are in that frame unless said otherwise.
  virtual void SetPosition(const ZORMathTransformation& position) = 0;
  // May be null. The object holds a reference of its own until it is given another.
  virtual void SetConfiguration(ZORSoftwareConfiguration* configuration) = 0;
  virtual ZORSoftwareConfiguration* GetConfiguration() = 0;
  virtual ZORMathTransformation GetPosition() = 0;

  virtual int IsAPoint() = 0;
  virtual int IsAnEdge() = 0;
  virtual int IsASurface() = 0;
  virtual int IsAPlane() = 0;
  virtual int IsAVolume() = 0;
  virtual int IsAComplexItem() = 0;
  virtual int IsACone() = 0;
  virtual int IsACylinder() = 0;
  virtual int IsASphere() = 0;
  virtual int IsAnAxis() = 0;

  virtual HRESULT GetPoint(ZORMathPoint& point) = 0;
  virtual ZORMathPoint GetPoint() = 0;

  virtual ZORSiMeasureEdgeType GetEdgeType() = 0;
  virtual double GetLength() = 0;
  virtual ZORMathPoint GetStartPoint() = 0;
  virtual ZORMathPoint GetEndPoint() = 0;
  // `ratio` runs from 0 at the start to 1 at the end.
  virtual ZORMathPoint GetPointAtParam(double ratio) = 0;
  virtual ZORMathVector GetTangentAtParam(double ratio) = 0;
  virtual double GetRadius() = 0;
  virtual double GetAngle() = 0;
  virtual ZORMathPoint GetCenterPoint() = 0;
  virtual HRESULT GetAxis(ZORMathPoint& origin, ZORMathVector& direction) = 0;

  virtual ZORSiMeasureSurfaceType GetSurfaceType() = 0;
  virtual double GetSurfaceArea() = 0;
  virtual ZORMathPoint GetSurfaceCOfG() = 0;
  virtual ZORMath3x3Matrix GetSurfaceInertiaMatrix() = 0;
  // A null output is not asked for.
  virtual HRESULT GetSurfaceInertia(double* area, ZORMathPoint* centre,
                                    ZORMath3x3Matrix* matrix) = 0;
  // One entry for each component, in SI units. The caller frees the arrays with `delete[]`.
  virtual HRESULT GetAllSurfaceInertia(double** areas, ZORMathPoint** centres,
                                       ZORMath3x3Matrix** matrices, double** densities,
                                       ZORUnicodeString** names, int& count) = 0;
  virtual HRESULT GetPlane(ZORMathPlane& plane) = 0;
  virtual HRESULT GetCylinderRadius(double& radius) = 0;
  virtual HRESULT GetSphereRadius(double& radius) = 0;
  // In the element's own coordinates. The direction is half as long as the surface.
  virtual HRESULT GetSurfaceAxis(ZORMathPoint& origin, ZORMathVector& direction) = 0;
  // In the element's own coordinates.
  virtual HRESULT GetSurfaceCenterPoint(ZORMathPoint& centre) = 0;
  virtual HRESULT GetSurfacePerimeter(double& perimeter) = 0;

  virtual double GetVolume() = 0;
  virtual double GetVolumeWetArea() = 0;
  virtual ZORMathPoint GetVolumeCOfG() = 0;
  virtual ZORMath3x3Matrix GetVolumeInertiaMatrix() = 0;
  virtual HRESULT GetVolumeInertia(double* wetArea, double* volume, ZORMathPoint* centre,
                                   ZORMath3x3Matrix* matrix) = 0;
  virtual HRESULT GetAllVolumeInertia(double** wetAreas, double** volumes, ZORMathPoint** centres,
                                      ZORMath3x3Matrix** matrices, double** densities,
                                      ZORUnicodeString** names, int& count) = 0;
  virtual HRESULT SetGranularityMode(int mode) = 0;

  // The minimum distance. The points hold the picks on entry and the ends of the distance on
  // return; (dx, dy, dz) is point 2 minus point 1. `EdgeLimits` comes back as the end that was
  // taken. A side gets its normal and tangent only when both are asked for. With `fineElements` the
  // modes put nothing in the place of an element.
  virtual void DistanceBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                               ZORMeasSelectionMode& mode1, ZORMeasSelectionMode& mode2,
                               double& distance, double& dx, double& dy, double& dz,
                               ZORMathPoint& point1, ZORMathPoint& point2,
                               ZORRealisedItemType& type1, ZORMathVector* normal1,
                               ZORMathVector* tangent1, ZORRealisedItemType& type2,
                               ZORMathVector* normal2, ZORMathVector* tangent2, ZORExtend extent1,
                               ZORExtend extent2, unsigned char fineElements) = 0;
  virtual void DistanceBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                               ZORMeasSelectionMode& mode1, ZORMeasSelectionMode& mode2,
                               double& distance, double& dx, double& dy, double& dz,
                               ZORMathPoint& point1, ZORMathPoint& point2, ZORExtend extent1,
                               ZORExtend extent2, unsigned char fineElements) = 0;
  virtual void DistanceBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                               double& distance, double& dx, double& dy, double& dz,
                               ZORMathPoint& point1, ZORMathPoint& point2,
                               ZORRealisedItemType& type1, ZORMathVector* normal1,
                               ZORMathVector* tangent1, ZORRealisedItemType& type2,
                               ZORMathVector* normal2, ZORMathVector* tangent2, ZORExtend extent1,
                               ZORExtend extent2, unsigned char fineElements) = 0;
  virtual void DistanceBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                               double& distance, double& dx, double& dy, double& dz,
                               ZORMathPoint& point1, ZORMathPoint& point2, ZORExtend extent1,
                               ZORExtend extent2, unsigned char fineElements) = 0;

  // From 0 to 180 degrees, on the side of the picks; not written when an operand is a point.
  // `point` is the earlier apex, or the origin when there is none: the picks follow the apex when
  // it moves.
  virtual void AngleBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                            ZORMathPoint& pick1, ZORMathPoint& pick2, ZORMeasSelectionMode& mode1,
                            ZORMeasSelectionMode& mode2, ZORExtend extent1, ZORExtend extent2,
                            ZORMathPoint& point, double& angle, ZORMathVector& vector1,
                            ZORMathVector& vector2) = 0;
  virtual void AngleBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                            ZORMathPoint& pick1, ZORMathPoint& pick2, ZORMeasSelectionMode& mode1,
                            ZORMeasSelectionMode& mode2, double& angle) = 0;
  virtual void AngleBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                            ZORMathPoint& pick1, ZORMathPoint& pick2, double& angle) = 0;

  // The entries answer `ZORPoint` and belong to `factory`; the caller frees the array with
  // `delete[]`.
  virtual void Intersect(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                         ZORGeoFactory* factory, int& count, ZORBaseUnknown*** points) = 0;
  // Null when there is none. It lives as long as the element: no reference is added.
  virtual ZORGeometry* GetGeometryEquivalent() = 0;

  // A copy placed at `position`, which belongs to `factory`; null when none can be made.
  virtual ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                                     ZORMathTransformation& position, ZORBaseUnknown* object,
                                     ZORExtend extent) = 0;
  virtual ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                                     ZORMathTransformation& position, ZORExtend extent) = 0;
  // Appends such a copy of each body of the element.
  virtual void GetDuplicatedBodiesList(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                                       ZORMathTransformation& position, ZORRawCollPV& bodies,
                                       ZORExtend extent) = 0;

  virtual int IsAPartBody() = 0;
  virtual int IsAHybridBody() = 0;
  virtual int IsAGeometricalSet() = 0;
  virtual int IsAnOrderedGeometricalSet() = 0;
  virtual int IsASketch() = 0;
  virtual int IsAPart() = 0;
  virtual int IsAProduct() = 0;

  // 1 recognises geometry by its stored type first, 0 by its shape first; -1 leaves it to the user.
  virtual HRESULT SetMeasureWithGeometryTypeStatus(int status) = 0;
};
using ZORISiMeasureOperations_var = ZORVar<ZORISiMeasureOperations>;
