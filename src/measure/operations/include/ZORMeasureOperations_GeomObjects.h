/*
 * Gives points, edges, faces and volumes of many late types one shared set of operations. A call
 * first finds out what the element is, then reads the geometry that fits; the shape tests all rest
 * on `GetSurfaceType`. Distances and angles enter through the final overloads of the base class
 * and reach this one by two protected hooks. Results depend on the position set beforehand where a
 * method applies it, so the position must be right before the call.
 */
#pragma once

#include <array>
#include <string_view>

#include "ZORMeasureOperations.h"

// The late types that `ZORMeasureOperations_GeomObjects` extends, the primary one first.
// clang-format off
inline constexpr auto kGeometricLateTypes = std::to_array<std::string_view>({
    // Objects of the modeler.
    "ZORCartesianPointBRY", "ZORPointOnSurfaceBRY", "ZORMacroPointOnCurveBRY", "ZORMacroPointBRY",
    "ZORPointOnCurveBRY", "ZORPLineBRY", "ZORPCircleBRY", "ZORPSplineBRY", "ZORPEllipseBRY",
    "ZORPParabolaBRY", "ZORPHyperbolaBRY", "ZORPCurveEquationBRY", "ZORLineBRY", "ZORPlaneBRY",
    "ZORGeometryBRY",
    // Geometric features.
    "ZOR_1_1", "ZOR_2_1", "ZOR_3_1", "ZOR_3_2", "ZOR_4_1", "ZOR_5_1", "ZOR_5_2", "ZOR_6_1",
    "ZOR_7_1", "ZOR_12_1", "ZOR_13_1", "ZOR_16_1", "ZOR_17_1", "ZOR_17_2", "ZOR_20_1", "ZOR_21_1",
    "ZOR_22_1", "ZOR_23_1", "ZOR_24_1", "ZOR_46_1", "ZOR_47_1", "ZOR_63_1", "ZOR_63_2", "ZOR_63_3",
    "ZOR_63_4",
    // BRep references, axes, temporary elements and displayed cells.
    "ZORSolFsur", "ZORSolVisuEdge", "ZORSolBrpRedge", "ZORVisuSolVertex", "ZORSolLine",
    "R6IntersectedGeometrySet", "ZORAxisImpl", "ZORBrpObject", "GeometricalSubElement",
    "ZORRSurImpl", "ZORREdgeImpl", "ZORBorderREdgeImpl", "ZORWireREdgeImpl", "ZORLinkablePointTmp",
    "ZORLinkableLineTmp", "ZORLinkablePlanTmp", "ZORFVertexImpl", "ZORBorderFVertexImpl",
    "ZORWireFVertexImpl", "ZORCXEdge", "ZORCXVertex", "ZORCXFace", "GeometricalElement3D"});
// clang-format on

struct GeometricElement;

// The exact measures of everything below a body feature: BRep references, geometric features, and
// the points, curves, surfaces and cells of the modeler.
class ZORMeasureOperations_GeomObjects : public ZORMeasureOperations {
  ZOR_CLASS(ZORMeasureOperations_GeomObjects, ZORExtISiMeasureOperations)

  int IsAPoint() override;
  int IsAnEdge() override;
  // When this is false, `GetSurfacePerimeter` fails with 0 and builds no body.
  int IsASurface() override;
  int IsAVolume() override;
  // Follows from the point, edge, surface and volume tests, so a change to one of them changes
  // this answer too.
  int IsAComplexItem() override { return IsNoSimpleItem(); }
  // This and the next three tests each run the recognition anew, which can walk all faces of the
  // result. To compare several types, call `GetSurfaceType` once.
  int IsAPlane() override { return GetSurfaceType() == ZORSiMeasureSurfaceType::Plane; }
  int IsACylinder() override { return GetSurfaceType() == ZORSiMeasureSurfaceType::Cylinder; }
  int IsASphere() override { return GetSurfaceType() == ZORSiMeasureSurfaceType::Sphere; }
  int IsACone() override { return GetSurfaceType() == ZORSiMeasureSurfaceType::Cone; }
  int IsAnAxis() override;

