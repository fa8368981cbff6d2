#pragma once

// Showing the marks of a command in the viewer, and taking them out again. Everything here accepts
// an empty holder, and does without a viewer.

#include <utility>

#include "ZORViewer.h"

// Holds one 3D or 2D rep. A rep that is replaced, or whose holder dies, leaves its viewer.
class TempRep {
 public:
  TempRep() = default;
  template <class Rep>
  TempRep(const ZORVar<Rep>& rep) : rep_(rep) {}
  TempRep(TempRep&& other) noexcept { Swap(other); }
  TempRep& operator=(TempRep other) noexcept {
    Swap(other);
    return *this;
  }
  ~TempRep();

  ZORRep* Get() const { return rep_; }
  explicit operator bool() const { return Get() != nullptr; }

  // Leaves the viewer that it was in, and remembers to leave this one; null for none.
  void MoveTo(ZORViewer* viewer);

 private:
  void Swap(TempRep& other) noexcept {
    std::swap(rep_, other.rep_);
    std::swap(viewer_, other.viewer_);
  }

  ZORRep_var rep_;
  ZORWeak<ZORViewer> viewer_;
};

// Without a viewer the rep joins the scene of the current one. With a viewer, which must be a 3D
// one, it is shown furtively there, in the foreground colour, which stands out from a highlighted
// face.
void AddTempRepToViewer(TempRep& rep, ZORViewer* furtiveIn = nullptr);
// The same in any kind of viewer, and in the rep's own colour.
void AddTemp2DRepToViewer(TempRep& rep, ZORViewer* furtiveIn = nullptr);
// Shows the rep in an overlay of the viewer.
void Add2DRepToViewpoint(TempRep& rep, ZORViewer* viewer, ZOR2DViewpoint* overlay);

// Takes the rep out of its viewer but keeps it, to be shown again.
inline void DetachTempRepFromViewer(TempRep& rep) { rep.MoveTo(nullptr); }
// Empties the holder, of a 3D and of a 2D rep alike.
inline void RemoveTempRepFromViewer(TempRep& rep) { rep = {}; }
