#pragma once

#include <optional>

#include "Protocol.h"

// What an exact measure finds at one end of the gap. Only a vector that is there is asked for.
struct RealisedEnd {
  ZORRealisedItemType type = ZORRealisedItemType::VolumeOrNone;
  std::optional<ZORMathVector> vectorA;
  std::optional<ZORMathVector> vectorB;
};

// One side of a distance.
struct DistanceOperand {
  ZORVar<const ZORPathElement> selection;
  // The caller's own variable: an edge-limits mode comes back as the end that was taken.
  ZORMeasSelectionMode* mode = nullptr;
  ZORExtent extent = ZORExtent::Finite;
  ZORMathPoint pick;
  RealisedEnd realised;  // as the caller preset it
  ZORRepPath reps{};

  bool IsPickedPoint() const { return *mode == ZORMeasSelectionMode::PickedPoint; }
  ZORFacettedSide Facetted() const { return {reps, extent, pick}; }
};

struct MeasuredGap {
  double distance = 0;
  ZORMathVector components;
  ZORMathPoint point1;
  ZORMathPoint point2;
  ZORSiCalculationType type = ZORSiCalculationType::NotComputed;
  std::optional<double> sectionCurveValue{};
  // Only the operations give these.
  std::optional<RealisedEnd> end1{};
  std::optional<RealisedEnd> end2{};
};

// A side with what the exact measure takes of it: its leaf, their operations and its position.
// Finding them walks the whole path, so a side measured against several others keeps them.
struct ExactSide {
  explicit ExactSide(DistanceOperand side);

  DistanceOperand side;
  Operand operand;
};

// Through the operations of the leaves; nothing when they give no answer. With `fineElements`, the
// selection modes put nothing in the place of an element.
std::optional<MeasuredGap> ExactDistance(const ZORMeasureEngineSettings& settings,
                                         const DistanceOperand& first,
                                         const DistanceOperand& second, bool fineElements);
std::optional<MeasuredGap> ExactDistance(const ZORMeasureEngineSettings& settings,
                                         const ExactSide& first, const ExactSide& second,
                                         bool fineElements);
