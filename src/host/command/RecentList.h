#pragma once

#include <vector>

#include "ZORBaseUnknown.h"

// Lists of objects in the order of their last use, the most recent last.

template <class T>
T* MostRecent(const std::vector<ZORWeak<T>>& list) {
  for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
    if (*entry) return entry->Get();
  }
  return nullptr;
}

template <class T>
void MakeMostRecent(std::vector<ZORWeak<T>>& list, T* object) {
  std::erase_if(list, [&](const ZORWeak<T>& entry) { return !entry || entry.Get() == object; });
  list.emplace_back(object);
}
