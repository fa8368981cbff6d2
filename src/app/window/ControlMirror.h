#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "ZORDialog.h"

// The widget of one control, and those of the controls in it. The widget's object name is the
// control's name. What the user does to it goes to the control; `Refresh` brings the answer back.
class ControlMirror {
 public:
  // A dialog is mirrored as its content alone.
  static std::unique_ptr<ControlMirror> For(ZORDialog& control);

  ControlMirror(const ControlMirror&) = delete;
  ControlMirror& operator=(const ControlMirror&) = delete;
  // May run inside a signal of the widget, which is therefore deleted later.
  virtual ~ControlMirror();

  QWidget* Widget() const { return widget_; }
  bool Shows(const ZORDialog* control) const { return control_.Get() == control; }
  void Refresh();
  // The text label with which a row of controls starts; null for anything else.
  virtual QWidget* LeadingCaption() const { return nullptr; }

 protected:
  ControlMirror(ZORDialog& control, QWidget* widget);
  virtual void RefreshContent(ZORDialog& control) = 0;

 private:
  ZORWeak<ZORDialog> control_;
  QPointer<QWidget> widget_;
};
