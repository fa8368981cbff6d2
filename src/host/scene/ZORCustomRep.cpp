#include "ZORCustomRep.h"

#include <algorithm>

#include "ZORRender.h"

ZORGraphicPrimitive* ZORPrimitiveList::GetGP(int index) const {
  return index >= 0 && index < GetGPSize() ? entries_[index].primitive.Get() : nullptr;
}

ZORGraphicAttributeSet& ZORPrimitiveList::GetAttribut(int index) {
  return entries_.at(index).attributes;
}

void ZORPrimitiveList::Append(const ZORGraphicPrimitive_var& primitive,
                              const ZORGraphicAttributeSet& attributes) {
  if (primitive) entries_.push_back({primitive, attributes});
}

bool ZORPrimitiveList::HasPrimitiveWithoutMesh() const {
  return std::ranges::any_of(entries_,
                             [](const Entry& entry) { return !entry.primitive->GetMesh(); });
}

void ZORPrimitiveList::DrawPrimitives(ZORRender& render) {
  for (const Entry& entry : entries_) {
    if (entry.attributes.IsHidden()) continue;
    const ZORRender::Scope scope(render, entry.attributes);
    entry.primitive->Draw(render);
  }
}
