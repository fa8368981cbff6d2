/*
 * Turns presses and checks into notifications. Check goes through the virtual SetChecked, so a
 * radio button also clears its siblings when the user checks it.
 */
#include "ZORDlgButtons.h"

#include <utility>

ZORDlgPushButton::ZORDlgPushButton(ZORDialog* parent, std::string name)
    : ZORDialog(parent, std::move(name)) {}

bool ZORDlgPushButton::Press() {
  return Operate([this] { SendNotification(GetActivateNotification()); });
}

ZORDlgCheckButton::ZORDlgCheckButton(ZORDialog* parent, std::string name)
    : ZORDialog(parent, std::move(name)) {}

void ZORDlgCheckButton::SetChecked(bool checked, ZORDlgNotify notify) {
  if (Change(checked_, checked) && notify == ZORDlgNotify::Yes) {
    SendNotification(GetModifyNotification());
  }
}

bool ZORDlgCheckButton::Check(bool checked) {
  // Asking an unchecked radio button to uncheck is not refused here; it simply changes nothing.
  if (!checked && checked_ && GetKind() == ZORDlgKind::RadioButton) return false;
  return Operate([this, checked] { SetChecked(checked, ZORDlgNotify::Yes); });
}

void ZORDlgRadioButton::SetChecked(bool checked, ZORDlgNotify notify) {
  if (checked && GetParent() != nullptr) {
    for (ZORDialog* sibling : GetParent()->GetChildren()) {
      auto* radio = dynamic_cast<ZORDlgRadioButton*>(sibling);
      // The nested call passes false and so skips this loop, which keeps the recursion one level
      // deep.
      if (radio != nullptr && radio != this) radio->SetChecked(false, notify);
    }
  }
  ZORDlgCheckButton::SetChecked(checked, notify);
}
