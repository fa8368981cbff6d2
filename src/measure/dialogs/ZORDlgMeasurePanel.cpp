/*
 * Holds what the measure panels share: the rebuildable block of results and buttons, the keep and
 * only-shown states, and the ways of closing. The constructor fixes the mode and style and
 * connects OK and Cancel, while Build creates the widgets and may run again when the results
 * change. User choices are forwarded to the command if there is one; the panel also works without
 * it. Closing goes through CloseRequested, and SwitchCommand closes the panel before it starts
 * another command.
 */
#include "ZORDlgMeasurePanel.h"

#include <utility>

#include "PanelSupport.h"
#include "ResultRows.h"
#include "ZORCommandHeader.h"
#include "ZORDlgMeasureInputTypeCombo.h"
#include "ZORDocument.h"
#include "ZORHwqServices.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelPathUtilsIn.h"
#include "ZORMeasureDataForCmd.h"
#include "ZORMeasureDocumentUtils.h"

namespace {

bool IsInDrawingOrAnalysis() {
  const ZORDocument* document = GetDocumentOf(ZORMeasureDocumentUtils::GetUIActivatedObject());
  return document != nullptr && (document->GetType() == kDrawingDocumentType ||
                                 document->GetType() == kAnalysisDocumentType);
}

// Whether the parameter that the parameter editor waits for takes the measure's value negated.
bool IsParameterInverted(const ZORISiMeasure_var& measure) {
  // The angle parameter is asked first, and the first successful lookup decides. If both fail, the
  // value counts as not inverted.
  for (ZORBaseUnknown* parameter :
       {ZORHwqServices::GetAngleMeasureParm(), ZORHwqServices::GetLengthMeasureParm()}) {
    bool invert = false;
    if (SUCCEEDED(ZORKelMeasFeatServices::FindExternalParameter(measure, parameter, invert))) {
      return invert;
    }
  }
  return false;
}

}  // namespace

// HasRestrictedStyle reads command_ and offersShownElements_ reads restricted_, so these members
// have to be declared in that order in the class.
ZORDlgMeasurePanel::ZORDlgMeasurePanel(ZORDialog* parent, std::string name,
                                       ZORISwitchingPanelOwner* command, ZORISiMeasure_var measure,
                                       bool editMode)
    : ZORDlgDialog(parent, std::move(name), ZORDlgButtonSet::OKCancel),
      command_(command),
      measure_(std::move(measure)),
      editMode_(editMode),
      restricted_(IsInDrawingOrAnalysis() || HasRestrictedStyle()),
      offersShownElements_(!restricted_) {
  const bool holdsMeasures = command != nullptr && !command->GetMeasureList().empty();
  // In edit mode OK starts insensitive, as it does when the command is absent or holds no measure
  // yet.
  SetButtonSensitivity(ZORDlgButton::OK, !editMode && holdsMeasures);
  SetDefaultButton(std::nullopt);
  OnCancelOrClose([this](const ZOREvent&) { CloseRequested(); });
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), [this](const ZOREvent&) { OKPressed(); });
}

ZORDlgMeasurePanel::~ZORDlgMeasurePanel() {
  if (customDialog_) customDialog_->RequestDelayedDestruction();
  // Also removes the callbacks that capture this panel, which must not fire once it is gone.
  ClosePartChoice();
}

bool ZORDlgMeasurePanel::HasRestrictedStyle() const {
  return command_ && command_->GetStyle() == ZORMeasureDataForCmd::kRestrictedStyle;
}

// On a repeated call the old frames are asked to go and new ones take their place, so pointers to
// their widgets must not be kept across it. rows_ is replaced first because AddInvertButton adds
// to its frame.
void ZORDlgMeasurePanel::Build() {
  if (rows_) rows_->GetFrame()->RequestDelayedDestruction();
  for (ZORDlgFrame* frame : {buttonsFrame_, shownElementsFrame_}) {
    if (frame != nullptr) frame->RequestDelayedDestruction();
  }
  rows_ = std::make_unique<ResultRows>(this);
  BuildResults();
  BuildButtons();
  if (offersShownElements_) BuildShownElements();
}

void ZORDlgMeasurePanel::AddInvertButton(const std::string& name) {
  if (!ZORHwqServices::RHUMeasureCmdFromParamEditor()) return;
  auto* button = rows_->GetFrame()->Add<ZORDlgCheckButton>(name);
  // Count() is the first free row: after three rows, numbered 0 to 2, the button lands in row 3.
  button->SetCell({.row = rows_->Count(), .columnSpan = 2});
  button->SetChecked(IsParameterInverted(measure_));
  const auto tellCommand = [this](bool invert) {
    if (command_) command_->SetInvert(invert);
  };
  // The command would otherwise go on with the state of the button that this one replaces.
  tellCommand(button->IsChecked());
  OnModify(this, button, tellCommand);
}

