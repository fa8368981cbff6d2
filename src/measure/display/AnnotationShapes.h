#pragma once

#include <initializer_list>

#include "ZOR3DBagRep.h"

// In degrees.
inline constexpr double kAngleTolerance = 0.001;

// What cannot be dragged is not pickable, so that it never stands in the way of a selection.
inline ZORGraphicAttributeSet Unpickable(ZORGraphicAttributeSet attributes) {
  return attributes.SetPickable(false);
}

inline ZORGraphicAttributeSet ExtensionStyle(ZORGraphicAttributeSet attributes) {
  return attributes.SetPickable(false).SetLineType(ZORLineType::Extension);
}

ZORRep_var MakeLine(const ZORMathPoint& start, const ZORMathPoint& end,
                    const ZORGraphicAttributeSet& attributes);
ZORRep_var MakeMarker(const ZORMathPoint& point, const ZORGraphicAttributeSet& attributes,
                      ZORSymbolType symbol = ZORSymbolType::FullCircle);
// Null children are left out.
ZOR3DBagRep_var MakeBag(std::initializer_list<ZORRep_var> children = {});
// A missing part becomes an empty bag, so that the parts after it keep their places.
ZORRep_var OrEmptyBag(const ZORRep_var& part);
