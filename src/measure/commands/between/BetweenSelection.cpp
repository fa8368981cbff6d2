#include "BetweenSelection.h"

#include "TemporaryElements.h"

BetweenSelection BetweenSelection::OfPoint(const ZORMathPoint& point) {
  BetweenSelection selection;
  selection.standIn = CreateTempPointElement(point);
  selection.pickPoint = point;
  return selection;
}

void BetweenSelection::BecomeAxis(const ZORMathPoint& point, const ZORMathVector& direction) {
  path = CreateTempLineElement(point, direction);
  axisDirection = direction;
  extent = ZORExtent::Infinite;
}
