#include "MeasureBuild.h"

#include <algorithm>
#include <cmath>

#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMathDegrees.h"
#include "ZORMeasurePathUtils.h"
#include "ZORMfAlgoConfigServices.h"

namespace {

// Measures from before the mode was stored took whole products on their picture only.
ZORMeasModeOfCalc ModeOfOlderMeasure(const MeasureBuild& build) {
  auto type = ZORSiCalculationType::NotComputed;
  build.measure->GetCalculationType(type);
  const bool onProduct = build.kind == ZORKelMeasureCmdType::Between &&
                         std::ranges::any_of(build.selections, [](const ZORPathElement* path) {
                           return ZORKelPathUtilsIn::IsProductInLeafPathElement(path);
                         });
  return type == ZORSiCalculationType::Approximate && onProduct
             ? ZORMeasModeOfCalc::ApproximateOnly
             : ZORMeasModeOfCalc::ExactElseApproximate;
}

ZORMathTransformation ToResultFrame(ZORISiMeasure& measure) {
  int axisMode = kAbsoluteAxisMode;
  measure.GetGlobalAxisMode(axisMode);
  if (axisMode != kOwnAxisMode) return {};

  ZORPathElement axisPath;
  measure.GetAxisSystemPathElem(&axisPath);
  const auto axisSystem = GetLeafMeasurable(&axisPath);
  const auto axis = axisSystem ? axisSystem->GetMeasuredAxisSystem() : std::nullopt;
  return ZORMathTransformation(ZORMathOIJK, axis.value_or(ZORMathOIJK)).Inverse();
}

}  // namespace

StoredInputs::StoredInputs(const MeasureBuild& build)
    : motions(build.measure, ZORKelMeasFeatServices::GetSelections(build.measure)) {
  ZORISiMeasure& measure = *build.measure;
  if (!build.record) configuration = ZORMfAlgoConfigServices::GetConfiguration(&measure);
  if (FAILED(measure.GetCalculationMode(calculationMode))) {
    calculationMode = ModeOfOlderMeasure(build);
  }
  toResultFrame = ToResultFrame(measure);
  for (const int number : {1, 2}) {
    Side& side = sides[number - 1];
    measure.GetSelectionMode(number, side.mode);
    measure.GetExtentMode(number, side.extent);
    measure.GetSelectionPoints(number, side.pick);
    // A command has just stored its picks.
    if (!build.record) side.pick = motions.Carry(number - 1, side.pick);
  }
  measure.GetResultCustomization(flags);
  onlyShown = ZORKelMeasFeatServices::GetMeasShownElemsStatus(&measure) == 1;
  geometryTypeStatus = ZORKelMeasFeatServices::IsMeasureOnGeometryTypeSet(&measure);
}

void BuildOutcome::Fill(ZORMeasParamRhu entry, double value) {
  ZORKelMeasFeatServices::FillTablRhuResult(table, entry, value);
}

void BuildOutcome::Fill(ZORMeasParamRhu entry, const ZORMathVector& vector) {
  ZORKelMeasFeatServices::FillTablRhuResult(table, entry, vector.x, vector.y, vector.z);
}

void PlaceLabelOnce(ZORISiDimension& dimension, const ZORMathVector& offset) {
  if (dimension.GetOffset2().IsZero()) dimension.SetOffset2(offset, ZORNotify::No);
}

OrientedAngle OrientedAngle::Reflex() const { return {kFullTurn - degrees, -normal, -direction}; }

double OrientedAngle::OppositionTo(ZORISiDimension& dimension,
                                   const SelectionMotions& motions) const {
  const double opposition = -motions.Turn(dimension.GetOffset1()).Dot(normal);
  // After a quarter turn, rounding must not decide between an angle and its reflex.
  return std::abs(opposition) < kAngularTolerance ? 0.0 : opposition;
}
