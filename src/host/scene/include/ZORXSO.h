#pragma once

#include <vector>

#include "ZORPathElement.h"

// An ordered set of paths, which it holds and compares by their elements.
class ZORXSO : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZORXSO, ZORBaseUnknown)

  // Null and a path that is already a member are ignored.
  virtual void AddElement(const ZORPathElement_var& path);
  // A path that is no member is ignored.
  virtual void RemoveElement(const ZORPathElement* path);
  virtual void Empty();

  bool IsMember(const ZORPathElement* path) const;
  int GetSize() const { return static_cast<int>(paths_.size()); }
  const std::vector<ZORPathElement_var>& GetElements() const { return paths_; }

 private:
  std::vector<ZORPathElement_var> paths_;
};

// The current selection.
class ZORCSO : public ZORXSO {
  ZOR_CLASS(ZORCSO, ZORXSO)
};

// What lies under the cursor.
class ZORPSO : public ZORXSO {
  ZOR_CLASS(ZORPSO, ZORXSO)
};

// The highlighted set. An object that joins it may bring others along, from its
// `BuildHighlightLook`; they leave with it.
class ZORHSO : public ZORXSO {
  ZOR_CLASS(ZORHSO, ZORXSO)

  void AddElement(const ZORPathElement_var& path) override;
  void RemoveElement(const ZORPathElement* path) override;
  void Empty() override;

 private:
  struct Escort {
    ZORPathElement_var leader;
    ZORPathElement_var follower;
  };
  std::vector<Escort> escorts_;
};
