/*
 * Lets bodies hold shapes as named child features and copies results into another factory. Both
 * AddFeature forms end in a ZORGeometricFeature child that carries the shape, and a body's results
 * are read back through its placed shapes. Sets also store their type as an integer attribute.
 */
#include "ZORBodyFeature.h"

#include <algorithm>
#include <array>

#include "ShapeSums.h"
#include "ZORGeoFactory.h"
#include "ZORShapeMakers.h"

namespace {

constexpr std::string_view kSetTypeAttribute = "SetType";

const bool kRegistered =
    ZORDocumentObject::RegisterType<ZORGeometricFeature>(ZORGeometricFeature::kLateType) &&
    ZORDocumentObject::RegisterType<ZORBodyFeature>(ZORBodyFeature::kSolidLateType) &&
    ZORDocumentObject::RegisterType<ZORBodyFeature>(ZORBodyFeature::kHybridLateType) &&
    ZORDocumentObject::RegisterType<ZORGeometricalSet>(ZORGeometricalSet::kLateType);

std::string KindOf(const ZORShape& shape) {
  constexpr std::array kByDimension{"Point", "Curve", "Surface", "Solid"};
  // A negative dimension is raised to 0, so a shape without cells is named as a point instead of
  // making at() throw. Dimension 2 gives "Surface".
  return kByDimension.at(static_cast<std::size_t>(std::max(shape.GetDimension(), 0)));
}

}  // namespace

std::vector<ZORBaseUnknown_var> ZORGeometricFeature::Duplicate(ZORGeoFactory& target) {
  return GetBodyResult()->Duplicate(target);
}

ZORGeometricFeature& ZORBodyFeature::AddFeature(ZORShapeRef shape, const std::string& name) {
  // An empty name asks for the next free one of its kind, such as "Solid.3" when the highest so
  // far is "Solid.2".
  return AddChild<ZORGeometricFeature>(
      ZORGeometricFeature::kLateType, name.empty() ? NextChildName(KindOf(*shape)) : name,
      [&](ZORGeometricFeature& feature) { feature.SetShape(shape); });
}

ZORGeometricFeature& ZORBodyFeature::AddFeature(const ZORBody_var& body, const std::string& name) {
  return AddFeature(std::make_shared<ZORShape>(body), name);
}

std::vector<ZORBody_var> ZORBodyFeature::GetResultBodies() { return BodiesOf(GetPlacedShapes()); }

std::vector<ZORBaseUnknown_var> ZORBodyFeature::Duplicate(ZORGeoFactory& target) {
  const std::vector<ZORBody_var> results = GetResultBodies();
  if (results.empty()) return {};
  // A lone result is duplicated as it is, and several are first grouped so that one Duplicate call
  // copies them together.
  return (results.size() == 1 ? results.front() : shapes::Group(results))->Duplicate(target);
}

ZORGeometricalSetType ZORGeometricalSet::GetSetType() const {
  return static_cast<ZORGeometricalSetType>(GetInteger(kSetTypeAttribute));
}

void ZORGeometricalSet::SetSetType(ZORGeometricalSetType type) {
  SetInteger(kSetTypeAttribute, static_cast<int>(type));
}
