/*
 * Keeps the placement of a measure's own result axis, so that results can be read in the axis as
 * it stood when recorded. RecordPlacement stores it as four triples in one list, and
 * PlacementAsMeasured reads them back in the same order.
 */
#include "ResultAxis.h"

#include <vector>

#include "Attributes.h"
#include "MeasureAttributes.h"
#include "ZORISiMeasure.h"
#include "ZORMeasurePathUtils.h"

using measure_attribute::kAxisPlacement;

namespace {

// The origin, then the three directions.
constexpr int kTriplesPerAxis = 4;

std::optional<ZORMathAxis> PresentPlacement(ZORISiMeasure& measure) {
  int mode = kAbsoluteAxisMode;
  measure.GetGlobalAxisMode(mode);
  if (mode != kOwnAxisMode) return std::nullopt;
  const auto path = MakeRef<ZORPathElement>();
  measure.GetAxisSystemPathElem(path);
  const ZORIMeasurableInContext_var axisSystem = GetLeafMeasurable(path);
  return axisSystem ? axisSystem->GetMeasuredAxisSystem() : std::nullopt;
}

}  // namespace

namespace result_axis {

void RecordPlacement(ZORBaseUnknown* measure) {
  const ZORISiMeasure_var stored = measure;
  const Attributes attributes(measure);
  if (!stored || !attributes) return;
  std::vector<ZORMathVector> triples;
  if (const auto axis = PresentPlacement(*stored)) {
    triples = {axis->origin.AsVector(), axis->first, axis->second, axis->third};
  }
  // Without an own axis the empty list is still written, which clears the placement of an earlier
  // build.
  attributes.WriteTriples(kAxisPlacement, triples);
}

std::optional<ZORMathAxis> PlacementAsMeasured(ZORBaseUnknown* measure) {
  const ZORISiMeasure_var stored = measure;
  if (!stored) return std::nullopt;
  const auto present = PresentPlacement(*stored);
  const Attributes attributes(measure);
  // The record counts only while the own axis still resolves. With fewer than 12 reals the present
  // placement is the answer.
  if (!present || attributes.Size(kAxisPlacement) < 3 * kTriplesPerAxis) return present;
  // The size test above guarantees triples 1 to 4, so the dereference always finds a value.
  const auto triple = [&](int number) { return *attributes.Triple(kAxisPlacement, number); };
  return ZORMathAxis{ZORMathPoint() + triple(1), triple(2), triple(3), triple(4)};
}

}  // namespace result_axis
