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

  // Each of these answers a gap that is not computed when its road finds nothing.
  MeasuredGap MeasureByBestRoad(bool alongSection);
  MeasuredGap MeasureSectionCurveLength() const;
  MeasuredGap MeasureBetweenPicks() const;
  MeasuredGap MeasureApproximately() const;
  // The exact distance where the operations give one; on a whole part or product, the
  // tessellation's where they cannot. Nothing when the tessellation is to measure on its own.
  std::optional<MeasuredGap> MeasureAsExactlyAsPossible();
  std::optional<MeasuredGap> MeasureOnFineElements();

  const ZORMeasureEngineSettings& settings_;
  DistanceOperand first_;
  DistanceOperand second_;
  ZORMeasModeOfCalc calculationMode_;
};
