#pragma once

// What the readers of both formats do with the values that they have read.

#include "MeasureDimensions.h"
#include "ZORISiMeasure.h"

// Points are absolute; units are those of `ZORISiDimension`.
struct ItemValues {
  ZORSiMeasureItemType itemType = ZORSiMeasureItemType::NotAcceptable;
  ZORSiMeasureEdgeType edgeType = ZORSiMeasureEdgeType::Undetermined;
  ZORSiMeasureSurfaceType surfaceType = ZORSiMeasureSurfaceType::Other;
  // The point itself, or a centre of gravity.
  ZORMathPoint point;
  ZORMathPoint start;
  ZORMathPoint middle;
  ZORMathPoint end;
  ZORMathPoint centre;
  double length = 0.0;
  double angle = 0.0;
  double radius = 0.0;
  // Of a volume, its wet area.
  double area = 0.0;
  double perimeter = 0.0;
  double volume = 0.0;
};

class ResultsToPublish {
 public:
  void Add(ZORMeasParamRhu entry, double value);
  void Add(ZORMeasParamRhu entry, const ZORMathVector& vector);
  void Add(ZORMeasParamRhu entry, const ZORMathPoint& point) { Add(entry, point.AsVector()); }
  void PublishOn(ZORISiMeasure& measure) const { measure.PublishResultParameters(table_); }

 private:
  ZORKelMeasureResultTable table_;
};

void PublishItemResults(ZORISiMeasure& measure, const ItemValues& values);

// Has the dimensions drawn inside their measure, from the last to the first.
void ConnectDimensions(ZORISiMeasure& measure, ZORNotify notify);

constexpr DimensionKind ItemDimension(const char* name, ZORKelDimensionType type,
                                      ZORNotify notify = ZORNotify::Yes) {
  return {name, type, ZORKelMeasureCmdType::Item, notify};
}
