/*
 * Extends a path with the point and normal where it was hit, which SearchObject hands out under
 * the intersection's class name.
 */
#include "ZORGraphicPathElement.h"

#include "ZORI3DGeoVisu.h"

ZORGraphicPathElement::ZORGraphicPathElement(const ZORPathElement& path, const ZORMathPoint& point,
                                             const ZORMathVector& normal)
    : ZORPathElement(path.Elements()),
      intersection_(MakeRef<ZORGraphicElementIntersection>(point, normal)) {
  const ZORIBrothers_var leaf = Leaf();
  // Brothers carried by the path win; the leaf is asked only when there are none.
  const bool fromLeaf = leaf && path.BrotherList().empty();
  for (const ZORBaseUnknown_var& brother : fromLeaf ? leaf->GetBrothers() : path.BrotherList())
    AddBrotherElement(brother);
}

ZORPathElement_var ZORGraphicPathElement::Clone() const {
  // Passing *this carries the path and its brothers over, while the copy gets an intersection of
  // its own.
  return MakeRef<ZORGraphicPathElement>(*this, intersection_->GetPoint(),
                                        intersection_->GetNormal());
}

ZORBaseUnknown_var ZORGraphicPathElement::SearchObject(std::string_view name) const {
  if (name == ZORGraphicElementIntersection::ClassName()) return intersection_;
  return ZORPathElement::SearchObject(name);
}
