#pragma once

#include "ZORISiMeasureOperations.h"
#include "ZORSiMeasureError.h"
#include "ZORSoftwareConfiguration.h"

// The base of every implementation. It keeps the settings of a request and declines all else, so
// that a caller falls back on another way of measuring and never takes a silent 0 for a result.
class ZORExtISiMeasureOperations : public ZORISiMeasureOperations {
  ZOR_CLASS(ZORExtISiMeasureOperations, ZORBaseUnknown)
  static constexpr int kStatusNotSet = -1;

  void SetPosition(const ZORMathTransformation& position) override { position_ = position; }
  ZORMathTransformation GetPosition() override { return position_; }
  void SetConfiguration(ZORSoftwareConfiguration* configuration) final {
    configuration_ = configuration;
  }
  ZORSoftwareConfiguration* GetConfiguration() final { return configuration_; }
  HRESULT SetGranularityMode(int mode) override {
    granularityMode_ = mode;
    return S_OK;
  }
  HRESULT SetMeasureWithGeometryTypeStatus(int status) final {
    geometryTypeStatus_ = status;
    return S_OK;
  }

  int IsAPoint() override { return 0; }
  int IsAnEdge() override { return 0; }
  int IsASurface() override { return 0; }
  int IsAPlane() override { return 0; }
  int IsAVolume() override { return 0; }
  int IsAComplexItem() override { return 0; }
  int IsACone() override { return 0; }
  int IsACylinder() override { return 0; }
  int IsASphere() override { return 0; }
  int IsAnAxis() override { return 0; }

  HRESULT GetPoint(ZORMathPoint&) override { return E_FAIL; }
  ZORMathPoint GetPoint() override { Refuse(); }

  ZORSiMeasureEdgeType GetEdgeType() override { return ZORSiMeasureEdgeType::Undetermined; }
  double GetLength() override { Refuse(); }
  ZORMathPoint GetStartPoint() override { Refuse(); }
  ZORMathPoint GetEndPoint() override { Refuse(); }
  ZORMathPoint GetPointAtParam(double) override { Refuse(); }
  ZORMathVector GetTangentAtParam(double) override { Refuse(); }
  double GetRadius() override { Refuse(); }
  double GetAngle() override { Refuse(); }
  ZORMathPoint GetCenterPoint() override { Refuse(); }
  HRESULT GetAxis(ZORMathPoint&, ZORMathVector&) override { return E_FAIL; }

  ZORSiMeasureSurfaceType GetSurfaceType() override { return ZORSiMeasureSurfaceType::Other; }
  double GetSurfaceArea() override { Refuse(); }
  ZORMathPoint GetSurfaceCOfG() override { Refuse(); }
  ZORMath3x3Matrix GetSurfaceInertiaMatrix() override { Refuse(); }
  HRESULT GetSurfaceInertia(double*, ZORMathPoint*, ZORMath3x3Matrix*) override { return E_FAIL; }
  HRESULT GetAllSurfaceInertia(double**, ZORMathPoint**, ZORMath3x3Matrix**, double**,
                               ZORUnicodeString**, int&) override {
    return E_FAIL;
  }
  HRESULT GetPlane(ZORMathPlane&) override { return E_FAIL; }
  HRESULT GetCylinderRadius(double&) override { return E_FAIL; }
  HRESULT GetSphereRadius(double&) override { return E_FAIL; }
  HRESULT GetSurfaceAxis(ZORMathPoint&, ZORMathVector&) override { return E_FAIL; }
  HRESULT GetSurfaceCenterPoint(ZORMathPoint&) override { return E_FAIL; }
  HRESULT GetSurfacePerimeter(double&) override { return E_FAIL; }

  double GetVolume() override { Refuse(); }
  double GetVolumeWetArea() override { Refuse(); }
  ZORMathPoint GetVolumeCOfG() override { Refuse(); }
  ZORMath3x3Matrix GetVolumeInertiaMatrix() override { Refuse(); }
  HRESULT GetVolumeInertia(double*, double*, ZORMathPoint*, ZORMath3x3Matrix*) override {
    return E_FAIL;
  }
  HRESULT GetAllVolumeInertia(double**, double**, ZORMathPoint**, ZORMath3x3Matrix**, double**,
                              ZORUnicodeString**, int&) override {
    return E_FAIL;
  }

