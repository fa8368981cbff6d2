#pragma once

#include "ZORBaseUnknown.h"
#include "ZORISiMeasure.h"
#include "ZORMeasureEnums.h"
#include "ZORUnicodeString.h"

class ZORISpecObject;
class ZORPathElement;
class ZORSoftwareConfiguration;

// Makes MEASURE features in the object that answers it: a measure container, a part's container, or
// a section, distance or clash result, which then becomes their father. Every form gives an empty
// handle when nothing was made.
//
// `keyword` ("MeasureBetween", "MeasureEdge", ...) is the catalog key of the measure's name.
// Unless `noRoot` is set, the measure is placed under the document's first root.
class ZORISiMeasureFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISiMeasureFactory)

  // An empty measure, of which nobody is told yet: `ReinitMeasure` fills and announces it.
  virtual ZORVar<ZORISpecObject> CreateMeasure(const ZORUnicodeString& keyword, bool noRoot) = 0;

  // Gives an existing measure new selections, axis system and customisation, and announces it; its
  // name and dimensions stay. Answers E_FAIL also after doing its work. `reserved` is not read.
  virtual HRESULT ReinitMeasure(const ZORISiMeasure_var& measure, const ZORUnicodeString& keyword,
                                const ZORUnicodeString& productName1, ZORPathElement* path1,
                                const ZORUnicodeString& productName2, ZORPathElement* path2,
                                ZORPathElement* path3, ZORPathElement* axisPath, int globalAxisMode,
                                ZORSiCalculationType calculationType,
                                ZORSoftwareConfiguration* configuration, int reserved) = 0;

  // A filled and announced measure, without dimensions. Any path may be null. A keyword that the
  // catalog lacks is used as the name itself.
  virtual ZORVar<ZORISpecObject> CreateMeasure(
      const ZORUnicodeString& keyword, const ZORUnicodeString& productName1, ZORPathElement* path1,
      const ZORUnicodeString& productName2, ZORPathElement* path2, ZORPathElement* path3,
      ZORPathElement* axisPath, int globalAxisMode, ZORSiCalculationType calculationType,
      bool noRoot) = 0;

  // The form below, without axis system, with `kOwnAxisMode` and the default selection modes.
  virtual ZORVar<ZORISpecObject> CreateMeasure(const ZORUnicodeString& name,
                                               const ZORUnicodeString& productName1,
                                               const ZORUnicodeString& leafName,
                                               ZORSiMeasureItemType itemType,
                                               ZORSiMeasureEdgeType edgeType, ZORPathElement* path1,
                                               ZORPathElement* path2) = 0;

  // A measure from names and types that are already known. It needs `path1`.
  virtual ZORVar<ZORISpecObject> CreateMeasure(
      const ZORUnicodeString& name, const ZORUnicodeString& productName1,
      const ZORUnicodeString& leafName, const ZORBaseUnknown_var& axisSystem, int globalAxisMode,
      ZORSiMeasureItemType itemType, ZORSiMeasureEdgeType edgeType, ZORPathElement* path1,
      ZORPathElement* path2, ZORMeasSelectionMode selectionMode1,
      ZORMeasSelectionMode selectionMode2) = 0;
};

using ZORISiMeasureFactory_var = ZORVar<ZORISiMeasureFactory>;
