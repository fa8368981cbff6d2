/*
 * Makes DIMENSION features through one short call, which fixes just the name and the types, and
 * several long ones, which also hand over values, geometry and show flags. The long forms differ
 * in whether they take an inertia matrix and axis vectors, and the last takes a reduced set of
 * points and offsets. Which form is called is decided by the argument list alone, so an argument
 * added or dropped can silently select another one.
 */
#pragma once

#include "ZORISiDimensionFactory.h"

// Makes the dimensions of a MEASURE, or fatherless ones in a measure container.
class ZORKel_DimensionFactory : public ZORISiDimensionFactory {
  ZOR_CLASS(ZORKel_DimensionFactory, ZORBaseUnknown)

  ZORVar<ZORISpecObject> CreateDimension(const ZORUnicodeString& name, ZORKelDimensionType type,
                                         ZORKelMeasureCmdType cmdType,
                                         ZORSiCalculationType calcType) override;
  // The fullest form, with both inertia and axis vectors. A show flag follows its value, point or
  // matrix, but comes before its axis vector. Since bool and double convert into each other,
  // swapping value and showValue compiles: a value of 12.5 would become true, and the flag a value
  // of 1.
  ZORVar<ZORISpecObject> CreateDimension(
      const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
      ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
      const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
      const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
      const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
      const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
      const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1,
      int overlay2, const ZORMath3x3Matrix& inertia, bool showInertia, int showAxisVector1,
      const ZORMathVector& axisVector1, int showAxisVector2,
      const ZORMathVector& axisVector2) override;
  // With inertia but without axis vectors.
  ZORVar<ZORISpecObject> CreateDimension(
      const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
      ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
      const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
      const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
      const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
      const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
      const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1,
      int overlay2, const ZORMath3x3Matrix& inertia, bool showInertia) override;
  // With axis vectors but without inertia. Three ints stand in a row here, overlay1, overlay2 and
  // showAxisVector1, so the compiler does not notice a wrong order.
  ZORVar<ZORISpecObject> CreateDimension(
      const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
      ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
      const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
      const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
      const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
      const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
      const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1,
      int overlay2, int showAxisVector1, const ZORMathVector& axisVector1, int showAxisVector2,
      const ZORMathVector& axisVector2) override;
  // With neither inertia nor axis vectors; the argument list ends at the overlays.
  ZORVar<ZORISpecObject> CreateDimension(
      const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
      ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
      const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
      const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
      const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
      const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
      const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1,
      int overlay2) override;
  // Here point2 has no show flag, there is no third point, and the matrix with its flag comes
  // before the two offsets instead of near the end. Entity points, overlays and the arc offset
  // cannot be given, so a dimension that needs them takes another form or the setters of
  // ZORISiDimension.
  ZORVar<ZORISpecObject> CreateDimension(
      const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
      ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
      const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2,
      const ZORMath3x3Matrix& inertia, bool showInertia, const ZORMathVector& offset1,
      const ZORMathVector& offset2) override;

  // Carries no override, unlike the creation calls, so it is called on this class and not through
  // ZORISiDimensionFactory.
  void SendCreateEvent(const ZORBaseUnknown_var& dimension);
};
