/*
 * Implements windows of their own that tell listeners which button was pressed. Each dialog
 * registers itself in a shared list of weak references, which keeps none alive and from which
 * GetOpenDialogs picks the visible ones. Press and Close go through Operate; Cancel and a close
 * then share Dismiss, while OK and Apply only notify and leave the dialog open.
 */
#include "ZORDlgDialog.h"

#include <algorithm>
#include <utility>

namespace {

// Neither is ever destroyed: dialogs may outlive the static objects.
ZORDialog* HolderOfOrphans() {
  static auto* const holder = new ZORDlgWindow("Desktop");
  return holder;
}

std::vector<ZORWeak<ZORDlgDialog>>& AllDialogs() {
  static auto* const dialogs = new std::vector<ZORWeak<ZORDlgDialog>>;
  return *dialogs;
}

std::vector<ZORDlgDialog::Button> MakeButtons(ZORDlgButtonSet set) {
  std::vector<ZORDlgDialog::Button> buttons;
  // The comparison relies on the order of the enumerators: OKCancel and OKApplyCancel must stay
  // the last two.
  if (set >= ZORDlgButtonSet::OKCancel) buttons.push_back({ZORDlgButton::OK});
  if (set == ZORDlgButtonSet::OKApplyCancel) buttons.push_back({ZORDlgButton::Apply});
  if (set != ZORDlgButtonSet::None) buttons.push_back({ZORDlgButton::Cancel});
  return buttons;
}

}  // namespace

ZORDlgWindow::ZORDlgWindow(std::string name) : ZORDialog(nullptr, std::move(name)) {}

ZORDlgDialog::ZORDlgDialog(ZORDialog* parent, std::string name, ZORDlgButtonSet buttons)
    : ZORDialog(parent != nullptr ? parent : HolderOfOrphans(), std::move(name), false),
      buttons_(MakeButtons(buttons)) {
  // Entries of dialogs that are gone are dropped here, at the next construction, so readers of the
  // list must still test each reference.
  std::erase_if(AllDialogs(), [](const auto& dialog) { return !dialog; });
  AllDialogs().emplace_back(this);
}

std::vector<ZORDlgDialog*> ZORDlgDialog::GetOpenDialogs() {
  std::vector<ZORDlgDialog*> open;
  for (const auto& dialog : AllDialogs()) {
    if (dialog && dialog->IsVisible() && !dialog->IsDoomed()) open.push_back(dialog.Get());
  }
  return open;
}

std::vector<ZORDlgDialog::Button> ZORDlgDialog::GetButtons() const {
  // The order must match ZORDlgButton, whose value is the index.
  constexpr const char* kTitleKeys[] = {"OKButton", "ApplyButton", "CancelButton"};
  std::vector<Button> buttons = buttons_;
  for (Button& button : buttons) {
    // Titles are filled into the copy only, so they are looked up again at each call.
    button.title = GetResourceValue(kTitleKeys[static_cast<int>(button.which)]);
  }
  return buttons;
}

bool ZORDlgDialog::IsButtonSensitive(ZORDlgButton which) const {
  const auto button = std::ranges::find(buttons_, which, &Button::which);
  return button != buttons_.end() && button->sensitive;
}

void ZORDlgDialog::SetButtonSensitivity(ZORDlgButton which, bool sensitive) {
  const auto button = std::ranges::find(buttons_, which, &Button::which);
  if (button != buttons_.end()) Change(button->sensitive, sensitive);
}

void ZORDlgDialog::SetDefaultButton(std::optional<ZORDlgButton> which) {
  Change(defaultButton_, which);
}

// The count always differs from the last one, so even a repeated request reaches the observer.
void ZORDlgDialog::SetFocus() { Change(focusRequests_, focusRequests_ + 1); }

bool ZORDlgDialog::Press(ZORDlgButton which) {
  return IsButtonSensitive(which) && Operate([this, which] {
           if (which == ZORDlgButton::OK) SendNotification(GetDiaOKNotification());
           if (which == ZORDlgButton::Apply) SendNotification(GetDiaAPPLYNotification());
           if (which == ZORDlgButton::Cancel) Dismiss(GetDiaCANCELNotification());
         });
}

bool ZORDlgDialog::Close() {
  return Operate([this] { Dismiss(GetWindCloseNotification()); });
}

void ZORDlgDialog::OnCancelOrClose(const ZORCallback& callback) {
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), callback);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), callback);
}

void ZORDlgDialog::Dismiss(std::string_view notification) {
  SendNotification(notification);
  // Hiding comes after the notification, so a listener still finds the dialog visible and may doom
  // it, in which case no visibility change is sent.
  if (!IsDoomed()) SetVisibility(false);
}
