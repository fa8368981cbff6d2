// Writing a DIMENSION, and the event that announces it.

#include "Attributes.h"
#include "DimensionAttributes.h"
#include "ZORDocumentEvents.h"
#include "ZORKelDimension.h"

using namespace dimension_attribute;

// Passes the father as GetFather returns it at this moment, so a father that should be told has to
// be set before the event goes out.
void ZORKelDimension::SendModifyEvent() { ZORSiMuModifyModelEvent(GetImpl(), GetFather()); }

// Every setter here that takes a ZORNotify ends in this method. The write is an argument, so it
// has already happened when the event is sent and a listener reads the new value. A failed write
// sends nothing, and its result goes back to the caller unchanged.
HRESULT ZORKelDimension::Announce(HRESULT written, ZORNotify notify) {
  if (SUCCEEDED(written) && notify != ZORNotify::No) SendModifyEvent();
  return written;
}

// Takes no ZORNotify and sends no event, like the other setters here without that argument. A
// caller that wants the change announced calls SendModifyEvent itself, which allows several writes
// under one event.
HRESULT ZORKelDimension::SetValue(double value) { return Attributes(this).Write(kValue, value); }

HRESULT ZORKelDimension::SetValue2(double value) { return Attributes(this).Write(kValue2, value); }

// The three points go into one attribute in a single write, in argument order, so point1 is triple
// 1 and point3 is triple 3.
HRESULT ZORKelDimension::SetPoints(const ZORMathPoint& point1, const ZORMathPoint& point2,
                                   const ZORMathPoint& point3) {
  return Attributes(this).WriteTriples(kPoints,
                                       {point1.AsVector(), point2.AsVector(), point3.AsVector()});
}

HRESULT ZORKelDimension::SetPoints(const ZORMathPoint& point1, const ZORMathPoint& point2,
                                   const ZORMathVector& components) {
  // The explicit conversion to ZORMathPoint selects the overload with three points. Passing
  // components as it is would pick this same overload again and recurse without end.
  return SetPoints(point1, point2, ZORMathPoint(components));
}

// Fills the same attribute in which SetEntityPoint1 later replaces triple 1 alone.
HRESULT ZORKelDimension::SetEntityPoints(const ZORMathPoint& point1, const ZORMathPoint& point2,
                                         const ZORMathPoint& point3, const ZORMathPoint& point4) {
  return Attributes(this).WriteTriples(
      kEntityPoints, {point1.AsVector(), point2.AsVector(), point3.AsVector(), point4.AsVector()});
}

HRESULT ZORKelDimension::SetLeaderLineOverlays(int first, int second) {
  return Attributes(this).WriteIntegers(kLeaderLineOverlays, {first, second});
}

HRESULT ZORKelDimension::SetInitialDirection(const ZORMathVector& direction) {
  return Attributes(this).WriteTriples(kInitialDirection, {direction});
}

HRESULT ZORKelDimension::SetDistancesMax(double distance) {
  return Attributes(this).WriteReals(kDistancesMax, {distance});
}

HRESULT ZORKelDimension::SetPointsDistMax(const ZORMathPoint& first, const ZORMathPoint& second) {
  return Attributes(this).WriteTriples(kPointsDistMax, {first.AsVector(), second.AsVector()});
}

// The order is fixed as xy, yz, zx, and a reader has to take the three reals back in that order.
HRESULT ZORKelDimension::SetProjectedAngle(double xy, double yz, double zx) {
  return Attributes(this).WriteReals(kProjectedAngle, {xy, yz, zx});
}

// The offsets share the attribute kOffset and differ only by the number of their triple, counted
// from 1. Changing one leaves the other triples to their own setters.
HRESULT ZORKelDimension::SetOffset1(const ZORMathVector& offset, ZORNotify notify) {
  return Announce(Attributes(this).WriteTriple(kOffset, 1, offset), notify);
}

HRESULT ZORKelDimension::SetOffset2(const ZORMathVector& offset, ZORNotify notify) {
  return Announce(Attributes(this).WriteTriple(kOffset, 2, offset), notify);
}

HRESULT ZORKelDimension::SetOffset3(const ZORMathVector& offset, ZORNotify notify) {
  // A type without a third offset is not an error: the call returns S_OK, but nothing is written
  // and no event is sent. S_OK therefore does not tell the caller that the offset was stored.
  if (!HasOffset3(GetType())) return S_OK;
  return Announce(Attributes(this).WriteTriple(kOffset, 3, offset), notify);
}

