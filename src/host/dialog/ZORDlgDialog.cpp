#include "ZORDlgDialog.h"

#include <algorithm>
#include <utility>

#include "ZORMsgCatalog.h"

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
  const auto add = [&buttons](ZORDlgButton which, std::string_view key) {
    buttons.push_back({which, ZORMsgCatalog::BuildMessage(ZORDlgDialog::ClassName(), key)});
  };
  if (set >= ZORDlgButtonSet::OKCancel) add(ZORDlgButton::OK, "OKButton");
  if (set == ZORDlgButtonSet::OKApplyCancel) add(ZORDlgButton::Apply, "ApplyButton");
  if (set != ZORDlgButtonSet::None) add(ZORDlgButton::Cancel, "CancelButton");
  return buttons;
}

}  // namespace

ZORDlgWindow::ZORDlgWindow(std::string name) : ZORDialog(nullptr, std::move(name)) {}

ZORDlgDialog::ZORDlgDialog(ZORDialog* parent, std::string name, ZORDlgButtonSet buttons)
    : ZORDialog(parent != nullptr ? parent : HolderOfOrphans(), std::move(name), false),
      buttons_(MakeButtons(buttons)) {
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

bool ZORDlgDialog::IsButtonSensitive(ZORDlgButton which) const {
  const auto button = std::ranges::find(buttons_, which, &Button::which);
  return button != buttons_.end() && button->sensitive;
}

void ZORDlgDialog::SetButtonSensitivity(ZORDlgButton which, bool sensitive) {
  const auto button = std::ranges::find(buttons_, which, &Button::which);
  if (button != buttons_.end()) Change(button->sensitive, sensitive);
}

void ZORDlgDialog::SetButtonTitle(ZORDlgButton which, ZORUnicodeString title) {
  const auto button = std::ranges::find(buttons_, which, &Button::which);
  if (button != buttons_.end()) Change(button->title, std::move(title));
}

void ZORDlgDialog::SetDefaultButton(std::optional<ZORDlgButton> which) {
  Change(defaultButton_, which);
}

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
  if (!IsDoomed()) SetVisibility(false);
}
