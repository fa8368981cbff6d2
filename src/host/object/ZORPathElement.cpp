/*
 * Holds a path of objects, its brothers and a cursor that walks the path both ways. The cursor
 * stands between elements, from 0 to the size, so a step forward and then a step back give the
 * same element twice.
 */
#include "ZORPathElement.h"

#include <algorithm>

ZORPathElement::ZORPathElement(const std::vector<ZORBaseUnknown_var>& elements) {
  elements_.reserve(elements.size());
  for (const auto& element : elements) AddChildElement(element);
}

ZORPathElement_var ZORPathElement::Clone() const {
  auto clone = MakeRef<ZORPathElement>(elements_);
  // The constructor copies just the elements; the cursor's position is not carried over.
  clone->brothers_ = brothers_;
  return clone;
}

ZORBaseUnknown* ZORPathElement::At(int index) const {
  return index >= 0 && index < GetSize() ? elements_[index].Get() : nullptr;
}

int ZORPathElement::IndexOf(const ZORBaseUnknown* element) const {
  // Searches from the end, so of duplicates the last is found; -1 means none.
  int index = GetSize() - 1;
  while (index >= 0 && !IsSameObject(elements_[index], element)) --index;
  return index;
}

void ZORPathElement::AddChildElement(ZORBaseUnknown* element) {
  if (element != nullptr) elements_.emplace_back(element->GetImpl());
}

void ZORPathElement::AddBrotherElement(ZORBaseUnknown* brother) {
  if (brother != nullptr) brothers_.emplace_back(brother->GetImpl());
}

void ZORPathElement::RemoveElement(const ZORBaseUnknown* element) {
  const int index = IndexOf(element);
  if (index < 0) return;
  elements_.erase(elements_.begin() + index);
  // With the cursor at 3, removing index 1 moves it to 2, so the next element stays the same.
  if (cursor_ > index) --cursor_;
}

void ZORPathElement::Truncate(int size) {
  // The clamp means that a path is never lengthened here.
  elements_.resize(std::clamp(size, 0, GetSize()));
  cursor_ = std::min(cursor_, GetSize());
}

ZORBaseUnknown* ZORPathElement::NextChildElement() const {
  return cursor_ < GetSize() ? At(cursor_++) : nullptr;
}

ZORBaseUnknown* ZORPathElement::NextFatherElement() const {
  return cursor_ > 0 ? At(--cursor_) : nullptr;
}

ZORBaseUnknown_var ZORPathElement::SearchObject(std::string_view name) const {
  const auto found = std::find_if(elements_.rbegin(), elements_.rend(), [&](const auto& element) {
    return element->Answers(name) || element->IsAKindOf(name);
  });
  return found == elements_.rend() ? ZORBaseUnknown_var() : *found;
}
