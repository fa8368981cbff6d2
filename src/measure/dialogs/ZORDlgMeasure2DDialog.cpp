#include "ZORDlgMeasure2DDialog.h"

#include "PanelSupport.h"
#include "ResultRows.h"

namespace {

constexpr int kTypeWidth = 8;

// The frames of a row carry its number on the whole panel.
enum RowNumber { kTypeRow, kDistanceRow, kAngleRow, kRadiusRow, kCalibrationRow };

}  // namespace

ZORDlgMeasure2DDialog::ZORDlgMeasure2DDialog(ZORDialog* parent, ZORIMeasurePanelOwner* command)
    : ZORDlgDialog(parent, "Measure2DCmd", ZORDlgButtonSet::Cancel) {
  SetTitle(GetResourceValue("CommandModeDialogTitle"));
  SetDefaultButton(std::nullopt);
  Build();
  SetVisibility(true);
  OnCancelOrClose(
      [this, owner = ZORWeak(command)](const ZOREvent&) { EndPanel(*this, owner.Get()); });
}

void ZORDlgMeasure2DDialog::Build() {
  auto* main = Add<ZORDlgFrame>("MainFrame");
  auto* modes = main->Add<ZORDlgFrame>("CheckFrame", ZORDlgOrientation::Horizontal);
  measureButton_ = modes->Add<ZORDlgCheckButton>("Meas2DMeasureCheckBut");
  measureButton_->SetChecked(true);
  calibrationButton_ = modes->Add<ZORDlgCheckButton>("Meas2DCalibCheckBut");

  measureFrame_ =
      main->Add<ZORDlgFrame>("MeasureFrame", ZORDlgOrientation::Vertical, ZORDlgFrameStyle::Titled);
  BuildTypeRow();
  distance_ = AddValueRow(kDistanceRow, "DistanceLabel", "Dist", "LENGTH");
  angle_ = AddValueRow(kAngleRow, "AngleLabel", "Angle", "ANGLE");
  radius_ = AddValueRow(kRadiusRow, "RadiusLabel", "Radius", "LENGTH");

  calibrationFrame_ =
      main->Add<ZORDlgFrame>("CalibFrame", ZORDlgOrientation::Vertical, ZORDlgFrameStyle::Titled);
  calibration_ = AddValueRow(kCalibrationRow, "DistCalibLabel", "Calib", "LENGTH");
}

void ZORDlgMeasure2DDialog::BuildTypeRow() {
  const RowFrames frames = AddResultRow(measureFrame_, kTypeRow, std::to_string(kTypeRow));
  frames.label->Add<ZORDlgLabel>("MeasTypeLabel");
  typeCombo_ = frames.data->Add<ZORDlgCombo>("Combo");
  typeCombo_->SetVisibleTextWidth(kTypeWidth);
  for (const char* key : {"MeasTypeDistance", "MeasTypeAngle", "MeasTypeArc"}) {
    typeCombo_->AppendLine(GetResourceValue(key));
  }
  typeCombo_->SetSelect(static_cast<int>(ZORMeasure2DType::Distance));
}

ZORDlgMeasure2DDialog::Row ZORDlgMeasure2DDialog::AddValueRow(int number,
                                                              const std::string& labelName,
                                                              const std::string& fieldPrefix,
                                                              const char* magnitude) {
  const bool isResult = number != kCalibrationRow;
  const RowFrames frames = AddResultRow(isResult ? measureFrame_ : calibrationFrame_,
                                        isResult ? number : 0, std::to_string(number));
  const Row row{frames.label->Add<ZORDlgLabel>(labelName),
                frames.data->Add<ZORDlgMeasureValueField>(magnitude, fieldPrefix + "Editor",
                                                          fieldPrefix + "SpacerLabel", isResult)};
  row.field->GetLabel()->SetTitle(GetResourceValue("SpacerLabel"));
  return row;
}

ZORMeasure2DType ZORDlgMeasure2DDialog::GetMeasureType() const {
  return static_cast<ZORMeasure2DType>(typeCombo_->GetSelect());
}

void ZORDlgMeasure2DDialog::ToggleMode() {
  measureMode_ = !measureMode_;
  measureFrame_->SetSensitivity(measureMode_);
  calibrationFrame_->SetSensitivity(!measureMode_);
  measureButton_->SetChecked(measureMode_);
  calibrationButton_->SetChecked(!measureMode_);
}

void ZORDlgMeasure2DDialog::SetResults(double distance, double angle, double radius,
                                       double calibration) {
  const ZORMeasure2DType type = GetMeasureType();
  distance_.ShowIf(measureMode_ && type == ZORMeasure2DType::Distance, distance);
  angle_.ShowIf(measureMode_ && type != ZORMeasure2DType::Distance, angle);
  radius_.ShowIf(measureMode_ && type == ZORMeasure2DType::Arc, radius);
  if (!measureMode_) calibration_.field->SetValue(calibration);
}

void ZORDlgMeasure2DDialog::Row::ShowIf(bool applies, double value) const {
  label->SetSensitivity(applies);
  if (applies) {
    field->SetValue(value);
  } else {
    field->Clear();
  }
}
