#pragma once

#include <string>
#include <string_view>

#include "ZORDialog.h"

class ZORDlgPushButton : public ZORDialog {
  ZOR_CLASS(ZORDlgPushButton, ZORDialog)
  ZORDlgPushButton(ZORDialog* parent, std::string name);
  ZORDlgKind GetKind() const override { return ZORDlgKind::PushButton; }

  // The user's.
  bool Press();
  static constexpr std::string_view GetActivateNotification() { return "Activate"; }
};

class ZORDlgCheckButton : public ZORDialog {
  ZOR_CLASS(ZORDlgCheckButton, ZORDialog)
  ZORDlgCheckButton(ZORDialog* parent, std::string name);
  ZORDlgKind GetKind() const override { return ZORDlgKind::CheckButton; }

  bool IsChecked() const { return checked_; }
  // Only a real change is notified, and at once.
  virtual void SetChecked(bool checked, ZORDlgNotify notify = ZORDlgNotify::No);

  // The user's. Asking for the state that the button has is accepted and does nothing.
  bool Check(bool checked = true);
  static constexpr std::string_view GetModifyNotification() { return "Modify"; }

 private:
  bool checked_ = false;
};

// Of the radio buttons of one parent at most one is checked; the one that loses the check notifies
// before the one that gets it. The user cannot uncheck one. With an icon it shows that alone.
class ZORDlgRadioButton : public ZORDlgCheckButton {
  ZOR_CLASS(ZORDlgRadioButton, ZORDlgCheckButton)
  using ZORDlgCheckButton::ZORDlgCheckButton;
  ZORDlgKind GetKind() const override { return ZORDlgKind::RadioButton; }

  void SetChecked(bool checked, ZORDlgNotify notify = ZORDlgNotify::No) override;
};
