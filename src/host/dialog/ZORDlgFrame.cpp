/*
 * Sets up frames, labels and separators, which add no user operation of their own.
 */
#include "ZORDlgFrame.h"

#include <utility>

ZORDlgFrame::ZORDlgFrame(ZORDialog* parent, std::string name, ZORDlgOrientation orientation,
                         ZORDlgFrameStyle style)
    : ZORDialog(parent, std::move(name)), style_(style) {
  SetOrientation(orientation);
}

ZORUnicodeString ZORDlgFrame::GetTitle() const {
  // A plain frame stays without a title even after SetTitle was called on it.
  return style_ == ZORDlgFrameStyle::Titled ? ZORDialog::GetTitle() : ZORUnicodeString();
}

ZORDlgLabel::ZORDlgLabel(ZORDialog* parent, std::string name)
    : ZORDialog(parent, std::move(name)) {}

ZORDlgSeparator::ZORDlgSeparator(ZORDialog* parent, std::string name, ZORDlgOrientation direction)
    : ZORDialog(parent, std::move(name)), direction_(direction) {}
