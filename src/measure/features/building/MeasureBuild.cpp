/*
 * Gathers what one build of a measure reads back from it, and tests and adjusts geometry on the
 * way to its dimensions. StoredInputs is filled once per build, with the picks, modes and result
 * frame that the measure has stored; for a build without a command record it also moves each pick
 * along with its element. The finiteness tests reject placements and results holding a NaN or an
 * infinity. The angle and label helpers compare new geometry with what a dimension already stores,
 * so that a rebuild can keep its look.
 */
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
  // Preset so that a failed read counts as not approximate and ends in ExactElseApproximate.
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
  // Preset to the absolute mode: if the read leaves it untouched, the results stay in absolute
  // coordinates.
  int axisMode = kAbsoluteAxisMode;
  measure.GetGlobalAxisMode(axisMode);
  if (axisMode != kOwnAxisMode) return {};

  ZORPathElement axisPath;
  measure.GetAxisSystemPathElem(&axisPath);
  const auto axisSystem = GetLeafMeasurable(&axisPath);
  const auto axis = axisSystem ? axisSystem->GetMeasuredAxisSystem() : std::nullopt;
  // The inverse leads from absolute to axis system coordinates: with parallel axes and an origin
  // at (10,0,0), the absolute point (12,0,0) becomes (2,0,0). Without a measured axis system, both
  // frames are ZORMathOIJK and nothing moves.
  return ZORMathTransformation(ZORMathOIJK, axis.value_or(ZORMathOIJK)).Inverse();
}

}  // namespace

StoredInputs::StoredInputs(const MeasureBuild& build)
    : motions(build.measure, ZORKelMeasFeatServices::GetSelections(build.measure)) {
  // The motions come from the measure's own selections, because a command leaves build.selections
  // empty. They must be worked out before this build records new positions, or each element would
  // seem not to have moved.
  ZORISiMeasure& measure = *build.measure;
  if (!build.record) configuration = ZORMfAlgoConfigServices::GetConfiguration(&measure);
  if (FAILED(measure.GetCalculationMode(calculationMode))) {
    calculationMode = ModeOfOlderMeasure(build);
  }
  toResultFrame = ToResultFrame(measure);
  // The measure numbers its sides from 1, while the arrays and the motions count from 0: side 2 is
  // sides[1] and motion 1.
  for (const int number : {1, 2}) {
    Side& side = sides[number - 1];
    measure.GetSelectionMode(number, side.mode);
    measure.GetExtentMode(number, side.extent);
    // A stored pick is absolute and dates from the last build. If its element has since moved by 5
    // along x, the pick (1,0,0) is carried to (6,0,0).
    measure.GetSelectionPoints(number, side.pick);
    // A command has just stored its picks.
    if (!build.record) side.pick = motions.Carry(number - 1, side.pick);
  }
  measure.GetResultCustomization(flags);
  onlyShown = ZORKelMeasFeatServices::GetMeasShownElemsStatus(&measure) == 1;
  geometryTypeStatus = ZORKelMeasFeatServices::IsMeasureOnGeometryTypeSet(&measure);
}

// An empty list passes, so a caller that needs elements must check for them separately.
bool StandAtFinitePlaces(const std::vector<ZORPathElement_var>& selections) {
  return std::ranges::all_of(selections, [](const ZORPathElement* path) {
    const ZORMathTransformation position = GetPathPosition(path);
    const ZORMath3x3Matrix& matrix = position.GetMatrix();
    return matrix.Column(0).IsFinite() && matrix.Column(1).IsFinite() &&
           matrix.Column(2).IsFinite() && position.GetVector().IsFinite();
  });
}

// The numbers are listed by hand: one added to the results goes untested until it is added here
// too.
bool IsFinite(const ZORBetweenResults& results) {
  const auto finite = [](double value) { return std::isfinite(value); };
  return std::ranges::all_of(
             std::initializer_list<double>{results.distance, results.maximumDistance, results.angle,
                                           results.sectionCurveValue},
             finite) &&
         results.point1.IsFinite() && results.point2.IsFinite() &&
         results.maximumPoint1.IsFinite() && results.maximumPoint2.IsFinite() &&
         results.components.IsFinite();
}

bool IsFinite(const ZORItemResults& results) {
  const auto finite = [](double value) { return std::isfinite(value); };
  const std::initializer_list<double> values = {
      results.value,  results.angle, results.angleXY, results.angleYZ,   results.angleXZ,
      results.radius, results.area,  results.volume,  results.perimeter,
  };
  const std::initializer_list<ZORMathPoint> points = {
      results.centreOfGravity, results.point1,     results.point2,
      results.meanMiddle,      results.meanCentre,
  };
  return std::ranges::all_of(values, finite) &&
         std::ranges::all_of(points, &ZORMathPoint::IsFinite) &&
         std::ranges::all_of(results.points, &ZORMathPoint::IsFinite) &&
         results.components.IsFinite() && results.axis.IsFinite();
}

void BuildOutcome::Fill(ZORMeasParamRhu entry, double value) {
  ZORKelMeasFeatServices::FillTablRhuResult(table, entry, value);
}

void BuildOutcome::Fill(ZORMeasParamRhu entry, const ZORMathVector& vector) {
  ZORKelMeasFeatServices::FillTablRhuResult(table, entry, vector.x, vector.y, vector.z);
}

void PlaceLabelOnce(ZORISiDimension& dimension, const ZORMathVector& offset) {
  // A zero offset stands for a label not yet placed.
  if (dimension.GetOffset2().IsZero()) dimension.SetOffset2(offset, ZORNotify::No);
}

// Negating the normal along with the direction keeps the turn consistent: 90 degrees about +z
// becomes 270 about -z, and a second call restores the first angle.
OrientedAngle OrientedAngle::Reflex() const { return {kFullTurn - degrees, -normal, -direction}; }

double OrientedAngle::OppositionTo(ZORISiDimension& dimension,
                                   const SelectionMotions& motions) const {
  // The stored offset is first turned with the elements, so that moving the whole assembly does
  // not look like a change of side. An offset of (0,0,1) gives -1 against the normal (0,0,1) and
  // +1 against (0,0,-1).
  const double opposition = -motions.Turn(dimension.GetOffset1()).Dot(normal);
  // After a quarter turn, rounding must not decide between an angle and its reflex.
  return std::abs(opposition) < kAngularTolerance ? 0.0 : opposition;
}
