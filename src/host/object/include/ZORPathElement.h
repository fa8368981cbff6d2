#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "ZORBaseUnknown.h"

class ZORISearchObject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISearchObject)
  // The element nearest to the leaf that answers the interface, or is a kind of the class, of that
  // name; empty when there is none.
  virtual ZORBaseUnknown_var SearchObject(std::string_view name) const = 0;
};
using ZORISearchObject_var = ZORVar<ZORISearchObject>;

class ZORPathElement;
using ZORPathElement_var = ZORVar<ZORPathElement>;

// A selection: the chain of objects from a root down to the selected one. It holds a reference on
// each, always on the object itself and never on one of its extensions.
class ZORPathElement : public ZORISearchObject {
  ZOR_CLASS(ZORPathElement, ZORBaseUnknown)
  ZORPathElement() = default;
  // Root first; empty handles are left out.
  explicit ZORPathElement(const std::vector<ZORBaseUnknown_var>& elements);

  virtual ZORPathElement_var Clone() const;

  // Root first.
  const std::vector<ZORBaseUnknown_var>& Elements() const { return elements_; }
  int GetSize() const { return static_cast<int>(elements_.size()); }
  bool IsEmpty() const { return elements_.empty(); }
  // Counted from 0 at the root; null outside the path.
  ZORBaseUnknown* At(int index) const;
  ZORBaseUnknown* Root() const { return At(0); }
  ZORBaseUnknown* Leaf() const { return At(GetSize() - 1); }
  // -1 when the object is not in the path.
  int IndexOf(const ZORBaseUnknown* element) const;
  bool HasSameElements(const ZORPathElement& other) const { return elements_ == other.elements_; }

  // A null element is ignored.
  void AddChildElement(ZORBaseUnknown* element);
  // Removes the occurrence nearest to the leaf, if any.
  void RemoveElement(const ZORBaseUnknown* element);
  // Keeps the first `size` elements.
  void Truncate(int size);

  // Objects that were picked together with the leaf, such as the axis of a cylindrical face. They
  // are no elements, and count in no comparison.
  const std::vector<ZORBaseUnknown_var>& BrotherList() const { return brothers_; }
  // A null brother is ignored.
  void AddBrotherElement(ZORBaseUnknown* brother);

  // The cursor stands between two elements, so one step back gives the same element again.
  void InitToTopElement() const { cursor_ = 0; }
  void InitToLeafElement() const { cursor_ = GetSize(); }
  ZORBaseUnknown* NextChildElement() const;
  ZORBaseUnknown* NextFatherElement() const;

  ZORBaseUnknown_var SearchObject(std::string_view name) const override;
  // The element nearest to the leaf that answers `T`.
  template <class T>
  ZORVar<T> Search() const {
    for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
      if (ZORVar<T> found = *element) return found;
    }
    return nullptr;
  }

 private:
  std::vector<ZORBaseUnknown_var> elements_;
  std::vector<ZORBaseUnknown_var> brothers_;
  mutable int cursor_ = 0;
};
