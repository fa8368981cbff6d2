#pragma once

// The results of assembly analyses, on which measures can be taken.

#include "ZORBaseUnknown.h"
#include "ZORNotify.h"

class ZORISpecObject;
class ZORViewer;

// What all results have in common: each is the father of its measures, and lists them.
class ZORMeasureHolder : public virtual ZORBaseUnknown {
 public:
  virtual void AddMeasure(const ZORVar<ZORISpecObject>& measure, ZORNotify notify) = 0;
  virtual void RemoveMeasure(const ZORVar<ZORISpecObject>& measure, ZORNotify notify) = 0;
};

class ZORISiSectionResult : public virtual ZORMeasureHolder {
  ZOR_INTERFACE(ZORISiSectionResult)

  // The viewer that shows the section; null while there is none.
  virtual ZORViewer* GetViewer() = 0;
};
using ZORISiSectionResult_var = ZORVar<ZORISiSectionResult>;

class ZORISiDistanceResult : public virtual ZORMeasureHolder {
  ZOR_INTERFACE(ZORISiDistanceResult)
};
using ZORISiDistanceResult_var = ZORVar<ZORISiDistanceResult>;

class ZORISiITFClashResult : public virtual ZORMeasureHolder {
  ZOR_INTERFACE(ZORISiITFClashResult)
};
using ZORISiITFClashResult_var = ZORVar<ZORISiITFClashResult>;

// The object as a section, clash or distance result; null when it is none of them.
inline ZORMeasureHolder* AsMeasureHolder(ZORBaseUnknown* object) {
  if (auto* section = Query<ZORISiSectionResult>(object)) return section;
  if (auto* clash = Query<ZORISiITFClashResult>(object)) return clash;
  return Query<ZORISiDistanceResult>(object);
}
