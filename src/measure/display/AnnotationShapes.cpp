/*
 * Small factories that wrap geometry, give it its attributes and gather it in bags, for use by the
 * other annotation builders.
 */
#include "AnnotationShapes.h"

#include "ZOR3DGeomRep.h"

ZORRep_var MakeLine(const ZORMathPoint& start, const ZORMathPoint& end,
                    const ZORGraphicAttributeSet& attributes) {
  const auto line = MakeRef<ZOR3DLineRep>(start, end);
  line->SetGraphicAttributeSet(attributes);
  return line;
}

ZORRep_var MakeMarker(const ZORMathPoint& point, const ZORGraphicAttributeSet& attributes,
                      ZORSymbolType symbol) {
  const auto marker = MakeRef<ZOR3DPointRep>(point, symbol);
  marker->SetGraphicAttributeSet(attributes);
  return marker;
}

ZOR3DBagRep_var MakeBag(std::initializer_list<ZORRep_var> children) {
  auto bag = MakeRef<ZOR3DBagRep>();
  // Nothing is tested here, so leaving out null children rests on `AddChild` ignoring them.
  for (const ZORRep_var& child : children) bag->AddChild(child);
  return bag;
}

ZORRep_var OrEmptyBag(const ZORRep_var& part) { return part ? part : ZORRep_var(MakeBag()); }
