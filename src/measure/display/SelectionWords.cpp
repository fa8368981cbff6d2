#include "SelectionWords.h"

#include "ZORMsgCatalog.h"

ZORUnicodeString BetweenText(std::string_view key) {
  return ZORMsgCatalog::BuildMessage("ZORDlgMeasureBtwnDialog", key);
}

ZORUnicodeString ItemText(std::string_view key) {
  return ZORMsgCatalog::BuildMessage("ZORDlgMeasureEdgeDialog", key);
}

std::string_view EdgeWordKey(ZORSiMeasureEdgeType type) {
  switch (type) {
    case ZORSiMeasureEdgeType::Line:
      return "LineLabel";
    case ZORSiMeasureEdgeType::Arc:
      return "ArcLabel";
    case ZORSiMeasureEdgeType::Ellipse:
      return "EllipseLabel";
    case ZORSiMeasureEdgeType::Parabola:
      return "ParabolaLabel";
    case ZORSiMeasureEdgeType::Hyperbola:
      return "HyperbolaLabel";
    default:
      return "CurveLabel";
  }
}

std::string_view SurfaceWordKey(ZORSiMeasureSurfaceType type) {
  switch (type) {
    case ZORSiMeasureSurfaceType::Plane:
      return "PlaneLabel";
    case ZORSiMeasureSurfaceType::Cylinder:
      return "CylinderLabel";
    case ZORSiMeasureSurfaceType::Sphere:
      return "SphereLabel";
    default:
      return "SurfaceLabel";
  }
}

ZORUnicodeString BetweenEdgeWord(ZORSiMeasureEdgeType type) {
  const bool known = type <= ZORSiMeasureEdgeType::Hyperbola;
  return known ? BetweenText(EdgeWordKey(type)) : ItemText(EdgeWordKey(type));
}

ZORUnicodeString BetweenSurfaceWord(ZORSiMeasureSurfaceType type) {
  const bool round =
      type == ZORSiMeasureSurfaceType::Cylinder || type == ZORSiMeasureSurfaceType::Sphere;
  return round ? ItemText(SurfaceWordKey(type)) : BetweenText(SurfaceWordKey(type));
}
