#pragma once

#include "ZOR3DBagRep.h"
#include "ZORKelTextBackgroundRep.h"
#include "ZORKelTextRep.h"

// Builds a label: a bag with the plate, then the text. Add the lines, place it, and take the bag.
class ZORKelTextWithBackground {
 public:
  // Leaves the attributes in the annotation colour and one pixel wide, for the leader line.
  explicit ZORKelTextWithBackground(ZORGraphicAttributeSet& attributes);

  void AddLine(const ZORUnicodeString& text);
  // The first line starts at the anchor.
  void SetPosition(const ZORMathPoint& anchor);
  const ZOR3DBagRep_var& GetBag() const { return bag_; }

 private:
  ZORVar<ZORKelTextRep> text_ = MakeRef<ZORKelTextRep>();
  ZORVar<ZORKelTextBackgroundRep> plate_ = MakeRef<ZORKelTextBackgroundRep>();
  ZOR3DBagRep_var bag_ = MakeRef<ZOR3DBagRep>();
};
