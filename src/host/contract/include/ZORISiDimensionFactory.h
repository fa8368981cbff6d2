#pragma once

#include "ZORBaseUnknown.h"
#include "ZORMath3x3Matrix.h"
#include "ZORMathPoint.h"
#include "ZORMathVector.h"
#include "ZORMeasureEnums.h"
#include "ZORUnicodeString.h"

class ZORISpecObject;

// Makes DIMENSION features. A MEASURE answers it and becomes their father, but lists them only when
// the caller adds them; a measure container answers it too, and gives them no father. Every form
// gives an empty handle when nothing was made. `ZORISiDimension` tells what the values mean.
class ZORISiDimensionFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISiDimensionFactory)

  // A dimension with every flag shown and no value yet, of which nobody is told.
  virtual ZORVar<ZORISpecObject> CreateDimension(const ZORUnicodeString& name,
                                                 ZORKelDimensionType type,
                                                 ZORKelMeasureCmdType cmdType,
                                                 ZORSiCalculationType calcType) = 0;

  // The full form. Only what the type uses is stored; the create-model event follows the writes.
  virtual ZORVar<ZORISpecObject> CreateDimension(
      const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
      ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
      const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
      const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
      const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
      const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
      const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1,
      int overlay2, const ZORMath3x3Matrix& inertia, bool showInertia, int showAxisVector1,
      const ZORMathVector& axisVector1, int showAxisVector2, const ZORMathVector& axisVector2) = 0;

  // Without axis vectors.
  virtual ZORVar<ZORISpecObject> CreateDimension(
      const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
      ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
      const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
      const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
      const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
      const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
      const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1,
      int overlay2, const ZORMath3x3Matrix& inertia, bool showInertia) = 0;

  // Without inertia.
  virtual ZORVar<ZORISpecObject> CreateDimension(
      const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
      ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
      const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
      const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
      const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
      const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
      const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1,
      int overlay2, int showAxisVector1, const ZORMathVector& axisVector1, int showAxisVector2,
      const ZORMathVector& axisVector2) = 0;

  // With neither.
  virtual ZORVar<ZORISpecObject> CreateDimension(
      const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
      ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
      const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2, bool showPoint2,
      const ZORMathPoint& point3, bool showPoint3, const ZORMathVector& offset1,
      const ZORMathVector& offset2, const ZORMathVector& offset3, double arcOffset,
      const ZORMathPoint& entityPoint1, const ZORMathPoint& entityPoint2,
      const ZORMathPoint& entityPoint3, const ZORMathPoint& entityPoint4, int overlay1,
      int overlay2) = 0;

  // For a label at one point: point 2 is stored but not shown, and all the rest is zero.
  virtual ZORVar<ZORISpecObject> CreateDimension(
      const ZORUnicodeString& name, ZORKelDimensionType type, ZORKelMeasureCmdType cmdType,
      ZORSiCalculationType calcType, double value, bool showValue, double value2, bool showValue2,
      const ZORMathPoint& point1, bool showPoint1, const ZORMathPoint& point2,
      const ZORMath3x3Matrix& inertia, bool showInertia, const ZORMathVector& offset1,
      const ZORMathVector& offset2) = 0;
};

using ZORISiDimensionFactory_var = ZORVar<ZORISiDimensionFactory>;