  void DistanceBetween(ZORBaseUnknown*, ZORMathTransformation&, ZORMeasSelectionMode&,
                       ZORMeasSelectionMode&, double&, double&, double&, double&, ZORMathPoint&,
                       ZORMathPoint&, ZORRealisedItemType&, ZORMathVector*, ZORMathVector*,
                       ZORRealisedItemType&, ZORMathVector*, ZORMathVector*, ZORExtend, ZORExtend,
                       unsigned char) override {
    Refuse();
  }
  void DistanceBetween(ZORBaseUnknown*, ZORMathTransformation&, ZORMeasSelectionMode&,
                       ZORMeasSelectionMode&, double&, double&, double&, double&, ZORMathPoint&,
                       ZORMathPoint&, ZORExtend, ZORExtend, unsigned char) override {
    Refuse();
  }
  void DistanceBetween(ZORBaseUnknown*, ZORMathTransformation&, double&, double&, double&, double&,
                       ZORMathPoint&, ZORMathPoint&, ZORRealisedItemType&, ZORMathVector*,
                       ZORMathVector*, ZORRealisedItemType&, ZORMathVector*, ZORMathVector*,
                       ZORExtend, ZORExtend, unsigned char) override {
    Refuse();
  }
  void DistanceBetween(ZORBaseUnknown*, ZORMathTransformation&, double&, double&, double&, double&,
                       ZORMathPoint&, ZORMathPoint&, ZORExtend, ZORExtend, unsigned char) override {
    Refuse();
  }

  void AngleBetween(ZORBaseUnknown*, ZORMathTransformation&, ZORMathPoint&, ZORMathPoint&,
                    ZORMeasSelectionMode&, ZORMeasSelectionMode&, ZORExtend, ZORExtend,
                    ZORMathPoint&, double&, ZORMathVector&, ZORMathVector&) override {
    Refuse();
  }
  void AngleBetween(ZORBaseUnknown*, ZORMathTransformation&, ZORMathPoint&, ZORMathPoint&,
                    ZORMeasSelectionMode&, ZORMeasSelectionMode&, double&) override {
    Refuse();
  }
  void AngleBetween(ZORBaseUnknown*, ZORMathTransformation&, ZORMathPoint&, ZORMathPoint&,
                    double&) override {
    Refuse();
  }

  void Intersect(ZORBaseUnknown*, ZORMathTransformation&, ZORGeoFactory*, int&,
                 ZORBaseUnknown***) override {
    Refuse();
  }
  ZORGeometry* GetGeometryEquivalent() override { return nullptr; }

  ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>&, ZORGeoFactory*, ZORMathTransformation&,
                             ZORBaseUnknown*, ZORExtend) override {
    return nullptr;
  }
  ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>&, ZORGeoFactory*, ZORMathTransformation&,
                             ZORExtend) override {
    return nullptr;
  }
  void GetDuplicatedBodiesList(ZORVar<ZORIContainer>&, ZORGeoFactory*, ZORMathTransformation&,
                               ZORRawCollPV&, ZORExtend) override {}

  int IsAPartBody() override { return 0; }
  int IsAHybridBody() override { return 0; }
  int IsAGeometricalSet() override { return 0; }
  int IsAnOrderedGeometricalSet() override { return 0; }
  int IsASketch() override { return 0; }
  int IsAPart() override { return 0; }
  int IsAProduct() override { return 0; }

  virtual HRESULT GetArea_COfG(double&, ZORMathPoint&) { return E_FAIL; }
  virtual HRESULT GetVolume_Area_COfG(double&, double&, ZORMathPoint&) { return E_FAIL; }

 protected:
  int GetGranularityMode() const { return granularityMode_; }
  int GetGeometryTypeStatus() const { return geometryTypeStatus_; }

 private:
  [[noreturn]] static void Refuse() { throw ZORSiMeasureError(ClassName()); }

  ZORMathTransformation position_;
  int granularityMode_ = 0;
  int geometryTypeStatus_ = kStatusNotSet;
  ZORSoftwareConfiguration_var configuration_;
};
