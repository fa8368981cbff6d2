#pragma once

// The fields of a stored measure as both writers take them: with a default where none is stored.

#include <optional>

#include "ZORDocumentInterfaces.h"
#include "ZORISiMeasure.h"

// What `get` gives for that side, or else `value`.
template <class Value>
Value SideField(ZORISiMeasure& measure, HRESULT (ZORISiMeasure::*get)(int, Value&), int side,
                Value value = {}) {
  (measure.*get)(side, value);
  return value;
}

inline ZORSiMeasureItemType StoredItemType(ZORISiMeasure& measure, int side = 1) {
  return SideField(measure, &ZORISiMeasure::GetItemType, side, ZORSiMeasureItemType::NotAcceptable);
}

inline ZORSiMeasureEdgeType StoredEdgeType(ZORISiMeasure& measure, int side = 1) {
  return SideField(measure, &ZORISiMeasure::GetEdgeType, side, ZORSiMeasureEdgeType::Undetermined);
}

inline ZORSiMeasureSurfaceType StoredSurfaceType(ZORISiMeasure& measure, int side = 1) {
  return SideField(measure, &ZORISiMeasure::GetSurfaceType, side, ZORSiMeasureSurfaceType::Other);
}

inline ZORUnicodeString StoredAlias(ZORISiMeasure* measure) {
  const auto* alias = Query<ZORIAlias>(measure);
  return alias != nullptr ? alias->GetAlias() : ZORUnicodeString();
}

// None for a measure of no known type, and for an item other than a point, an edge, a surface or a
// volume: no format carries those.
inline std::optional<ZORKelMeasureType> ExportableType(ZORISiMeasure* measure) {
  ZORKelMeasureType type{};
  if (measure == nullptr || FAILED(measure->GetMeasureType(type))) return std::nullopt;
  if (type == ZORKelMeasureType::Item && StoredItemType(*measure) > ZORSiMeasureItemType::Volume) {
    return std::nullopt;
  }
  return type;
}
