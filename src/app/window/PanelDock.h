#pragma once

#include <QDockWidget>
#include <map>
#include <memory>

#include "ControlMirror.h"
#include "ZORDlgDialog.h"

class QPushButton;
class QScrollArea;

// The window of one open dialog: its controls, which scroll when they must, over its buttons.
class PanelDock : public QDockWidget {
 public:
  PanelDock(ZORDlgDialog& dialog, QWidget* parent);

  // Null once the dialog is gone.
  ZORDlgDialog* Dialog() const { return dialog_.Get(); }
  void Refresh();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Press(ZORDlgButton which);
  // Gives the keyboard to the first field whose entry is not taken; false when there is none.
  bool PointAtRefusedEntry();
  void FitContent();

  ZORWeak<ZORDlgDialog> dialog_;
  std::unique_ptr<ControlMirror> content_;
  QScrollArea* scroller_;
  std::map<ZORDlgButton, QPushButton*> buttons_;
  int focusRequests_ = 0;
};