void ZORDlgMeasurePanel::BuildButtons() {
  buttonsFrame_ = Add<ZORDlgFrame>("CustomiseFrame", ZORDlgOrientation::Horizontal);

  keepButton_ = buttonsFrame_->Add<ZORDlgCheckButton>("KeepState");
  keepButton_->SetVisibility(!editMode_ && !restricted_);
  // Visibility has to be set before this line, which reads it: a hidden button is never checked. A
  // value from ShowKeep takes precedence over keep_, so it survives a rebuild.
  keepButton_->SetChecked(keepButton_->IsVisible() && keepShown_.value_or(keep_));
  if (!editMode_) OnModify(this, keepButton_, [this](bool keep) { KeepStateChanged(keep); });

  createGeometryButton_ = buttonsFrame_->Add<ZORDlgPushButton>("CreateGeometry");
  // Each Build makes the button insensitive again, so it has to be enabled anew afterwards.
  createGeometryButton_->SetSensitivity(false);
  createGeometryButton_->SetVisibility(!restricted_);
  OnActivate(this, createGeometryButton_, [this] { CreateGeometryPressed(); });

  auto* exportButton = buttonsFrame_->Add<ZORDlgPushButton>("Export");
  exportButton->SetSensitivity(false);
  exportButton->SetVisibility(false);

  OnActivate(this, AddCustomiseButton(*buttonsFrame_), [this] { CustomisePressed(); });
}

void ZORDlgMeasurePanel::BuildShownElements() {
  shownElementsFrame_ = Add<ZORDlgFrame>("MeasShownElemsFrame");
  shownElementsFrame_->SetSensitivity(!editMode_);
  shownElementsButton_ = shownElementsFrame_->Add<ZORDlgCheckButton>("MeasShownElemsCheckButton");
  shownElementsButton_->SetChecked(IsOnlyShownInForce());
  // In edit mode the frame only displays the state, and no callback is attached.
  if (editMode_) return;
  OnModify(this, shownElementsButton_, [this](bool onlyShown) {
    if (command_) command_->SetOnlyShown(onlyShown);
  });
}

bool ZORDlgMeasurePanel::IsOnlyShownInForce() const {
  // The measure's own status comes first, then the command's setting, and the general option only
  // when there is neither.
  if (measure_) return ZORKelMeasFeatServices::GetMeasShownElemsStatus(measure_) == 1;
  return command_ ? command_->GetOnlyShown()
                  : ZORKelPathUtilsIn::IsMeasureOnlyShownElementsChecked();
}

void ZORDlgMeasurePanel::ApplyShownElemsStatus(const ZORISiMeasure_var& measure) {
  // The button is missing when the style is restricted or before Build has run; the measure then
  // keeps its status.
  if (!measure || shownElementsButton_ == nullptr) return;
  ZORKelMeasFeatServices::SetMeasShownElemsStatus(measure, shownElementsButton_->IsChecked());
}

void ZORDlgMeasurePanel::DisableShownElements() {
  if (shownElementsFrame_ != nullptr) shownElementsFrame_->SetSensitivity(false);
}

// Changes only what is displayed: keep_ and chosenKeep_ stay, and the next choice by the user
// discards the displayed value.
void ZORDlgMeasurePanel::ShowKeep(bool keep) {
  keepShown_ = keep;
  if (keepButton_ != nullptr) keepButton_->SetChecked(keepButton_->IsVisible() && keep);
}

void ZORDlgMeasurePanel::KeepStateChanged(bool keep) {
  if (command_) {
    keep_ = chosenKeep_ = keep;
    keepShown_.reset();
    command_->SetKeep(keep);
  }
  SavePanelSettings();
}

void ZORDlgMeasurePanel::SetGeometryCreated(bool associative) {
  // Notifying runs KeepStateChanged, so the command learns that the measure is to be kept. Without
  // it only the button would change.
  if (associative) keepButton_->SetChecked(true, ZORDlgNotify::Yes);
}

void ZORDlgMeasurePanel::CustomisePressed() {
  // One custom dialog at a time: while customDialog_ is set, another press does nothing.
  if (!customDialog_) customDialog_ = MakeCustomDialog();
}

void ZORDlgMeasurePanel::CloseRequested() { EndPanel(*this, command_.Get()); }

void ZORDlgMeasurePanel::CloseKeepingWork() {
  // Must come before the close, which ends the panel's work with the command.
  if (command_) command_->SetUndoAtEnd(false);
  CloseRequested();
}

void ZORDlgMeasurePanel::SwitchCommand(std::string_view commandClass) {
  // The panel closes before the header is looked up, so an unknown command class still ends it and
  // nothing new starts.
  CloseKeepingWork();
  ZORCommandHeader* header = KEL_GetHeader(commandClass);
  if (header == nullptr) return;
  if (!command_ || HasRestrictedStyle()) {
    header->StartCommand();
    return;
  }
  // Hands the current measures to the next command. Without a command, or in the restricted style,
  // it starts with no data.
  ZORMeasureDataForCmd data(command_->GetMeasureList());
  header->StartCommand(&data);
}
