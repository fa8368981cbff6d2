// The results block of the between panel.

#include <cmath>

#include "DisplayOptionsSwitch.h"
#include "PanelSupport.h"
#include "ResultRows.h"
#include "SelectionDescription.h"
#include "ZORDlgMeasureBtwnDialog.h"
#include "ZORDlgMeasureGeometryCreation.h"
#include "ZORMathDegrees.h"

namespace {

constexpr RowSpec kSelection1{.kind = RowKind::Text,
                              .caption = "SelectionLabel1",
                              .field = "SelectionType1",
                              .spacer = "Spacer1"};
constexpr RowSpec kSelection2{.kind = RowKind::Text,
                              .caption = "SelectionLabel2",
                              .field = "SelectionType1",
                              .spacer = "Spacer2"};

// Caption and field share one name here, so a value row needs just that name and its magnitude.
constexpr RowSpec ValueRow(const char* name, const char* magnitude) {
  return {RowKind::Value, name, name, magnitude, "SpacerLabel"};
}
constexpr RowSpec kMinimum = ValueRow("MinDistValue", "LENGTH");
constexpr RowSpec kCurveLength = ValueRow("CurveLengthValue", "LENGTH");
constexpr RowSpec kMaximum = ValueRow("MaxDistValue", "LENGTH");
constexpr RowSpec kAngle = ValueRow("Angle", "ANGLE");

constexpr RowSpec kComponents{RowKind::Coordinates, "MinDistComponents", "MinDistComponents"};
constexpr RowSpec kRefPoint{RowKind::Coordinates, "MinDistRefPt", "MinDistRefPt"};
constexpr RowSpec kTargetPoint{RowKind::Coordinates, "MinDistTargetPt", "MinDistTargetPt"};

// In degrees.
constexpr double kAngleNoise = 1e-8;

}  // namespace

// A maximum outranks the rest: with MaximumDistance and MaximumDistance1To2 both set, the answer
// is Maximum. With neither set it is Minimum, even if MinimumDistance is 0, so whether a distance
// is wanted at all is for IsDistanceOnPanel to say.
ZORDistanceKind ShownDistanceKind(const ZORResultCustomization& flags) {
  if (flags[BetweenFlag::MaximumDistance]) return ZORDistanceKind::Maximum;
  return flags[BetweenFlag::MaximumDistance1To2] ? ZORDistanceKind::Maximum1To2
                                                 : ZORDistanceKind::Minimum;
}

void ZORDlgMeasureBtwnDialog::BuildResults() {
  // The calculation row is added below without asking its flag, so the flag is set to agree with
  // it. These writes change flags_ itself and outlast the build.
  flags_[BetweenFlag::CalculationMode] = 1;
  if (UseOldDisplayOptions()) {
    flags_[BetweenFlag::Selection1] = 1;
    flags_[BetweenFlag::Selection2] = 1;
  }
  // Zero and kNoResult both mean that there is no curve length to show. A length of 12.5 gets its
  // row, but only next to a minimum distance.
  const bool hasCurveLength = results_.curveLength != 0.0 && results_.curveLength != kNoResult;
  const bool distanceOnPanel = IsDistanceOnPanel();
  // At most one distance row is built. Maximum and Maximum1To2 share kMaximum.
  const bool maximum = distanceOnPanel && rowsKind_ != ZORDistanceKind::Minimum;
  const bool minimum = distanceOnPanel && rowsKind_ == ZORDistanceKind::Minimum;
  rows_->Add(kCalculation);
  rows_->AddIf(flags_[BetweenFlag::Selection1], kSelection1);
  rows_->AddIf(flags_[BetweenFlag::Selection2], kSelection2);
  rows_->AddIf(minimum, kMinimum);
  rows_->AddIf(minimum && hasCurveLength, kCurveLength);
  rows_->AddIf(maximum, kMaximum);
  rows_->AddIf(flags_[BetweenFlag::Angle], kAngle);
  rows_->AddIf(flags_[BetweenFlag::Components], kComponents);
  rows_->AddIf(flags_[BetweenFlag::ReferencePoint], kRefPoint);
  rows_->AddIf(flags_[BetweenFlag::TargetPoint], kTargetPoint);
  AddInvertButton("MeasBtwnInvertButton");
}

// The new scheme has a button of its own for the panel; its other flags of a shown distance also
// say that the distance is shown in 3D. In the old scheme, flags that ask for a maximum ask for a
// distance, also of a measure that holds the minimum.
bool ZORDlgMeasureBtwnDialog::IsDistanceOnPanel() const {
  if (!UseOldDisplayOptions()) return flags_[BetweenFlag::DistancePanel] != 0;
  // With MaximumDistance at 1 and MinimumDistance at 0 this gives true; if rowsKind_ is Minimum
  // all the same, BuildResults adds the minimum row.
  return flags_[BetweenFlag::MinimumDistance] ||
         ShownDistanceKind(flags_) != ZORDistanceKind::Minimum;
}

