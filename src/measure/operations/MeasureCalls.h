#pragma once

// The arguments of the full forms of `DistanceBetween` and `AngleBetween`. They refer to the
// variables of the caller.

#include "ZORISiMeasureOperations.h"

struct DistanceSide {
  ZORMeasSelectionMode& mode;
  // The pick on entry, the end of the distance on return.
  ZORMathPoint& point;
  ZORRealisedItemType& type;
  ZORMathVector* normal;
  ZORMathVector* tangent;
  ZORExtend extent;
};

struct DistanceCall {
  // Null for a picked point.
  ZORBaseUnknown* other;
  ZORMathTransformation& otherPosition;
  DistanceSide first;
  DistanceSide second;
  double& distance;
  double& dx;
  double& dy;
  double& dz;
  bool fineElements;

  // Has `operations` answer this call.
  void PassTo(ZORISiMeasureOperations& operations) const;
};

// The outputs of a distance.
struct PairDistance {
  double distance = 0.0;
  ZORMathPoint point1;
  ZORMathPoint point2;
  ZORRealisedItemType type1 = ZORRealisedItemType::VolumeOrNone;
  ZORRealisedItemType type2 = ZORRealisedItemType::VolumeOrNone;

  // Also writes the components, point 2 minus point 1.
  void WriteTo(const DistanceCall& call) const;
};

// Measures one pair out of many, with the modes, the extents and the fine-element flag of `call`
// but with outputs of its own and without vectors. The points of `start` are the picks.
PairDistance MeasurePair(ZORISiMeasureOperations& operations, ZORBaseUnknown* other,
                         ZORMathTransformation otherPosition, const DistanceCall& call,
                         PairDistance start = {});

struct AngleSide {
  ZORMathPoint& pick;
  ZORMeasSelectionMode& mode;
  ZORExtend extent;
  ZORMathVector& vector;
};

struct AngleCall {
  ZORBaseUnknown* other;
  ZORMathTransformation& otherPosition;
  AngleSide first;
  AngleSide second;
  // The earlier apex, or the origin when there is none. Never written.
  ZORMathPoint& point;
  // In degrees.
  double& angle;

  // Has `operations` answer this call.
  void PassTo(ZORISiMeasureOperations& operations) const;
};
