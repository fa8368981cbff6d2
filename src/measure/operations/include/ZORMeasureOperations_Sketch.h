#pragma once

#include "ZORMeasureOperations.h"

// The operations of a whole sketch. It is measured by its last result body alone.
class ZORMeasureOperations_Sketch : public ZORMeasureOperations {
  ZOR_CLASS(ZORMeasureOperations_Sketch, ZORExtISiMeasureOperations)
  // An empty sketch is a point too.
  int IsAPoint() override;
  int IsAnEdge() override;
  int IsASketch() override { return 1; }

  using ZORMeasureOperations::GetPoint;
  // The origin, wherever the sketch stands.
  ZORMathPoint GetPoint() override { return {}; }

  ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                             ZORMathTransformation& position, ZORBaseUnknown* object,
                             ZORExtend extent) override;
  ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                             ZORMathTransformation& position, ZORExtend extent) override;
  void GetDuplicatedBodiesList(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                               ZORMathTransformation& position, ZORRawCollPV& bodies,
                               ZORExtend extent) override;

 protected:
  // Also writes the distance on standard output.
  void MeasureDistance(const DistanceCall& call) override;
};
