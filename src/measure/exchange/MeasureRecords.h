#pragma once

// An "msr:" element, read whole before anything is made of it.

#include <array>
#include <optional>

#include "GraphicProperties.h"
#include "ImportedResults.h"
#include "ZORDocumentInterfaces.h"
#include "ZORMeasureFlags.h"

struct MeasureRecord {
  ZORUnicodeString name;
  ZORSiCalculationType calculationType = ZORSiCalculationType::NotComputed;
  GraphicProperties graphics;
};

struct BetweenRecord : MeasureRecord {
  struct Side {
    ZORMeasSelectionMode mode = ZORMeasSelectionMode::AnyGeometry;
    ZORExtent extent = ZORExtent::Finite;
    ZORMathPoint selectionPoint;
    ZORSiMeasureEdgeType edgeType = ZORSiMeasureEdgeType::Undetermined;
    ZORMathPoint edgeStart;
    ZORMathPoint edgeEnd;
    // Where the distance ends.
    ZORMathPoint point;
  };

  std::array<Side, 2> sides;
  // None for an empty or unknown distance mode.
  std::optional<BetweenFlag> distanceFlag;
  double distance = 0.0;
  bool hasDistance = false;
  ZORMathVector normal;
};

struct ItemRecord : MeasureRecord {
  ItemValues values;
  ZORMathPlane plane;
};

// `created` is set only when a measure was made. A container that makes no measures is no failure.
HRESULT CreateMeasureFrom(const BetweenRecord& record, ZORBaseUnknown* target,
                          ZORISpecObject_var& created);
HRESULT CreateMeasureFrom(const ItemRecord& record, ZORBaseUnknown* target,
                          ZORISpecObject_var& created);
