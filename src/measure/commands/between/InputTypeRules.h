#pragma once

#include <optional>
#include <string_view>

#include "ZORMeasureEnums.h"

struct InputTypeRule {
  // The key of the prompt, after "Ref" or "Target"; empty for no prompt.
  std::string_view prompt;
  // None keeps the mode that the side had.
  std::optional<ZORMeasSelectionMode> mode;
};

constexpr InputTypeRule RuleOf(ZORMeasInputType type) {
  using Mode = ZORMeasSelectionMode;
  switch (type) {
    case ZORMeasInputType::AnyGeometry:
    case ZORMeasInputType::AnyGeometryInfinite:
      return {"AnyGeometryMsg", Mode::AnyGeometry};
    case ZORMeasInputType::PointOnGeometry:
      return {"PtOnGeometryMsg", Mode::PickedPoint};
    case ZORMeasInputType::PointOnly:
      return {"PointOnlyMsg", std::nullopt};
    case ZORMeasInputType::EdgeOnly:
      return {"EdgeOnlyMsg", Mode::EdgeOnly};
    case ZORMeasInputType::SurfaceOnly:
      return {"SurfaceOnlyMsg", Mode::SurfaceOnly};
    case ZORMeasInputType::Intersection:
      return {"PrimaryIntersectionMsg", Mode::IntersectionPoint};
    case ZORMeasInputType::Edgelimits:
      return {"EdgeLimitsMsg", Mode::EdgeLimits};
    case ZORMeasInputType::ArcCenter:
      return {"ArcCenterItemMsg", Mode::ArcCenter};
    case ZORMeasInputType::Coordinate:
      return {"CoordinateMsg", Mode::PickedPoint};
    default:
      return {};
  }
}

// The input type under which a stored selection is picked again: the one whose rule gives its mode,
// with the extent that it gives. A typed point is stored as a picked one, and is offered as such.
constexpr ZORMeasInputType InputTypeOf(ZORMeasSelectionMode mode, ZORExtent extent) {
  using Mode = ZORMeasSelectionMode;
  switch (mode) {
    case Mode::ArcCenter:
      return ZORMeasInputType::ArcCenter;
    case Mode::EdgeLimits:
    case Mode::EdgeStart:
    case Mode::EdgeEnd:
      return ZORMeasInputType::Edgelimits;
    case Mode::PickedPoint:
      return ZORMeasInputType::PointOnGeometry;
    case Mode::EdgeOnly:
      return ZORMeasInputType::EdgeOnly;
    case Mode::IntersectionPoint:
      return ZORMeasInputType::Intersection;
    case Mode::WholeElement:
      return ZORMeasInputType::ProductOnly;
    case Mode::SurfaceOnly:
      return ZORMeasInputType::SurfaceOnly;
    default:
      return extent == ZORExtent::Infinite ? ZORMeasInputType::AnyGeometryInfinite
                                           : ZORMeasInputType::AnyGeometry;
  }
}

// Whether an element picked under that type is shown with its infinite line or plane.
constexpr bool ShowsInfiniteForm(ZORMeasInputType type) {
  return type == ZORMeasInputType::AnyGeometryInfinite || type == ZORMeasInputType::Intersection;
}
