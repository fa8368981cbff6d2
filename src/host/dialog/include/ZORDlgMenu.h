#pragma once

#include <string>
#include <string_view>

#include "ZORDlgButtons.h"

// The menu of the right mouse button. It is a root, held by its maker; its children are items and
// separators.
class ZORDlgContextualMenu : public ZORDialog {
  ZOR_CLASS(ZORDlgContextualMenu, ZORDialog)
  explicit ZORDlgContextualMenu(std::string name = "ContextualMenu");
  ZORDlgKind GetKind() const override { return ZORDlgKind::ContextualMenu; }

  // Dooms every child.
  void Clear();
};

// A line of a menu. It lies in no dialog, so its title must be set.
class ZORDlgPushItem : public ZORDlgPushButton {
  ZOR_CLASS(ZORDlgPushItem, ZORDlgPushButton)
  using ZORDlgPushButton::ZORDlgPushButton;
  ZORDlgKind GetKind() const override { return ZORDlgKind::PushItem; }

  static constexpr std::string_view GetMenuIActivateNotification() {
    return GetActivateNotification();
  }
};
