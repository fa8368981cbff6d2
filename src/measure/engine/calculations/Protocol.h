#pragma once

// The steps that the operations of the engine share.

#include <functional>

#include "ZORISiMeasureOperations.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSiInMeasure.h"

// A distance or an angle below this is reported as exactly 0.
inline constexpr double kNegligible = 1e-9;

// One selection as an exact measure takes it. The selection keeps the leaf alive.
struct Operand {
  ZORBaseUnknown* leaf = nullptr;
  ZORISiMeasureOperations_var operations;  // may be empty
  ZORMathTransformation position;

  Operand(const ZORPathElement* selection, Ditto ditto)
      : leaf(GetLeafElement(selection)),
        operations(leaf),
        position(GetPathPosition(selection, ditto)) {}
};

// Hands over the configuration and the geometry-type status.
void Configure(ZORISiMeasureOperations& operations, const ZORMeasureEngineSettings& settings);

// Asks the operations of one element for a measure against another element.
using ExactCall = std::function<void(ZORISiMeasureOperations&, ZORBaseUnknown* other)>;

// Runs `call` for the first operand, which must have operations, against the second. After a host
// error it runs `retry` for their geometry equivalents. False when neither came through.
bool MeasureExactly(const ZORMeasureEngineSettings& settings, const Operand& first,
                    const Operand& second, const ExactCall& call, const ExactCall& retry);

// The answer of one of the yes-or-no operations; nothing without operations or after a host error.
using ExactTest = int (ZORISiMeasureOperations::*)();
std::optional<bool> Ask(ZORISiMeasureOperations* operations, ExactTest test);

ZORSiInMeasure FacettedEngine(const ZORMeasureEngineSettings& settings);

// Whether an element with that measurable name is a point that its ditto's matrix does not move.
bool IsSolidVertex(const ZORBaseUnknown& leaf, ZORMeasurableName name);

// The end of a curve that the mode names. Edge limits mean the one nearer to `near`, and become it.
std::optional<ZORMathPoint> ChosenEnd(ZORIMeasurableInContext& curve, ZORMeasSelectionMode& mode,
                                      const ZORMathPoint& near);
