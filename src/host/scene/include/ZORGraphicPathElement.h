#pragma once

#include "ZORMathPoint.h"
#include "ZORMathVector.h"
#include "ZORPathElement.h"

// Where a pick met an element, in the coordinates of the scene.
class ZORGraphicElementIntersection : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZORGraphicElementIntersection, ZORBaseUnknown)

  ZORGraphicElementIntersection(const ZORMathPoint& point, const ZORMathVector& normal)
      : point_(point), normal_(normal) {}

  const ZORMathPoint& GetPoint() const { return point_; }
  const ZORMathVector& GetNormal() const { return normal_; }

 private:
  ZORMathPoint point_;
  ZORMathVector normal_;
};

// A path that was picked in a viewer. It carries the intersection, which `SearchObject` finds
// and `Clone` keeps, but which is not one of its elements.
class ZORGraphicPathElement : public ZORPathElement {
  ZOR_CLASS(ZORGraphicPathElement, ZORPathElement)

  // Takes the brothers of the path or, when it has none, those of its leaf.
  ZORGraphicPathElement(const ZORPathElement& path, const ZORMathPoint& point,
                        const ZORMathVector& normal);

  const ZORGraphicElementIntersection& GetIntersection() const { return *intersection_; }

  ZORPathElement_var Clone() const override;
  ZORBaseUnknown_var SearchObject(std::string_view name) const override;

 private:
  ZORVar<ZORGraphicElementIntersection> intersection_;
};
using ZORGraphicPathElement_var = ZORVar<ZORGraphicPathElement>;