HRESULT ZORKelDimension::SetOffset10(double offset, ZORNotify notify) {
  // Only a radius has this offset. For another type the call does nothing and still returns S_OK,
  // so callers need not test the type first.
  if (GetType() != ZORKelDimensionType::Radius) return S_OK;
  // A single real in the same attribute as the offset vectors, at a position of its own. That
  // position must stay clear of the triples written by SetOffset1 to SetOffset3.
  return Announce(Attributes(this).Write(kOffset, offset, kArcOffsetPosition), notify);
}

HRESULT ZORKelDimension::SetEntityPoint1(const ZORMathPoint& point, ZORNotify notify) {
  // Same rule as for the arc offset: any type but Radius is left alone, with S_OK and no event.
  if (GetType() != ZORKelDimensionType::Radius) return S_OK;
  return Announce(Attributes(this).WriteTriple(kEntityPoints, 1, point.AsVector()), notify);
}

// A second name for SetOffset10, with its restriction to radius dimensions.
HRESULT ZORKelDimension::SetArcOffset(double offset, ZORNotify notify) {
  return SetOffset10(offset, notify);
}

HRESULT ZORKelDimension::SetAxisVector(int side, const ZORMathVector& vector) {
  // The side is tested before the attribute is touched, because it becomes the number of the
  // triple to write.
  if (!IsSide(side)) return E_FAIL;
  return Attributes(this).WriteTriple(kAxisVectors, side, vector, kSideCount);
}

HRESULT ZORKelDimension::SetShowAxisVector(int side, int show) {
  // Only 0 and 1 are accepted as show, and a wrong side or flag fails before anything is written.
  if (!IsSide(side) || (show != 0 && show != 1)) return E_FAIL;
  const Attributes attributes(this);
  // Both flags are created as 0 first, so that a side can be written by position in a list that
  // already has two entries. With no attribute yet, side 2 and show 1 give {0, 0} and then {0, 1}.
  if (!attributes.Has(kShowAxisVectors)) attributes.WriteIntegers(kShowAxisVectors, {0, 0});
  return attributes.Write(kShowAxisVectors, show, side);
}

HRESULT ZORKelDimension::SetInfiniteDisplayVector(int number, const ZORMathVector& vector) {
  // Numbers count from 1 and include kInfiniteDisplayVectorCount itself; 0 is refused.
  if (number < 1 || number > kInfiniteDisplayVectorCount) return E_FAIL;
  return Attributes(this).WriteTriple(kInfiniteDisplayVectors, number, vector,
                                      kInfiniteDisplayVectorCount);
}

HRESULT ZORKelDimension::SetFather(const ZORISpecObject_var& father) {
  return Attributes(this).WriteFeature(kFather, father);
}

HRESULT ZORKelDimension::SetOwnerCommand(void* command) {
  // Kept in a plain member, not among the attributes, and taken as it is, null included. No event
  // follows.
  ownerCommand_ = command;
  return S_OK;
}

HRESULT ZORKelDimension::SetActiveEditor(int editor, ZORNotify notify) {
  return Announce(Attributes(this).Write(kActiveEditor, editor), notify);
}

HRESULT ZORKelDimension::SetCalcType(ZORSiCalculationType type, ZORNotify notify) {
  return Announce(Attributes(this).Write(kCalcType, type), notify);
}

HRESULT ZORKelDimension::SetShowValue(bool show, ZORNotify notify) {
  return Announce(Attributes(this).Write(kShowValue, show), notify);
}

HRESULT ZORKelDimension::SetShowValue2(bool show, ZORNotify notify) {
  return Announce(Attributes(this).Write(kShowValue2, show), notify);
}

// The flags of the three points share one attribute, at positions 1, 2 and 3, so each setter
// changes its own entry.
HRESULT ZORKelDimension::SetShowPoint1(bool show, ZORNotify notify) {
  return Announce(Attributes(this).Write(kShowPoints, show, 1), notify);
}

HRESULT ZORKelDimension::SetShowPoint2(bool show, ZORNotify notify) {
  return Announce(Attributes(this).Write(kShowPoints, show, 2), notify);
}

HRESULT ZORKelDimension::SetShowPoint3(bool show, ZORNotify notify) {
  return Announce(Attributes(this).Write(kShowPoints, show, 3), notify);
}

HRESULT ZORKelDimension::SetShowInertia(bool show, ZORNotify notify) {
  return Announce(Attributes(this).Write(kShowInertia, show), notify);
}
