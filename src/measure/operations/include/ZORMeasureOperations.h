#pragma once

#include <source_location>

#include "ZORExtISiMeasureOperations.h"

struct AngleCall;
struct DistanceCall;

// What the operations classes share. Every form of `DistanceBetween` ends in `MeasureDistance` and
// every form of `AngleBetween` in `MeasureAngle`.
class ZORMeasureOperations : public ZORExtISiMeasureOperations {
 public:
  using ZORExtISiMeasureOperations::GetPoint;
  // The by-value `GetPoint`, with E_FAIL in place of an error.
  HRESULT GetPoint(ZORMathPoint& point) override;

  void DistanceBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                       ZORMeasSelectionMode& mode1, ZORMeasSelectionMode& mode2, double& distance,
                       double& dx, double& dy, double& dz, ZORMathPoint& point1,
                       ZORMathPoint& point2, ZORRealisedItemType& type1, ZORMathVector* normal1,
                       ZORMathVector* tangent1, ZORRealisedItemType& type2, ZORMathVector* normal2,
                       ZORMathVector* tangent2, ZORExtend extent1, ZORExtend extent2,
                       unsigned char fineElements) final;
  void DistanceBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                       ZORMeasSelectionMode& mode1, ZORMeasSelectionMode& mode2, double& distance,
                       double& dx, double& dy, double& dz, ZORMathPoint& point1,
                       ZORMathPoint& point2, ZORExtend extent1, ZORExtend extent2,
                       unsigned char fineElements) final;
  void DistanceBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                       double& distance, double& dx, double& dy, double& dz, ZORMathPoint& point1,
                       ZORMathPoint& point2, ZORRealisedItemType& type1, ZORMathVector* normal1,
                       ZORMathVector* tangent1, ZORRealisedItemType& type2, ZORMathVector* normal2,
                       ZORMathVector* tangent2, ZORExtend extent1, ZORExtend extent2,
                       unsigned char fineElements) final;
  void DistanceBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                       double& distance, double& dx, double& dy, double& dz, ZORMathPoint& point1,
                       ZORMathPoint& point2, ZORExtend extent1, ZORExtend extent2,
                       unsigned char fineElements) final;

  void AngleBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                    ZORMathPoint& pick1, ZORMathPoint& pick2, ZORMeasSelectionMode& mode1,
                    ZORMeasSelectionMode& mode2, ZORExtend extent1, ZORExtend extent2,
                    ZORMathPoint& point, double& angle, ZORMathVector& vector1,
                    ZORMathVector& vector2) final;
  // The two shorter forms take both elements as infinite.
  void AngleBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                    ZORMathPoint& pick1, ZORMathPoint& pick2, ZORMeasSelectionMode& mode1,
                    ZORMeasSelectionMode& mode2, double& angle) final;
  void AngleBetween(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                    ZORMathPoint& pick1, ZORMathPoint& pick2, double& angle) final;

  // The error to throw when a value cannot be given. It names the class, by its `ZOR_CLASS`.
  ZORSiMeasureError CreateMeasureError(
      std::source_location where = std::source_location::current()) const;

 protected:
  // Both throw the measure error unless a class overrides them.
  virtual void MeasureDistance(const DistanceCall& call);
  virtual void MeasureAngle(const AngleCall& call);

  // Neither a point, nor an edge, a surface or a volume.
  bool IsNoSimpleItem();

  // Appends the `GetDuplicatedBody` of the element itself, when there is one.
  void AppendOwnBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                     ZORMathTransformation& position, ZORRawCollPV& bodies, ZORExtend extent);

  // The value, or the measure error when there is none.
  template <class Optional>
  auto ValueOrThrow(const Optional& value,
                    std::source_location where = std::source_location::current()) const {
    if (!value) throw CreateMeasureError(where);
    return *value;
  }
};
