#pragma once

#include <optional>

#include "ZORMeasureInertia.h"
#include "ZORMeasureOperations.h"

// The operations of an element that the host's inertia engine measures as a whole: a body feature,
// a part or a product. Centres and matrices are placed by the position.
class ZORMeasureInertiaOperations : public ZORMeasureOperations {
 public:
  int IsASurface() override;
  int IsAVolume() override;
  int IsAComplexItem() override { return IsNoSimpleItem(); }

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

 protected:
  // The element, when it answers the interface of this class's kind; else null.
  virtual ZORBaseUnknown* Subject() = 0;
  virtual std::optional<ZORMeasureInertia> VolumeInertia();

 private:
  std::optional<ZORMeasureInertia> SurfaceInertia();
};

// Such an element that is itself made of bodies: a body feature or a part.
class ZORMeasureBodiesOperations : public ZORMeasureInertiaOperations {
 public:
  using ZORMeasureInertiaOperations::GetDuplicatedBody;
  ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                             ZORMathTransformation& position, ZORBaseUnknown* object,
                             ZORExtend extent) override;
  void GetDuplicatedBodiesList(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                               ZORMathTransformation& position, ZORRawCollPV& bodies,
                               ZORExtend extent) override;

 protected:
  // The bodies of an element of this class's kind; nothing for any other, and for null.
  virtual std::optional<std::vector<ZORVar<ZORBody>>> BodiesOf(ZORBaseUnknown* element) = 0;
  virtual ZORSoftwareConfiguration_var DistanceConfiguration() = 0;
  void MeasureDistance(const DistanceCall& call) override;

 private:
  std::vector<ZORVar<ZORBody>> OwnBodies();
};
