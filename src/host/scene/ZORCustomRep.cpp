/*
 * Keeps primitives with their attributes and draws the shown ones in the order of adding.
 */
#include "ZORCustomRep.h"

#include "ZORRender.h"

ZORGraphicPrimitive* ZORPrimitiveList::GetGP(int index) const {
  return index >= 0 && index < GetGPSize() ? entries_[index].primitive.Get() : nullptr;
}

ZORGraphicAttributeSet& ZORPrimitiveList::GetAttribut(int index) {
  // Unlike GetGP, which gives null, a wrong index throws here.
  return entries_.at(index).attributes;
}

void ZORPrimitiveList::Append(const ZORGraphicPrimitive_var& primitive,
                              const ZORGraphicAttributeSet& attributes) {
  // Null primitives are dropped, so the loops below need no check.
  if (primitive) entries_.push_back({primitive, attributes});
}

ZORScreenExtent ZORPrimitiveList::GetPrimitivesScreenExtent() const {
  ZORScreenExtent extent;
  for (const Entry& entry : entries_) extent.Add(entry.primitive->GetScreenExtent());
  return extent;
}

void ZORPrimitiveList::DrawPrimitives(ZORRender& render) {
  for (const Entry& entry : entries_) {
    if (entry.attributes.IsHidden()) continue;
    // Ends with each pass, so attributes do not leak into the next primitive.
    const ZORRender::Scope scope(render, entry.attributes);
    entry.primitive->Draw(render);
  }
}
