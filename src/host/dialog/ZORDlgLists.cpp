/*
 * Keeps the lines of a list and the index of the selected one; the combo and the selector list add
 * only their constructors here. Both forms of Choose end in SetSelect.
 */
#include "ZORDlgLists.h"

#include <algorithm>
#include <utility>

ZORDlgList::ZORDlgList(ZORDialog* parent, std::string name) : ZORDialog(parent, std::move(name)) {}

bool ZORDlgList::HasLine(int index) const { return index >= 0 && index < std::ssize(lines_); }

ZORUnicodeString ZORDlgList::GetLine(int index) const {
  return HasLine(index) ? lines_[index] : ZORUnicodeString();
}

void ZORDlgList::AppendLine(ZORUnicodeString text) {
  lines_.push_back(std::move(text));
  NoteChange();
}

void ZORDlgList::SetLine(int index, ZORUnicodeString text) {
  if (HasLine(index)) Change(lines_[index], std::move(text));
}

void ZORDlgList::SetSelect(int index, ZORDlgNotify notify) {
  // An index outside the lines clears the selection.
  Change(selected_, HasLine(index) ? index : kNoLine);
  // Choosing the selected line again notifies again.
  if (notify == ZORDlgNotify::Yes) SendNotification(GetSelectNotification());
}

bool ZORDlgList::Choose(int index) {
  return HasLine(index) && Operate([this, index] { SetSelect(index, ZORDlgNotify::Yes); });
}

bool ZORDlgList::Choose(std::string_view text) {
  // The first of equal lines is taken. An unknown text gives the index just past the last line,
  // which HasLine refuses.
  return Choose(static_cast<int>(std::ranges::find(lines_, text) - lines_.begin()));
}

ZORDlgCombo::ZORDlgCombo(ZORDialog* parent, std::string name)
    : ZORDlgList(parent, std::move(name)) {}

ZORDlgSelectorList::ZORDlgSelectorList(ZORDialog* parent, std::string name)
    : ZORDlgList(parent, std::move(name)) {}
