/*
 * Holds one line of text, which SetText replaces without asking the filter and Type replaces only
 * after asking it.
 */
#include "ZORDlgEditor.h"

#include <utility>

ZORDlgEditor::ZORDlgEditor(ZORDialog* parent, std::string name, bool readOnly)
    : ZORDialog(parent, std::move(name)), readOnly_(readOnly) {}

void ZORDlgEditor::SetText(ZORUnicodeString text) { Change(text_, std::move(text)); }

void ZORDlgEditor::SetSelection(int first, int last) {
  Change(selection_, std::optional(Selection{first, last}));
}

void ZORDlgEditor::SetFilter(Filter filter) { filter_ = std::move(filter); }

bool ZORDlgEditor::Type(const ZORUnicodeString& text) {
  if (readOnly_ || !Takes(text)) return false;
  return Operate([this, &text] {
    selection_.reset();
    SetText(text);
    // Sent even when the entry equals the earlier text.
    SendNotification(GetModifyNotification());
  });
}
