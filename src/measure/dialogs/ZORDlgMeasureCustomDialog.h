#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "PanelSupport.h"
#include "ZORDlgDialog.h"

// What the customisation dialogs share: a check button for each flag, and Apply, OK and Cancel.
// Outside edit mode the applied flags also become the user's stored ones.
template <class Panel, class Flags, class Flag>
class ZORDlgMeasureCustomDialog : public ZORDlgDialog {
 protected:
  struct FlagButton {
    const char* name;
    Flag flag;
  };

  // Without `flags` the stored ones are edited, read over `fallback`.
  ZORDlgMeasureCustomDialog(ZORDialog* parent, std::string name, Panel* panel, bool editMode,
                            std::string_view settingKey, const Flags* flags,
                            const Flags& fallback = AllFlags())
      : ZORDlgDialog(parent, std::move(name), ZORDlgButtonSet::OKApplyCancel),
        flags_(flags != nullptr ? *flags : StoredPanelSetting(settingKey, fallback)),
        panel_(panel),
        settingKey_(settingKey),
        editMode_(editMode) {
    AddAnalyseNotificationCB(this, GetDiaAPPLYNotification(),
                             [this](const ZOREvent&) { ApplyPressed(); });
    AddAnalyseNotificationCB(this, GetDiaOKNotification(),
                             [this](const ZOREvent&) { OKPressed(); });
    OnCancelOrClose([this](const ZOREvent&) { CancelPressed(); });
    SetVisibility(true);
  }

  static Flags AllFlags() {
    Flags flags{};
    flags.fill(1);
    return flags;
  }

  ZORDlgCheckButton* AddFlagButton(ZORDialog* frame, const char* name, Flag flag) {
    auto* button = frame->Add<ZORDlgCheckButton>(name);
    button->SetChecked(flags_[flag] != 0);
    OnModify(this, button, [this, flag](bool checked) { FlagChanged(flag, checked); });
    return buttons_[static_cast<std::size_t>(flag)] = button;
  }

  void AddFlagButtons(ZORDialog* frame, std::initializer_list<FlagButton> buttons) {
    for (const auto& [name, flag] : buttons) AddFlagButton(frame, name, flag);
  }

  ZORDlgCheckButton& ButtonOf(Flag flag) const { return *buttons_[static_cast<std::size_t>(flag)]; }

  virtual void FlagChanged(Flag flag, bool checked) { flags_[flag] = checked; }
  // The last chance to change the flags before they are stored and handed over.
  virtual void CompleteFlags() {}
  virtual void HandOver(Panel& panel) = 0;

  Flags flags_;

 private:
  void Apply() {
    CompleteFlags();
    if (!editMode_) WritePanelSetting(settingKey_, flags_);
    if (panel_) HandOver(*panel_.Get());
  }

  void ApplyPressed() {
    Apply();
    SetFocus();
  }

  void OKPressed() {
    Apply();
    CancelPressed();
  }

  void CancelPressed() {
    if (panel_) panel_->CustomDialogClosed();
    RequestDelayedDestruction();
  }

  ZORWeak<Panel> panel_;
  std::string settingKey_;
  bool editMode_;
  std::array<ZORDlgCheckButton*, Flags{}.size()> buttons_{};
};
