#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORDialog.h"

// Lines of text, counted from 0, of which one may be selected.
class ZORDlgList : public ZORDialog {
  ZOR_CLASS(ZORDlgList, ZORDialog)
  static constexpr int kNoLine = -1;

  const std::vector<ZORUnicodeString>& GetLines() const { return lines_; }
  // Empty for an index without a line.
  ZORUnicodeString GetLine(int index) const;
  void AppendLine(ZORUnicodeString text);
  // An index without a line changes nothing.
  void SetLine(int index, ZORUnicodeString text);

  int GetSelect() const { return selected_; }
  // An index without a line leaves nothing selected. Selecting the same line again notifies again.
  void SetSelect(int index, ZORDlgNotify notify = ZORDlgNotify::No);

  // The user's; refused for a line that is not there.
  bool Choose(int index);
  bool Choose(std::string_view text);
  static constexpr std::string_view GetSelectNotification() { return "Select"; }

 protected:
  ZORDlgList(ZORDialog* parent, std::string name);

 private:
  bool HasLine(int index) const;

  std::vector<ZORUnicodeString> lines_;
  int selected_ = kNoLine;
};

// A list that drops down.
class ZORDlgCombo : public ZORDlgList {
  ZOR_CLASS(ZORDlgCombo, ZORDlgList)
  ZORDlgCombo(ZORDialog* parent, std::string name);
  ZORDlgKind GetKind() const override { return ZORDlgKind::Combo; }
};

// A list that shows all its lines. It names what was picked in the viewer; a click on a line asks
// to pick that again.
class ZORDlgSelectorList : public ZORDlgList {
  ZOR_CLASS(ZORDlgSelectorList, ZORDlgList)
  ZORDlgSelectorList(ZORDialog* parent, std::string name);
  ZORDlgKind GetKind() const override { return ZORDlgKind::SelectorList; }
};
