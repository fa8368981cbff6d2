#pragma once

#include <optional>

#include "Protocol.h"

// One selection of a distance, with the caller's variables that an exact measure may write.
struct DistanceOperand {
  const ZORPathElement& selection;
  ZORMeasSelectionMode& mode;
  ZORExtent extent;
  ZORMathPoint pick;
  ZORRealisedItemType& realisedType;
  ZORMathVector* vectorA;
  ZORMathVector* vectorB;

  bool IsPickedPoint() const { return mode == ZORMeasSelectionMode::PickedPoint; }
};

struct MeasuredGap {
  double distance = 0;
  ZORMathVector components;
  ZORMathPoint point1;
  ZORMathPoint point2;
  ZORSiCalculationType type = ZORSiCalculationType::NotComputed;
  std::optional<double> sectionCurveValue{};
};

// The minimum distance between two selections, by the best route that the calculation mode allows.
class MinimumDistance {
 public:
  MinimumDistance(const ZORMeasureEngineSettings& settings, const DistanceOperand& first,
                  const DistanceOperand& second, ZORMeasModeOfCalc calculationMode)
      : settings_(settings), first_(first), second_(second), calculationMode_(calculationMode) {}

  HRESULT Measure(MeasuredGap& gap);

 private:
  bool IsOneElementTwice() const;
  bool AreBothPickedPoints() const { return first_.IsPickedPoint() && second_.IsPickedPoint(); }
  bool IsFineElementToBeIsolated() const;
  bool IsMeasureWithProduct() const;

  MeasuredGap MeasureSectionCurveLength() const;
  std::optional<MeasuredGap> MeasureAsExactlyAsPossible();
  std::optional<MeasuredGap> MeasureExactlyOn(const ZORPathElement& object1,
                                              const ZORPathElement& object2,
                                              bool fineElements) const;
  std::optional<ZORFacettedGap> MeasureOn(const ZORRepPath& reps1, const ZORRepPath& reps2) const;
  MeasuredGap MeasureApproximately() const;

  const ZORMeasureEngineSettings& settings_;
  DistanceOperand first_;
  DistanceOperand second_;
  ZORMeasModeOfCalc calculationMode_;
  ZORRepPath reps1_;
  ZORRepPath reps2_;
};
