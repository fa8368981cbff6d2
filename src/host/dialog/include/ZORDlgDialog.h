#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZORDialog.h"

// The root of a tree of dialogs: the application's main window. Its maker holds it.
class ZORDlgWindow : public ZORDialog {
  ZOR_CLASS(ZORDlgWindow, ZORDialog)
  explicit ZORDlgWindow(std::string name = "MainWindow");
  ZORDlgKind GetKind() const override { return ZORDlgKind::Window; }
};

enum class ZORDlgButton { OK, Apply, Cancel };
// The buttons at the foot of a dialog.
enum class ZORDlgButtonSet { None, Cancel, OKCancel, OKApplyCancel };

// A window of its own, which blocks nothing. It starts hidden; one that is never shown is a mere
// holder. Its texts and those of its controls come from the catalog named after its `ZOR_CLASS`.
class ZORDlgDialog : public ZORDialog {
  ZOR_CLASS(ZORDlgDialog, ZORDialog)

  struct Button {
    ZORDlgButton which;
    bool sensitive = true;
    ZORUnicodeString title{};
  };

  // Without a parent the toolkit itself holds the dialog.
  ZORDlgDialog(ZORDialog* parent, std::string name,
               ZORDlgButtonSet buttons = ZORDlgButtonSet::None);
  ZORDlgKind GetKind() const override { return ZORDlgKind::Dialog; }

  // The dialogs that are visible and not doomed, oldest first.
  static std::vector<ZORDlgDialog*> GetOpenDialogs();

  // From left to right. Their titles are the texts of "OKButton", "ApplyButton" and "CancelButton",
  // which the catalog of a derived class may hold too.
  std::vector<Button> GetButtons() const;
  // False for a button that the dialog does not have.
  bool IsButtonSensitive(ZORDlgButton which) const;
  void SetButtonSensitivity(ZORDlgButton which, bool sensitive);
  // The button that the Enter key presses; OK at first.
  std::optional<ZORDlgButton> GetDefaultButton() const { return defaultButton_; }
  void SetDefaultButton(std::optional<ZORDlgButton> which);
  // Asks for the keyboard. A mirror follows when the count rises.
  void SetFocus();
  int GetFocusRequestCount() const { return focusRequests_; }

  // The user's. After Cancel or a close the dialog is hidden, unless a listener has doomed it.
  bool Press(ZORDlgButton which);
  bool Close();

  static constexpr std::string_view GetDiaOKNotification() { return "DiaOK"; }
  static constexpr std::string_view GetDiaAPPLYNotification() { return "DiaApply"; }
  static constexpr std::string_view GetDiaCANCELNotification() { return "DiaCancel"; }
  static constexpr std::string_view GetWindCloseNotification() { return "WindClose"; }

 protected:
  // Routes both Cancel and the window's close.
  void OnCancelOrClose(const ZORCallback& callback);

 private:
  void Dismiss(std::string_view notification);

  std::vector<Button> buttons_;
  std::optional<ZORDlgButton> defaultButton_ = ZORDlgButton::OK;
  int focusRequests_ = 0;
};
