#pragma once

#include "ZORMeasureOperations.h"

// The operations of a 2D element of a sketch. Each has the element's 3D equivalents made for the
// call, and asks their operations.
class ZORMeasureOperations_Sketcher : public ZORMeasureOperations {
  ZOR_CLASS(ZORMeasureOperations_Sketcher, ZORExtISiMeasureOperations)
  // Of the last equivalent.
  int IsAPoint() override;
  int IsAnEdge() override;
  ZORMathPoint GetPointAtParam(double ratio) override;

  // Of all equivalents. Several are a line when each is one, and else a curve.
  ZORSiMeasureEdgeType GetEdgeType() override;
  double GetLength() override;

  // Of the first equivalent.
  using ZORMeasureOperations::GetPoint;
  ZORMathPoint GetPoint() override;
  ZORMathPoint GetStartPoint() override;
  ZORMathPoint GetEndPoint() override;
  ZORMathVector GetTangentAtParam(double ratio) override;
  double GetRadius() override;
  double GetAngle() override;
  ZORMathPoint GetCenterPoint() override;
  using ZORMeasureOperations::GetDuplicatedBody;
  ZORBody* GetDuplicatedBody(ZORVar<ZORIContainer>& container, ZORGeoFactory* factory,
                             ZORMathTransformation& position, ZORExtend extent) override;

  // Always throws the measure error.
  void Intersect(ZORBaseUnknown* other, ZORMathTransformation& otherPosition,
                 ZORGeoFactory* factory, int& count, ZORBaseUnknown*** points) override;

 protected:
  void MeasureDistance(const DistanceCall& call) override;
  void MeasureAngle(const AngleCall& call) override;

 private:
  bool MeasureAngleOnEquivalents(const AngleCall& call);
  void MeasureAngleOfLines(const AngleCall& call);
};
