#pragma once

#include "ZORISiList.h"

// The adapter of `ZORISiList`: a group that is empty and sends no event.
class ZORExtISiList : public ZORISiList {
  ZOR_CLASS(ZORExtISiList, ZORBaseUnknown)

  ZORUnicodeString GetListName() override { return name_; }
  void SetListName(const ZORUnicodeString& name) override { name_ = name; }
  void MarkForRebuild() override {}
  void GetListOfObjects(std::vector<ZORBaseUnknown_var>&) override {}
  void GetComplementaryListOfObjects(std::vector<ZORBaseUnknown_var>&) override {}
  int GetType() override { return type_; }
  void SetType(int type) override { type_ = type; }
  std::string_view GetModifyNotification() override { return {}; }
  std::string_view GetModifyNoValidateNotification() override { return {}; }

 private:
  ZORUnicodeString name_;
  int type_ = 0;
};