void ZORDlgMeasureBtwnDialog::SetResults(const ZORISiMeasure_var& measure,
                                         const ZORBetweenPanelResults& results) {
  measure_ = measure;
  measureLetGo_ = false;
  results_ = results;
  // A redo brings back measures from before the flags changed.
  ZORResultCustomization measuredWith = flags_;
  // The copy starts with the panel's flags, so without a measure the kind comes from those. flags_
  // itself is left alone.
  if (measure) measure->GetResultCustomization(measuredWith);
  resultsKind_ = rowsKind_ = ShownDistanceKind(measuredWith);
  pointsAxis_.reset();
  if (results.minPointsInOtherAxis && command_) pointsAxis_ = command_->GetAxisTransformation();
  // Build has to follow the assignments above, since the choice of rows in BuildResults reads
  // results_ and rowsKind_. DisplayResults comes last, to fill the rows.
  Build();
  EnableGeometryCreation();
  SetButtonSensitivity(ZORDlgButton::OK, true);
  DisplayResults();
}

void ZORDlgMeasureBtwnDialog::DisplayResults() {
  const bool maximum = resultsKind_ != ZORDistanceKind::Minimum;
  const ResultRows& rows = *rows_;
  rows[kCalculation].Show(CalculationTypeText(results_.calculationType));
  rows[kSelection1].Show(DescribeBetweenSelection(measure_, 1, results_.reference));
  rows[kSelection2].Show(DescribeBetweenSelection(measure_, 2, results_.target));
  rows[kMaximum].Show(results_.maxDistance);
  rows[kCurveLength].Show(results_.curveLength);
  rows[kMinimum].Show(results_.distance);
  rows[kComponents].Show(results_.components);
  // The points must belong to the distance shown, so the kind of the results picks the pair.
  rows[kRefPoint].Show(maximum ? results_.maxPoint1 : results_.minPoint1);
  rows[kTargetPoint].Show(maximum ? results_.maxPoint2 : results_.minPoint2);
  DisplayAngle();
}

// The angle goes with the minimum distance. For either kind of maximum the row is marked not
// applicable, and its caption is left as it was built.
void ZORDlgMeasureBtwnDialog::DisplayAngle() {
  const ResultRow& row = (*rows_)[kAngle];
  // The mark for "no result" lies beyond a full turn too.
  if (results_.angle > kFullTurn || resultsKind_ != ZORDistanceKind::Minimum) {
    row.ShowNotApplicable();
    return;
  }
  // Noise of either sign is shown as a plain zero: -3e-9 becomes 0.0, while 2e-8 is shown as it
  // is.
  row.Show(std::abs(results_.angle) < kAngleNoise ? 0.0 : results_.angle);
  if (results_.angleType == ZORSiCalculationType::Approximate) {
    row.SetCaption(BetweenText("ApproximateAngleLabel"));
  }
}

void ZORDlgMeasureBtwnDialog::ResetResults() {
  rows_->Clear(
      {&kSelection1, &kSelection2, &kMinimum, &kComponents, &kRefPoint, &kTargetPoint, &kAngle});
}

void ZORDlgMeasureBtwnDialog::ShowRefPoint(const std::optional<ZORMathPoint>& point) {
  const ResultRow& row = (*rows_)[kRefPoint];
  if (!row.Exists()) return;
  // This clears the target point too, so ShowTargetPoint has to be called after this method, not
  // before. Without a reference row nothing is cleared.
  ResetResults();
  row.Show(point);
}

void ZORDlgMeasureBtwnDialog::ShowTargetPoint(const std::optional<ZORMathPoint>& point) {
  (*rows_)[kTargetPoint].Show(point);
}

void ZORDlgMeasureBtwnDialog::SetAngle(double angle) {
  // The value is stored even if the row can't take it, so a later DisplayAngle works from it.
  results_.angle = angle;
  const ResultRow& row = (*rows_)[kAngle];
  if (row.IsSensitive()) row.Show(angle);
}

// Maximum points go out as they are. Minimum points are transformed if SetResults stored an axis,
// which it does for points flagged as lying in another axis.
GeometryRequest ZORDlgMeasureBtwnDialog::MakeGeometryRequest() const {
  constexpr auto kOffer = GeometryRequest::Offer::PointsAndLine;
  if (resultsKind_ != ZORDistanceKind::Minimum) {
    return {kOffer, measure_, results_.maxPoint1, results_.maxPoint2, ZORMeasDistType::Maximum};
  }
  GeometryRequest request{kOffer, measure_, results_.minPoint1, results_.minPoint2};
  if (pointsAxis_) request.Transform(*pointsAxis_);
  return request;
}
