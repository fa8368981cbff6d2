#pragma once

#include <algorithm>

#include "ZORMathBox.h"

// Where things that are sized on the screen can appear. By default there are none.
struct ZORScreenExtent {
  // The points that they are drawn about.
  ZORMathBox anchors;
  // How far from its anchor each can get, in screen millimetres.
  double reach = 0;

  static ZORScreenExtent Anywhere() { return {{ZORMathPoint(), ZORMathPoint()}, ZORMathBox::kFar}; }

  bool IsEmpty() const { return anchors.IsEmpty(); }
  void Add(const ZORScreenExtent& other) {
    anchors.Add(other.anchors);
    reach = std::max(reach, other.reach);
  }
};
