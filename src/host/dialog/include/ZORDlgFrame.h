#pragma once

// The controls that take no input.

#include <string>

#include "ZORDialog.h"

enum class ZORDlgFrameStyle { Plain, Titled };

// A group of controls. Only a titled frame has a border and a title.
class ZORDlgFrame : public ZORDialog {
  ZOR_CLASS(ZORDlgFrame, ZORDialog)
  ZORDlgFrame(ZORDialog* parent, std::string name,
              ZORDlgOrientation orientation = ZORDlgOrientation::Vertical,
              ZORDlgFrameStyle style = ZORDlgFrameStyle::Plain);
  ZORDlgKind GetKind() const override { return ZORDlgKind::Frame; }

  ZORDlgFrameStyle GetStyle() const { return style_; }
  ZORUnicodeString GetTitle() const override;

 private:
  ZORDlgFrameStyle style_;
};

// Shows its icon when it has one, else its title.
class ZORDlgLabel : public ZORDialog {
  ZOR_CLASS(ZORDlgLabel, ZORDialog)
  ZORDlgLabel(ZORDialog* parent, std::string name);
  ZORDlgKind GetKind() const override { return ZORDlgKind::Label; }
};

// A line in a frame or in a menu.
class ZORDlgSeparator : public ZORDialog {
  ZOR_CLASS(ZORDlgSeparator, ZORDialog)
  ZORDlgSeparator(ZORDialog* parent, std::string name,
                  ZORDlgOrientation direction = ZORDlgOrientation::Horizontal);
  ZORDlgKind GetKind() const override { return ZORDlgKind::Separator; }

  ZORDlgOrientation GetDirection() const { return direction_; }

 private:
  ZORDlgOrientation direction_;
};
