#pragma once

#include "ZORMeasureInertiaOperations.h"

// The operations of a product, which has no geometry of its own and measures through the parts
// below it. In a distance and in its duplicates those stand at their absolute positions, whatever
// position is given.
class ZORMeasureOperations_Product : public ZORMeasureInertiaOperations {
  ZOR_CLASS(ZORMeasureOperations_Product, ZORExtISiMeasureOperations)
  int IsASurface() override;
  int IsAVolume() override;
  int IsAComplexItem() override { return 1; }
  int IsAProduct() override { return 1; }

  // These four are sums over the components, and fail when a sum is negative.
  HRESULT GetSurfaceInertia(double* area, ZORMathPoint* centre, ZORMath3x3Matrix* matrix) override;
  double GetVolume() override;
  double GetVolumeWetArea() override;
  HRESULT GetVolumeInertia(double* wetArea, double* volume, ZORMathPoint* centre,
                           ZORMath3x3Matrix* matrix) override;
  // Succeeds with no entry for a hidden product when only shown elements count.
  HRESULT GetAllVolumeInertia(double** wetAreas, double** volumes, ZORMathPoint** centres,
                              ZORMath3x3Matrix** matrices, double** densities,
                              ZORUnicodeString** names, int& count) override;

  void GetDuplicatedBodiesList(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                               ZORMathTransformation& position, ZORRawCollPV& bodies,
                               ZORExtend extent) override;

  // Places the product in the root of its structure.
  static ZORMathTransformation GetAbsolutePosition(ZORIProduct& product);
  // Places a product that lies below the measured one in the frame of that one.
  ZORMathTransformation GetPositionInProduct(ZORIProduct& product);

 protected:
  ZORBaseUnknown* Subject() override { return As<ZORIProduct>(); }
  std::optional<ZORMeasureInertia> VolumeInertia() override;
  void MeasureDistance(const DistanceCall& call) override;
  // A product makes no angle, and that is no error.
  void MeasureAngle(const AngleCall& /*call*/) override {}

 private:
  bool IsShownWithDimension(int dimension);
  std::vector<ZORIProduct_var> Components();
  std::optional<ZORMeasureInertia> SumOver(const std::vector<ZORIProduct_var>& components,
                                           ZORSiMeasureItemType type);
};
