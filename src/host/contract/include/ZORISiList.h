#pragma once

#include <string_view>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"

// An object that stands for a group of products.
class ZORISiList : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISiList)

  virtual ZORUnicodeString GetListName() = 0;
  virtual void SetListName(const ZORUnicodeString& name) = 0;
  virtual void MarkForRebuild() = 0;
  // Both append to `objects`.
  virtual void GetListOfObjects(std::vector<ZORBaseUnknown_var>& objects) = 0;
  virtual void GetComplementaryListOfObjects(std::vector<ZORBaseUnknown_var>& objects) = 0;
  virtual int GetType() = 0;
  virtual void SetType(int type) = 0;
  // The names of the events that tell of a change of the group.
  virtual std::string_view GetModifyNotification() = 0;
  virtual std::string_view GetModifyNoValidateNotification() = 0;
};

using ZORISiList_var = ZORVar<ZORISiList>;
