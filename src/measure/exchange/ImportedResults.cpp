/*
 * Turns the values read from a file into the result parameters of a measure, and links its
 * dimensions to it for display. The entries are first collected in the table of a
 * `ResultsToPublish`, then handed to the measure in a single call.
 */
#include "ImportedResults.h"

#include "ZORDocumentEvents.h"
#include "ZORKelMeasFeatServices.h"

namespace {

using Entry = ZORMeasParamRhu;

void AddEdge(const ItemValues& values, ResultsToPublish& results) {
  results.Add(Entry::Length, values.length);
  results.Add(Entry::Point1, values.start);
  results.Add(Entry::Point2, values.end);
  // Other edge types publish just the length and the two ends.
  if (values.edgeType == ZORSiMeasureEdgeType::Arc) {
    results.Add(Entry::Radius, values.radius);
    results.Add(Entry::Angle, values.angle);
    results.Add(Entry::Center, values.centre);
  } else if (values.edgeType == ZORSiMeasureEdgeType::Line) {
    // From (0, 0, 0) to (3, 0, 4) the direction is (0.6, 0, 0.8).
    results.Add(Entry::Direction, (values.end - values.start).Normalized());
  }
}

}  // namespace

void ResultsToPublish::Add(Entry entry, double value) {
  ZORKelMeasFeatServices::FillTablRhuResult(table_, entry, value);
}

void ResultsToPublish::Add(Entry entry, const ZORMathVector& vector) {
  ZORKelMeasFeatServices::FillTablRhuResult(table_, entry, vector.x, vector.y, vector.z);
}

void PublishItemResults(ZORISiMeasure& measure, const ItemValues& values) {
  ResultsToPublish results;
  if (values.itemType == ZORSiMeasureItemType::Edge) {
    AddEdge(values, results);
  } else {
    // Everything but an edge has its point here: a point's own position, or a centre of gravity.
    results.Add(Entry::Gx, values.point);
  }
  if (values.itemType == ZORSiMeasureItemType::Surface) {
    results.Add(Entry::Area, values.area);
    // Zero is the default of `ItemValues`, so a radius or perimeter that was not read is left out
    // instead of published as 0.
    if (values.radius != 0.0) results.Add(Entry::Radius, values.radius);
    if (values.perimeter != 0.0) results.Add(Entry::Perimeter, values.perimeter);
  } else if (values.itemType == ZORSiMeasureItemType::Volume) {
    results.Add(Entry::Volume, values.volume);
    results.Add(Entry::Area, values.area);
  }
  results.PublishOn(measure);
}

void ConnectDimensions(ZORISiMeasure& measure, ZORNotify notify) {
  for (int index = measure.GetNbDimensions() - 1; index >= 0; --index) {
    const ZORISiDimension_var dimension = measure.GetDimension(index);
    if (!dimension) continue;
    // The connection is made in either case; `notify` governs just the event.
    VisuConnection(dimension->GetImpl(), measure.GetImpl());
    if (notify == ZORNotify::Yes) ZORSiMuModifyModelEvent(dimension, nullptr);
  }
}
