/*
 * Keeps the tree of geometric types in one table and answers from it both the late type name of an
 * object and whether its type falls under another. The first geometry constructed declares the
 * late types; each constructor then sets its own name.
 */
#include "ZORGeometry.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ZORGeoFactory.h"

namespace {

using enum ZORGeometricType;

struct TypeRow {
  ZORGeometricType type;
  ZORGeometricType base;
  std::string_view lateType;
};

// The types that this modeler makes. A base stands before its kinds.
constexpr auto kTypes = std::to_array<TypeRow>({
    {Geometry, Geometry, "ZORGeometryBRY"},
    {Point, Geometry, "ZORCartesianPointBRY"},
    {Curve, Geometry, "ZORCurveBRY"},
    {Line, Curve, "ZORLineBRY"},
    {Circle, Curve, "ZORCircleBRY"},
    {Ellipse, Curve, "ZOREllipseBRY"},
    {Parabola, Curve, "ZORParabolaBRY"},
    {Hyperbola, Curve, "ZORHyperbolaBRY"},
    {NurbsCurve, Curve, "ZORNurbsCurveBRY"},
    {DerivedCurve, Curve, "ZORDerivedCurveBRY"},
    {EdgeCurve, Curve, "ZOREdgeCurveBRY"},
    {PCurve, Curve, "ZORPCurveBRY"},
    {PLine, PCurve, "ZORPLineBRY"},
    {PCircle, PCurve, "ZORPCircleBRY"},
    {Surface, Geometry, "ZORSurfaceBRY"},
    {Plane, Surface, "ZORPlaneBRY"},
    {Cylinder, Surface, "ZORCylinderBRY"},
    {Cone, Surface, "ZORConeBRY"},
    {Sphere, Surface, "ZORSphereBRY"},
    {TabulatedCylinder, Surface, "ZORTabulatedCylinderBRY"},
    {Vertex, Geometry, "ZORVertexBRY"},
    {Edge, Geometry, "ZOREdgeBRY"},
    {Face, Geometry, "ZORFaceBRY"},
    {Volume, Geometry, "ZORVolumeBRY"},
    {Body, Geometry, "ZORBodyBRY"},
});

// A type without a row gets the first one, Geometry, so it takes that late type and has no other
// base.
const TypeRow& RowOf(ZORGeometricType type) {
  const auto* row = std::ranges::find(kTypes, type, &TypeRow::type);
  return row != kTypes.end() ? *row : kTypes.front();
}

bool DeclareLateTypes() {
  for (const TypeRow& row : kTypes) {
    // Geometry is its own base and so has no parent to be declared under.
    if (row.type != Geometry) DeclareLateType(row.lateType, RowOf(row.base).lateType);
  }
  return true;
}

}  // namespace

ZORGeometry::ZORGeometry(ZORGeometricType type) : type_(type) {
  // A static local runs the declaration once, before the first SetLateType.
  [[maybe_unused]] static const bool declared = DeclareLateTypes();
  SetLateType(RowOf(type).lateType);
}

// Climbs from base to base until it meets the type asked for or the root. PLine asked for Curve
// goes through PCurve to Curve and gives true; asked for Surface it ends at Geometry and gives
// false.
bool ZORGeometry::IsATypeOf(ZORGeometricType type) const {
  ZORGeometricType own = type_;
  while (own != type && own != Geometry) own = RowOf(own).base;
  return own == type;
}

std::vector<ZORBaseUnknown_var> ZORGeometry::Duplicate(ZORGeoFactory& target) {
  return {target.Hold(Copy())};
}
