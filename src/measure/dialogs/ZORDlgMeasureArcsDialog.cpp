/*
 * Shows the results of an arc measure in rows that are built anew from the customisation flags.
 * New results and new flags take the same path: they are stored in members, Build replaces the
 * whole frame, and DisplayResults fills the rows from the members. The user's keep choice also
 * goes into one variable that all these panels share, so a new panel starts with what was last
 * chosen.
 */
#include "ZORDlgMeasureArcsDialog.h"

#include <optional>
#include <utility>

#include "PanelSupport.h"
#include "ResultRows.h"
#include "ZORDlgMeasureArcsCustomDialog.h"

namespace {

using namespace arc_rows;

constexpr RowSpec kInscribedAngle{RowKind::Value, "AngleLabel2", "Angle", "ANGLE"};
constexpr RowSpec kStart{.kind = RowKind::Coordinates,
                         .caption = "StartLabel",
                         .field = "StartPt",
                         .captionKey = "StartPointLabel"};

// One flag may own several rows: Angle adds both the arc's angle and the inscribed one. The rows
// are added in the order of this table.
constexpr std::pair<ArcsFlag, const RowSpec*> kRows[] = {
    {ArcsFlag::Length, &kLength},        {ArcsFlag::Angle, &kAngle},
    {ArcsFlag::Angle, &kInscribedAngle}, {ArcsFlag::Radius, &kRadius},
    {ArcsFlag::Diameter, &kDiameter},    {ArcsFlag::StartPoint, &kStart},
    {ArcsFlag::EndPoint, &kEnd},         {ArcsFlag::CenterPoint, &kCentre},
};

bool ArcsKeepState = false;

}  // namespace

ZORDlgMeasureArcsDialog::ZORDlgMeasureArcsDialog(ZORDialog* parent, ZORIStoringPanelOwner* command,
                                                 bool editMode, const ZORArcsCustomization* flags)
    : ZORDlgDialog(parent, "MeasArcSect", ZORDlgButtonSet::Cancel),
      command_(command),
      editMode_(editMode),
      flags_(flags != nullptr ? *flags : StoredPanelSetting(kArcsFlagsKey, kArcsDefaults)),
      keep_(ArcsKeepState) {
  SetTitle(GetResourceValue(editMode ? "EditModeDialogTitle" : "CommandModeDialogTitle"));
  SetDefaultButton(std::nullopt);
  Build();
  SetVisibility(true);
  OnCancelOrClose([this](const ZOREvent&) { EndPanel(*this, command_.Get()); });
}

// The customisation dialog is a child of this panel's parent and not of the panel, so it has to be
// told to go as well.
ZORDlgMeasureArcsDialog::~ZORDlgMeasureArcsDialog() {
  if (customDialog_) customDialog_->RequestDelayedDestruction();
}

bool ZORDlgMeasureArcsDialog::GetKeepState() { return ArcsKeepState; }

// The choice is remembered even while the button is hidden and therefore unchecked. The state
// shared with later panels is left alone.
void ZORDlgMeasureArcsDialog::ShowKeep(bool keep) {
  keep_ = keep;
  keepButton_->SetChecked(keepButton_->IsVisible() && keep_);
}

void ZORDlgMeasureArcsDialog::Build() {
  if (mainFrame_ != nullptr) mainFrame_->RequestDelayedDestruction();
  mainFrame_ = Add<ZORDlgFrame>("MainFrame");
  // The rows are made again with each frame, since the old ones were built on the frame that is
  // going away.
  rows_ = std::make_unique<ResultRows>(mainFrame_);
  for (const auto& [flag, spec] : kRows) rows_->AddIf(flags_[flag], *spec);
  BuildButtons();
}

void ZORDlgMeasureArcsDialog::BuildButtons() {
  auto* frame = mainFrame_->Add<ZORDlgFrame>("CustomiseFrame", ZORDlgOrientation::Horizontal);
  keepButton_ = frame->Add<ZORDlgCheckButton>("KeepState");
  keepButton_->SetVisibility(rows_->Count() > 0 && !editMode_);
  keepButton_->SetChecked(keepButton_->IsVisible() && keep_);
  OnModify(this, keepButton_, [this](bool keep) {
    // Without a command the choice is dropped: neither the member nor the shared state changes.
    if (!command_) return;
    ArcsKeepState = keep_ = keep;
    command_->SetKeep(keep);
  });
  OnActivate(this, AddCustomiseButton(*frame), [this] { CustomisePressed(); });
}

void ZORDlgMeasureArcsDialog::SetResults(const ZORMathPoint& start, const ZORMathPoint& end,
                                         double length, const ZORMathPoint& centre, double angle,
                                         double radius) {
  start_ = start;
  end_ = end;
  length_ = length;
  centre_ = centre;
  angle_ = angle;
  radius_ = radius;
  Build();
  DisplayResults();
}

void ZORDlgMeasureArcsDialog::DisplayResults() {
  const ResultRows& rows = *rows_;
  rows[kLength].Show(length_);
  rows[kAngle].Show(angle_);
  // Half of the rest of the circle: an angle of 90 gives (360 - 90) * 0.5 = 135.
  rows[kInscribedAngle].Show((360.0 - angle_) * 0.5);
  rows[kRadius].Show(radius_);
  rows[kDiameter].Show(2.0 * radius_);
  rows[kStart].Show(start_);
  rows[kEnd].Show(end_);
  rows[kCentre].Show(centre_);
}

void ZORDlgMeasureArcsDialog::ResetResults() {
  for (const auto& row : kRows) (*rows_)[*row.second].Clear();
  radius_ = 0.0;
}

void ZORDlgMeasureArcsDialog::ShowStartPoint(const ZORMathPoint& point) {
  (*rows_)[kStart].Show(point);
}

void ZORDlgMeasureArcsDialog::ApplyCustomisation(const ZORArcsCustomization& flags) {
  flags_ = flags;
  Build();
  DisplayResults();
  if (command_) command_->ApplyCustomisation();
}

void ZORDlgMeasureArcsDialog::CustomisePressed() {
  if (customDialog_) return;
  customDialog_ =
      MakeRef<ZORDlgMeasureArcsCustomDialog>(GetParent(), this, editMode_, &flags_).Get();
}
