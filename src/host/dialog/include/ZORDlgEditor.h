#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ZORDialog.h"

// One line of text.
class ZORDlgEditor : public ZORDialog {
  ZOR_CLASS(ZORDlgEditor, ZORDialog)

  // Characters counted from 1, both ends included; `last` may lie past the text.
  struct Selection {
    int first = 0;
    int last = 0;
    bool operator==(const Selection&) const = default;
  };
  using Filter = std::function<bool(const ZORUnicodeString&)>;

  ZORDlgEditor(ZORDialog* parent, std::string name, bool readOnly = false);
  ZORDlgKind GetKind() const override { return ZORDlgKind::Editor; }

  bool IsReadOnly() const { return readOnly_; }
  const ZORUnicodeString& GetText() const { return text_; }
  // Never notifies.
  void SetText(ZORUnicodeString text);
  // What the next key replaces; none once the user has typed.
  const std::optional<Selection>& GetSelection() const { return selection_; }
  void SetSelection(int first, int last);
  // Says which of the user's entries are taken.
  void SetFilter(Filter filter);
  bool Takes(const ZORUnicodeString& text) const { return !filter_ || filter_(text); }

  // The user's: a whole entry, committed with Enter or by leaving the editor. A refused one leaves
  // the earlier text.
  bool Type(const ZORUnicodeString& text);
  static constexpr std::string_view GetModifyNotification() { return "Modify"; }

 private:
  ZORUnicodeString text_;
  std::optional<Selection> selection_;
  Filter filter_;
  bool readOnly_;
};
