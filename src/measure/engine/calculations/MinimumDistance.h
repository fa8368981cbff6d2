#pragma once

#include <optional>

#include "ExactDistance.h"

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
  std::optional<MeasuredGap> MeasureOnFineElements();
  MeasuredGap MeasureApproximately() const;

  const ZORMeasureEngineSettings& settings_;
  DistanceOperand first_;
  DistanceOperand second_;
  ZORMeasModeOfCalc calculationMode_;
};
