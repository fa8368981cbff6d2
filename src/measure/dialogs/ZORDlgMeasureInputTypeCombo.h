#pragma once

#include <string>
#include <vector>

#include "ZORDlgLists.h"
#include "ZORMeasureEnums.h"

// The drop-down list that says how a pick is taken. It offers the input types that the command's
// situation allows, and translates between them and its lines. It starts without a selection.
class ZORDlgMeasureInputTypeCombo {
 public:
  struct BetweenList {
    bool restricted = false;
    bool wysiwyg = false;
  };
  struct ItemList {
    bool restricted = false;
  };

  // The combo belongs to `frame`.
  ZORDlgMeasureInputTypeCombo(ZORDialog* frame, const std::string& name, BetweenList list);
  ZORDlgMeasureInputTypeCombo(ZORDialog* frame, const std::string& name, ItemList list);

  // The setters do not notify. A type that the restricted style leaves out selects the first line;
  // one that the drawing workbench leaves out, or an unknown one, none.
  ZORMeasInputType GetInputType() const;
  void SetInputType(ZORMeasInputType type);
  ZORMeasItemInputType GetItemInputType() const;
  void SetItemInputType(ZORMeasItemInputType type);

  ZORUnicodeString GetSelectedLine() const { return combo_->GetLine(combo_->GetSelect()); }
  // For a type that was stored in another situation and has no line here.
  void SelectFirstLineIfBlank();
  ZORDlgCombo* GetCombo() const { return combo_; }

 private:
  ZORDlgMeasureInputTypeCombo(ZORDialog* frame, const std::string& name, bool restricted,
                              bool wysiwyg);

  void Offer(int code, ZORUnicodeString text);
  // `ZORDlgList::kNoLine` when the code is not offered.
  int LineOf(int code) const;
  int SelectedCode(int codeWhenBlank) const;

  ZORDlgCombo* combo_;
  // One for each line.
  std::vector<int> codes_;
  bool restricted_;
  bool wysiwyg_;
};
