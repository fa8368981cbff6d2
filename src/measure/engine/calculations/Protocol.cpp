/*
 * Prepares the two ways of measuring, the exact operations of an element and the tessellation
 * engine, from the same settings. Exact calls run inside `Attempt`, so a host error becomes an
 * empty or false answer that the caller can follow with another route.
 */
#include "Protocol.h"

#include "ZORError.h"
#include "ZORGeometry.h"

void Configure(ZORISiMeasureOperations& operations, const ZORMeasureEngineSettings& settings) {
  operations.SetConfiguration(settings.configuration);
  operations.SetMeasureWithGeometryTypeStatus(settings.geometryTypeStatus);
}

bool MeasureExactly(const ZORMeasureEngineSettings& settings, const Operand& first,
                    const Operand& second, const ExactCall& call, const ExactCall& retry) {
  const auto run = [&](const ExactCall& step, ZORISiMeasureOperations& operations,
                       ZORBaseUnknown* other) {
    Configure(operations, settings);
    // Only the first operand's position is set here; a step that needs the second's must pass it
    // itself.
    operations.SetPosition(first.position);
    step(operations, other);
  };
  if (Attempt([&] { run(call, *first.operations, second.leaf); })) return true;
  if (!second.operations) return false;

  const auto runOnEquivalents = [&] {
    const ZORISiMeasureOperations_var operations = first.operations->GetGeometryEquivalent();
    const ZORBaseUnknown_var other = second.operations->GetGeometryEquivalent();
    // A missing equivalent on either side means failure, without running `retry`.
    if (!operations || !other) return false;
    run(retry, *operations, other);
    return true;
  };
  return Attempt(runOnEquivalents).value_or(false);
}

std::optional<bool> Ask(ZORISiMeasureOperations* operations, ExactTest test) {
  if (!operations) return std::nullopt;
  return Attempt([&] { return (operations->*test)() != 0; });
}

ZORSiInMeasure FacettedEngine(const ZORMeasureEngineSettings& settings) {
  ZORSiInMeasure engine;
  // The engine's flag is the opposite of the setting, hence the negation.
  engine.SetIsNoShow(!settings.onlyShown);
  engine.SetEntityTypesToInclude(settings.entityTypes);
  return engine;
}

bool IsSolidVertex(const ZORBaseUnknown& leaf, ZORMeasurableName name) {
  return name == ZORMeasurableName::Point && leaf.IsA() == "ZORVisuSolVertex";
}

std::optional<ZORMathPoint> ChosenEnd(ZORIMeasurableInContext& curve, ZORMeasSelectionMode& mode,
                                      const ZORMathPoint& near) {
  using enum ZORMeasSelectionMode;
  const auto points = curve.GetPoints();
  if (!points) return std::nullopt;
  if (mode == EdgeLimits) {
    // At equal distances the end wins. The choice is written back, so a later call with this mode
    // keeps the same end.
    mode = near.DistanceTo(points->end) <= near.DistanceTo(points->start) ? EdgeEnd : EdgeStart;
  }
  return mode == EdgeEnd ? points->end : points->start;
}