  using ZORMeasureOperations::GetPoint;
  // Without the using-declaration above, this override would hide the by-reference form of the
  // base.
  ZORMathPoint GetPoint() override;
  // The substitution of selections relies on this: after `Arc` it asks for `GetCenterPoint`, and
  // after `Line` on an axis for both end points.
  ZORSiMeasureEdgeType GetEdgeType() override;
  // Start and end must keep their order, since the pick is matched against them to report
  // `EdgeStart` or `EdgeEnd` to the caller.
  ZORMathPoint GetStartPoint() override;
  ZORMathPoint GetEndPoint() override;
  double GetRadius() override;
  double GetAngle() override;
  ZORMathPoint GetCenterPoint() override;
  HRESULT GetAxis(ZORMathPoint& origin, ZORMathVector& direction) override;

  // -1 for an element that has no curve.
  double GetLength() override;
  // Exactly 0.5 gives the middle by length; any other ratio is one of the curve's parameters.
  ZORMathPoint GetPointAtParam(double ratio) override;
  ZORMathVector GetTangentAtParam(double) override { throw CreateMeasureError(); }
  ZORGeometry* GetGeometryEquivalent() override;

  // Two cylindrical faces of radius 5 on one axis give `Cylinder`. Radii of 5 and 6 have no common
  // surface, which leaves only the fallback to a single face.
  ZORSiMeasureSurfaceType GetSurfaceType() override;
  // Failure resets `plane` to a default one, unlike the radius getters, which leave their argument
  // alone.
  HRESULT GetPlane(ZORMathPlane& plane) override;
  HRESULT GetCylinderRadius(double& radius) override;
  HRESULT GetSphereRadius(double& radius) override;
  // The direction carries half the axial length, so it is not a unit vector in general. Neither
  // value has the position applied.
  HRESULT GetSurfaceAxis(ZORMathPoint& origin, ZORMathVector& direction) override;
  // Succeeds for cylinders and spheres only, and leaves `centre` unchanged otherwise.
  HRESULT GetSurfaceCenterPoint(ZORMathPoint& centre) override;
  HRESULT GetSurfacePerimeter(double& perimeter) override;

  // An infinite face has no area.
  double GetSurfaceArea() override;
  ZORMathPoint GetSurfaceCOfG() override;
  ZORMath3x3Matrix GetSurfaceInertiaMatrix() override;
  HRESULT GetSurfaceInertia(double* area, ZORMathPoint* centre, ZORMath3x3Matrix* matrix) override;
  HRESULT GetAllSurfaceInertia(double** areas, ZORMathPoint** centres, ZORMath3x3Matrix** matrices,
                               double** densities, ZORUnicodeString** names, int& count) override;
  double GetVolume() override;
  double GetVolumeWetArea() override;
  ZORMathPoint GetVolumeCOfG() override;
  ZORMath3x3Matrix GetVolumeInertiaMatrix() override;
  HRESULT GetVolumeInertia(double* wetArea, double* volume, ZORMathPoint* centre,
                           ZORMath3x3Matrix* matrix) override;
  HRESULT GetAllVolumeInertia(double** wetAreas, double** volumes, ZORMathPoint** centres,
                              ZORMath3x3Matrix** matrices, double** densities,
                              ZORUnicodeString** names, int& count) override;

  void Intersect(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                 ZORGeoFactory* factory, int& count, ZORBaseUnknown*** points) override;

  ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                             ZORMathTransformation& position, ZORBaseUnknown* object,
                             ZORExtend extent) override;
  // Taken as infinite, a BRep reference or a feature that is a circle or a free curve gives none.
  ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                             ZORMathTransformation& position, ZORExtend extent) override;
  void GetDuplicatedBodiesList(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                               ZORMathTransformation& position, ZORRawCollPV& bodies,
                               ZORExtend extent) override {
    // Adds one body at most. An element whose own duplicate is null, such as a circle feature
    // taken as infinite, adds nothing.
    AppendOwnBody(container, factory, position, bodies, extent);
  }

 protected:
  // The single place to change how these elements measure a distance, as the public forms are
  // final. Without this override the base would throw.
  void MeasureDistance(const DistanceCall& call) override;
  void MeasureAngle(const AngleCall& call) override;

 private:
  // The type is only declared in this header, so code that calls this must include its definition
  // first.
  GeometricElement Element();
};
